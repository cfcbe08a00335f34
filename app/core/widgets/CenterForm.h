// Places a window in the middle of the screen and gives it the configured font.
#pragma once

class QWidget;

void CenterForm(QWidget& form);
