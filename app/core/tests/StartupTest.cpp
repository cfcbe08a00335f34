/*
 * Runs the start-up sequence against a fake window host and recorded message boxes, so that both
 * its results and the order of its steps can be checked. The fixture builds a small program folder
 * of empty files; each test removes or spoils one piece and then calls CheckDataFiles, through
 * CheckFails, or the whole of Main. In the recorded calls the font and communication settings come
 * before the data-file check, the splash after it, and the unloading of the splash before the
 * first-start screens. Settings are global, so each fixture's tests set them up and clear them
 * again.
 */
#include "app/core/Startup.h"
#include "app/core/Language.h"
#include "app/core/MessageBox.h"
#include "app/core/ModelFiles.h"
#include "app/core/ProgramEnd.h"
#include "app/core/ReferenceData.h"
#include "app/core/Settings.h"
#include "app/core/SettingsReader.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/core/testsupport/QtPrinters.h"
#include "platform/qt/QtTranslations.h"
#include "platform/testsupport/TempDir.h"

#include <QCoreApplication>
#include <QLocale>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Records what start-up asked of its windows.
class FakeHost : public StartupHost {
public:
    bool prevInstance = false;
    // Returned by ShowFirstStartScreens; with 1, Main ends and returns 1 without showing the main
    // window.
    int firstStartResult = 0;
    // Holds the calls in the order they came. PrevInstance is not recorded, so an empty list means
    // start-up got no further than that question.
    std::vector<std::string> calls;

    bool PrevInstance() override { return prevInstance; }
    void ShowSplash() override { calls.push_back("splash"); }
    void UnloadSplash() override { calls.push_back("unload"); }
    void UseSettingsFont() override { calls.push_back("font"); }
    void ReadCommSettings() override { calls.push_back("comm"); }
    int ShowFirstStartScreens() override
    {
        calls.push_back("first");
        return firstStartResult;
    }
    void ShowMainWindow() override { calls.push_back("main"); }
};

// Every file the data-file check looks for, by folder.
const char* const kLanguageFiles[] = {"MODEL.INE",    "ALARME.TBL",   "MONIDATE.TBL", "NAKERRE.TBL",
                                      "TrcStatE.TBL", "TrcTrg1E.TBL", "TrcTrg2E.TBL", "AnaAlrmE.TBL"};
// These lie in the program folder itself, the others in the language folder.
const char* const kProgramFiles[] = {"INPUT.TBL", "OUTPUT.TBL", "TrcInput.TBL", "TrcOutpt.TBL"};

class StartupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(dir.Path() / "files/us");
        fs::create_directories(dir.Path() / "files/jp");
        Settings().ProgramDirOverride = QString::fromStdString(dir.Path().string());
        // Cleared so that a folder from an earlier test does not stay in the global settings
        // beside the new override.
        Settings().ProgramDir.clear();
        Settings().LanguageBase = kLanguageEnglish;
        dir.Write("files/us/keldarin_e.ini", "[Setup]\r\nLanguage=English\r\nDataDir=" + dir.Path().string() +
                                                 "\r\n[UserSet]\r\nInitialForm=1\r\n");
        for (const char* f : kLanguageFiles) {
            // Empty files are enough for CheckDataFiles, which passes with them; only Main goes on
            // to read the tables.
            dir.Write(std::string("files/us/") + f, "");
        }
        for (const char* f : kProgramFiles) {
            dir.Write(f, "");
        }
    }
    void TearDown() override { ResetSettings(); }

    // Reads the settings and runs the check; the message text when it failed, else "".
    QString CheckFails()
    {
        // Read anew on each call, because a test may have rewritten the settings file after SetUp.
        ReadSettings();
        rec.boxes.clear();
        try {
            // A failed check shows its box and then throws ProgramEnd, so the message is picked up
            // in the handler; a normal return means that every file was found.
            CheckDataFiles();
        } catch (const ProgramEnd&) {
            EXPECT_EQ(rec.boxes.size(), 1u);
            EXPECT_EQ(rec.boxes[0].helpContext, 5000);
            return rec.boxes[0].message;
        }
        return QString();
    }

    TempDir dir;
    BoxRecorder rec;
};

