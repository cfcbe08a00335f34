/*
 * Shows a short-lived box that no caller owns: it has no parent, frees itself on closing, and is
 * found again by its object name among the top-level widgets.
 */
#include "app/shell/frmWait.h"

#include "app/core/widgets/CenterForm.h"
#include "app/shell/AboutTexts.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace frmWait {

void waitshow(int bytInif)
{
    auto* box = new QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    box->setObjectName(QStringLiteral("frmWait"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(box);
    const QStringList lines = WaitLines(bytInif);
    for (int i = 0; i < lines.size(); ++i) {
        auto* label = new QLabel(lines[i], box);
        label->setObjectName(QStringLiteral("lblMessage%1").arg(i));
        label->setAlignment(Qt::AlignCenter);
        label->setMinimumWidth(260);
        layout->addWidget(label);
    }
    box->adjustSize();
    CenterForm(*box);
    box->show();
    // A paint event would wait for the event loop, which the caller's blocking work holds up, so
    // the box is drawn now.
    box->repaint();
    QTimer::singleShot(0, box, &QWidget::close);
}

QDialog* Shown()
{
    // The visibility check passes over a box that is closed but not yet deleted.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("frmWait") && w->isVisible()) {
            return qobject_cast<QDialog*>(w);
        }
    }
    return nullptr;
}

}  // namespace frmWait
