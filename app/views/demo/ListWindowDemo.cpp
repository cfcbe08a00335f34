// Shows the all list of one shipped model at station 0 with some present values,
// a changed value and an out-of-range value, without the main window:
//   list_window_demo DATA_DIR [ja|en] [MODEL] [KW] [TOP]
// TOP: the parameter whose row is scrolled to the top.
#include "app/core/ConfiguredStations.h"
#include "app/core/ConstantTables.h"
#include "app/core/Language.h"
#include "app/core/ModelFiles.h"
#include "app/core/Settings.h"
#include "app/core/SystemData.h"
#include "app/core/SystemDataRecord.h"
#include "app/params/ListRows.h"
#include "app/params/ParamDefinitions.h"
#include "app/params/ParamRecord.h"
#include "app/params/SettingPanel.h"
#include "app/views/frmAlllist.h"
#include "grid/GridModel.h"

#include <QApplication>

#include <cstdio>

namespace {

// The setting panel is the main window's; here it only keeps what it is told.
class KeptPanel : public SettingPanel {
public:
    [[nodiscard]] QString ParamNo() const override { return paramNo_; }
    void SetParamNo(const QString& text) override { paramNo_ = text; }
    [[nodiscard]] QString Value() const override { return value_; }
    void SetValue(const QString& text) override { value_ = text; }
    void SetRange(const QString&) override {}
    void EnableBoxes(bool) override {}

private:
    QString paramNo_;
    QString value_;
};

void SampleValues()
{
    for (std::size_t d = 0; d < SystemData().StationParams[0].Values.size() && d < Params().ParamDefs.size(); ++d) {
        ParamValue& v = SystemData().StationParams[0].Values[d];
        bool numeric = false;
        const float factory = Params().ParamDefs[d].FactoryText.toFloat(&numeric);
        v.Present = numeric ? factory : kNoValue;
        v.Updated = kNoValue;
    }
    // A changed value, and out-of-range values near the top and among the terminal functions.
    SystemData().StationParams[0].Values[1].Updated = 60.0f;
    for (int paramNo : {2, 195}) {
        const int d = FindParamDefPosition(paramNo);
        if (d >= 0) {
            SystemData().StationParams[0].Values[static_cast<std::size_t>(d)].Updated = 500.0f;
            Params().ParamValid[static_cast<std::size_t>(d)] = false;
        }
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: list_window_demo DATA_DIR [ja|en] [MODEL] [KW]\n");
        return 2;
    }
    const bool ja = argc > 2 && QString::fromUtf8(argv[2]) == QStringLiteral("ja");
    const QString model = argc > 3 ? QString::fromUtf8(argv[3]) : QStringLiteral("VQ-M440");
    const float capacity = argc > 4 ? QString::fromUtf8(argv[4]).toFloat() : 2.2f;
    Settings().ProgramDir = QString::fromUtf8(argv[1]);
    Settings().ProgramDirOverride = Settings().ProgramDir;
    Settings().LanguageBase = ja ? kLanguageJapanese : kLanguageEnglish;
    Settings().InvFilePath = ja ? QStringLiteral("*.INV") : QStringLiteral("*.INE");
    BuildConstantTables();
    ListModelFiles();
    LoadModelTable();
    const int m = FindModel(model);
    if (m == 99) {
        std::fprintf(stderr, "no model %s\n", qPrintable(model));
        return 1;
    }
    StationInfo& entry = SystemData().StationTable.Station[0];
    entry.ModelName.Assign(model);
    entry.Capacity = capacity;
    entry.ParamCount = static_cast<std::int16_t>(ModelTable().Models[static_cast<std::size_t>(m)].Paramater);
    BuildConfiguredStationList();
    BuildStationParamData(SystemData().ConfiguredCount);
    SystemData().CurrentStation = 0;
    LoadModelDefinitions(1);
    SampleValues();

    KeptPanel panel;
    frmAlllist list({panel, ListHooks{}});
    list.setWindowTitle(QStringLiteral("%1 - %2").arg(model, MakeStationModelText(0)));
    list.resize(900, 560);
    list.show();
    if (argc > 5) {
        const int top = QString::fromUtf8(argv[5]).toInt();
        for (int r = 1; r <= list.Grid().MaxRows(); ++r) {
            if (RowParamNo(list.Grid(), r) == top) {
                list.Grid().SetTopRow(r);
            }
        }
    }
    return QApplication::exec();
}
