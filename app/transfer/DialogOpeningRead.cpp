/*
 * Paints the dialog, then runs the read as a single pass step whose outcome, kept in `read_`,
 * decides whether the completion handler rejects the dialog.
 */
#include "app/transfer/DialogOpeningRead.h"

#include <QDialog>

#include <utility>

DialogOpeningRead::DialogOpeningRead(QDialog& dialog, std::function<bool()> read) : QObject(&dialog), pass_(this)
{
    pass_.PaintFirst(dialog);
    pass_.Start(
        [this, read = std::move(read)] {
            read_ = read();
            return false;
        },
        [this, &dialog] {
            if (!read_) {
                dialog.done(QDialog::Rejected);
            }
        });
}
