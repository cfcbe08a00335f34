// Size rule shared by the two first-start screens: maximised on a screen of at
// most 640 x 480 pixels, else 9720 x 7320 twips, then centred.
#pragma once

class QDialog;

void SizeFirstStartScreen(QDialog& screen);
