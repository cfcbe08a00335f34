// Takes a picture of the test run window jogging forward at 30 Hz on a sample
// station, without the main window or a drive:
//   testrun_demo en|ja OUT.png
#include "app/core/SystemDataRecord.h"
#include "app/diagnosis/testrun/widgets/frmTestDrive.h"
#include "app/link/DriveRuns.h"
#include "app/params/testsupport/DemoStart.h"

#include <QApplication>
#include <QPixmap>

#include <cstdio>

namespace {

// A drive running forward at 30 Hz.
class DemoLink : public TestRunLink {
public:
    // StartJog sends nothing while the link is offline, so the demo link has to answer true for
    // the jog to run.
    bool Online() override { return true; }
    bool Excluded(int) override { return false; }
    // Run state 1 together with a frequency that is not 0 is what makes the monitor tick report a
    // turning motor.
    int RunState(int) override { return 1; }
    std::uint32_t SendRunCommand(int, int) override { return 0; }
    std::uint32_t ReadFrequency(int, FrequencyReading& reading) override
    {
        reading = {QStringLiteral("30.00"), QStringLiteral("Hz"), 2};
        return 0;
    }
    std::uint32_t WriteFrequency(int, float) override { return 0; }
    std::uint32_t ReadE2Rom(int, const QString&, QString& text) override
    {
        text = QStringLiteral("9999");
        return 0;
    }
    std::uint32_t ReadMonitor(int, int code, MonitorReading& reading) override
    {
        // Code 1538 is shown as the current and 1539 as the voltage. The frequency read falls to
        // the default, whichever code the series uses for it.
        switch (code) {
        case 1538:
            reading = {1.2f, QStringLiteral("1.20"), QStringLiteral("A"), 2};
            break;
        case 1539:
            reading = {98.4f, QStringLiteral("98.4"), QStringLiteral("V"), 1};
            break;
        default:
            reading = {30.0f, QStringLiteral("30.00"), QStringLiteral("Hz"), 2};
            break;
        }
        return 0;
    }
    std::uint32_t ReadAutoTuneStatus(int, std::int16_t& status) override
    {
        status = 0;
        return 0;
    }
};

}  // namespace

int main(int argc, char** argv)
{
    // QApplication takes the options it knows out of argc and argv, so the count below covers what
    // is left for the demo.
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: testrun_demo en|ja OUT.png\n");
        return 2;
    }
    (void)StartDemo(DemoAsksJapanese(argc, argv, 1));
    // A reference into the shared table: the station is filled in before the configured list is
    // built and before the window is created.
    StationInfo& entry = SystemData().StationTable.Station[0];
    entry.ModelName.Assign(QStringLiteral("VQ-L320"));
    entry.Capacity = 0.75f;
    BuildConfiguredStationList();
    SystemData().CurrentStation = 0;

    frmTestDrive window(std::make_shared<DemoLink>());
    window.resize(900, 560);
    window.SetDriveButton(true);
    window.N300_check();
    window.Jog().StartJog(0);
    // No event loop runs here, so the tick is called by hand to put the readings on the window
    // before the picture is taken.
    window.MonitorTickNow();
    window.show();
    const bool saved = window.grab().save(QString::fromUtf8(argv[2]));
    // The run is registered outside the window, so it is stopped before the window goes. The exit
    // code tells whether the picture was saved.
    window.Jog().StopJog();
    return saved ? 0 : 1;
}
