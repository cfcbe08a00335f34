/*
 * Turns the MDI area's activation signal into calls made only when the form's own state changes.
 */
#include "app/diagnosis/testrun/widgets/MdiActivation.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <memory>

bool WatchMdiActivation(QWidget& form, std::function<void(bool)> changed)
{
    auto* sub = qobject_cast<QMdiSubWindow*>(form.parentWidget());
    QMdiArea* area = sub != nullptr ? sub->mdiArea() : nullptr;
    if (area == nullptr) {
        return false;
    }
    // Shared because the handler outlives this call and has to remember the last state between
    // signals.
    auto active = std::make_shared<bool>(area->activeSubWindow() == sub);
    // With the form as context, the connection ends when the form is destroyed. A null window
    // leaves the state alone.
    QObject::connect(area, &QMdiArea::subWindowActivated, &form, [sub, active, changed](QMdiSubWindow* now) {
        if (now == sub && !*active) {
            *active = true;
            changed(true);
        } else if (now != sub && now != nullptr && *active) {
            *active = false;
            changed(false);
        }
    });
    if (*active) {
        changed(true);
    }
    return true;
}
