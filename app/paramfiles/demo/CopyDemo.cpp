// Pictures of the Copy command of the list windows on one shipped model, without the
// main window: the copy-source dialog (column only, and with the stations of a system
// file), and the all list after a list file's updated column was copied into it.
//   list_copy_demo DATA_DIR OUT_DIR [ja|en] [MODEL] [KW]
#include "app/core/MessageBox.h"
#include "app/core/ReferenceRows.h"
#include "app/core/SystemData.h"
#include "app/core/SystemDataRecord.h"
#include "app/paramfiles/FileColumnCopy.h"
#include "app/paramfiles/ListFileReader.h"
#include "app/paramfiles/ListFileWriter.h"
#include "app/params/ListRows.h"
#include "app/params/ParamDefinitions.h"
#include "app/params/testsupport/DemoStart.h"
#include "app/params/testsupport/FakeListWindow.h"
#include "app/transfer/frmCopySelect.h"
#include "app/views/frmAlllist.h"
#include "grid/GridModel.h"

#include <QApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: list_copy_demo DATA_DIR OUT_DIR [ja|en] [MODEL] [KW]\n");
        return 2;
    }
    const QString out = QString::fromUtf8(argv[2]);
    const bool ja = DemoAsksJapanese(argc, argv, 3);
    const QString model = argc > 4 ? QString::fromUtf8(argv[4]) : QStringLiteral("VQ-M440");
    const float capacity = argc > 5 ? QString::fromUtf8(argv[5]).toFloat() : 2.2f;
    const QString lang = ja ? QStringLiteral("ja") : QStringLiteral("en");
    if (!StartDemo(ja, QString::fromUtf8(argv[1]), model, capacity)) {
        return 1;
    }
    LoadModelDefinitions(WkAllList);
    PutFactoryValues();

    auto& values = SystemData().StationParams[0].Values;
    FakePanel panel;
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
    bool saved = SaveDemoPicture(column, QDir(out).filePath(QStringLiteral("copy-dialog-%1.png").arg(lang)));
    frmCopySelect station(true, {0, 3, 12});
    saved =
        SaveDemoPicture(station, QDir(out).filePath(QStringLiteral("copy-dialog-stations-%1.png").arg(lang))) && saved;

    SetMessageBoxPresenter([](const MessageBoxRequest&) { return 6; });
    const ListFileRead read = ReadListFile(file, ListFileKind::Text);
    if (!read.Read) {
        return 1;
    }
    const ColumnCopyResult copied = CopyFileColumn(list, 0, SystemData().FileParams.at(0), 1, read.OldLayout == 1);
    std::printf("copied %d, out of range %d\n", copied.Copied ? 1 : 0, copied.OutOfRange);
    saved = SaveDemoPicture(list, QDir(out).filePath(QStringLiteral("list-after-copy-%1.png").arg(lang))) && saved;
    return saved ? 0 : 1;
}
