// The system file named on the program's command line: leading switches ("/LANG=...")
// are skipped and the first other word is the path; a word beginning with "/" that
// names an existing file is a path too, as absolute paths begin with "/".
#pragma once

#include <QString>

#include <functional>

// `line` is the command line as one string; empty when it names no file.
[[nodiscard]] QString SystemFileFromCommandLine(const QString& line,
                                                const std::function<bool(const QString&)>& fileExists);

// The file to load at start: the command line's, else the default system file.
[[nodiscard]] QString StartSystemFile(const QString& line, const QString& defaultFile,
                                      const std::function<bool(const QString&)>& fileExists);
