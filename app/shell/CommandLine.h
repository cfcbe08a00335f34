// The system file named on the program's command line. A word is a switch only in the
// switches' form, "/" and a name with an optional "=value" and no further "/"
// ("/LANG=English"); switches are skipped and the first other word is the file, whole
// as the program received it, so an absolute path ("/data/plant.dsf") is a file too.
#pragma once

#include <QString>
#include <QStringList>

[[nodiscard]] bool IsSwitchWord(const QString& word);

// `arguments` are the command line's words after the program name; empty when they
// name no file. The words after the file are ignored.
[[nodiscard]] QString SystemFileFromCommandLine(const QStringList& arguments);

// The file to load at start: the command line's, else the default system file.
[[nodiscard]] QString StartSystemFile(const QStringList& arguments, const QString& defaultFile);
