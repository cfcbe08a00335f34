#include "app/core/widgets/FirstStartScreen.h"

#include "app/core/widgets/CenterForm.h"
#include "platform/Units.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>

void SizeFirstStartScreen(QDialog& screen)
{
    const QScreen* s = QGuiApplication::primaryScreen();
    const QSize area = s ? s->geometry().size() : QSize(1024, 768);
    if (PixelsToTwips(area.width()) <= 9600 && PixelsToTwips(area.height()) <= 7200) {
        screen.setWindowState(Qt::WindowMaximized);
    } else {
        screen.resize(TwipsToPixels(9720), TwipsToPixels(7320));
    }
    CenterForm(screen);
}
