// The standard message box of a program with a window system: a modal box with
// an OK button and no owner window while a QApplication runs, standard error
// before and after it.
#pragma once

namespace comrt {

void InstallQtMessageBox();

}  // namespace comrt
