/*
 * Picks the settings file to work with, falling back step by step from the program folder's file
 * to a copy in the user's folder. No failure is reported: when a step cannot be done, the caller
 * simply gets `programFile` back, which may then not be writable.
 */
#include "app/core/UserSettingsFile.h"

#include "platform/AtomicFile.h"
#include "platform/PrivateProfile.h"
#include "platform/UserFolder.h"

#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace {

constexpr char kConfigFolder[] = "keldare";

// The user's copy, made from the program folder's file; false when it cannot be.
bool MakeUserCopy(const QString& programFile, const std::filesystem::path& copy)
{
    QFile source(programFile);
    if (!source.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray bytes = source.readAll();
    std::error_code error;
    std::filesystem::create_directories(copy.parent_path(), error);
    // The error code is tested because create_directories also returns false when the folder
    // already exists.
    return !error && platform::WriteFileAtomically(copy.string(), std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace

QString UserSettingsFile(const QString& programFile)
{
    if (platform::CanWritePrivateProfile(programFile.toStdString())) {
        return programFile;
    }
    const std::string folder = platform::UserConfigFolder(kConfigFolder);
    // An empty folder would turn the copy's path into a bare file name in the current directory.
    if (folder.empty()) {
        return programFile;
    }
    const std::filesystem::path copy = std::filesystem::path(folder) / QFileInfo(programFile).fileName().toStdString();
    std::error_code error;
    // An existing copy is taken as it is, so the user's changes are not overwritten. The error
    // code overload keeps a failed lookup from throwing; it then counts as no copy.
    if (std::filesystem::is_regular_file(copy, error) || MakeUserCopy(programFile, copy)) {
        return QString::fromStdString(copy.string());
    }
    return programFile;
}
