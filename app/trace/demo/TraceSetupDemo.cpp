// The trace set-up windows of a VQ-P340 station, saved as pictures: the settings
// dialog, the parameter sheet and the display references dialog, in either language:
// trace_setup_demo DATA_DIR OUT_PREFIX [en|ja] writes OUT_PREFIX-settings.png,
// OUT_PREFIX-sheet.png and OUT_PREFIX-references.png.
#include "app/core/ConfiguredStations.h"
#include "app/core/ConstantTables.h"
#include "app/core/Language.h"
#include "app/core/ModelFiles.h"
#include "app/core/ReferenceTables.h"
#include "app/core/Settings.h"
#include "app/core/SystemData.h"
#include "app/core/SystemDataRecord.h"
#include "app/core/TraceTables.h"
#include "app/params/ParamDefinitions.h"
#include "app/params/ParamRecord.h"
#include "app/params/SettingPanel.h"
#include "app/trace/TraceState.h"
#include "app/trace/TraceStation.h"
#include "app/trace/frmTraceScale.h"
#include "app/trace/frmTraceSet1.h"
#include "app/trace/frmTraceSet2.h"

#include <QApplication>
#include <QComboBox>
#include <QFont>

#include <cstdio>

namespace {

// The setting panel is the main window's; here it only keeps what it is told.
class KeptPanel : public SettingPanel {
public:
    [[nodiscard]] QString ParamNo() const override { return paramNo_; }
    void SetParamNo(const QString& text) override { paramNo_ = text; }
    [[nodiscard]] QString Value() const override { return value_; }
    void SetValue(const QString& text) override { value_ = text; }
    // The range text and the enabling are dropped, as no boxes stand behind this panel.
    void SetRange(const QString&) override {}
    void EnableBoxes(bool) override {}

private:
    QString paramNo_;
    QString value_;
};

// Shows the window and handles the pending events before the grab, so that layout is done when the
// picture is taken. A failed write is printed and returned, not fatal, so the other pictures are
// still tried.
bool Save(QWidget& window, const QString& path)
{
    window.show();
    QApplication::processEvents();
    const bool saved = window.grab().save(path);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
    return saved;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Exit code 2 means wrong usage, 1 missing data or a picture that could not be written, and 0
    // that all were saved.
    if (argc < 3) {
        std::fprintf(stderr, "usage: trace_setup_demo DATA_DIR OUT_PREFIX [en|ja]\n");
        return 2;
    }
    // Anything other than exactly "ja" gives English.
    const bool ja = argc > 3 && QString::fromUtf8(argv[3]) == QStringLiteral("ja");
    const QString out = QString::fromUtf8(argv[2]);
    // The directory and table names must be in the settings before the reads below, which take no
    // path of their own.
    Settings().ProgramDir = QString::fromUtf8(argv[1]);
    Settings().ProgramDirOverride = Settings().ProgramDir;
    Settings().LanguageBase = ja ? kLanguageJapanese : kLanguageEnglish;
    Settings().InvFilePath = ja ? QStringLiteral("*.INV") : QStringLiteral("*.INE");
    Settings().MoniDatFileName = ja ? QStringLiteral("MONIDATJ.TBL") : QStringLiteral("MONIDATE.TBL");
    Settings().TraceStatFileName = ja ? QStringLiteral("TrcStatJ.TBL") : QStringLiteral("TrcStatE.TBL");
    Settings().TraceTrig1FileName = ja ? QStringLiteral("TrcTrg1J.TBL") : QStringLiteral("TrcTrg1E.TBL");
    Settings().TraceTrig2FileName = ja ? QStringLiteral("TrcTrg2J.TBL") : QStringLiteral("TrcTrg2E.TBL");
    Settings().TraceDiFileName = QStringLiteral("TrcInput.TBL");
    Settings().TraceDoFileName = QStringLiteral("TrcOutpt.TBL");
    // The Japanese captions need a font that has their glyphs, set before any window is created.
    if (ja) {
        QApplication::setFont(QFont(QStringLiteral("Noto Sans CJK JP"), 9));
    }
    BuildConstantTables();
    int err = 0;
    if (!ReadMonitorItemTable(err)) {
        std::fprintf(stderr, "no monitor items (%d)\n", err);
        return 1;
    }
    // The terminal tables are not needed here; the trigger tables come before them.
    (void)ReadTraceTables(err);
    ListModelFiles();
    LoadModelTable();
    const QString model = QStringLiteral("VQ-P340");
    const int m = FindModel(model);
    // 99 is the answer for a name that was not found, and it must be caught before m is used as an
    // index into the model table.
    if (m == 99) {
        std::fprintf(stderr, "no model %s\n", qPrintable(model));
        return 1;
    }
    // Station 0 is filled in before the station list is built, and the list before the parameter
    // data, which takes the configured count. The loop below then relies on StationParams[0].
    StationInfo& entry = SystemData().StationTable.Station[0];
    entry.ModelName.Assign(model);
    entry.Capacity = 3.7f;
    entry.ParamCount = static_cast<std::int16_t>(ModelTable().Models[static_cast<std::size_t>(m)].Paramater);
    BuildConfiguredStationList();
    BuildStationParamData(SystemData().ConfiguredCount);
    // LoadTraceParams takes its station from here.
    SystemData().CurrentStation = 0;
    LoadModelDefinitions(18);
    // Values and definitions are paired by position, and the loop ends with the shorter of the
    // two.
    for (std::size_t d = 0; d < SystemData().StationParams[0].Values.size() && d < Params().ParamDefs.size(); ++d) {
        ParamValue& v = SystemData().StationParams[0].Values[d];
        bool numeric = false;
        const float factory = Params().ParamDefs[d].FactoryText.toFloat(&numeric);
        // A text that is no number makes toFloat return 0, which would pass for a real setting.
        // The flag turns it into -1, which LoadTraceParams treats as missing.
        v.Present = numeric ? factory : -1.0f;
        v.Updated = -1.0f;
    }
    // The tables must exist before LoadTraceParams walks their rows. Valid is still 0 afterwards,
    // so the fill uses the PC copy and factory texts and makes no drive read.
    InitTrace();
    TraceInfo& station = TraceState().TraceStation;
    station.ModelCode = 37;
    (void)LoadTraceParams();
    // Sampling mode 2 with two sources, the trigger 30 % up on a falling signal.
    TraceParamTable& work = TraceState().TraceWorkParams;
    // This is a copy, so the sample values below change the working table and leave the live one
    // alone.
    work = TraceParams();
    // Pr.534 is stored with 1000 added, so 1030 stands for a level of 30.
    for (auto [pr, value] : {std::pair{520, 1.0f}, {521, 2.0f}, {531, 2.0f}, {534, 1030.0f}, {535, 1.0f}}) {
        SetTraceParam(pr, work, value);
    }

    bool ok = true;
    {
        // The inner block destroys this dialog before the sheet is created.
        frmTraceSet1 settings(TraceSetupHooks{});
        // Save stands on the left of && so that it runs even when an earlier picture failed.
        ok = Save(settings, out + QStringLiteral("-settings.png")) && ok;
    }
    // Declared before the sheet, so it is destroyed after the sheet that was given it.
    KeptPanel panel;
    frmTraceSet2 sheet({panel, ListHooks{}}, TraceSetupHooks{});
    sheet.resize(900, 620);
    ok = Save(sheet, out + QStringLiteral("-sheet.png")) && ok;

    TraceInfo& data = TraceState().TraceDataInfo;
    data.ModelCode = 37;
    data.RatedCurrent = 16.5f;
    // Code 37 and 16.5 A give the references 1500, 16.5 and 150.
    SetTraceReferenceDefaults(data);
    // Braces are needed: with parentheses this line would declare a function instead of creating a
    // dialog.
    frmTraceScale references{TraceHooks()};
    ok = Save(references, out + QStringLiteral("-references.png")) && ok;
    // Any code other than 37 changes the first reference to 60; the other two stay at 16.5 and
    // 150.
    data.ModelCode = 85;
    SetTraceReferenceDefaults(data);
    frmTraceScale frequency{TraceHooks()};
    ok = Save(frequency, out + QStringLiteral("-references-frequency.png")) && ok;
    return ok ? 0 : 1;
}
