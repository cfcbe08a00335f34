// The settings values of the program run: where the settings file and the program
// folder are, the language, and the values read from the settings file at start.
// One record, reached through Settings(); tests start from ResetSettings().
#pragma once

#include <QString>
#include <QStringList>

struct SettingsState {
    // Full path of the settings file in use: the language folder's, or the user's own
    // copy when the program folder's cannot be written.
    QString SettingsFile;
    // Folder of the program's executable, without a trailing separator.
    QString ProgramDir;
    // Used instead of the executable's folder when not empty (tests point it elsewhere).
    QString ProgramDirOverride;
    // Full path of the language's help file; set by the data-file check at start.
    QString HelpFilePath;
    // First-start screen 2's closing button; 1 asks to end the program.
    int FirstStartResult = 0;
    // 5000 (Japanese) or 10000 (English); 0 until first determined.
    int LanguageBase = 0;
    // The process's command-line arguments after the program name; start-up sets them.
    QStringList CommandLineArgs;

    // The settings read at start, named by their keys.
    QString DataDir;
    QString InitialForm;
    QString PrAutoCheck;
    QString DefaultSysFile;
    QString UserName;
    QString UserCorp;
    QString SWVersion;
    QString InvFilePath;
    QString AlarmFileName;
    QString MoniDatFileName;
    QString NakErrFileName;
    QString TrblFileName;
    QString InputFileName;
    QString OutputFileName;
    QString TraceStatFileName;
    QString TraceTrig1FileName;
    QString TraceTrig2FileName;
    QString TraceDiFileName;
    QString TraceDoFileName;
    QString AnalyzAlarmFileName;
    QString UiFontName;
};

// The program's settings values.
[[nodiscard]] SettingsState& Settings();

// Every value back to its state before start-up.
void ResetSettings();
