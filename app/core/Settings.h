// The settings file of the current language: its location, the two access routines
// every part of the program uses, and the settings read once at start.
#pragma once

#include <QString>

// Full path of the settings file in use.
extern QString SettingsFile;
// Folder of the program's executable, without a trailing separator.
extern QString ProgramDir;
// Full path of the language's help file; set by the data-file check at start.
extern QString HelpFilePath;
// First-start screen 2's closing button; 1 asks to end the program.
extern int FirstStartResult;

// The settings read at start, named by their keys.
extern QString DataDir;
extern QString InitialForm;
extern QString PrAutoCheck;
extern QString DefaultSysFile;
extern QString UserName;
extern QString UserCorp;
extern QString SWVersion;
extern QString InvFilePath;
extern QString AlarmFileName;
extern QString MoniDatFileName;
extern QString NakErrFileName;
extern QString TrblFileName;
extern QString InputFileName;
extern QString OutputFileName;
extern QString TraceStatFileName;
extern QString TraceTrig1FileName;
extern QString TraceTrig2FileName;
extern QString TraceDiFileName;
extern QString TraceDoFileName;
extern QString AnalyzAlarmFileName;
extern QString UiFontName;

// Section names, declared once.
inline constexpr const char* kSectionSetup = "Setup";
inline constexpr const char* kSectionUserSet = "UserSet";
inline constexpr const char* kSectionUserInfo = "UserInfomation";
inline constexpr const char* kSectionProtocol = "Protocol";

// The text IniRead leaves in `value` when the key is missing.
inline constexpr const char* kIniReadDefault = "GetPrivateProfieReadError";

// Reads a key (buffer of 128 characters, so at most 127 come back). True only when
// the value is neither the default text nor empty; `value` gets what was returned.
bool IniRead(const QString& file, const QString& section, const QString& key, QString& value);

// Writes a key, creating section and key as needed; true when the write succeeded.
bool IniWrite(const QString& file, const QString& section, const QString& key, const QString& value);

// Locates the settings file and reads every key into the globals above.
// Throws ProgramEnd after message 200 when no settings file exists.
void ReadSettings();

// The folder and the name joined by one separator.
[[nodiscard]] QString JoinPath(const QString& folder, const QString& name);

// The program's folder without a trailing separator.
[[nodiscard]] QString GetProgramDir();

// ProgramDir + "/files/jp" for Japanese, ProgramDir + "/files/us" for English.
[[nodiscard]] QString LanguageFolder();

// Tests point the program folder somewhere else; empty restores the real one.
void SetProgramDirOverride(const QString& folder);
