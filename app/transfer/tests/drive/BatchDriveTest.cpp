// Block Write, Check and Read of the shipped series-37 model against a simulated
// drive with faults on chosen parameters (a refusal, a wrong sum and, last, no
// answer): every failure listed with its code, nothing reported as done, Block Read
// ending at its time-out, a second Block Write sending only what failed, Cancel in
// the batch window, and the lists of a functional tab and an individual list.
#include "ListDrive.h"
#include "app/core/Profile.h"
#include "app/core/SystemDataRecord.h"
#include "app/link/ResultCodes.h"
#include "app/link/ResultTexts.h"
#include "app/params/BlockTransfer.h"
#include "app/params/ParamRecord.h"
#include "app/transfer/frmAllrw.h"
#include "app/transfer/frmRWErr.h"
#include "platform/testsupport/TempDir.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <sstream>

namespace {

// Drives the list commands of the window from confirmation to result list, over the real transfer
// link to the simulated drive. A test plants faults or values with text commands, queues the
// answers to the message boxes, calls a command and then looks at the messages, the error lists,
// the stored values and the drive's own request count. Faults stay until they are lifted, and
// boxes and shown lists pile up, so a test with several commands clears them in between. The last
// test puts a link of its own in front to press Cancel at a chosen parameter.
class BatchDrive : public ListDrive {
protected:
    BatchDrive()
    {
        // Set in the constructor, which gtest runs before SetUp, so both are in place when the
        // set-up starts.
        model_ = QStringLiteral("VQ-P340");
        capacity_ = 3.7f;
    }
    // Pr.7 refused, Pr.8 answered with a wrong sum, Pr.9 not answered.
    void Faults()
    {
        Drive("pfault 0 7 nak 4");
        Drive("pfault 0 8 badsum");
        Drive("pfault 0 9 noreply");
    }
    // Lifts what Faults planted, for the same three parameters; a fault planted by a test itself
    // is not touched.
    void NoFaults()
    {
        for (const char* p : {"7", "8", "9"}) {
            Drive(std::string("pfault 0 ") + p + " none");
        }
    }
    long Requests()
    {
        // The answer is read word by word, and the number after "requests" is taken wherever it
        // stands. If the word does not occur the result is -1, which no real count equals.
        std::istringstream in(drive_->Command("traffic 0"));
        std::string word;
        long requests = -1;
        while (in >> word) {
            if (word == "requests") {
                in >> requests;
            }
        }
        return requests;
    }
    // A template because read errors and write errors are different types that share ParamNo and
    // ErrorNo.
    template <typename Entry>
    static std::vector<std::pair<int, std::uint32_t>> Codes(const std::vector<Entry>& entries)
    {
        std::vector<std::pair<int, std::uint32_t>> codes;
        for (const Entry& e : entries) {
            codes.emplace_back(e.ParamNo, e.ErrorNo);
        }
        return codes;
    }
};

// The result code of a parameter under the fault "nak 4"; the refusal's number is in its last
// digit.
constexpr std::uint32_t kNak4 = 0x80010004u;

TEST_F(BatchDrive, BlockWriteListsEveryFailureAndSendsOnlyThoseAgain)
{
    // Pr.1 has no fault and must get through in the same batch in which the other three fail.
    for (int n : {1, 7, 8, 9}) {
        Value(n).Updated = 30;
    }
    Faults();
    boxes.answers = {1};
    BlockWriteList(window);
    // Just the confirmation: with failures in the list no completion message may follow.
    EXPECT_EQ(Messages(), (std::vector<QString>{LoadText(1251)}));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].second, 3);
    const auto codes = Codes(results.WriteErrors);
    ASSERT_EQ(codes.size(), 3u);
    EXPECT_EQ(codes[0], std::make_pair(7, kNak4));
    EXPECT_EQ(codes[1].first, 8);
    // Which code a wrong sum gives is left open; it must not be 0, which would read as success.
    EXPECT_NE(codes[1].second, 0u);
    EXPECT_EQ(codes[2], std::make_pair(9, kResultTimeout));
    EXPECT_FLOAT_EQ(Value(1).Present, 30.0f);
    // A failed parameter keeps its updated value. The second Block Write depends on this, as it
    // sends what is still pending.
    EXPECT_FLOAT_EQ(Value(7).Updated, 30.0f);

    NoFaults();
    (void)drive_->Command("traffic reset");
    boxes.boxes.clear();
    shown.clear();
    boxes.answers = {1};
    BlockWriteList(window);
    // Now the completion message follows the confirmation, and no error list is shown.
    EXPECT_EQ(Messages(), (std::vector<QString>{LoadText(1251), LoadText(1262)}));
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(Requests(), 6);  // a read for the increment and the write, of Pr.7, 8 and 9
    for (int n : {7, 8, 9}) {
        EXPECT_FLOAT_EQ(Value(n).Present, 30.0f) << n;
        EXPECT_FLOAT_EQ(Value(n).Updated, -1.0f) << n;
    }
}

