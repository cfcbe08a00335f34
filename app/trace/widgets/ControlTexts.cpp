/*
 * Turns the text numbers in a control's Tag property into visible texts. A form is localized by
 * visiting its descendants; each list control is refilled from its numbers, and SetTextFromTag
 * then selects entry 0 or sets the caption. Tab widgets are finished earlier, as they have one
 * text per tab and no selection to make.
 */
#include "app/trace/widgets/ControlTexts.h"

#include "app/core/StringTable.h"
#include "app/trace/TagNumbers.h"

#include <QComboBox>
#include <QListWidget>
#include <QTabWidget>
#include <QVariant>

#include <vector>

namespace {

std::vector<int> TagNumbersOf(const QWidget& control)
{
    std::vector<int> numbers;
    (void)SplitTagNumbers(numbers, control.property("Tag").toString(), QStringLiteral(","));
    return numbers;
}

// Sets the first of the "text" and "title" properties the control has.
void SetCaption(QWidget& control, const QString& text)
{
    // The property is looked up first because setProperty on an undeclared name would just add a
    // dynamic property and show nothing.
    for (const char* name : {"text", "title"}) {
        if (control.metaObject()->indexOfProperty(name) >= 0) {
            control.setProperty(name, text);
            return;
        }
    }
}

}  // namespace

void LocalizeControls(QWidget& form)
{
    // The search is recursive, so controls inside tabs and frames are reached too.
    for (QWidget* control : form.findChildren<QWidget*>()) {
        LocalizeControl(*control);
    }
}

void LocalizeControl(QWidget& control)
{
    const std::vector<int> numbers = TagNumbersOf(control);
    if (numbers.empty()) {
        return;
    }
    if (auto* tabs = qobject_cast<QTabWidget*>(&control)) {
        // The shorter count decides: with three tabs and two numbers, the third tab keeps its
        // text.
        for (int i = 0; i < tabs->count() && i < static_cast<int>(numbers.size()); ++i) {
            tabs->setTabText(i, LoadText(numbers[static_cast<std::size_t>(i)]));
        }
        return;
    }
    if (auto* combo = qobject_cast<QComboBox*>(&control)) {
        // Emptied first, so that localizing again does not double the entries.
        combo->clear();
        for (int n : numbers) {
            combo->addItem(LoadText(n));
        }
    } else if (auto* list = qobject_cast<QListWidget*>(&control)) {
        list->clear();
        for (int n : numbers) {
            list->addItem(LoadText(n));
        }
    }
    SetTextFromTag(control, 0);
}

void SetTextFromTag(QWidget& control, int i)
{
    const std::vector<int> numbers = TagNumbersOf(control);
    if (i < 0 || i >= static_cast<int>(numbers.size())) {
        return;
    }
    const QString text = LoadText(numbers[static_cast<std::size_t>(i)]);
    if (auto* combo = qobject_cast<QComboBox*>(&control)) {
        combo->setCurrentIndex(i);
        // The edit field gets the text even if the list has no entry i.
        if (combo->isEditable()) {
            combo->setEditText(text);
        }
    } else if (auto* list = qobject_cast<QListWidget*>(&control)) {
        list->setCurrentRow(i);
    } else if (control.isWindow()) {
        control.setWindowTitle(text);
    } else {
        SetCaption(control, text);
    }
}

bool IsShiftTabDown(Qt::FocusReason reason)
{
    return reason == Qt::BacktabFocusReason;
}
