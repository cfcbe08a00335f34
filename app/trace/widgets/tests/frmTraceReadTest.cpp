/*
 * Runs the trace read dialog over trace memory images, with no drive behind it, and checks what
 * the caller gets back: -1 with the words in time order, or 0 with its own arrays untouched. The
 * fixture's Read builds the dialog on the image's word reader, makes one read, and keeps the
 * caption and progress bar for the test to check. A test shapes the image first and can pass a
 * callback that runs before a word is fetched, to act in mid-read. Settings and reference tables
 * are program-wide, so they are reset after a test.
 */
#include "app/core/ConstantTables.h"
#include "app/core/Language.h"
#include "app/core/MessageBox.h"
#include "app/core/MessageCatalogue.h"
#include "app/core/ReferenceData.h"
#include "app/core/Settings.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/trace/widgets/ProgressBar.h"
#include "app/trace/widgets/frmTraceRead.h"
#include "app/trace/testsupport/TraceMemoryImage.h"

#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

namespace {

class frmTraceReadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Settings().LanguageBase = kLanguageEnglish;
        BuildConstantTables();
    }
    void TearDown() override
    {
        ResetReferences();
        ResetSettings();
    }

    // Runs one read as the trace window does, with the caller's pre-filled arrays.
    int Read(TraceMemoryImage& memory, const std::function<void(frmTraceRead&, int)>& onRequest = {})
    {
        // The word reader is handed to the dialog's constructor, before there is a dialog to point
        // to. The pointer is filled in after construction and before ReadTraceData, so the
        // callback gets a valid form during the read.
        frmTraceRead* self = nullptr;
        TraceWordReader image = memory.Reader();
        frmTraceRead form(hooks, [&](int address, std::int16_t& word) {
            if (onRequest) {
                onRequest(*self, address);
            }
            // Notes, word by word, that both the dialog's own flag and the message boxes'
            // TraceReading hook report a read in progress; an unset hook counts as false.
            reading.push_back(frmTraceRead::TraceDataRead() && MessageBoxes().TraceReading &&
                              MessageBoxes().TraceReading());
            return image(address, word);
        });
        self = &form;
        // A count other than zero can make ReadTraceData return without reading, as the last test
        // shows with 1.
        form.TraceCount = 0;
        const int result = form.ReadTraceData(data, trigger, params, info);
        // Taken here because the form is destroyed when Read returns.
        caption = form.windowTitle();
        barValue = form.Bar().Value();
        barMax = form.Bar().max();
        return result;
    }

    TraceHooks hooks;
    BoxRecorder boxes;
    // The arrays and the trigger start with values no image delivers together, so a test can tell
    // a read that changed nothing from one that left part of its words behind.
    std::vector<std::int16_t> data{1, 2, 3};
    int trigger = -5;
    IndexedWords params = CallerParams();
    IndexedWords info = CallerInfo();
    std::vector<bool> reading;
    QString caption;
    double barValue = 0;
    double barMax = 0;
};

TEST_F(frmTraceReadTest, AWrappedTraceReadsBackInTimeOrderWithItsTrigger)
{
    int ready = 0;
    hooks.SetUiReady = [&ready](int r) { ready = r; };
    // The ring has wrapped and its oldest word is number 1100. Word n of the image holds 1000 + n,
    // so the result starts with 2100, and word 0 (value 1000) follows after the 3960 - 1100 = 2860
    // words up to the ring's end.
    TraceMemoryImage memory = TraceMemoryImage::Recorded(1, 1, 1100, 1, 770);
    EXPECT_EQ(Read(memory), -1);
    EXPECT_EQ(ready, -1);
    ASSERT_EQ(data.size(), 3960u);
    EXPECT_EQ(data.front(), 2100);
    EXPECT_EQ(data[3960 - 1100], 1000);
    // The trigger at word 770 lies 770 - 1100 + 3960 = 3630 words after the oldest one. That is
    // 330 samples of eleven words, and the number counts from one.
    EXPECT_EQ(trigger, 331);
    EXPECT_EQ(params.Lower, 520);
    EXPECT_EQ(params.Words[0], 1);
    // The block starts at Pr.520, so index 11 is Pr.531, the sampling mode.
    EXPECT_EQ(params.Words[11], 1);
    EXPECT_EQ(info.Words, (std::vector<std::int16_t>{37, 38, 39, 40}));
    EXPECT_EQ(caption, QStringLiteral("Trace Oscilloscopes[% completed]"));
    EXPECT_EQ(barMax, 3960.0);
    EXPECT_EQ(barValue, 3960.0);
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_EQ(std::count(reading.begin(), reading.end(), false), 0);
    EXPECT_FALSE(frmTraceRead::TraceDataRead());
}

TEST_F(frmTraceReadTest, AFailedWordShowsOneCommunicationErrorAndChangesNothing)
{
    TraceMemoryImage memory = TraceMemoryImage::Recorded(2, 0, 100);
    // The failure comes part-way, after words have already been read, so the checks below show
    // that results reach the caller's arrays only once the read has succeeded.
    memory.failAt = 24 + 40;
    EXPECT_EQ(Read(memory), 0);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].title, QStringLiteral("Communication Error"));
    EXPECT_EQ(data, (std::vector<std::int16_t>{1, 2, 3}));
    EXPECT_EQ(trigger, -5);
    EXPECT_EQ(params.Words, std::vector<std::int16_t>(17, -7));
    EXPECT_EQ(info.Words, std::vector<std::int16_t>(4, -7));
}

