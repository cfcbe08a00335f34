// System Block Read in the batch window against three simulated drives: each answers
// with the model, capacity and options the model list spells, the other addresses
// time out, and Cancel leaves the stations after it not asked; a drive that answers
// late holds the window one request at a time, a Cancel between its requests sends it
// nothing more, and a silent one is asked once.
#include "ListDrive.h"
#include "app/link/ResultCodes.h"
#include "app/link/testsupport/LoopProbe.h"
#include "app/system/IdentityRead.h"
#include "app/transfer/SystemReadWindow.h"
#include "app/transfer/frmAllrw.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <array>
#include <functional>
#include <string>
#include <utility>

namespace {

class SystemRead : public ListDrive {
protected:
    SystemRead()
    {
        model_ = QStringLiteral("VQ-P340");
        capacity_ = 3.7f;
        moreStations_ = {"--station", "1:VQ-P340@7.5", "--station", "2:VQ-L320@0.75"};
    }
};

TEST_F(SystemRead, EveryAddressIsAskedAndTheDrivesAreNamed)
{
    DriveIdentityTable table;
    TransferSystemReader reader;
    EXPECT_EQ(reader.Run(table), -1);
    EXPECT_EQ(table[0].Result, kResultOk);
    EXPECT_EQ(table[0].ModelName, QStringLiteral("VQ-P340"));
    EXPECT_FLOAT_EQ(table[0].Capacity, 3.7f);
    EXPECT_EQ(table[1].ModelName, QStringLiteral("VQ-P340"));
    EXPECT_FLOAT_EQ(table[1].Capacity, 7.5f);
    EXPECT_EQ(table[2].ModelName, QStringLiteral("VQ-L320"));
    for (std::size_t s = 3; s < table.size(); ++s) {
        EXPECT_EQ(table[s].Result, kResultTimeout) << s;
        EXPECT_TRUE(table[s].ModelName.isEmpty()) << s;
    }
}

// Station 1 answers 0.3 s late (a reply time-out of 0.4 s keeps the 29 empty addresses
// short): its dozen requests go with the window's events between them. Station 2 stays
// silent: one request's attempts. The table is the same as without faults.
class SystemReadLate : public SystemRead {
protected:
    SystemReadLate() { replyTimeOut_ = 400; }
};

TEST_F(SystemReadLate, ALateDriveHoldsTheWindowOneRequestAtATimeAndASilentOneIsAskedOneRequestsAttempts)
{
    Drive("fault 1 late 300");
    Drive("fault 2 noreply");
    Drive("traffic reset");
    DriveIdentityTable table;
    TransferSystemReader reader;
    LoopProbe probe;
    probe.Start();
    EXPECT_EQ(reader.Run(table), -1);
    probe.Stop();
    EXPECT_EQ(probe.MostInATurn(drive_->FaultedTimes(std::vector<int>{1, 2})), 1) << "longest stall " << probe.LongestStallMs() << " ms";
    EXPECT_EQ(AskedOf(2), GetCommSettings().RetryCount);
    EXPECT_EQ(table[0].ModelName, QStringLiteral("VQ-P340"));
    EXPECT_EQ(table[1].ModelName, QStringLiteral("VQ-P340"));
    EXPECT_FLOAT_EQ(table[1].Capacity, 7.5f);
    EXPECT_EQ(table[2].Result, kResultTimeout);
    EXPECT_TRUE(table[2].ModelName.isEmpty());
}

// Cancel pressed between two requests of the late drive 1: it is sent nothing more, and
// it and the stations after it are left not asked.
TEST_F(SystemReadLate, CancelBetweenTheRequestsOfALateDriveSendsItNothingMore)
{
    Drive("fault 1 late 300");
    Drive("traffic reset");
    long askedAtCancel = -1;
    QTimer user;
    user.setInterval(0);
    QObject::connect(&user, &QTimer::timeout, [&] {
        auto* batch = qobject_cast<frmAllrw*>(QApplication::activeModalWidget());
        if (askedAtCancel < 0 && batch != nullptr && AskedOf(1) >= 2) {
            askedAtCancel = AskedOf(1);
            QTest::mouseClick(&batch->CancelButton(), Qt::LeftButton);
        }
    });
    user.start();
    DriveIdentityTable table;
    TransferSystemReader reader;
    EXPECT_EQ(reader.Run(table), -1);
    user.stop();
    ASSERT_GE(askedAtCancel, 2);
    EXPECT_EQ(AskedOf(1), askedAtCancel);
    EXPECT_EQ(table[0].ModelName, QStringLiteral("VQ-P340"));
    for (std::size_t s = 1; s < table.size(); ++s) {
        EXPECT_EQ(table[s].Result, kIdentityNotAsked) << s;
        EXPECT_TRUE(table[s].ModelName.isEmpty()) << s;
    }
}

// Cancel taken in the window's events between two attempts of the silent drive 2's
// request ends the attempts: it is asked once, and it and the stations after it are
// left not asked.
TEST_F(SystemReadLate, CancelBetweenTheAttemptsOfASilentDrivesRequestEndsThem)
{
    class CancelOnceAsked final : public ReadProgress {
    public:
        explicit CancelOnceAsked(std::function<bool()> asked) : asked_(std::move(asked)) {}
        bool Cancelled() override { return cancelled_; }
        void Update(int) override {}
        void LetEventsThrough() override { cancelled_ = cancelled_ || asked_(); }

    private:
        std::function<bool()> asked_;
        bool cancelled_ = false;
    };
    ASSERT_GE(GetCommSettings().RetryCount, 2);
    Drive("fault 2 noreply");
    Drive("traffic reset");
    CancelOnceAsked progress([this] { return AskedOf(2) >= 1; });
    DriveIdentityTable table;
    ReadDriveIdentities(table, progress);
    EXPECT_EQ(AskedOf(2), 1);
    EXPECT_EQ(table[1].ModelName, QStringLiteral("VQ-P340"));
    for (std::size_t s = 2; s < table.size(); ++s) {
        EXPECT_EQ(table[s].Result, kIdentityNotAsked) << s;
    }
}

TEST_F(SystemRead, CancelLeavesTheRestNotAsked)
{
    DriveIdentityTable table;
    // Pressed once station 1 is asked, station 0 read whole.
    Drive("traffic reset");
    bool pressed = false;
    QTimer user;
    user.setInterval(0);
    QObject::connect(&user, &QTimer::timeout, [&] {
        auto* batch = qobject_cast<frmAllrw*>(QApplication::activeModalWidget());
        if (!pressed && batch != nullptr && AskedOf(1) >= 1) {
            pressed = true;
            QTest::mouseClick(&batch->CancelButton(), Qt::LeftButton);
        }
    });
    user.start();
    TransferSystemReader reader;
    EXPECT_EQ(reader.Run(table), -1);
    user.stop();
    ASSERT_TRUE(pressed);
    EXPECT_EQ(table[0].ModelName, QStringLiteral("VQ-P340"));
    for (std::size_t s = 1; s < table.size(); ++s) {
        EXPECT_EQ(table[s].Result, kIdentityNotAsked) << s;
    }
}

// One station of every shipped model, each named with its capacity: a drive of the
// plain VQ-N320 (neither the E nor the S variant) among them.
struct ShippedStation {
    const char* model;
    float capacity;
};
constexpr std::array<ShippedStation, 11> kShippedStations = {{{"VQ-K340", 3.7f},
                                                               {"VQ-L320", 0.75f},
                                                               {"VQ-M320", 2.2f},
                                                               {"VQ-M320J", 3.7f},
                                                               {"VQ-M440", 2.2f},
                                                               {"VQ-M440-CH", 30.0f},
                                                               {"VQ-M440-EC", 3.7f},
                                                               {"VQ-N320", 3.7f},
                                                               {"VQ-P340", 3.7f},
                                                               {"VQ-R320", 3.7f},
                                                               {"VX-H200", 0.75f}}};

class SystemReadEveryModel : public ListDrive {
protected:
    SystemReadEveryModel()
    {
        model_ = QString::fromLatin1(kShippedStations[0].model);
        capacity_ = kShippedStations[0].capacity;
        for (std::size_t s = 1; s < kShippedStations.size(); ++s) {
            moreStations_.push_back("--station");
            moreStations_.push_back(std::to_string(s) + ":" + kShippedStations[s].model + "@" +
                                    QString::number(kShippedStations[s].capacity).toStdString());
        }
    }
};

TEST_F(SystemReadEveryModel, EveryAnsweringDriveIsNamed)
{
    DriveIdentityTable table;
    TransferSystemReader reader;
    EXPECT_EQ(reader.Run(table), -1);
    for (std::size_t s = 0; s < kShippedStations.size(); ++s) {
        EXPECT_EQ(table[s].Result, kResultOk) << s;
        EXPECT_EQ(table[s].ModelName, QString::fromLatin1(kShippedStations[s].model)) << s;
        EXPECT_FLOAT_EQ(table[s].Capacity, kShippedStations[s].capacity) << s;
    }
}

}  // namespace
