// Shows one window of the list commands with sample entries, for a look at it
// without a drive:
//   transfer_demo DATA_DIR [ja|en] progress|reading|writing|check|read|write|change
// progress: the Block Read window held at 57 %; reading and writing: the window of
// a single read or write as its step shows it; the others: the result lists of
// Block Check, Block Read and Block Write and the parameter change list.
#include "app/core/ConfiguredStations.h"
#include "app/core/ConstantTables.h"
#include "app/core/Language.h"
#include "app/core/ModelFiles.h"
#include "app/core/ReferenceRows.h"
#include "app/core/Settings.h"
#include "app/core/StringTable.h"
#include "app/core/SystemData.h"
#include "app/core/SystemDataRecord.h"
#include "app/link/ResultCodes.h"
#include "app/params/ParamDefinitions.h"
#include "app/params/ParamRecord.h"
#include "app/transfer/ChangeList.h"
#include "app/transfer/frmAllrw.h"
#include "app/transfer/frmLoadmsg.h"
#include "app/transfer/frmRWErr.h"

#include <QApplication>
#include <QLabel>
#include <QThread>

#include <cstdio>

namespace {

// Looks the name up in the loaded definitions, so Configure must have run. A parameter the model
// lacks gives an empty name.
QString NameOf(int paramNo)
{
    const int d = FindParamDefPosition(paramNo);
    return d >= 0 ? Params().ParamDefs[static_cast<std::size_t>(d)].Name.trimmed() : QString();
}

// Prepares one VQ-M440 station so that names and texts can be looked up. ProgramDir has to be set
// by then, as the model files are listed from it.
void Configure(bool ja)
{
    Settings().LanguageBase = ja ? kLanguageJapanese : kLanguageEnglish;
    Settings().InvFilePath = ja ? QStringLiteral("*.INV") : QStringLiteral("*.INE");
    Settings().PrAutoCheck = QStringLiteral("1");
    BuildConstantTables();
    ListModelFiles();
    LoadModelTable();
    // The lookup works on the model table, so it comes after LoadModelTable. 99 means not found
    // and leaves the station with a parameter count of 0.
    const int m = FindModel(QStringLiteral("VQ-M440"));
    StationInfo& entry = SystemData().StationTable.Station[0];
    entry.ModelName.Assign(QStringLiteral("VQ-M440"));
    entry.Capacity = 2.2f;
    entry.ParamCount =
        m == 99 ? 0 : static_cast<std::int16_t>(ModelTable().Models[static_cast<std::size_t>(m)].Paramater);
    BuildConfiguredStationList();
    BuildStationParamData(SystemData().ConfiguredCount);
    SystemData().CurrentStation = 0;
    LoadModelDefinitions(WkAllList);
}

// Runs as the batch window's work and never returns. The window closes itself only once its work
// is over, so it stays open until the program is ended from outside; Cancel merely sets its flag.
void Hold(frmAllrw& window)
{
    window.UpdateProgress(57);
    for (;;) {
        // Without this the window would neither paint nor react, since the loop holds the thread.
        // The sleep limits it to about fifty passes a second instead of a full core.
        window.LetEventsThrough();
        QThread::msleep(20);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr,
                     "usage: transfer_demo DATA_DIR [ja|en] progress|reading|writing|check|read|write|change\n");
        return 2;
    }
    // Both directories are set before Configure reads any file.
    Settings().ProgramDir = QString::fromUtf8(argv[1]);
    Settings().ProgramDirOverride = Settings().ProgramDir;
    Configure(QString::fromUtf8(argv[2]) == QStringLiteral("ja"));
    const QString which = QString::fromUtf8(argv[3]);
    if (which == QStringLiteral("progress")) {
        // The same title and process texts a Block Read gets from AllrwSet. With a total of 100,
        // the 57 given in Hold is also the percentage.
        frmAllrw window(1211, 1207, 100, Hold);
        return window.Run() ? 0 : 1;
    }
    if (which == QStringLiteral("reading") || which == QStringLiteral("writing")) {
        // Shown directly instead of through RunStep. No step is stored, so its showEvent starts
        // nothing and the window stays until it is closed.
        frmLoadmsg step;
        // 75 and 76 are the texts the real single read and single write put in this window.
        const QString text = LoadText(which == QStringLiteral("reading") ? 75 : 76);
        step.setWindowTitle(text);
        step.Message().setText(text);
        step.show();
        return QApplication::exec();
    }
    // One window serves all four lists; which Set call fills it decides what it shows.
    frmRWErr list;
    if (which == QStringLiteral("check")) {
        const std::vector<CheckError> errors = {{7, QStringLiteral("10"), QStringLiteral("5")},
                                                {9, LoadText(1159) + QStringLiteral("2001"), QStringLiteral("2.5")},
                                                {13, QStringLiteral("0.5"), LoadText(1310)}};
        // The number beside the entries is 3 for three entries here, and 2 for two in the read and
        // write lists.
        list.SetCheckErrors(errors, 3);
    } else if (which == QStringLiteral("read")) {
        // One entry carries a plain result code and the other the time-out, so both kinds of
        // failure can be looked at.
        list.SetReadErrors({{7, NameOf(7), 0x80010004u}, {9, NameOf(9), kResultTimeout}}, 2);
    } else if (which == QStringLiteral("write")) {
        list.SetWriteErrors({{7, NameOf(7), 12.5f, 0x80010004u}, {21, NameOf(21), 1.0f, kResultTimeout}}, 2);
    } else {
        // Reached by "change" and by any word not handled above. The rows carry the parameter
        // number as text, unlike the other lists.
        list.SetChangeRows({{QStringLiteral("1"), NameOf(1), QStringLiteral("120"), QStringLiteral("60")},
                            {QStringLiteral("7"), NameOf(7), QStringLiteral("5"), QStringLiteral("10")}});
    }
    list.show();
    return QApplication::exec();
}
