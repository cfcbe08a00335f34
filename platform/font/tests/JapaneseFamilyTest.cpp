// The family Japanese text is drawn in, where the font configuration names Noto Sans
// CJK JP for Japanese (the tests' own fonts, those the README installs, and others).
#include "platform/font/JapaneseFamily.h"

#include <QFont>
#include <QFontDatabase>
#include <QPainterPath>
#include <QRawFont>

#include <gtest/gtest.h>

namespace {

const QString kJapanese = QStringLiteral("Noto Sans CJK JP");

}  // namespace

// A configured family with Japanese glyphs is kept, whichever variant it is; any other
// gives way to the Japanese one, never to the first family with Japanese glyphs by name.
TEST(JapaneseFamily, TheConfiguredOneWithJapaneseGlyphsElseTheSystemsJapaneseFamily)
{
    ASSERT_TRUE(QFontDatabase::hasFamily(kJapanese));
    ASSERT_NE(QFontDatabase::families(QFontDatabase::Japanese).value(0), kJapanese)
        << "the first by name (Noto Sans CJK HK, Droid Sans Fallback) has Chinese forms";
    const struct {
        const char* configured;
        QString wanted;
    } cases[] = {
        {"", kJapanese},
        {"DejaVu Sans", kJapanese},
        {"System", kJapanese},
        {"Noto Sans CJK JP", kJapanese},
        {"Noto Serif CJK JP", QStringLiteral("Noto Serif CJK JP")},
        {"Noto Sans CJK KR", QStringLiteral("Noto Sans CJK KR")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(JapaneseFamily(QString::fromLatin1(c.configured)), c.wanted) << c.configured;
    }
}

// Kanji such as 令, 直 and 骨 come out in their Japanese forms: their outlines in the
// family are those of the Japanese face, not those of a Chinese variant of it.
TEST(JapaneseFamily, KanjiTakeTheirJapaneseForms)
{
    const auto outline = [](const QString& family, QChar kanji) {
        const QRawFont face = QRawFont::fromFont(QFont(family, 48));
        const QList<quint32> glyphs = face.glyphIndexesForString(QString(kanji));
        return glyphs.size() == 1 ? face.pathForGlyph(glyphs[0]) : QPainterPath();
    };
    const QString family = JapaneseFamily(QStringLiteral("DejaVu Sans"));
    const struct {
        const char* kanji;
        const char* chinese;  // a variant whose form differs
    } cases[] = {{"令", "Noto Sans CJK HK"}, {"直", "Noto Sans CJK HK"}, {"骨", "Noto Sans CJK SC"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kanji);
        const QChar kanji = QString::fromUtf8(c.kanji).at(0);
        const QPainterPath drawn = outline(family, kanji);
        ASSERT_FALSE(drawn.isEmpty());
        EXPECT_EQ(drawn, outline(kJapanese, kanji));
        EXPECT_NE(drawn, outline(QString::fromLatin1(c.chinese), kanji));
    }
}
