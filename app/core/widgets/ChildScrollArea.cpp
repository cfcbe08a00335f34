#include "app/core/widgets/ChildScrollArea.h"

#include <QCloseEvent>
#include <QMdiSubWindow>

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
    const QWidget* form = widget();
    const QSize hint = form->sizeHint();
    if (hint.isValid()) {
        return hint.expandedTo(form->minimumSizeHint());
    }
    return designed_.isValid() ? designed_ : form->size();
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
        default:
            break;
        }
    }
    return QScrollArea::eventFilter(watched, event);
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
