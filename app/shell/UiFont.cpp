/*
 * Gives a form and its controls the configured family while each keeps its other font attributes.
 * Sizes go through UiFontPointSize, which changes just one size, so applying the font twice does
 * no harm.
 */
#include "app/shell/UiFont.h"

#include "app/core/Language.h"
#include "app/core/widgets/UiFamily.h"

#include <QFont>
#include <QWidget>

#include <cmath>

namespace {

constexpr double kLargeSize = 12.0;
constexpr double kEnglishSize = 10.0;

void ApplyTo(QWidget& control, const QString& family, int languageBase)
{
    QFont font = control.font();
    if (!family.isEmpty()) {
        font.setFamily(family);
    }
    // A font sized in pixels reports -1 points and keeps its size.
    if (font.pointSizeF() > 0) {
        font.setPointSizeF(UiFontPointSize(font.pointSizeF(), languageBase));
    }
    control.setFont(font);
}

}  // namespace

double UiFontPointSize(double size, int languageBase)
{
    // Outside Japanese 12 becomes 10, while 11.5 or 14 stay. The tolerance absorbs rounding in the
    // floating-point size.
    if (languageBase != kLanguageJapanese && std::abs(size - kLargeSize) < 1e-9) {
        return kEnglishSize;
    }
    return size;
}

void ApplyUiFont(QWidget& form)
{
    const int languageBase = GetLanguageBase();
    const QString family = UiFontFamily();
    ApplyTo(form, family, languageBase);
    // Reaches nested controls at all levels, but not those created after this call.
    for (QWidget* control : form.findChildren<QWidget*>()) {
        ApplyTo(*control, family, languageBase);
    }
}

QFont UiFont(double points)
{
    QFont font;
    const QString family = UiFontFamily();
    if (!family.isEmpty()) {
        font.setFamily(family);
    }
    font.setPointSizeF(points);
    return font;
}
