/*
 * Chooses the family for Japanese text: the configured one if Qt finds Japanese in it, else the
 * best match in the font configuration's ranking. When neither gives a family, the configured name
 * goes back unchanged.
 */
#include "platform/font/JapaneseFamily.h"

#include "platform/font/FontConfigNames.h"

#include <QFontDatabase>
#include <QList>

#include <memory>

namespace {

bool HasJapanese(const QString& family)
{
    return !family.isEmpty() && QFontDatabase::writingSystems(family).contains(QFontDatabase::Japanese);
}

// The first family, in the order the font configuration ranks the system's fonts for
// sans-serif Japanese text, that has Japanese glyphs; empty when none has.
QString ConfiguredJapanese()
{
    const std::unique_ptr<FcPattern, PatternFree> pattern(
        FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif:lang=ja")));
    if (!pattern || FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern) == FcFalse) {
        return {};
    }
    // Both substitutions must come before sorting, which expects a completed pattern.
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    const std::unique_ptr<FcFontSet, FontSetFree> sorted(FcFontSort(nullptr, pattern.get(), FcFalse, nullptr, &result));
    if (!sorted) {
        return {};
    }
    for (int i = 0; i < sorted->nfont; ++i) {
        FcLangSet* langs = nullptr;
        // Only an exact match for "ja" counts; fonts with no language set are passed over.
        if (FcPatternGetLangSet(sorted->fonts[i], FC_LANG, 0, &langs) != FcResultMatch ||
            FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>("ja")) != FcLangEqual) {
            continue;
        }
        // Qt is asked as well, since the family must be usable under the name Qt knows.
        if (const QString family = EnglishName(sorted->fonts[i], FC_FAMILY, FC_FAMILYLANG); HasJapanese(family)) {
            return family;
        }
    }
    return {};
}

}  // namespace

QString JapaneseFamily(const QString& configured)
{
    if (HasJapanese(configured)) {
        return configured;
    }
    const QString family = ConfiguredJapanese();
    return family.isEmpty() ? configured : family;
}
