/*
 * Picks a font's English name by walking a property's values, falling back to the first value when
 * none is tagged "en".
 */
#include "platform/font/FontConfigNames.h"

QString EnglishName(FcPattern* font, const char* object, const char* langObject)
{
    FcChar8* first = nullptr;
    FcChar8* name = nullptr;
    FcChar8* lang = nullptr;
    for (int i = 0; FcPatternGetString(font, object, i, &name) == FcResultMatch; ++i) {
        if (first == nullptr) {
            first = name;
        }
        // A name and its language share the same index in their two lists.
        if (FcPatternGetString(font, langObject, i, &lang) == FcResultMatch &&
            FcStrCmp(lang, reinterpret_cast<const FcChar8*>("en")) == 0) {
            return QString::fromUtf8(reinterpret_cast<const char*>(name));
        }
    }
    return first == nullptr ? QString() : QString::fromUtf8(reinterpret_cast<const char*>(first));
}
