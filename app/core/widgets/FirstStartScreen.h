// Size rule shared by the two first-start screens: maximised on a screen of at
// most 640 x 480 pixels (9600 x 7200 twips), else 9720 x 7320 twips, then centred.
#pragma once

#include <QSize>

class QDialog;

// True when a screen of `pixels` is small enough for the screens to be maximised.
[[nodiscard]] bool FirstStartMaximised(QSize pixels);

// The size of the screens on a larger screen, in pixels.
[[nodiscard]] QSize FirstStartSize();

void SizeFirstStartScreen(QDialog& screen);
