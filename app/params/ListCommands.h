// The list commands of the main window on the active list window: the single read
// and write of the selected row, the parameter initialisation, the dialogs of the
// special parameters and the question before a changed list closes. Each keeps
// ListBusy at -1 while it runs and 0 on every way out.
#pragma once

#include <QString>

#include <functional>

class ListWindow;

void ReadSelectedParam(ListWindow& window);
void WriteSelectedParam(ListWindow& window);
void InitializeParams(ListWindow& window);
// Opens the dialog of a special parameter; the calibration dialogs only ONLINE.
void OpenSpecialParamDialog(ListWindow& window, int paramNo);
// True: keep the window open (the user cancelled, or the changes could not be saved).
[[nodiscard]] bool ConfirmCloseModified(ListWindow& window);
// The same question for a window captioned `caption` that saves through `save`
// (answering kFileSaved, kFileSaveCancelled or kFileSaveFailed; none: the window stays).
[[nodiscard]] bool ConfirmCloseModified(const QString& caption, const std::function<int()>& save);
