#include "app/shell/ChildNormalSize.h"

#include "app/shell/NormalSize.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

constexpr Qt::WindowStates kNotNormal = Qt::WindowMaximized | Qt::WindowMinimized;

// The size the window was made at, or its layout's wish when it was given none.
QSize DesignedSize(const QWidget& content)
{
    return content.testAttribute(Qt::WA_Resized) ? content.size() : content.sizeHint();
}

QSize LeastSize(const QWidget& content)
{
    return content.minimumSizeHint().expandedTo(content.minimumSize());
}

}  // namespace

void GiveNormalSize(QMdiSubWindow& sub, const QMdiArea& area)
{
    const QWidget* content = sub.widget();
    if (content == nullptr) {
        return;
    }
    sub.ensurePolished();
    const QMargins margins = sub.contentsMargins();
    const QSize frame(margins.left() + margins.right(), margins.top() + margins.bottom());
    // The area has its size once it is shown (a window the main window opens as it starts
    // comes before).
    const QSize room = area.isVisible() ? area.viewport()->size() - frame : QSize();
    sub.resize(NormalContentSize(DesignedSize(*content), LeastSize(*content), room) + frame);
}

void KeepWholeWhenRestored(QMdiSubWindow& sub, const QMdiArea& area)
{
    QObject::connect(&sub, &QMdiSubWindow::windowStateChanged, &sub,
                     [&sub, &area](Qt::WindowStates before, Qt::WindowStates now) {
                         if ((before & kNotNormal) && !(now & kNotNormal)) {
                             sub.resize(sub.size().expandedTo(sub.minimumSizeHint()));
                             sub.move(PlaceInside(sub.geometry(), area.viewport()->size()));
                         }
                     });
}
