// Pictures of the Copy command of the list windows on one shipped model, without the
// main window: the copy-source dialog (column only, and with the stations of a system
// file), and the all list after a list file's updated column was copied into it.
//   list_copy_demo DATA_DIR OUT_DIR [ja|en] [MODEL] [KW]
#include "app/core/ConfiguredStations.h"
#include "app/core/ConstantTables.h"
#include "app/core/Language.h"
#include "app/core/MessageBox.h"
#include "app/core/ModelFiles.h"
#include "app/core/Settings.h"
#include "app/core/SystemData.h"
#include "app/core/SystemDataRecord.h"
#include "app/paramfiles/FileColumnCopy.h"
#include "app/paramfiles/ListFileReader.h"
#include "app/paramfiles/ListFileWriter.h"
#include "app/params/ListRows.h"
#include "app/params/ParamDefinitions.h"
#include "app/params/ParamRecord.h"
#include "app/params/SettingPanel.h"
#include "app/transfer/frmCopySelect.h"
#include "app/views/frmAlllist.h"
#include "grid/GridModel.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>

#include <cstdio>

namespace {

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

void Grab(QWidget& widget, const QString& path)
{
    widget.show();
    QApplication::processEvents();
    widget.grab().save(path);
    std::printf("%s\n", qPrintable(path));
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: list_copy_demo DATA_DIR OUT_DIR [ja|en] [MODEL] [KW]\n");
        return 2;
    }
    const QString out = QString::fromUtf8(argv[2]);
    const bool ja = argc > 3 && QString::fromUtf8(argv[3]) == QStringLiteral("ja");
    const QString model = argc > 4 ? QString::fromUtf8(argv[4]) : QStringLiteral("VQ-M440");
    const float capacity = argc > 5 ? QString::fromUtf8(argv[5]).toFloat() : 2.2f;
    const QString lang = ja ? QStringLiteral("ja") : QStringLiteral("en");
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

    auto& values = SystemData().StationParams[0].Values;
    for (std::size_t d = 0; d < values.size() && d < Params().ParamDefs.size(); ++d) {
        bool numeric = false;
        const float factory = Params().ParamDefs[d].FactoryText.toFloat(&numeric);
        values[d].Present = numeric ? factory : kNoValue;
        values[d].Updated = kNoValue;
    }
    KeptPanel panel;
    frmAlllist list({panel, ListHooks{}});
    list.setWindowTitle(QStringLiteral("%1 - %2").arg(model, MakeStationModelText(0)));
    list.resize(900, 420);

    // A list file whose updated column holds changed values, one of them out of range.
    const QString file = QDir(out).filePath(QStringLiteral("copy-%1.csv").arg(lang));
    for (const auto& [paramNo, value] : std::vector<std::pair<int, float>>{{1, 60}, {2, 500}, {3, 50}, {7, 10}, {9, 3.5f}}) {
        const int d = FindParamDefPosition(paramNo);
        if (d >= 0) {
            values[static_cast<std::size_t>(d)].Updated = value;
        }
    }
    FillAllRows(list, 0, true);
    if (!SaveListCsv(list, file, 0)) {
        return 1;
    }
    for (auto& v : values) {
        v.Updated = kNoValue;
    }
    FillAllRows(list, 0, true);

    frmCopySelect column(false, {});
    Grab(column, QDir(out).filePath(QStringLiteral("copy-dialog-%1.png").arg(lang)));
    frmCopySelect station(true, {0, 3, 12});
    Grab(station, QDir(out).filePath(QStringLiteral("copy-dialog-stations-%1.png").arg(lang)));

    SetMessageBoxPresenter([](const MessageBoxRequest&) { return 6; });
    const ListFileRead read = ReadListFile(file, ListFileKind::Text);
    if (!read.Read) {
        return 1;
    }
    const ColumnCopyResult copied = CopyFileColumn(list, 0, SystemData().FileParams.at(0), 1, read.OldLayout == 1);
    std::printf("copied %d, out of range %d\n", copied.Copied ? 1 : 0, copied.OutOfRange);
    Grab(list, QDir(out).filePath(QStringLiteral("list-after-copy-%1.png").arg(lang)));
    return 0;
}
