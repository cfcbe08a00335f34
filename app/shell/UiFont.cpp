#include "app/shell/UiFont.h"

#include "app/core/Language.h"
#include "app/core/Settings.h"

#include <QFont>
#include <QFontDatabase>
#include <QWidget>

#include <cmath>

namespace {

constexpr double kLargeSize = 12.0;
constexpr double kEnglishSize = 10.0;

// A family that has Japanese glyphs: the configured one when it has them.
QString JapaneseFamily(const QString& configured)
{
    if (!configured.isEmpty() && QFontDatabase::writingSystems(configured).contains(QFontDatabase::Japanese)) {
        return configured;
    }
    const QStringList families = QFontDatabase::families(QFontDatabase::Japanese);
    return families.isEmpty() ? configured : families.front();
}

QString UiFamily(int languageBase)
{
    return languageBase == kLanguageJapanese ? JapaneseFamily(Settings().UiFontName) : Settings().UiFontName;
}

void ApplyTo(QWidget& control, const QString& family, int languageBase)
{
    QFont font = control.font();
    if (!family.isEmpty()) {
        font.setFamily(family);
    }
    if (font.pointSizeF() > 0) {
        font.setPointSizeF(UiFontPointSize(font.pointSizeF(), languageBase));
    }
    control.setFont(font);
}

}  // namespace

double UiFontPointSize(double size, int languageBase)
{
    if (languageBase != kLanguageJapanese && std::abs(size - kLargeSize) < 1e-9) {
        return kEnglishSize;
    }
    return size;
}

void ApplyUiFont(QWidget& form)
{
    const int languageBase = GetLanguageBase();
    const QString family = UiFamily(languageBase);
    ApplyTo(form, family, languageBase);
    for (QWidget* control : form.findChildren<QWidget*>()) {
        ApplyTo(*control, family, languageBase);
    }
}

QFont UiFont(double points)
{
    QFont font;
    const QString family = UiFamily(GetLanguageBase());
    if (!family.isEmpty()) {
        font.setFamily(family);
    }
    font.setPointSizeF(points);
    return font;
}
