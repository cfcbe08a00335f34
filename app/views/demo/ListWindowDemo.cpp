// Shows the all list of one shipped model at station 0 with some present values,
// a changed value and an out-of-range value, without the main window:
//   list_window_demo DATA_DIR [ja|en] [MODEL] [KW] [TOP]
// TOP: the parameter whose row is scrolled to the top.
#include "app/core/ReferenceRows.h"
#include "app/core/SystemDataRecord.h"
#include "app/params/ListRows.h"
#include "app/params/ParamDefinitions.h"
#include "app/params/ParamRecord.h"
#include "app/params/testsupport/DemoStart.h"
#include "app/params/testsupport/FakeListWindow.h"
#include "app/views/frmAlllist.h"
#include "grid/GridModel.h"

#include <QApplication>

#include <cstdio>

namespace {

void SampleValues()
{
    PutFactoryValues();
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
    const bool ja = DemoAsksJapanese(argc, argv, 2);
    const QString model = argc > 3 ? QString::fromUtf8(argv[3]) : QStringLiteral("VQ-M440");
    const float capacity = argc > 4 ? QString::fromUtf8(argv[4]).toFloat() : 2.2f;
    if (!StartDemo(ja, QString::fromUtf8(argv[1]), model, capacity)) {
        return 1;
    }
    LoadModelDefinitions(WkAllList);
    SampleValues();

    FakePanel panel;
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
