// System Block Read in the batch window against three simulated drives: each answers
// with the model, capacity and options the model list spells, the other addresses
// time out, and Cancel leaves the stations after it not asked.
#include "ListDrive.h"
#include "app/link/ResultCodes.h"
#include "app/transfer/SystemReadWindow.h"
#include "app/transfer/frmAllrw.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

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

TEST_F(SystemRead, CancelLeavesTheRestNotAsked)
{
    DriveIdentityTable table;
    // Queued behind the start of the read, so pressed after the first station.
    QTimer::singleShot(0, [] {
        QTimer::singleShot(0, [] {
            if (auto* batch = qobject_cast<frmAllrw*>(QApplication::activeModalWidget())) {
                QTest::mouseClick(&batch->CancelButton(), Qt::LeftButton);
            }
        });
    });
    TransferSystemReader reader;
    EXPECT_EQ(reader.Run(table), -1);
    EXPECT_EQ(table[0].ModelName, QStringLiteral("VQ-P340"));
    for (std::size_t s = 1; s < table.size(); ++s) {
        EXPECT_EQ(table[s].Result, kIdentityNotAsked) << s;
    }
}

}  // namespace
