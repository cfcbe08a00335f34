#include "app/core/widgets/ChildScrollArea.h"

#include <QCloseEvent>
#include <QMdiSubWindow>

#include <algorithm>

ChildScrollArea::ChildScrollArea(QWidget* form, QWidget* parent)
    : QScrollArea(parent), designed_(form->testAttribute(Qt::WA_Resized) ? form->size() : QSize())
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    setWindowTitle(form->windowTitle());
    setWidget(form);
    form->installEventFilter(this);
}

QSize ChildScrollArea::sizeHint() const
{
    if (designed_.isValid()) {
        return designed_;
    }
    const QWidget* form = widget();
    const QSize hint = form->sizeHint();
    return hint.isValid() ? hint.expandedTo(form->minimumSizeHint()) : form->size();
}

QSize ChildScrollArea::minimumSizeHint() const
{
    const QWidget* form = widget();
    QSize least = form->minimumSizeHint().expandedTo(form->minimumSize());
    // A form whose texts wrap is as high as they are at the width it has.
    if (form->hasHeightForWidth()) {
        least.setHeight(std::max(least.height(), form->heightForWidth(std::max(least.width(), form->width()))));
    }
    return least;
}

bool ChildScrollArea::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == widget()) {
        switch (event->type()) {
        case QEvent::WindowTitleChange:
            setWindowTitle(widget()->windowTitle());
            break;
        case QEvent::ModifiedChange:
            setWindowModified(widget()->isWindowModified());
            break;
        case QEvent::WindowIconChange:
            setWindowIcon(widget()->windowIcon());
            break;
        case QEvent::LayoutRequest:
            LeastSizeMayChange();
            break;
        default:
            break;
        }
    }
    return QScrollArea::eventFilter(watched, event);
}

bool ChildScrollArea::viewportEvent(QEvent* event)
{
    // A form that sets its least size once laid out, or one whose texts wrap, given
    // another width.
    if (event->type() == QEvent::LayoutRequest ||
        (event->type() == QEvent::Resize && widget() != nullptr && widget()->hasHeightForWidth())) {
        LeastSizeMayChange();
    }
    return QScrollArea::viewportEvent(event);
}

void ChildScrollArea::LeastSizeMayChange()
{
    // The MDI window learns the least size; one that showed the form whole (restored, or
    // at its normal size) grows with it, one made smaller (tiled) keeps scrolling.
    updateGeometry();
    const QSize least = minimumSizeHint();
    QMdiSubWindow* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    const bool whole = least_.isValid() && width() >= least_.width() && height() >= least_.height();
    if (sub != nullptr && whole && !(sub->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized))) {
        sub->resize(sub->size() + (least - size()).expandedTo(QSize(0, 0)));
    }
    least_ = least;
}

void ChildScrollArea::closeEvent(QCloseEvent* event)
{
    // The form decides: a window with unsaved values may ask first, or refuse.
    event->setAccepted(widget() == nullptr || widget()->close());
}

QMdiSubWindow* SubWindowOf(const QWidget& form)
{
    if (form.isWindow()) {
        return nullptr;
    }
    for (QWidget* up = form.parentWidget(); up != nullptr; up = up->parentWidget()) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(up)) {
            return sub;
        }
        if (up->isWindow()) {
            break;
        }
    }
    return nullptr;
}
