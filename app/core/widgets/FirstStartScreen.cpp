/*
 * Compares the primary screen's size in twips with a limit to choose between maximising a dialog
 * and giving it a fixed size.
 */
#include "app/core/widgets/FirstStartScreen.h"

#include "app/core/widgets/CenterForm.h"
#include "platform/Units.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>

bool FirstStartMaximised(QSize pixels)
{
    return PixelsToTwips(pixels.width()) <= 9600 && PixelsToTwips(pixels.height()) <= 7200;
}

QSize FirstStartSize()
{
    return {TwipsToPixels(9720), TwipsToPixels(7320)};
}

void SizeFirstStartScreen(QDialog& screen)
{
    const QScreen* s = QGuiApplication::primaryScreen();
    const QSize area = s ? s->geometry().size() : QSize(1024, 768);
    if (FirstStartMaximised(area)) {
        screen.setWindowState(Qt::WindowMaximized);
    } else {
        screen.resize(FirstStartSize());
    }
    // Comes after resize, which sets WA_Resized, so CenterForm keeps this size and skips
    // adjustSize.
    CenterForm(screen);
}
