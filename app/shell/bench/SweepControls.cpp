/*
 * Turns a live menu bar, or the widget tree of a window, into a flat list of controls with keys,
 * and runs an entry of such a list. The menu walk is recursive and hands the key, the caption and
 * the chain of menus down to the commands it finds; the button search filters a window's
 * descendants and numbers repeated names. The lists hold guarded pointers, so a control destroyed
 * later reads as null.
 */
#include "app/shell/bench/SweepControls.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>
#include <QWidget>

#include <algorithm>

namespace {

QString Plain(QString text)
{
    return text.remove(QLatin1Char('&')).trimmed();
}

// `menus` is passed by value: a level adds itself to its own copy, so a submenu does not inherit
// the chain of a sibling walked before it.
void Walk(QMenu& menu, const QString& key, const QString& caption, std::vector<QPointer<QMenu>> menus,
          std::vector<SweepControl>& out)
{
    menus.emplace_back(&menu);
    for (QAction* item : menu.actions()) {
        if (item->isSeparator()) {
            continue;
        }
        const QString name = item->menu() != nullptr ? item->menu()->objectName() : item->objectName();
        // An unnamed item "&Exit" below "mnuFile" gets the key "mnuFile/Exit"; such a key changes
        // with the caption.
        const QString itemKey = key + QLatin1Char('/') + (name.isEmpty() ? Plain(item->text()) : name);
        const QString itemCaption = caption + QStringLiteral(" > ") + Plain(item->text());
        if (item->menu() != nullptr) {
            Walk(*item->menu(), itemKey, itemCaption, menus, out);
        } else {
            out.push_back({itemKey, itemCaption, item, menus});
        }
    }
}

// A button Qt builds into one of its own controls.
bool InsideQtControl(const QWidget& button, const QWidget& window)
{
    if (button.objectName().startsWith(QLatin1String("qt_"))) {
        return true;
    }
    for (const QWidget* w = button.parentWidget(); w != nullptr && w != &window; w = w->parentWidget()) {
        if (qobject_cast<const QTabBar*>(w) != nullptr || qobject_cast<const QAbstractSpinBox*>(w) != nullptr ||
            qobject_cast<const QComboBox*>(w) != nullptr || w->objectName().startsWith(QLatin1String("qt_"))) {
            return true;
        }
    }
    return false;
}

bool Inside(const QWidget& widget, const std::vector<const QWidget*>& areas)
{
    // isAncestorOf is false for the widget itself, hence the comparison before it; a null area
    // matches nothing.
    return std::any_of(areas.begin(), areas.end(), [&](const QWidget* area) {
        return area != nullptr && (&widget == area || area->isAncestorOf(&widget));
    });
}

}  // namespace

QString ControlName(const QObject& control)
{
    if (!control.objectName().isEmpty()) {
        return control.objectName();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control); button != nullptr && !Plain(button->text()).isEmpty()) {
        return Plain(button->text());
    }
    return QString::fromLatin1(control.metaObject()->className());
}

std::vector<SweepControl> MenuEntries(const QMenuBar& bar)
{
    std::vector<SweepControl> out;
    for (QAction* top : bar.actions()) {
        if (top->menu() != nullptr) {
            Walk(*top->menu(), top->menu()->objectName(), Plain(top->text()), {}, out);
        }
    }
    return out;
}

std::vector<SweepControl> ButtonsOf(QWidget& window, const QString& prefix, const std::vector<const QWidget*>& without)
{
    std::vector<SweepControl> out;
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if ((qobject_cast<QPushButton*>(button) == nullptr && qobject_cast<QToolButton*>(button) == nullptr) ||
            InsideQtControl(*button, window) || Inside(*button, without)) {
            continue;
        }
        QString key = prefix + QStringLiteral(" > ") + ControlName(*button);
        // A repeated name is numbered from the second on: with "W > cmdRead" listed the next
        // becomes "W > cmdRead#2", and the third, matching both of these, "W > cmdRead#3". Looking
        // for the '#' keeps "cmdRead2" from counting as a repeat of "cmdRead".
        const auto same = std::count_if(out.begin(), out.end(), [&](const SweepControl& c) {
            return c.key == key || c.key.startsWith(key + QLatin1Char('#'));
        });
        if (same > 0) {
            key += QLatin1Char('#') + QString::number(same + 1);
        }
        const QString text = Plain(button->text());
        out.push_back({key, text.isEmpty() ? ControlName(*button) : text, button, {}});
    }
    return out;
}

bool TriggerEntry(const SweepControl& entry)
{
    for (const QPointer<QMenu>& menu : entry.menus) {
        if (menu) {
            emit menu->aboutToShow();
        }
    }
    auto* item = qobject_cast<QAction*>(entry.object.data());
    // Tested after aboutToShow, whose handlers may switch the item on or off. A destroyed entry,
    // or a button, casts to null and is not run.
    if (item == nullptr || !item->isEnabled()) {
        return false;
    }
    item->trigger();
    return true;
}