// Every value a drive holds at its start goes back to it: the capacity-dependent ones
// (Pr.893 the motor capacity, Pr.80, Pr.453) are within their ranges.
TEST_F(BatchDrive, PresentValuesReadGoBackWithoutAFailure)
{
    boxes.answers = {1};
    BlockReadList(window);
    ASSERT_EQ(Messages(), (std::vector<QString>{LoadText(1228), LoadText(1260)}));
    // The motor capacity read from the drive is the 3.7 given in the constructor.
    EXPECT_FLOAT_EQ(Value(893).Present, 3.7f);
    // With no updated value left, Block Write offers to send the present values instead.
    for (ParamValue& v : SystemData().StationParams[0].Values) {
        v.Updated = -1;
    }
    boxes.boxes.clear();
    // 1 confirms the write, and 6 accepts the offer of the present values.
    boxes.answers = {1, 6};
    BlockWriteList(window);
    EXPECT_EQ(Messages(), (std::vector<QString>{LoadText(1251), LoadText(1283), LoadText(1262)}));
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(results.WriteErrors.empty());
}

TEST_F(BatchDrive, BlockCheckListsEveryReadableFailureAndTheDifference)
{
    // Reading first makes the PC agree with the drive, so that the change made next shows up as a
    // difference.
    boxes.answers = {1};
    BlockReadList(window);
    ASSERT_EQ(Messages(), (std::vector<QString>{LoadText(1228), LoadText(1260)}));
    // The drive takes the raw number: 5000 in steps of 0.01 is the 50 expected in the row of Pr.4.
    Drive("set 0 4 5000");
    Faults();
    boxes.boxes.clear();
    BlockCheckList(window);
    EXPECT_TRUE(boxes.boxes.empty());
    // At least four, because the rows up to Pr.9 are what is checked; the test leaves open what
    // follows them.
    ASSERT_GE(results.CheckErrors.size(), 4u);
    std::vector<QString> rows;
    for (const CheckError& e : results.CheckErrors) {
        rows.push_back(QStringLiteral("%1 %2").arg(e.ParamNo).arg(e.DriveText));
    }
    // A difference shows the drive's value, a failure the error text with its message number. Both
    // stand in one list in order of parameter number.
    EXPECT_EQ(rows[0], QStringLiteral("4 50"));
    EXPECT_EQ(rows[1], LoadText(1159).prepend(QStringLiteral("7 ")) + QString::number(CommErrToMsgNo(kNak4)));
    EXPECT_TRUE(rows[2].startsWith(QStringLiteral("8 ") + LoadText(1159)));
    EXPECT_EQ(rows[3], QStringLiteral("9 ") + LoadText(1159) + QStringLiteral("2001"));
}

TEST_F(BatchDrive, BlockReadStopsAtItsTimeOut)
{
    Faults();
    boxes.answers = {1};
    BlockReadList(window);
    // No completion message, because the read did not reach the end of the list.
    EXPECT_EQ(Messages(), (std::vector<QString>{LoadText(1228)}));
    const auto codes = Codes(results.ReadErrors);
    // The refusal of Pr.7 and the wrong sum of Pr.8 are listed and passed over; the missing answer
    // of Pr.9 is the third and last entry.
    ASSERT_EQ(codes.size(), 3u);
    EXPECT_EQ(codes[0], std::make_pair(7, kNak4));
    EXPECT_EQ(codes[1].first, 8);
    EXPECT_EQ(codes[2], std::make_pair(9, kResultTimeout));
    EXPECT_EQ(window.grid.Text(5, RowOf(6)), QStringLiteral("10.00"));
    // Pr.10 comes after the time-out, so its cell stays empty, while Pr.6 before it was filled.
    EXPECT_EQ(window.grid.Text(5, RowOf(10)), QString());

    // The read-error list's box switches the read conditions off in the settings file.
    TempDir dir;
    Settings().SettingsFile = QString::fromStdString((dir.Path() / "keldarin.ini").string());
    Settings().PrAutoCheck = QStringLiteral("1");
    frmRWErr list;
    list.SetReadErrors(results.ReadErrors, static_cast<int>(results.ReadErrors.size()));
    // Row 3 is the time-out of Pr.9, shown as 2001.
    EXPECT_EQ(list.List().Text(4, 3), QStringLiteral("2001"));
    list.AutoCheck().setChecked(false);
    list.accept();
    QString stored;
    EXPECT_TRUE(
        IniRead(Settings().SettingsFile, QString::fromLatin1(kSectionUserSet), QStringLiteral("PrAutoCheck"), stored));
    EXPECT_EQ(stored, QStringLiteral("0"));
    Settings().SettingsFile.clear();
}

