// Places a window by its real size in the middle of its owner's window (of the screen
// when it has no owner on the screen) and, when a font is configured, gives it the
// family of the windows (UiFontFamily).
#pragma once

class QWidget;

void CenterForm(QWidget& form);