TEST_F(StartupTest, AllFilesPresentPassesAndSetsTheHelpFile)
{
    EXPECT_EQ(CheckFails(), QString());
    // The fixture writes no KELDARE.HLP, so the path is set whether or not the help file exists.
    EXPECT_EQ(Settings().HelpFilePath, QString::fromStdString((dir.Path() / "files/us/KELDARE.HLP").string()));
}

TEST_F(StartupTest, OnlyTheAnalyzerTableMissing)
{
    fs::remove(dir.Path() / "files/us/AnaAlrmE.TBL");
    EXPECT_EQ(CheckFails(),
              QStringLiteral("The following files were not found. The program has ended.\r\n\r\nAnaAlrmE.TBL"));
}

TEST_F(StartupTest, TerminalTablesAreListedUnderTheirDefaultNames)
{
    // Replaces the settings file with one that names other terminal tables, neither of which
    // exists.
    dir.Write("files/us/keldarin_e.ini", "[Setup]\r\nInputFileName=MYIN.TBL\r\nOutputFileName=MYOUT.TBL\r\n");
    fs::remove(dir.Path() / "INPUT.TBL");
    fs::remove(dir.Path() / "OUTPUT.TBL");
    fs::remove(dir.Path() / "files/us/MODEL.INE");
    const QString text = CheckFails();
    // The missing model file appears as the pattern *.INE, not as MODEL.INE, and the terminal
    // tables follow under INPUT.TBL and OUTPUT.TBL despite the names set above.
    EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n*.INE\r\nINPUT.TBL\r\nOUTPUT.TBL"))) << text.toStdString();
}

TEST_F(StartupTest, TroubleTableAndHelpFileAreNotChecked)
{
    // Makes sure the file really is absent, as otherwise the pass below would prove nothing.
    EXPECT_FALSE(fs::exists(dir.Path() / "files/us/TRBLE.TBL"));
    EXPECT_EQ(CheckFails(), QString());
}

