// The OK and CANCEL buttons of the editor's small dialogs; CANCEL rejects.
#pragma once

class QDialog;
class QDialogButtonBox;

QDialogButtonBox* OkCancelButtons(QDialog& dialog);
