// Window > Tile: the places it shares out, and the document windows of an area it
// puts there, the minimised ones left as they are.
#include "platform/mdi/MdiTile.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(MdiTile, TheWindowsStandOneAboveTheOtherEachFullWidth)
{
    // The height does not divide evenly: 301 / 3 is 100, and the spare pixel goes to the last
    // window.
    const std::vector<QRect> three = TileOneAboveTheOther(3, QSize(600, 301));
    ASSERT_EQ(three.size(), 3u);
    EXPECT_EQ(three[0], QRect(0, 0, 600, 100));
    EXPECT_EQ(three[1], QRect(0, 100, 600, 100));
    EXPECT_EQ(three[2], QRect(0, 200, 600, 101));
    EXPECT_EQ(TileOneAboveTheOther(1, QSize(50, 40)).front(), QRect(0, 0, 50, 40));
    EXPECT_TRUE(TileOneAboveTheOther(0, QSize(50, 40)).empty());
}

TEST(MdiTile, TheShownWindowsOfAnAreaTakeThosePlacesRestored)
{
    QMdiArea area;
    area.resize(640, 480);
    QList<QMdiSubWindow*> windows;
    for (int i = 0; i < 4; ++i) {
        windows.append(area.addSubWindow(new QWidget));
        windows.back()->show();
    }
    // Child windows count as visible only once their parent is shown; without this, tiling would
    // find none to place.
    area.show();
    windows[2]->showMinimized();
    // A maximised window must take part and lose that state, unlike the minimised one.
    windows[0]->showMaximized();
    TileDocumentWindows(area);

    const QSize viewport = area.viewport()->size();
    // Three places for four windows, as the minimised one takes none. Window 3 therefore moves up
    // into the third place instead of leaving a gap.
    const std::vector<QRect> places = TileOneAboveTheOther(3, viewport);
    EXPECT_FALSE(windows[0]->isMaximized());
    EXPECT_EQ(windows[0]->geometry(), places[0]);
    EXPECT_EQ(windows[1]->geometry(), places[1]);
    EXPECT_EQ(windows[3]->geometry(), places[2]);
    EXPECT_TRUE(windows[2]->isMinimized());
}

}  // namespace
