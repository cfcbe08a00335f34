#include "app/core/widgets/MessageBoxes.h"

#include "app/core/MessageBox.h"
#include "app/core/PendingEvents.h"
#include "app/core/widgets/frmError.h"
#include "app/core/widgets/frmStarting.h"

#include <QApplication>
#include <QMessageBox>

namespace {

// The window a box is shown over: the outermost window of the active one. A timer
// that runs while the box is up may close and delete a dialog (a progress box that
// saw its stop taken); the box, a child of the window it is parented to, must not go
// with it.
QWidget* BoxParent()
{
    QWidget* parent = QApplication::activeWindow();
    while (parent != nullptr && parent->parentWidget() != nullptr) {
        parent = parent->parentWidget();
    }
    return parent;
}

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
    QMessageBox box(icon, title, request.message, QMessageBox::Ok, BoxParent());
    box.exec();
    return 1;
}

}  // namespace

void InstallMessageBoxes()
{
    SetMessageBoxPresenter([](const MessageBoxRequest& request) {
        frmError box(request, BoxParent());
        box.exec();
        return box.Answer();
    });
    SetStandardBoxPresenter(ShowStandardBox);
    SetActiveCaptionSource([] {
        QWidget* active = QApplication::activeWindow();
        return active ? active->windowTitle() : QString();
    });
    SetEventPump([] { RunPendingEvents(); });
}
