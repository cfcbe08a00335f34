#include "platform/font/JapaneseFamily.h"

#include <QFontDatabase>
#include <QList>

#include <fontconfig/fontconfig.h>

#include <memory>

namespace {

struct PatternFree {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
struct FontSetFree {
    void operator()(FcFontSet* set) const { FcFontSetDestroy(set); }
};

bool HasJapanese(const QString& family)
{
    return !family.isEmpty() && QFontDatabase::writingSystems(family).contains(QFontDatabase::Japanese);
}

// A font's family under its English name (the name Qt lists it by), else its first.
QString EnglishFamily(FcPattern* font)
{
    FcChar8* first = nullptr;
    FcChar8* name = nullptr;
    FcChar8* lang = nullptr;
    for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (first == nullptr) {
            first = name;
        }
        if (FcPatternGetString(font, FC_FAMILYLANG, i, &lang) == FcResultMatch &&
            FcStrCmp(lang, reinterpret_cast<const FcChar8*>("en")) == 0) {
            return QString::fromUtf8(reinterpret_cast<const char*>(name));
        }
    }
    return first == nullptr ? QString() : QString::fromUtf8(reinterpret_cast<const char*>(first));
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
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    const std::unique_ptr<FcFontSet, FontSetFree> sorted(FcFontSort(nullptr, pattern.get(), FcFalse, nullptr, &result));
    if (!sorted) {
        return {};
    }
    for (int i = 0; i < sorted->nfont; ++i) {
        FcLangSet* langs = nullptr;
        if (FcPatternGetLangSet(sorted->fonts[i], FC_LANG, 0, &langs) != FcResultMatch ||
            FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>("ja")) != FcLangEqual) {
            continue;
        }
        if (const QString family = EnglishFamily(sorted->fonts[i]); HasJapanese(family)) {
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