TEST_F(BatchDrive, AFunctionalTabAndAnIndividualListReachOnlyTheirMembers)
{
    boxes.answers = {1};
    BlockReadList(window);
    // Two faults, of which the functional tab may meet just one: Pr.4 belongs to it and Pr.10 does
    // not.
    Drive("pfault 0 4 nak 4");
    Drive("pfault 0 10 nak 4");
    FakeListWindow tab(ListKind::Functional, 2);
    SetupGridColumns(tab.grid);
    (void)Batch(tab, BatchOperation::Check, false);
    // A check puts its failures in CheckErrors; the read errors stay empty.
    EXPECT_EQ(Codes(results.ReadErrors).size(), 0u);
    std::vector<int> listed;
    for (const CheckError& e : results.CheckErrors) {
        listed.push_back(e.ParamNo);
    }
    EXPECT_EQ(listed, std::vector<int>{4});

    SystemData().StationParams[0].Kobetu1.fill(-1);
    // 998 gets no row, so four entries give three rows: Pr.4, 10 and 11.
    const std::array<std::int16_t, 4> entries = {4, 998, 10, 11};
    std::copy(entries.begin(), entries.end(), SystemData().StationParams[0].Kobetu1.begin());
    FakeListWindow individual(ListKind::Individual1, 3);
    SetupGridColumns(individual.grid);
    FillList(individual, true);
    ASSERT_EQ(individual.grid.DataRowCount(), 3);
    (void)Batch(individual, BatchOperation::Read, false);
    const auto codes = Codes(results.ReadErrors);
    ASSERT_EQ(codes.size(), 2u);
    EXPECT_EQ(codes[0].first, 4);
    EXPECT_EQ(codes[1].first, 10);
    // Row 3 is Pr.11. It has a value although both parameters before it were refused.
    EXPECT_FALSE(individual.grid.Text(5, 3).isEmpty());
}

// Cancel in the batch window: the parameter in hand is finished, no completion
// message follows, and a Block Write cancelled before its first write offers nothing.
TEST_F(BatchDrive, CancelEndsTheBatchWithoutACompletionMessage)
{
    // Notes the parameter and, at pressAt, clicks Cancel before passing the call on. The transfer
    // in hand therefore still reaches the drive with Cancel already pressed.
    struct PressingLink : DriveTransferLink {
        void Press(int paramNo)
        {
            sent.push_back(paramNo);
            auto* batch = qobject_cast<frmAllrw*>(QApplication::activeModalWidget());
            // The window may be absent, and then the call is only noted and passed on.
            if (paramNo == pressAt && batch != nullptr) {
                QTest::mouseClick(&batch->CancelButton(), Qt::LeftButton);
            }
        }
        std::uint32_t ReadParameter(int station, int paramNo, float& value, ParamTexts& texts) override
        {
            Press(paramNo);
            return DriveTransferLink::ReadParameter(station, paramNo, value, texts);
        }
        std::uint32_t WriteParameter(int station, int paramNo, float value, ParamTexts& texts) override
        {
            Press(paramNo);
            return DriveTransferLink::WriteParameter(station, paramNo, value, texts);
        }
        int pressAt = 5;
        std::vector<int> sent;
    };
    PressingLink pressing;
    // Puts the pressing link behind the window's own commands; confirmation and messages run as
    // before.
    window.hooks.Batch = [&](ListWindow& list, BatchOperation op, bool present) {
        return AllrwSet(pressing, results, list, op, present);
    };
    boxes.answers = {1};
    BlockReadList(window);
    EXPECT_EQ(Messages(), (std::vector<QString>{LoadText(1228)}));
    EXPECT_EQ(pressing.sent.back(), 5);
    EXPECT_TRUE(shown.empty());

    boxes.boxes.clear();
    // Pr.9 is the first of two pending writes, so Cancel falls between them.
    pressing.pressAt = 9;
    pressing.sent.clear();
    Value(9).Updated = 3;
    Value(10).Updated = 4;
    boxes.answers = {1};
    BlockWriteList(window);
    EXPECT_EQ(Messages(), (std::vector<QString>{LoadText(1251)}));
    // Pr.9 appears once: the read for its increment does not come through the overridden
    // ReadParameter, or it would be noted twice.
    EXPECT_EQ(pressing.sent, std::vector<int>{9});
    // The write in hand was completed and is no longer pending, while Pr.10 keeps its value for a
    // later Block Write.
    EXPECT_FLOAT_EQ(Value(9).Updated, -1.0f);
    EXPECT_FLOAT_EQ(Value(10).Updated, 4.0f);

    // Esc as the window shows, before anything is sent: no offer to write present values.
    boxes.boxes.clear();
    pressing.sent.clear();
    const long before = Requests();
    // Queued before the command, which does not return until the batch window has closed.
    QTimer::singleShot(0, [] {
        QWidget* batch = QApplication::activeModalWidget();
        ASSERT_NE(batch, nullptr);
        QTest::keyClick(batch, Qt::Key_Escape);
    });
    boxes.answers = {1};
    BlockWriteList(window);
    EXPECT_EQ(Messages(), (std::vector<QString>{LoadText(1251)}));
    EXPECT_TRUE(pressing.sent.empty());
    // The drive's own count confirms it: no request arrived by another way than the pressing link.
    EXPECT_EQ(Requests(), before);
    EXPECT_FLOAT_EQ(Value(10).Updated, 4.0f);
}

}  // namespace
