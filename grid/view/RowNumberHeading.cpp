/*
 * Paints a column-style heading over the table's corner button. Set keeps the text on the button
 * itself and asks for a repaint; the event filter then catches that paint and runs Paint in place
 * of the button's own drawing. If no corner button was found, only the minimum width takes effect.
 */
#include "grid/view/RowNumberHeading.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QStyleOptionHeader>
#include <QTableView>

RowNumberHeading::RowNumberHeading(QTableView& view)
    : QObject(&view), view_(view), corner_(view.findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly))
{
    if (corner_ != nullptr) {
        corner_->installEventFilter(this);
    }
}

void RowNumberHeading::Set(const QString& text, int width)
{
    view_.verticalHeader()->setMinimumWidth(width);
    if (corner_ != nullptr) {
        corner_->setText(text);
        corner_->update();
    }
}

bool RowNumberHeading::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == corner_ && event->type() == QEvent::Paint) {
        Paint();
        // True ends the event here; otherwise the button would go on to draw its own look over the
        // heading.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void RowNumberHeading::Paint()
{
    QStyleOptionHeader option;
    option.initFrom(corner_);
    option.state = QStyle::State_None;
    if (corner_->isEnabled()) {
        option.state |= QStyle::State_Enabled;
    }
    if (corner_->isActiveWindow()) {
        option.state |= QStyle::State_Active;
    }
    if (corner_->isDown()) {
        option.state |= QStyle::State_Sunken;
    }
    option.rect = corner_->rect();
    option.position = QStyleOptionHeader::OnlyOneSection;
    option.text = corner_->text();
    option.textAlignment = Qt::AlignCenter;
    QPainter painter(corner_);
    // The painter starts with the button's font, which need not match the column headings.
    painter.setFont(view_.horizontalHeader()->font());
    corner_->style()->drawControl(QStyle::CE_Header, &option, &painter, corner_);
}
