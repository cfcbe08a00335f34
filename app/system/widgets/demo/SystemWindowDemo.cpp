// Shows the system settings window on three stations of the shipped models, for
// looking at it (and taking its picture), without the main window:
//   system_window_demo DATA_DIR [ja|en] [GRID]
// GRID 0 or 1: the model dialog is opened as from the left or the right grid.
#include "app/core/widgets/UiFamily.h"
#include "app/params/testsupport/DemoStart.h"
#include "app/system/SystemConfig.h"
#include "app/system/SystemWindowHost.h"
#include "app/system/widgets/frmKisyuSet.h"
#include "app/system/widgets/frmSysEdit.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {

// No main window around it: the window changes nothing outside itself.
class StandaloneHost : public SystemWindowHost {
public:
    bool OtherWindowsOpen() override { return false; }
    bool Online() override { return false; }
    int& SystemLoaded() override { return loaded_; }
    void SetUiReady(bool) override {}
    void SetStationBox(const QString&) override {}
    void EnableStationSelector(bool) override {}
    void EnableSystemMenus(bool, bool) override {}
    void EnableFileSaveItems(bool) override {}
    QString TitleBarText() override { return QString(); }
    void ClearDriveModeLabel() override {}
    void ApplyUiFont(QWidget&) override {}
    bool CommonKeyDown(int, Qt::KeyboardModifiers) override { return false; }

private:
    int loaded_ = -1;
};

void Put(int station, const char* model, float capacity, const char* option)
{
    StationInfo& entry = SystemData().StationTable.Station[static_cast<std::size_t>(station)];
    entry.ModelName.Assign(QString::fromLatin1(model));
    entry.Capacity = capacity;
    entry.OptionName[0].Assign(QString::fromLatin1(option));
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: system_window_demo DATA_DIR [ja|en] [GRID]\n");
        return 2;
    }
    const bool japanese = DemoAsksJapanese(argc, argv, 2);
    (void)StartDemo(japanese, QString::fromLocal8Bit(argv[1]));
    if (japanese) {
        UseUiFamilyForApplication();
    }
    Put(0, "VQ-M440", 2.2f, "OPT-AX1");
    Put(1, "VQ-L320", 0.75f, "");
    Put(17, "VQ-N320", 3.7f, "");
    BuildConfiguredStationList();
    StandaloneHost host;
    frmSysEdit window(host);
    window.LoadSystemGrid();
    window.resize(760, 520);
    window.show();
    if (argc > 3) {
        const int grid = std::atoi(argv[3]) == 1 ? 1 : 0;
        const int station = grid == 0 ? 0 : 17;
        const SysEditRow& row = SystemConfig().SysEditRows[static_cast<std::size_t>(station)];
        ModelChoice& chosen = SystemConfig().Chosen;
        chosen.Grid = grid;
        chosen.Model = row.ModelIndex;
        chosen.Capacity = row.CapacityIndex;
        chosen.Options = row.OptionIndex;
        auto* dialog = new frmKisyuSet(&window);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->show();
    }
    return QApplication::exec();
}
