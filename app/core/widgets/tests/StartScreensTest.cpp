// The start-up windows: the splash sized to its picture with its three white lines
// stacked at the bottom, the first-start screens' size rule, screen 1's shadowed
// heading and its "Next time no disp." write, and screen 2's table and buttons.
#include "app/core/Language.h"
#include "app/core/Profile.h"
#include "app/core/Settings.h"
#include "app/core/StringTable.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/core/widgets/FirstStartScreen.h"
#include "app/core/widgets/frmInshal1.h"
#include "app/core/widgets/frmInshal2.h"
#include "app/core/widgets/frmStarting.h"
#include "platform/Units.h"
#include "platform/testsupport/TempDir.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Gives each test its own settings file in a temporary folder and records the message boxes, so a
// report can be checked without anybody answering it.
class StartScreens : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSettings();
        Settings().LanguageBase = kLanguageEnglish;
        Settings().SettingsFile = QString::fromStdString(dir.File("keldare.ini"));
        // The file and the setting in memory both start at 0, so a test can tell whether either of
        // them was changed.
        dir.Write("keldare.ini", "[UserSet]\r\nInitialForm=0\r\n");
        Settings().InitialForm = QStringLiteral("0");
    }
    void TearDown() override
    {
        // Done here as well as in the splash test, so that a test that stops at a failed assertion
        // leaves no splash window to the next one.
        UnloadSplash();
        // Objects given to deleteLater() go only when their DeferredDelete event is delivered. No
        // event loop runs here, so the events are sent by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ResetSettings();
    }

    // The raw content of the settings file, so that a write of the same value in another layout
    // would show too. The result is empty if the file cannot be opened.
    QByteArray Bytes() const
    {
        QFile file(Settings().SettingsFile);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    TempDir dir;
    BoxRecorder boxes;
};

TEST_F(StartScreens, TheSplashIsItsPictureWithThreeWhiteLinesStackedAtTheBottom)
{
    ShowSplash();
    QWidget* splash = SplashWindow();
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(splash->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(splash->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_TRUE(splash->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    const auto* picture = splash->findChild<QLabel*>(QStringLiteral("imgStart"));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(splash->size(), picture->pixmap().size());
    // The place in this array is the number in the label's name: lblName0 shows text 100, lblName2
    // shows text 64.
    const int texts[3] = {100, 99, 64};
    int below = splash->height();
    // Walks from the lowest line up. lblName2 must end at the splash's lower edge, and the top of
    // each line is then the edge at which the one above must end, so gaps and overlaps both fail.
    // QRect::bottom() is the last row inside the rectangle, hence the + 1.
    for (int i = 2; i >= 0; --i) {
        const auto* line = splash->findChild<QLabel*>(QStringLiteral("lblName%1").arg(i));
        ASSERT_NE(line, nullptr) << i;
        EXPECT_EQ(line->text(), LoadText(texts[i]));
        EXPECT_EQ(line->geometry().bottom() + 1, below) << i;
        // One pixel of play, because halving an odd difference in width loses half a pixel.
        EXPECT_LE(std::abs(line->x() - (splash->width() - line->width()) / 2), 1) << i;
        below = line->y();
    }
    EXPECT_EQ(splash->findChild<QLabel*>(QStringLiteral("lblName1"))->font().family(), QStringLiteral("Arial"));
    UnloadSplash();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(SplashWindow(), nullptr);
}

TEST_F(StartScreens, TheFirstStartScreensAreMaximisedOnlyOnSmallScreens)
{
    // The limits belong to the small screens: 640 x 480 is maximised, and one more pixel of width
    // is enough to end that.
    EXPECT_TRUE(FirstStartMaximised(QSize(640, 480)));
    EXPECT_TRUE(FirstStartMaximised(QSize(600, 400)));
    EXPECT_FALSE(FirstStartMaximised(QSize(641, 480)));
    EXPECT_FALSE(FirstStartMaximised(QSize(800, 600)));
    EXPECT_EQ(FirstStartSize(), QSize(TwipsToPixels(9720), TwipsToPixels(7320)));
    frmInshal1 first;
    EXPECT_EQ(first.size(), FirstStartSize());  // the offscreen screen is larger than 640 x 480
}

TEST_F(StartScreens, ScreenOneShowsItsHeadingWithAShadow)
{
    frmInshal1 first;
    const auto* white = first.findChild<QLabel*>(QStringLiteral("lblInvsName0"));
    const auto* black = first.findChild<QLabel*>(QStringLiteral("lblInvsName1"));
    ASSERT_NE(white, nullptr);
    ASSERT_NE(black, nullptr);
    EXPECT_EQ(white->text(), LoadText(100));
    EXPECT_EQ(black->text(), LoadText(100));
    // The shadow is a second label with the same text, moved right and down. The offset is
    // compared in pixels after converting each distance from twips.
    EXPECT_EQ(black->pos() - white->pos(), QPoint(TwipsToPixels(55), TwipsToPixels(40)));
    EXPECT_EQ(first.windowTitle(), LoadText(100));
}

TEST_F(StartScreens, NextTimeNoDisplayIsWrittenOnlyWhenTicked)
{
    const QByteArray before = Bytes();
    {
        frmInshal1 first;
        // The handler is called directly on a dialog that was never shown, so no modal loop has to
        // be ended.
        first.OkClicked();
    }
    EXPECT_EQ(Bytes(), before);
    EXPECT_EQ(Settings().InitialForm, QStringLiteral("0"));
    {
        frmInshal1 first;
        first.NoDisplayCheck()->setChecked(true);
        first.OkClicked();
    }
    QString written;
    // Read back from the file itself, because the setting in memory alone would not prove that
    // anything was written.
    EXPECT_TRUE(IniRead(Settings().SettingsFile, QStringLiteral("UserSet"), QStringLiteral("InitialForm"), written));
    EXPECT_EQ(written, QStringLiteral("1"));
    EXPECT_EQ(Settings().InitialForm, QStringLiteral("1"));
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(StartScreens, AFailedWriteOfNextTimeNoDisplayIsReported)
{
    // The folder in this path is not created, so the write has no place to go.
    Settings().SettingsFile = QString::fromStdString(dir.File("missing/keldare.ini"));
    frmInshal1 first;
    first.NoDisplayCheck()->setChecked(true);
    first.OkClicked();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    // Only the path is looked for in the message, which leaves its wording free to change.
    EXPECT_TRUE(boxes.boxes[0].message.contains(Settings().SettingsFile));
}

TEST_F(StartScreens, ScreenTwoHasEightRowsAndItsButtonsLeaveTheirIndex)
{
    frmInshal2 second;
    // Each text is searched for among all labels of the window, so the test depends neither on the
    // labels' names nor on their order.
    for (int text : {153, 154, 155, 156, 157, 174, 158, 159, 160, 167, 175, 176, 166, 173}) {
        bool found = false;
        for (const QLabel* label : second.findChildren<QLabel*>()) {
            found = found || label->text() == LoadText(text);
        }
        EXPECT_TRUE(found) << text;
    }
    // The index of the button is left in the settings for the code that runs after the dialog, and
    // the dialog ends as accepted.
    second.ButtonClicked(1);
    EXPECT_EQ(Settings().FirstStartResult, 1);
    EXPECT_EQ(second.result(), QDialog::Accepted);
}

}  // namespace
