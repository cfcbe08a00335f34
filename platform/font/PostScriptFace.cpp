/*
 * Finds an installed font by its PostScript name through the font configuration, then has Qt open
 * it by family and style.
 */
#include "platform/font/PostScriptFace.h"

#include "platform/font/FontConfigNames.h"

#include <QFont>

#include <memory>

QRawFont FaceOfPostScriptName(const QString& name)
{
    const std::unique_ptr<FcPattern, PatternFree> pattern(FcPatternCreate());
    const QByteArray utf8 = name.toUtf8();
    if (!pattern || name.isEmpty() ||
        FcPatternAddString(pattern.get(), FC_POSTSCRIPT_NAME, reinterpret_cast<const FcChar8*>(utf8.constData())) ==
            FcFalse) {
        return {};
    }
    // The listed fonts carry only the properties named here, so each one read below has to be
    // included.
    const std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> objects(
        FcObjectSetBuild(FC_FAMILY, FC_FAMILYLANG, FC_STYLE, FC_STYLELANG, nullptr), &FcObjectSetDestroy);
    const std::unique_ptr<FcFontSet, FontSetFree> fonts(FcFontList(nullptr, pattern.get(), objects.get()));
    if (!fonts || fonts->nfont == 0) {
        return {};
    }
    QFont font(EnglishName(fonts->fonts[0], FC_FAMILY, FC_FAMILYLANG));
    font.setStyleName(EnglishName(fonts->fonts[0], FC_STYLE, FC_STYLELANG));
    QRawFont face = QRawFont::fromFont(font);
    // Qt substitutes another family when it lacks the one asked for; comparing names turns that
    // into an invalid font.
    return face.familyName() == font.family() ? face : QRawFont();
}
