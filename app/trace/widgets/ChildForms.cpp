/*
 * Prepares, activates and releases a trace window through hooks, and skips a hook that is not set.
 * Preparation runs from placement and font through title and parameter definitions to the control
 * texts. The first tag number picks both the title and the definitions.
 */
#include "app/trace/widgets/ChildForms.h"

#include "app/core/ReferenceData.h"
#include "app/core/SystemDataRecord.h"
#include "app/core/widgets/CenterForm.h"
#include "app/core/widgets/ChildScrollArea.h"
#include "app/params/ParamDefinitions.h"
#include "app/trace/widgets/ControlTexts.h"
#include "app/trace/TagNumbers.h"

#include <QVariant>
#include <QWidget>

#include <vector>

bool IsMdiChild(const QWidget& form)
{
    return SubWindowOf(form) != nullptr;
}

void InitChildForm(QWidget& form, const TraceHooks& hooks, const QString& tagText, const QString& captionText)
{
    if (!IsMdiChild(form)) {
        CenterForm(form);
        if (hooks.ApplyUiFont) {
            hooks.ApplyUiFont(form);
        }
    }
    if (!tagText.isEmpty()) {
        form.setProperty("Tag", tagText);
        std::vector<int> numbers;
        // Tag "16" gives kind 16; further numbers are ignored here.
        if (SplitTagNumbers(numbers, tagText, QStringLiteral(",")) > 0) {
            const int kind = numbers.front();
            if (kind >= 0 && kind < kWindowKindCount) {
                form.setWindowTitle(References().WindowTable[static_cast<std::size_t>(kind)].Title);
            }
            if (SystemData().CurrentStation >= 0 && SystemData().ConfiguredCount > 0) {
                LoadModelDefinitions(kind);
            }
        }
    }
    // Comes after the table title so that a given caption replaces it.
    if (!captionText.isEmpty()) {
        form.setWindowTitle(captionText);
    }
    // Reaches the form's descendants, not the form, so the title set above stays.
    LocalizeControls(form);
}

void ActivateChildForm(QWidget& form, const TraceHooks& hooks)
{
    if (hooks.ChildActivated) {
        hooks.ChildActivated(0);
    }
    if (hooks.UpdateCommandState) {
        hooks.UpdateCommandState(form);
    }
    form.setFocus();
}

void ReleaseChildForm(const TraceHooks& hooks)
{
    if (hooks.ChildActivated) {
        hooks.ChildActivated(1);
    }
}
