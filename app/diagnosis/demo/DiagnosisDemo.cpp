// Pictures of the alarm and diagnosis windows over a scripted drive, without the
// main window:
//   diagnosis_demo OUT_DIR PROGRAM_DIR [ja|en]
// (PROGRAM_DIR holds the shipped model files, which give the health references)
// writes history.png (stations 03 and 05, station 03's newest alarm selected),
// history-timeout.png (the same after a Block Read while station 03 is silent),
// popup-offer.png, popup-inform.png,
// chart2.png (lamps lit), sheet6.png and health.png (three colours).
#include "app/core/ReferenceData.h"
#include "app/core/StringTable.h"
#include "app/core/SystemDataRecord.h"
#include "app/diagnosis/widgets/ChartContext.h"
#include "app/diagnosis/widgets/frmAlarmGo.h"
#include "app/diagnosis/widgets/frmAlmRireki.h"
#include "app/diagnosis/widgets/frmErrKalte2.h"
#include "app/diagnosis/widgets/frmErrKalte6.h"
#include "app/diagnosis/widgets/frmStatsChk.h"
#include "app/diagnosis/testsupport/ScriptedDiagnosisLink.h"
#include "app/link/LinkSession.h"
#include "app/link/ResultCodes.h"
#include "app/params/testsupport/DemoStart.h"

#include <QApplication>
#include <QDir>

#include <array>
#include <string>

#include <cstdio>