TEST_F(frmTraceReadTest, ABadModeEndsWithoutAMessage)
{
    TraceMemoryImage memory = TraceMemoryImage::Recorded(6, 0, 100);
    EXPECT_EQ(Read(memory), 0);
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_TRUE(boxes.standardBoxes.empty());
    EXPECT_EQ(params.Words, std::vector<std::int16_t>(17, -7));
}

TEST_F(frmTraceReadTest, EscBetweenWordsCancelsWithinAWordAndPollsGetThrough)
{
    TraceMemoryImage memory = TraceMemoryImage::Recorded(1, 1, 0);
    int ticks = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&ticks] { ++ticks; });
    poll.start(1);
    std::size_t pressedAt = 0;
    const int result = Read(memory, [&](frmTraceRead& form, int address) {
        if (address == kTraceSampleArea + 2 * 2000) {
            // The callback runs before the image serves the word, so the word now being asked for
            // is counted with the + 1. The limit below allows two more requests after it.
            pressedAt = memory.requests.size() + 1;
            // The key press is queued, not sent from inside the reader, so it arrives when the
            // read lets the event loop turn. A read that never did so would run to its end and
            // return -1, and the poll timer would not tick either.
            QTimer::singleShot(0, &form, [&form] { QTest::keyClick(&form, Qt::Key_Escape); });
        }
    });
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_LE(memory.requests.size(), pressedAt + 2);
    EXPECT_EQ(data, (std::vector<std::int16_t>{1, 2, 3}));
    EXPECT_EQ(trigger, -5);
    EXPECT_EQ(info.Words, std::vector<std::int16_t>(4, -7));
    EXPECT_GT(ticks, 0);
}

TEST_F(frmTraceReadTest, APointerOutsideTheAreaIsWarnedInTheDialogsTitle)
{
    TraceMemoryImage memory = TraceMemoryImage::Recorded(4, 1, 0);
    // A bad write pointer is warned about but does not end the read: it still returns -1 with the
    // full 2880 words of mode 4.
    memory.words[kTraceWritePointer] = 0x6000;
    EXPECT_EQ(Read(memory), -1);
    ASSERT_EQ(boxes.standardBoxes.size(), 1u);
    EXPECT_EQ(boxes.standardBoxes[0].message, QStringLiteral("Warning:TRACE DATA 6006H is 6000H."));
    EXPECT_EQ(boxes.standardBoxes[0].title, QStringLiteral("Trace Oscilloscopes[% completed]"));
    EXPECT_EQ(data.size(), 2880u);
}

// A box open during the read (the read's warning, the polling's report) holds the read
// until it is answered, and a box raised meanwhile by a timer is refused: however the
// boxes come, one is open at a time and the drive is asked nothing behind it.
TEST_F(frmTraceReadTest, ABoxHoldsTheReadAndNoSecondBoxOpensOverIt)
{
    TraceMemoryImage memory = TraceMemoryImage::Recorded(4, 1, 0);
    memory.words[kTraceWritePointer] = 0x6000;  // the read warns
    int open = 0;
    int most = 0;
    std::vector<std::size_t> askedBehindABox;
    // A modal box as the user sees it: open over a few turns of the event loop.
    const MessageBoxPresenter modal = [&](const MessageBoxRequest&) {
        // Both presenters share this counter, so a warning opened over a message box, or the other
        // way round, would raise the maximum to 2.
        most = std::max(most, ++open);
        const std::size_t before = memory.requests.size();
        QEventLoop loop;
        int turns = 0;
        std::function<void()> turn = [&] {
            if (++turns < 5) {
                QTimer::singleShot(0, turn);
            } else {
                loop.quit();
            }
        };
        QTimer::singleShot(0, turn);
        loop.exec();
        // The difference in the request count over the box's life is the number of words read
        // behind it, which has to be 0.
        askedBehindABox.push_back(memory.requests.size() - before);
        --open;
        return 1;
    };
    SetMessageBoxPresenter(modal);
    SetStandardBoxPresenter(modal);
    // The polling reports a station that stopped answering on each of its first ticks.
    int ticks = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&ticks] {
        if (++ticks <= 3) {
            (void)ShowSystemMessage(2001, QStringLiteral("07"));
        }
    });
    poll.start(1);
    // The read goes on after the pointer warning and then fails, so one run raises a box of the
    // read's own at two different stages.
    memory.failAt = 2000;
    EXPECT_EQ(Read(memory), 0);
    poll.stop();
    EXPECT_EQ(most, 1) << "one box at a time";
    EXPECT_GE(askedBehindABox.size(), 2u) << "the warning and the communication error";
    for (std::size_t asked : askedBehindABox) {
        EXPECT_EQ(asked, 0u);
    }
}

TEST_F(frmTraceReadTest, ASecondReadOfOneCountDoesNotReadAgain)
{
    TraceMemoryImage memory = TraceMemoryImage::Recorded(2, 0, 10);
    frmTraceRead form(hooks, memory.Reader());
    // With the count already at 1 the read returns 0 before asking for a single word.
    form.TraceCount = 1;
    EXPECT_EQ(form.ReadTraceData(data, trigger, params, info), 0);
    EXPECT_TRUE(memory.requests.empty());
    EXPECT_EQ(data.size(), 3u);
}

}  // namespace