TEST_F(StartupTest, SecondInstanceIsRefused)
{
    FakeHost host;
    host.prevInstance = true;
    EXPECT_NE(Main(host), 0);
    ASSERT_EQ(rec.standardBoxes.size(), 1u);
    EXPECT_EQ(rec.standardBoxes[0].message, QStringLiteral("REV Uzora Rerureva is already running."));
    // The mask keeps only the bits 16, 32 and 64, so the first must be set and the other two
    // clear, whatever else the style holds.
    EXPECT_EQ(rec.standardBoxes[0].style & 0x70, 16);
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(StartupTest, NoSettingsFileEndsWithMessage200)
{
    fs::remove(dir.Path() / "files/us/keldarin_e.ini");
    FakeHost host;
    EXPECT_NE(Main(host), 0);
    ASSERT_EQ(rec.boxes.size(), 1u);
    EXPECT_TRUE(rec.boxes[0].message.startsWith(QStringLiteral("An environment setting")));
    // Start-up stops before the font is set, yet the splash is still unloaded on the way out.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"unload"}));
}

TEST_F(StartupTest, MissingDataFileEndsBeforeTheSplash)
{
    fs::remove(dir.Path() / "files/us/ALARME.TBL");
    FakeHost host;
    EXPECT_NE(Main(host), 0);
    // Unloading is asked for even though the splash was never shown, so a host must accept that
    // call without a splash.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"font", "comm", "unload"}));
}

TEST_F(StartupTest, BrokenTableEndsWithTheTableReadBox)
{
    dir.Write("files/us/ALARME.TBL", "this is not, a table\r\n\"unterminated");
    FakeHost host;
    EXPECT_NE(Main(host), 0);
    // This failure arrives as a standard box, unlike a missing file, which is recorded in boxes.
    ASSERT_FALSE(rec.standardBoxes.empty());
    EXPECT_TRUE(rec.standardBoxes.back().title.startsWith(QStringLiteral("TableRead Err.")));
    EXPECT_EQ(host.calls.front(), "font");
    EXPECT_EQ(host.calls.back(), "unload");
}

TEST_F(StartupTest, TheTableReadBoxShowsAfterTheSplashHasClosed)
{
    dir.Write("files/us/ALARME.TBL", "this is not, a table\r\n\"unterminated");
    FakeHost host;
    std::vector<std::string> callsAtBox;
    // Takes a copy of the calls at the moment the box is shown; looking at host.calls after Main
    // could not tell whether the unload came before or after the box.
    SetStandardBoxPresenter([&](const MessageBoxRequest&) {
        callsAtBox = host.calls;
        return 1;
    });
    EXPECT_NE(Main(host), 0);
    ASSERT_FALSE(callsAtBox.empty());
    EXPECT_EQ(callsAtBox.back(), "unload");
}

// The shipped data of the program folder, in both languages.
class ShippedStartupTest : public ::testing::TestWithParam<const char*> {
protected:
    BoxRecorder rec;
};

TEST_P(ShippedStartupTest, StartsOnTheShippedData)
{
    const char* programDir = std::getenv("KELDARE_PROGRAM_DIR");
    ASSERT_NE(programDir, nullptr);
    // Start-up works on a copy, which keeps the folder named by the environment variable as it
    // was.
    TempDir copy;
    // The data an installation holds: the language folders and the program folder's tables.
    fs::copy(fs::path(programDir) / "files", copy.Path() / "files", fs::copy_options::recursive);
    for (const auto& entry : fs::directory_iterator(programDir)) {
        if (entry.path().extension() == ".TBL") {
            fs::copy(entry.path(), copy.Path() / entry.path().filename());
        }
    }
    Settings().ProgramDirOverride = QString::fromStdString(copy.Path().string());
    Settings().ProgramDir.clear();
    Settings().LanguageBase = 0;
    // The language comes in through the command line here, where StartupTest sets the base
    // directly.
    Settings().CommandLineArgs = {QString::fromLatin1(GetParam())};
    FakeHost host;
    host.firstStartResult = 1;
    rec.answers = {1, 1};
    // QCoreApplication keeps references to argc and argv, so both are locals declared before it
    // and outlive it.
    int argc = 1;
    char name[] = "core_tests";
    char* argv[] = {name, nullptr};
    const QCoreApplication app(argc, argv);
    EXPECT_EQ(Main(host), 1);  // the shipped settings show the first-start screens; Exit ends
    const bool japanese = Settings().LanguageBase == kLanguageJapanese;
    // translate() gives back the source text when no translation is loaded, so "Open" must stay
    // unchanged in English and change in Japanese.
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Open") == QStringLiteral("Open"), !japanese)
        << "Qt's own dialogs speak the chosen language";
    EXPECT_EQ(QLocale().language(), japanese ? QLocale::Japanese : QLocale::system().language())
        << "and show their dates in it";
    (void)LoadQtTranslations(false);
    // There is no "main" at the end, because the first-start screens answered 1.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"font", "comm", "splash", "unload", "first"}));
    EXPECT_FALSE(ModelTable().Models.empty());
    EXPECT_EQ(References().WindowTable[9].Title.isEmpty(), false);
    EXPECT_EQ(References().UnitTable[21].Text, QStringLiteral("rad"));

    // This fixture has no TearDown, so the global settings are put in order by hand for the tests
    // that follow.
    Settings().InitialForm = QStringLiteral("1");
    rec.boxes.clear();
    host.calls.clear();
    Settings().CommandLineArgs.clear();
    Settings().ProgramDirOverride = QString();
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedStartupTest, ::testing::Values("/LANG=English", "/LANG=Japanese"));

}  // namespace
