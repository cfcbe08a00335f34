/*
 * Applies small, stateless changes to controls owned by the calling window. The entry search and
 * the caption text come from the widget-free helpers; the functions here collect the input from
 * the widgets and write the result back. Null buttons, menu items and windows are passed over, so
 * a caller need not check them.
 */
#include "app/core/widgets/WindowHelpersUi.h"

#include "app/core/ReferenceData.h"
#include "app/core/SystemDataRecord.h"
#include "app/core/WindowHelpers.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include <initializer_list>

void SelectAllText(QLineEdit& box)
{
    box.setSelection(0, static_cast<int>(box.text().size()));
}

int FindListIndex(const QString& text, const QWidget* control)
{
    // Stays empty for other controls and for null, where qobject_cast gives null too.
    QStringList entries;
    if (const auto* combo = qobject_cast<const QComboBox*>(control)) {
        for (int i = 0; i < combo->count(); ++i) {
            entries.append(combo->itemText(i));
        }
    } else if (const auto* list = qobject_cast<const QListWidget*>(control)) {
        for (int i = 0; i < list->count(); ++i) {
            entries.append(list->item(i)->text());
        }
    }
    return FindListIndex(text, entries);
}

void EnableDriveModeButtons(QWidget* ext, QWidget* pu, QWidget* lnk, bool enabled)
{
    for (QWidget* button : {ext, pu, lnk}) {
        if (button) {
            button->setEnabled(enabled);
        }
    }
}

void EnableFileSaveItems(QAction* save, QAction* saveAs, QAction* print, bool enabled)
{
    for (QAction* item : {save, saveAs, print}) {
        if (item) {
            item->setEnabled(enabled);
        }
    }
}

void SetListWindowCaptions(const std::function<QWidget*(int kind)>& windowOf, const QString& listFile)
{
    for (int kind = 0; kind < kWindowKindCount; ++kind) {
        const WindowInfo& info = References().WindowTable[static_cast<std::size_t>(kind)];
        // Kinds that are not active are skipped before windowOf is asked for their window.
        if (info.Active == 0) {
            continue;
        }
        QWidget* window = windowOf(kind);
        const std::optional<QString> caption =
            ListWindowCaption(kind, info.Title, listFile, SystemData().CurrentSystemFile);
        // A kind for which ListWindowCaption gives no text keeps its present title.
        if (window && caption) {
            window->setWindowTitle(*caption);
        }
    }
}

void EnableAllControls(QWidget& form, bool enabled)
{
    // findChildren searches at all depths but leaves out the form itself. Enabling also reaches
    // controls that were disabled one by one before, so such states must be set again afterwards.
    for (QWidget* control : form.findChildren<QWidget*>()) {
        control->setEnabled(enabled);
    }
}
