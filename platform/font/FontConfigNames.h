// What the font configuration says of a font, in the names Qt lists fonts by: a
// family or style under its English name, else its first; and owners of its lists.
#pragma once

#include <QString>

#include <fontconfig/fontconfig.h>

struct PatternFree {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
struct FontSetFree {
    void operator()(FcFontSet* set) const { FcFontSetDestroy(set); }
};

// The value of `object` (FC_FAMILY, FC_STYLE) whose `langObject` (FC_FAMILYLANG,
// FC_STYLELANG) is English, else its first; empty when the font has none.
[[nodiscard]] QString EnglishName(FcPattern* font, const char* object, const char* langObject);
