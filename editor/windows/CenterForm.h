// Places a dialog in the middle of the screen, fixed in size, without minimise and
// maximise buttons, and gives it the editor's font.
#pragma once

class QWidget;

void CenterForm(QWidget& form);
