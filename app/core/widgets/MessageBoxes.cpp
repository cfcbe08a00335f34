#include "app/core/widgets/MessageBoxes.h"

#include "app/core/MessageBox.h"
#include "app/core/widgets/frmError.h"
#include "app/core/widgets/frmStarting.h"

#include <QApplication>
#include <QMessageBox>

namespace {

// A standard box at start (the table-read failure, an unexpected error) first
// takes the splash window away, so the box is never hidden behind it.
int ShowStandardBox(const MessageBoxRequest& request)
{
    UnloadSplash();
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    switch (request.style & 0x70) {
    case 16:
        icon = QMessageBox::Critical;
        break;
    case 32:
        icon = QMessageBox::Question;
        break;
    case 48:
        icon = QMessageBox::Warning;
        break;
    case 64:
        icon = QMessageBox::Information;
        break;
    default:
        break;
    }
    const QString title = request.title.isEmpty() ? QApplication::applicationName() : request.title;
    QMessageBox box(icon, title, request.message, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
    return 1;
}

}  // namespace

void InstallMessageBoxes()
{
    SetMessageBoxPresenter([](const MessageBoxRequest& request) {
        frmError box(request, QApplication::activeWindow());
        box.exec();
        return box.Answer();
    });
    SetStandardBoxPresenter(ShowStandardBox);
    SetActiveCaptionSource([] {
        QWidget* active = QApplication::activeWindow();
        return active ? active->windowTitle() : QString();
    });
    SetEventPump([] { QCoreApplication::processEvents(); });
}
