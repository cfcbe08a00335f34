// One special-settings dialog over a shipped model, with a drive that answers from
// canned values, for looking at it (and taking its picture):
//   special_dialogs_demo DATA_DIR DIALOG MODEL [ja]
// DIALOG: init, copy, 199, 210, 900, 901, 902 ... 929 (a calibration parameter), 925.
#include "app/core/ConfiguredStations.h"
#include "app/core/ConstantTables.h"
#include "app/core/Language.h"
#include "app/core/ModelFiles.h"
#include "app/core/ReferenceRows.h"
#include "app/core/ReferenceTables.h"
#include "app/core/Settings.h"
#include "app/core/SystemData.h"
#include "app/core/SystemDataRecord.h"
#include "app/core/widgets/MessageBoxes.h"
#include "app/params/ParamDefinitions.h"
#include "app/params/ParamRecord.h"
#include "app/transfer/frmCopySelect.h"
#include "app/transfer/frmParamInit.h"
#include "app/transfer/frmPr199.h"
#include "app/transfer/frmPr210.h"
#include "app/transfer/frmPr900.h"
#include "app/transfer/frmPr902.h"
#include "app/transfer/frmPr925.h"
#include "app/transfer/special/AdjustLink.h"
#include "app/transfer/special/MeterLink.h"
#include "grid/GridModel.h"

#include <QApplication>
#include <QRadioButton>

#include <memory>

