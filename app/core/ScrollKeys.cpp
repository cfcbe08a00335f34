/*
 * Maps a Qt key code to a scroll step in one switch, where arrow keys of the same direction share
 * a result and unlisted keys give None.
 */
#include "app/core/ScrollKeys.h"

ScrollKeyStep ScrollKeyStepFor(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        return ScrollKeyStep::LineBack;
    case Qt::Key_Right:
    case Qt::Key_Down:
        return ScrollKeyStep::LineOn;
    case Qt::Key_PageUp:
        return ScrollKeyStep::PageBack;
    case Qt::Key_PageDown:
        return ScrollKeyStep::PageOn;
    case Qt::Key_Home:
        return ScrollKeyStep::First;
    case Qt::Key_End:
        return ScrollKeyStep::Last;
    default:
        return ScrollKeyStep::None;
    }
}
