// Both monitoring windows reading simulated drives, grabbed into pictures for looking
// at them (not a test of the suite):
//   KELDARE_DEMO_OUT=DIR KELDARE_DEMO_LANG=ja|en monitor_windows_demo
// writes DIR/moni_data_LANG.png and DIR/meters_LANG.png. Station 2 runs at 40 Hz,
// station 1 has inputs STF and AU on.
#include "app/core/Language.h"
#include "app/core/ReferenceTables.h"
#include "app/core/Settings.h"
#include "app/link/LinkSession.h"
#include "app/link/OperationProcedures.h"
#include "app/link/testsupport/LinkDrive.h"
#include "app/monitor/testsupport/MonitorFixture.h"
#include "app/monitor/widgets/frmMater.h"
#include "app/monitor/widgets/frmMoniData.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>

namespace {

// TEST_F uses the fixture's class name as the suite name, so an empty class is enough to give the
// demo its own.
class MonitorWindowsDemo : public LinkDrive {};

// Sets up one row as a user would, station first, since the item list is refilled for the station
// and only then searched.
void Pick(MonitorFormBase& w, int row, int station, int itemNo)
{
    // Padded to two digits: station 2 is entered as "02".
    w.StationBox(row).setText(QStringLiteral("%1").arg(station, 2, 10, QLatin1Char('0')));
    // QLineEdit::setText does not emit editingFinished, so the signal is sent by hand for the
    // window to take the station.
    emit w.StationBox(row).editingFinished();
    for (int i = 0; i < w.ItemList(row).count(); ++i) {
        // Found by its text, because a position in the list need not be the item number. If no
        // entry has the name, nothing is selected.
        if (w.ItemList(row).itemText(i) == GetMonitorItemName(itemNo, 255, 247)) {
            w.ItemList(row).setCurrentIndex(i);
            // Qt emits activated for a user's choice, not for setCurrentIndex, hence the explicit
            // signal.
            emit w.ItemList(row).activated(i);
        }
    }
}

// Waits with the event loop running, so timers and repaints go on; a plain sleep would stop the
// windows' ticks.
void LetRun(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QTest::qWait(10);
    }
}

TEST_F(MonitorWindowsDemo, Grab)
{
    // Without the variable the pictures go to the current directory. A directory named here must
    // exist, as saving a pixmap does not create it.
    const QString out = qEnvironmentVariable("KELDARE_DEMO_OUT", QStringLiteral("."));
    // Any value other than "ja", or none, gives English.
    const bool ja = qEnvironmentVariable("KELDARE_DEMO_LANG") == QLatin1String("ja");
    Settings().LanguageBase = ja ? kLanguageJapanese : kLanguageEnglish;
    Settings().ProgramDir = qEnvironmentVariable("KELDARE_PROGRAM_DIR");
    BuildConstantTables();
    Settings().InputFileName = QStringLiteral("INPUT.TBL");
    Settings().OutputFileName = QStringLiteral("OUTPUT.TBL");
    int error = 0;
    EXPECT_TRUE(ReadInputTerminalTable(error));
    EXPECT_TRUE(ReadOutputTerminalTable(error));
    UseTestMonitorItems();
    // The shipped tables' wording, so the lists show names of their real length.
    const char* english[] = {"(none)",         "Output frequency", "Output current", "Output voltage",
                             "Input terminal status", "Output terminal status", "Software version",
                             "Converter output voltage", "Range", "Output power text", "Output power"};
    const char* japanese[] = {"(なし)", "出力周波数", "出力電流", "出力電圧", "入力端子状態", "出力端子状態",
                              "ソフトウェアバージョン", "コンバータ出力電圧", "範囲", "出力電力表示", "出力電力"};
    // Names are assigned by position, so both lists need an entry for each monitor item, in the
    // items' order.
    for (std::size_t i = 0; i < References().MonitorItems.size(); ++i) {
        References().MonitorItems[i].Name = QString::fromUtf8(ja ? japanese[i] : english[i]);
    }
    Configure({0, 1, 2});
    Open();
    LinkSession().OnlineFlag = -1;
    // The 5 sets bits 0 and 2, which are STF and AU in the order of the input lamps.
    ASSERT_EQ(drive_->Command("inputs 1 5").substr(0, 2), "ok");
    ASSERT_EQ(WriteFrequency(2, 40.0f), 0u);
    ASSERT_EQ(SendRunCommand(2, 0x21), 0u);
    BoxRecorder boxes;

    frmMoniData data;
    data.resize(660, 430);
    data.show();
    data.Activate();
    // The arguments after the window are row, station and item number.
    Pick(data, 0, 2, 1);
    Pick(data, 1, 1, 4);
    Pick(data, 2, 2, 5);
    Pick(data, 3, 0, 6);
    data.PressStart();
    // Gives the window time for its reads before the picture is taken.
    LetRun(1500);
    EXPECT_TRUE(data.grab().save(out + (ja ? "/moni_data_ja.png" : "/moni_data_en.png")));
    // `data` lives until the test ends, so it is deactivated here, before the meters window is
    // activated.
    data.Deactivate();

    frmMater meters;
    meters.resize(650, 430);
    meters.show();
    meters.Activate();
    Pick(meters, 0, 2, 1);
    Pick(meters, 1, 2, 2);
    Pick(meters, 2, 2, 3);
    Pick(meters, 3, 0, 1);
    // The fourth meter is left out and keeps the full scale that selecting its item gave it.
    for (const auto& [meter, scale] : {std::pair{0, "60"}, std::pair{1, "8"}, std::pair{2, "500"}}) {
        meters.FullScaleBox(meter).setText(QString::fromLatin1(scale));
        emit meters.FullScaleBox(meter).editingFinished();
    }
    meters.PressStart();
    LetRun(1500);
    // Slowing down: the red needle stays at the maximum.
    ASSERT_EQ(WriteFrequency(2, 25.0f), 0u);
    // The present reading falls from 40 Hz towards 25 Hz while TakeReading keeps the larger value
    // as maximum, so the two needles stand apart in the picture.
    LetRun(2500);
    // EXPECT records a failure and goes on, so the last run command is still sent when the picture
    // cannot be saved.
    EXPECT_TRUE(meters.grab().save(out + (ja ? "/meters_ja.png" : "/meters_en.png")));
    (void)SendRunCommand(2, 0);
}

}  // namespace
