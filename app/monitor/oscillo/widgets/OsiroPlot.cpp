/*
 * Gives a plot widget its object name and runs its stored paint function at each paint event.
 */
#include "app/monitor/oscillo/widgets/OsiroPlot.h"

#include <QPainter>

OsiroPlot::OsiroPlot(const QString& name, Painter paint, QWidget* parent) : QWidget(parent), paint_(std::move(paint))
{
    setObjectName(name);
    // Qt then does not erase the background first, so the paint function must cover the whole area
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void OsiroPlot::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    paint_(painter, size());
}
