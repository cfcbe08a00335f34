// Line documents: positions of texts, rules and pictures, and the move to a new page;
// pictures fitted into their boxes.
#include "grid/LineDocument.h"
#include "grid/ImageFit.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

// Ten twips a character, lines of 200 on pages of 1000 by 1000.
LineDocument Document()
{
    // The text measure is a plain function here, so positions do not depend on fonts: "Title" is 5
    // characters, thus 50 twips wide.
    return LineDocument({1000, 1000, 200}, [](const QString& t) { return 10.0 * static_cast<double>(t.size()); });
}

// Writes the items in the order they were printed, as text@x,y, rule@x,y+length or
// pic@x,y:WIDTHxHEIGHT, so that one string comparison checks a whole page.
QString Describe(const LinePage& page)
{
    QStringList out;
    for (const LineItem& item : page) {
        const QString at = QStringLiteral("%1,%2").arg(item.At.x()).arg(item.At.y());
        switch (item.Type) {
        case LineItem::Kind::Text:
            out << item.Text + QLatin1Char('@') + at;
            break;
        case LineItem::Kind::Rule:
            out << QStringLiteral("rule@%1+%2").arg(at).arg(item.Length);
            break;
        case LineItem::Kind::Picture:
            out << QStringLiteral("pic@%1:%2x%3").arg(at).arg(item.Size.width()).arg(item.Size.height());
            break;
        }
    }
    return out.join(QLatin1Char(' '));
}

// Without a line end only X moves, from 500 to 550. With one, X goes back to 0 and Y down a line,
// from 500 to 700.
TEST(LineDocument, ItemsWithAndWithoutLineEnds)
{
    LineDocument doc = Document();
    doc.SetY(500);
    doc.SetX(500);
    doc.Print(QStringLiteral("Title"), false);
    EXPECT_EQ(doc.CurrentX(), 550);
    doc.SetX(800);
    doc.Print(QStringLiteral("Date"));
    EXPECT_EQ(doc.CurrentX(), 0);
    EXPECT_EQ(doc.CurrentY(), 700);
    ASSERT_EQ(doc.Pages().size(), 1U);
    EXPECT_EQ(Describe(doc.Pages()[0]), QStringLiteral("Title@500,500 Date@800,500"));
}

// The empty text leaves no item on the page, and it and the rule together take a single line: the
// rule is at 200, "b" at 400.
TEST(LineDocument, EmptyLinesRulesAndNewPages)
{
    LineDocument doc = Document();
    doc.Print(QStringLiteral("a"));
    doc.SetX(100);
    doc.Rule(300);
    doc.Print(QString());
    doc.Print(QStringLiteral("b"));
    doc.Print(QStringLiteral("c"));
    // A line may end exactly at the page height, 800 + 200 = 1000.
    doc.Print(QStringLiteral("d"));  // y 800: the last line that fits
    doc.Print(QStringLiteral("e"));  // y 1000: a new page
    ASSERT_EQ(doc.Pages().size(), 2U);
    EXPECT_EQ(Describe(doc.Pages()[0]), QStringLiteral("a@0,0 rule@100,200+300 b@0,400 c@0,600 d@0,800"));
    EXPECT_EQ(Describe(doc.Pages()[1]), QStringLiteral("e@0,0"));
    EXPECT_EQ(doc.CurrentY(), 200);
}

// A 200 by 100 picture grows to the box width of 300 and so becomes 150 high. A null image is
// refused and leaves nothing on the page.
TEST(LineDocument, PicturesKeepTheirProportions)
{
    LineDocument doc = Document();
    EXPECT_TRUE(doc.PrintImageInBox(PictureOfImage(QImage(200, 100, QImage::Format_RGB32)), QRectF(700, 35, 300, 300)));
    EXPECT_FALSE(doc.PrintImageInBox(PictureOfImage(QImage()), QRectF(700, 35, 300, 300)));
    EXPECT_EQ(Describe(doc.Pages()[0]), QStringLiteral("pic@700,35:300x150"));
}

// The smaller of the two scales wins, smaller pictures are enlarged, and the result keeps the
// box's top left corner. A side of zero in the picture or the box gives no place.
TEST(ImageFit, AnchoredAtTheCorner)
{
    struct Case {
        QSizeF picture;
        QRectF box;
        std::optional<QRectF> place;
    };
    // In the first case the width decides: 9660 / 400 = 24.15, so the height is 100 * 24.15 =
    // 2415. In the second the height does: 6120 / 400 = 15.3 gives a width of 1530.
    const std::vector<Case> cases = {
        {{400, 100}, {700, 500, 9660, 6120}, QRectF(700, 500, 9660, 2415)},
        {{100, 400}, {700, 500, 9660, 6120}, QRectF(700, 500, 1530, 6120)},
        {{9660, 6120}, {0, 0, 9660, 6120}, QRectF(0, 0, 9660, 6120)},
        {{330, 210}, {5700, 1000, 3960, 2520}, QRectF(5700, 1000, 3960, 2520)},
        {{100, 0}, {0, 0, 10, 10}, std::nullopt},
        {{0, 100}, {0, 0, 10, 10}, std::nullopt},
        {{10, 10}, {0, 0, 10, 0}, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FitImageInBox(c.picture, c.box), c.place) << c.picture.width() << "x" << c.picture.height();
    }
}

}  // namespace
