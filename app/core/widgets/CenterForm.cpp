/*
 * Settles a form's font, then its size, then its position, since the family can change the size
 * its layout asks for and the centring needs the final size.
 */
#include "app/core/widgets/CenterForm.h"

#include "app/core/Settings.h"
#include "app/core/widgets/UiFamily.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void CenterForm(QWidget& form)
{
    if (!Settings().UiFontName.isEmpty()) {
        QFont font = form.font();
        font.setFamily(UiFontFamily());
        form.setFont(font);
    }
    // A form not sized yet takes the size its layout asks for now, not when it shows.
    if (!form.testAttribute(Qt::WA_Resized)) {
        form.adjustSize();
    }
    const QWidget* owner = form.parentWidget() != nullptr ? form.parentWidget()->window() : nullptr;
    QRect area;
    if (owner != nullptr && owner->isVisible()) {
        area = owner->frameGeometry();
    } else if (QScreen* screen = form.screen() ? form.screen() : QGuiApplication::primaryScreen()) {
        area = screen->geometry();
    } else {
        return;
    }
    // A form 800 wide over an area starting at 100 and 1000 wide lands at 100 + 200 / 2 = 200.
    form.move(area.x() + (area.width() - form.width()) / 2, area.y() + (area.height() - form.height()) / 2);
}