namespace {

// Reports success for each call and keeps nothing of what is written, so a read after a write
// still gives the fixed values. The two frequency decimals match the "60.00" the monitor shows.
class CannedMeter : public MeterLink {
public:
    std::uint32_t ReadFmAm(int, std::int32_t& value, std::int16_t& limit) override
    {
        value = 1000;
        limit = 0;
        return 0;
    }
    std::uint32_t WriteFmAm(int, int, std::int32_t) override { return 0; }
    int FrequencyDecimals() override { return 2; }
    std::uint32_t WriteFrequency(float, int) override { return 0; }
    std::uint32_t SendRunCommand(int, int) override { return 0; }
    std::uint32_t ReadMonitor(int, QString& text, QString& unit) override
    {
        text = QStringLiteral("60.00");
        unit = QStringLiteral("Hz");
        return 0;
    }
};

// Succeeds at each call with fixed values. A write leaves the AdjustWritten it was handed as it
// came in, and later reads do not reflect it.
class CannedAdjust : public AdjustLink {
public:
    std::uint32_t ReadAdjust(int, AdjustTexts& texts) override
    {
        texts.analog = QStringLiteral("100.0");
        texts.offsetGain = QStringLiteral("60.00");
        texts.offsetGainUnit = QStringLiteral("Hz");
        texts.analogUnit = QStringLiteral("%");
        return 0;
    }
    std::uint32_t ReadAnalogMonitor(int, QString& text) override
    {
        text = QStringLiteral("35.2");
        return 0;
    }
    std::uint32_t WriteAdjustValue(int, float, float, int, const AdjustTexts&, AdjustWritten&) override { return 0; }
    std::uint32_t ReadParameter(int, float& value, QString& text) override
    {
        // The number and its text have to say the same, as a caller gets both.
        value = 60.0f;
        text = QStringLiteral("60.00");
        return 0;
    }
};

// Makes the model the only station set up here and gives it sample data. The language must be set
// before the call, since the file pattern depends on it: *.INV for Japanese, *.INE otherwise.
// Tables come first, then the station entry, then the data and definitions built from that entry.
void ConfigureStation(const QString& data, const QString& model)
{
    Settings().ProgramDir = data;
    Settings().InvFilePath =
        Settings().LanguageBase == kLanguageJapanese ? QStringLiteral("*.INV") : QStringLiteral("*.INE");
    BuildConstantTables();
    int errNo = 0;
    (void)ReadAllReferenceTables(errNo);
    ListModelFiles();
    LoadModelTable();
    StationInfo& entry = SystemData().StationTable.Station[0];
    entry.ModelName.Assign(model);
    // 99 stands for a model that was not found; the entry then keeps the capacity and parameter
    // count it had.
    const int m = FindModel(model);
    if (m != 99) {
        const ModelInfo& info = ModelTable().Models[static_cast<std::size_t>(m)];
        // The first capacity listed for the model is taken, or 0 when it lists none.
        entry.Capacity = info.Capacity.empty() ? 0.0f : info.Capacity.front();
        entry.ParamCount = static_cast<std::int16_t>(info.Paramater);
    }
    BuildConfiguredStationList();
    BuildStationParamData(SystemData().ConfiguredCount);
    SystemData().CurrentStation = 0;
    LoadModelDefinitions(WkAllList);
    // Needs at least one configured station, so it comes after the station data is built.
    StationData& station = SystemData().StationParams.front();
    // The lists are filled up with -1. The updated one has 9 in addition, so the present and
    // updated sides can be told apart.
    station.UserInitPresent = {1, 2, 7, 8, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    station.UserInitUpdated = {1, 2, 7, 8, 9, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    // Step 0 differs between present and updated, while step 1 is given an updated value only.
    station.ProgramPresent[0] = {1, 60.0f, 1, 30};
    station.ProgramUpdated[0] = {2, 30.0f, 0, 45};
    station.ProgramUpdated[1] = {0, 0.0f, 0, 70};
}

// Makes the dialog without showing it. The two words are tried first, then the numbers; a number
// no earlier case takes goes to frmPr902. 925 therefore has to be tested before that last case.
// `grid` is handed on by address and must outlive the dialog.
std::unique_ptr<QDialog> MakeDialog(const QString& which, GridModel& grid)
{
    if (which == QLatin1String("init")) {
        return std::make_unique<frmParamInit>();
    }
    if (which == QLatin1String("copy")) {
        return std::make_unique<frmCopySelect>(true, std::vector<int>{0, 1, 2});
    }
    const int n = which.toInt();
    if (n == 199) {
        return std::make_unique<frmPr199>(nullptr);
    }
    // Each block of ten numbers has its own index: 201 to 210 give 0, 211 to 220 give 1 and 221 to
    // 230 give 2.
    if (n >= 201 && n <= 230) {
        return std::make_unique<frmPr210>((n - 201) / 10, nullptr);
    }
    if (n == 900 || n == 901) {
        return std::make_unique<frmPr900>(n, std::make_unique<CannedMeter>());
    }
    // The drive's values are read as the event loop turns once the dialog is made.
    const auto opened = [](const auto& dialog) {
        // Turning the events here lets the opening reads finish, so the Tick and the method choice
        // that follow meet a dialog that is already filled.
        while (dialog.Opening()) {
            QCoreApplication::processEvents();
        }
    };
    if (n == 925) {
        auto dialog = std::make_unique<frmPr925>(std::make_unique<CannedAdjust>(), &grid);
        opened(*dialog);
        dialog->Tick();
        return dialog;
    }
    auto dialog = std::make_unique<frmPr902>(n, std::make_unique<CannedAdjust>(), &grid);
    opened(*dialog);
    // 903 is shown with the second method chosen, the other numbers with the first.
    dialog->Method(n == 903 ? 1 : 0).setChecked(true);
    dialog->Tick();
    return dialog;
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() < 4) {
        return 2;
    }
    // Set before ConfigureStation, which picks the model files by language, and before the
    // dialog's texts are loaded.
    Settings().LanguageBase = args.size() > 4 && args[4] == QLatin1String("ja") ? kLanguageJapanese : kLanguageEnglish;
    Settings().UiFontName = QApplication::font().family();
    InstallMessageBoxes();
    ConfigureStation(args[1], args[3]);
    // Declared before the dialog, so it is destroyed after it; the calibration dialogs hold its
    // address.
    GridModel grid;
    std::unique_ptr<QDialog> dialog = MakeDialog(args[2], grid);
    dialog->show();
    return QApplication::exec();
}
