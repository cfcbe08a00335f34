#include "app/core/SettingsWrite.h"

#include "app/core/FileErrors.h"
#include "app/core/MessageCatalogue.h"
#include "app/core/Profile.h"
#include "app/core/RuntimeError.h"
#include "app/core/Settings.h"

namespace {

constexpr int kUnexpectedError = 500;

}  // namespace

bool WriteSetting(const char* section, const char* key, const QString& value)
{
    const QString& file = Settings().SettingsFile;
    if (IniWrite(file, QString::fromLatin1(section), QString::fromLatin1(key), value)) {
        return true;
    }
    SetRuntimeError(kErrPathFileAccess, ErrorDescription(kErrPathFileAccess) + QStringLiteral(": ") + file);
    (void)ShowMessage(kUnexpectedError);
    return false;
}
