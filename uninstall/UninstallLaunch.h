// The launch decision of Uninstall: starts the program folder's own uninstaller by
// its full path on the folder's installation log, or says plainly that there is
// none. Starting and telling go through seams so tests can record them.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Starts `program` with `arguments` in `folder` without waiting; false when it could not.
using StartDetached = std::function<bool(const QString& program, const QStringList& arguments, const QString& folder)>;
// Tells the user why nothing was started.
using Prompt = std::function<void(const QString& text)>;

inline constexpr const char* kUninstallerName = "st6unst";
inline constexpr const char* kInstallLogName = "ST6UNST.LOG";

// The exit status: 0 when the uninstaller was started, 1 when nothing was. With
// `answerYes` (Uninstall -y) the uninstaller removes without asking.
[[nodiscard]] int LaunchUninstaller(const QString& programDir, const StartDetached& start, const Prompt& prompt,
                                    bool answerYes = false);
