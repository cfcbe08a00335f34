/*
 * Builds a button box owned by the dialog; only rejection is connected here, so the caller must
 * connect accepted for OK to act.
 */
#include "editor/windows/DialogButtons.h"

#include "editor/EditorTexts.h"

#include <QDialog>
#include <QDialogButtonBox>

QDialogButtonBox* OkCancelButtons(QDialog& dialog)
{
    auto* buttons = new QDialogButtonBox(&dialog);
    buttons->addButton(ExpandMessage(1), QDialogButtonBox::AcceptRole);
    buttons->addButton(ExpandMessage(2), QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return buttons;
}
