#include "grid/print/PrintFont.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>

#include <array>

namespace {

// Latin families tried after the application's own, before any other.
constexpr std::array<const char*, 3> kLatinFamilies = {"DejaVu Sans", "Liberation Sans", "Noto Sans"};

bool HasJapanese(const QString& family)
{
    return QFontDatabase::writingSystems(family).contains(QFontDatabase::Japanese);
}

bool PlainLatin(const QString& family)
{
    return QFontDatabase::hasFamily(family) && !HasJapanese(family) && !QFontDatabase::isFixedPitch(family) &&
           !QFontDatabase::isPrivateFamily(family) &&
           QFontDatabase::writingSystems(family).contains(QFontDatabase::Latin);
}

// A proportional family with Latin glyphs and no Japanese ones: the application's
// font where it is one, else the first of the usual ones, else any; empty when the
// machine has none.
QString LatinFamily()
{
    QStringList candidates{QFontInfo(QGuiApplication::font()).family()};
    for (const char* family : kLatinFamilies) {
        candidates << QString::fromLatin1(family);
    }
    candidates << QFontDatabase::families(QFontDatabase::Latin);
    for (const QString& family : candidates) {
        if (PlainLatin(family)) {
            return family;
        }
    }
    return {};
}

// Letters of one width, as in a fixed-pitch font (also one whose Japanese glyphs are
// twice as wide): its columns line up only in its own Latin glyphs.
bool FixedPitch(const QFont& font)
{
    const QFontMetricsF metrics(font);
    return metrics.horizontalAdvance(QLatin1Char('i')) == metrics.horizontalAdvance(QLatin1Char('M'));
}

}  // namespace

QFont PrintFont(const QFont& font)
{
    const QFontInfo shown(font);
    if (!HasJapanese(shown.family()) || FixedPitch(font)) {
        return font;
    }
    const QString latin = LatinFamily();
    if (latin.isEmpty()) {
        return font;
    }
    QFont print = font;
    print.setFamilies({latin, shown.family()});
    return print;
}
