// The basic-settings windows in the main window over the program folder's shipped
// models: a system file of chosen stations (model and capacity), the main window
// started on it, and window 1's thirteen answers given as a user gives them, the typed
// rows into the grid and the others through their dialogs, each answered once it is open.
#pragma once

#include "app/core/ConfiguredStations.h"
#include "app/core/ConstantTables.h"
#include "app/core/Language.h"
#include "app/core/ModelFiles.h"
#include "app/core/Settings.h"
#include "app/core/SystemData.h"
#include "app/core/SystemDataRecord.h"
#include "app/core/SystemFile.h"
#include "app/link/LinkSession.h"
#include "app/params/ParamRecord.h"
#include "app/shell/ChildBook.h"
#include "app/shell/ShellState.h"
#include "app/shell/frmMainFlame.h"
#include "app/views/frmAutoSet1.h"

#include <QApplication>
#include <QButtonGroup>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

struct ShippedStation {
    int Station;
    const char* Model;
    float Capacity;
};

// One answer of window 1: a typed row's text, or a dialog row's option in each of the
// dialog's option groups (in their order).
struct BasicAnswer {
    int Row;
    const char* Typed;
    std::vector<int> Options;
};

// The models and tables of the program folder in the source tree, in the language of
// `language` (English unless told).
inline void UseShippedModels(int language = kLanguageEnglish)
{
    const char* source = std::getenv("KELDARE_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    Settings().ProgramDir = QString::fromUtf8(source) + QStringLiteral("/data");
    Settings().LanguageBase = language;
    Settings().InvFilePath = language == kLanguageJapanese ? QStringLiteral("*.INV") : QStringLiteral("*.INE");
    BuildConstantTables();
    ListModelFiles();
    LoadModelTable();
}

// Writes the system of `stations` (no answers, no values) to `path`.
inline void WriteShippedSystem(const QString& path, const std::vector<ShippedStation>& stations)
{
    SystemData().StationTable = SystemHeader();
    for (const ShippedStation& s : stations) {
        StationInfo& entry = SystemData().StationTable.Station[static_cast<std::size_t>(s.Station)];
        entry.ModelName.Assign(QString::fromLatin1(s.Model));
        entry.Capacity = s.Capacity;
        const int model = FindModel(QString::fromLatin1(s.Model));
        ASSERT_NE(model, 99) << s.Model;
        entry.ParamCount = static_cast<std::int16_t>(ModelTable().Models[static_cast<std::size_t>(model)].Paramater);
    }
    BuildConfiguredStationList();
    BuildStationParamData(SystemData().ConfiguredCount);
    ASSERT_TRUE(WriteSystemFile(path, 0));
}

// The main window started on the system file `path`, shown and active.
inline std::unique_ptr<frmMainFlame> StartOnSystem(const QString& path)
{
    Settings().DefaultSysFile = path;
    Settings().CommandLineArgs.clear();
    auto window = std::make_unique<frmMainFlame>(nullptr, MainWindowHooks{});
    window->resize(1000, 700);
    window->show();
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    return window;
}

// What the main window and the shipped models leave behind, cleared.
inline void ForgetShippedSystem()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Settings().DefaultSysFile.clear();
    Settings().ProgramDir.clear();
    SystemData().ListModified = 0;
    Params().ListBusy = 0;
    ResetShell();
    ClearOpenKinds();
    ResetModelTable();
}

// The main window taken OFFLINE when it is online and closed, and what it left behind cleared.
inline void CloseShippedSystem(std::unique_ptr<frmMainFlame>& window)
{
    if (window && LinkSession().OnlineFlag != 0) {
        window->LineControl();
    }
    window.reset();
    ForgetShippedSystem();
}

// Gives window 1 the answers: typed rows as cell texts, dialog rows through the dialog
// of their button cell, its options chosen and OK pressed.
inline void AnswerBasicSettings(frmAutoSet1& window, const std::vector<BasicAnswer>& answers)
{
    for (const BasicAnswer& a : answers) {
        if (a.Typed != nullptr) {
            window.SpecGrid().SetText(2, a.Row, QString::fromLatin1(a.Typed));
            continue;
        }
        bool answered = false;
        // A timer of this scope: it cannot fire after the row's dialog was due.
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, [&a, &answered] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (dialog == nullptr) {
                return;
            }
            const QList<QButtonGroup*> groups = dialog->findChildren<QButtonGroup*>();
            for (std::size_t i = 0; i < a.Options.size() && i < static_cast<std::size_t>(groups.size()); ++i) {
                groups[static_cast<qsizetype>(i)]->button(a.Options[i])->click();
            }
            for (const char* name : {"cmdOk", "cmdOK"}) {
                if (auto* ok = dialog->findChild<QPushButton*>(QString::fromLatin1(name))) {
                    answered = true;
                    ok->click();
                    return;
                }
            }
        });
        timer.start(0);
        window.ClickButton(a.Row);
        EXPECT_TRUE(answered) << "row " << a.Row;
    }
}