namespace {

// Makes a new link at each call, so the timeouts scripted later for the history window do not
// reach the popups, the charts or the health window.
std::unique_ptr<ScriptedDiagnosisLink> Drive()
{
    auto link = std::make_unique<ScriptedDiagnosisLink>();
    // Station and entry form the key. Station 3 has two alarms and station 5 one, and both codes
    // used here have a row in the alarm table that main fills.
    link->codes[{3, 1}] = 0x10;
    link->codes[{3, 2}] = 0x31;
    link->codes[{5, 1}] = 0x31;
    link->valueText = QStringLiteral("1234");
    // Bits 0, 6 and 9 are on, 0x241 together.
    link->inputs = 0x1 | 0x40 | 0x200;
    link->outputs = 0x3;
    link->a1 = 0x9;
    link->mode.mode = 0;
    link->mode.statusLow = 1;
    link->mode.runState = 1;
    // The number and its text are given separately and have to agree; the last field matches the
    // decimals in the text, so 4.1 with 2 goes with 4.10. The keys are 1536 plus the item numbers
    // 2, 3 and 8 listed in main.
    link->monitors[1538] = {4.1f, QStringLiteral("4.10"), QStringLiteral("A"), 2};
    link->monitors[1539] = {200.0f, QStringLiteral("200.0"), QStringLiteral("V"), 1};
    link->monitors[1544] = {320.0f, QStringLiteral("320.0"), QStringLiteral("V"), 1};
    return link;
}

// The history window once its pass of reads ended.
void ReadsEnded(const frmAlmRireki& history)
{
    // The reads advance through the event loop, so events have to be processed here. There is no
    // overall limit: this returns only when Reading() turns false.
    while (history.Reading()) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    // Has to exist before any widget. It takes argc by reference and removes the options Qt knows,
    // so the count below sees what is left for the demo.
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: diagnosis_demo OUT_DIR PROGRAM_DIR [ja|en]\n");
        return 2;
    }
    const QDir out(QString::fromUtf8(argv[1]));
    const bool ja = DemoAsksJapanese(argc, argv, 3);
    (void)StartDemo(ja, QString::fromUtf8(argv[2]));
    // The assignment replaces the whole table, leaving rows only for the two codes that Drive()
    // scripts.
    References().AlarmTable = {
        {0x10, 1, QStringLiteral("E.OC1"), ja ? QStringLiteral("加速中過電流遮断") : QStringLiteral("Overcurrent trip during acceleration"),
         ja ? QStringLiteral("加速中に出力電流が制限を超えました。") : QStringLiteral("The output current exceeded the limit during acceleration.")},
        {0x31, 1, QStringLiteral("E.THM"), ja ? QStringLiteral("モータ過負荷遮断") : QStringLiteral("Motor overload trip"),
         ja ? QStringLiteral("モータの電子サーマルが動作しました。") : QStringLiteral("The electronic thermal relay of the motor operated.")},
    };
    References().TroubleA1 = {{1.0f, ja ? QStringLiteral("加速時間が負荷に対して短すぎます。") : QStringLiteral("The acceleration time is too short for the load.")},
                              {8.0f, ja ? QStringLiteral("負荷が重すぎます。機械を確認してください。") : QStringLiteral("The load is too heavy, check the machine.")}};
    // The nine health items of the shipped monitor-item tables.
    const std::array<std::array<const char*, 2>, 9> items = {{{"Output current", "出力電流"},
                                                             {"Output voltage", "出力電圧"},
                                                             {"Converter output voltage", "コンバータ出力電圧"},
                                                             {"Electronic thermal relay load factor", "電子サーマル負荷率"},
                                                             {"Output current peak value", "出力電流ピーク値"},
                                                             {"Converter output voltage peak value", "コンバータ出力電圧ピーク値"},
                                                             {"Load meter", "負荷メータ"},
                                                             {"Cumulative energization time", "累積通電時間"},
                                                             {"Actual operation time", "実稼働時間"}}};
    // Runs parallel to the names above: index 2 is item 8, the converter output voltage, whose
    // monitor code becomes 1536 + 8 = 1544.
    const std::array<std::int16_t, 9> itemNumbers = {2, 3, 8, 10, 11, 12, 17, 20, 23};
    // Drops items entered earlier, so the list holds just these nine.
    References().MonitorItems.clear();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::int16_t item = itemNumbers[i];
        References().MonitorItems.push_back({item, QString::fromUtf8(items[i][ja ? 1 : 0]), i == 0 ? QStringLiteral("A") : QStringLiteral("V"), 1, 0, 0,
                                             static_cast<std::int16_t>(1536 + item), 0});
    }
    // The station number indexes the table directly. All three stations get the same model and
    // capacity, so they share one set of references and differ only in their scripted values.
    for (const int n : {3, 5, 6}) {
        StationInfo& info = SystemData().StationTable.Station[static_cast<std::size_t>(n)];
        info.ModelName.Assign(QStringLiteral("VQ-M440"));
        info.Capacity = 2.2f;
    }
    // Comes after the stations are entered and before a window is made, so the windows find the
    // list in place.
    BuildConfiguredStationList();
    LinkSession().OnlineFlag = -1;

    auto historyLink = Drive();
    // Taken before the move: only the ownership passes to the window, the object stays where it
    // is, and the reference can still script failures while the window keeps the link.
    ScriptedDiagnosisLink& historyDrive = *historyLink;
    frmAlmRireki history({}, std::move(historyLink));
    ReadsEnded(history);
    history.resize(900, 520);
    history.SelectCell(2, 4);
    bool ok = SaveDemoPicture(history, out.filePath(QStringLiteral("history.png")));
    for (int entry = 1; entry <= 8; ++entry) {
        // The keys run from "history 3 1 4" to "history 3 8 4", so all eight entries of station 3
        // time out while station 5 still answers.
        historyDrive.failures["history 3 " + std::to_string(entry) + " 4"] = kResultTimeout;
    }
    history.BlockRead();
    // The second pass also has to end first, or the picture could show a table only partly read.
    ReadsEnded(history);
    // The save stands left of the &&, so it runs even when an earlier picture failed; the other
    // way round, one failure would skip the rest.
    ok = SaveDemoPicture(history, out.filePath(QStringLiteral("history-timeout.png"))) && ok;

    // A copy on the stack, shared by both popups and both charts. It is declared before them and
    // so destroyed after them, which keeps their references and pointers valid.
    ScriptedDiagnosisLink link = *Drive();
    frmAlarmGo offer(3, false, link);
    ok = SaveDemoPicture(offer, out.filePath(QStringLiteral("popup-offer.png"))) && ok;
    frmAlarmGo inform(3, true, link);
    ok = SaveDemoPicture(inform, out.filePath(QStringLiteral("popup-inform.png"))) && ok;

    // Has the shape SymptomTitle() gives, with the prefix written out here.
    const QString title = QStringLiteral("NO.2") + LoadText(3002);
    frmErrKalte2 chart(ChartContext{title, 2, 3, 247, &link});
    // Has to come before the picture, which is to show the lamps lit.
    chart.Confirm();
    ok = SaveDemoPicture(chart, out.filePath(QStringLiteral("chart2.png"))) && ok;

    // Symptom 3006 does not need the drive, and its sheet is pictured as it opens, without a
    // Confirm().
    frmErrKalte6 sheet(ChartContext{QStringLiteral("NO.6") + LoadText(3006), 6, 3, 247, &link});
    ok = SaveDemoPicture(sheet, out.filePath(QStringLiteral("sheet6.png"))) && ok;

    // The references of a 2.2 kW VQ-M440 are 5 A, 400 V and 800 V: station 3 rates white,
    // 5 yellow and 6 red.
    auto healthDrive = Drive();
    // Against these references station 3 stands at 60, 75 and 70 percent, station 5 at 90, 95 and
    // 90, and station 6 at 110, 105 and 101.25, so each station keeps to one colour.
    const std::array<std::array<float, 3>, 3> values = {{{3.0f, 300.0f, 560.0f}, {4.5f, 380.0f, 720.0f}, {5.5f, 420.0f, 810.0f}}};
    const std::array<int, 3> stations = {3, 5, 6};
    const std::array<int, 3> codes = {1538, 1539, 1544};
    for (std::size_t s = 0; s < stations.size(); ++s) {
        for (std::size_t i = 0; i < codes.size(); ++i) {
            const float v = values[s][i];
            // Keyed by station as well as code, so the three can differ. The current, index 0,
            // takes two decimals and the voltages one: 4.5 becomes 4.50 and 380 becomes 380.0.
            healthDrive->stationMonitors[{stations[s], codes[i]}] = {v, QString::number(v, 'f', i == 0 ? 2 : 1),
                                                                     i == 0 ? QStringLiteral("A") : QStringLiteral("V"),
                                                                     static_cast<std::int16_t>(i == 0 ? 2 : 1)};
        }
    }
    // The values have to be complete by now, as healthDrive is empty after the move.
    frmStatsChk health({}, std::move(healthDrive));
    health.resize(1000, 560);
    // The samples are taken by direct calls, so the picture does not depend on timing.
    for (int tick = 0; tick < 3; ++tick) {
        health.SampleNext();
    }
    ok = SaveDemoPicture(health, out.filePath(QStringLiteral("health.png"))) && ok;
    // No sample is taken in between, so both pictures show the same readings in two displays.
    health.ToggleDisplay();
    ok = SaveDemoPicture(health, out.filePath(QStringLiteral("health-percent.png"))) && ok;
    // One failed picture is enough for 1; 2 is kept for missing arguments.
    return ok ? 0 : 1;
}
