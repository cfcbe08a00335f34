/*
 * Puts an event filter in front of a scroll bar that turns key presses into slider actions before
 * Qt's own key handling sees them. ScrollKeyStepFor chooses the step for a key, ActionFor
 * translates it into Qt's action, and the bar carries it out with its own step sizes and range.
 */
#include "app/core/widgets/ScrollBarKeys.h"

#include "app/core/ScrollKeys.h"

#include <QEvent>
#include <QKeyEvent>
#include <QScrollBar>

namespace {

// Takes the bar's key presses that have a step and moves the bar by it.
class ArrowKeyFilter : public QObject {
public:
    // The bar is the filter's parent and deletes it, so the filter needs no other owner.
    explicit ArrowKeyFilter(QScrollBar& bar) : QObject(&bar), bar_(bar) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &bar_ || event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        const QAbstractSlider::SliderAction action = ActionFor(ScrollKeyStepFor(key->key()));
        // A key without a step goes on to the bar's own handling.
        if (action == QAbstractSlider::SliderNoAction) {
            return false;
        }
        bar_.triggerAction(action);
        // Consumed even when the bar is already at its end; otherwise Qt would move it a second
        // time.
        return true;
    }

private:
    static QAbstractSlider::SliderAction ActionFor(ScrollKeyStep step)
    {
        switch (step) {
        case ScrollKeyStep::LineBack:
            return QAbstractSlider::SliderSingleStepSub;
        case ScrollKeyStep::LineOn:
            return QAbstractSlider::SliderSingleStepAdd;
        case ScrollKeyStep::PageBack:
            return QAbstractSlider::SliderPageStepSub;
        case ScrollKeyStep::PageOn:
            return QAbstractSlider::SliderPageStepAdd;
        case ScrollKeyStep::First:
            return QAbstractSlider::SliderToMinimum;
        case ScrollKeyStep::Last:
            return QAbstractSlider::SliderToMaximum;
        case ScrollKeyStep::None:
            break;
        }
        return QAbstractSlider::SliderNoAction;
    }

    QScrollBar& bar_;
};

}  // namespace

void MoveByArrowKeys(QScrollBar& bar)
{
    bar.setFocusPolicy(Qt::StrongFocus);
    bar.installEventFilter(new ArrowKeyFilter(bar));
}
