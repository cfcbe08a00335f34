#include "app/core/widgets/CenterForm.h"

#include "app/core/Settings.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void CenterForm(QWidget& form)
{
    if (!Settings().UiFontName.isEmpty()) {
        QFont font = form.font();
        font.setFamily(Settings().UiFontName);
        form.setFont(font);
    }
    QScreen* screen = form.screen() ? form.screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    const QRect area = screen->geometry();
    form.move(area.x() + (area.width() - form.width()) / 2, area.y() + (area.height() - form.height()) / 2);
}
