#include "app/core/widgets/frmStarting.h"

#include "app/core/StringTable.h"
#include "app/core/widgets/CenterForm.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace {

// The splash while it is shown; it deletes itself when closed.
QPointer<QWidget>& Splash()
{
    static QPointer<QWidget> shown;
    return shown;
}

}  // namespace

void ShowSplash()
{
    QPointer<QWidget>& splash = Splash();
    if (splash) {
        return;
    }
    splash = new QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    splash->setObjectName(QStringLiteral("frmStarting"));
    splash->setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(splash);
    auto* title = new QLabel(LoadText(100), splash);
    QFont big = title->font();
    big.setPointSize(big.pointSize() * 2);
    big.setBold(true);
    title->setFont(big);
    title->setAlignment(Qt::AlignCenter);
    auto* loading = new QLabel(LoadText(68) + QStringLiteral("..."), splash);
    loading->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
    layout->addWidget(loading);
    splash->setStyleSheet(QStringLiteral("background:#203050; color:white;"));
    splash->resize(420, 200);
    CenterForm(*splash);
    splash->show();
    QCoreApplication::processEvents();
}

void UnloadSplash()
{
    if (QWidget* splash = Splash()) {
        splash->close();
    }
}

QWidget* SplashWindow()
{
    return Splash();
}
