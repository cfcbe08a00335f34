/*
 * Writes one key of the settings file and reports a failure to the user before returning false,
 * with SettingFits asked first so that an over-long value does not reach IniWrite.
 */
#include "app/core/SettingsWrite.h"

#include "app/core/FileErrors.h"
#include "app/core/Language.h"
#include "app/core/MessageBox.h"
#include "app/core/MessageCatalogue.h"
#include "app/core/Profile.h"
#include "app/core/RuntimeError.h"
#include "app/core/Settings.h"
#include "app/core/StringTable.h"
#include "app/core/TextDecode.h"

namespace {

constexpr int kUnexpectedError = 500;
constexpr int kValueTooLong = 2190;
constexpr int kExclamation = 48;

}  // namespace

bool SettingFits(const QString& value)
{
    // The limit counts encoded bytes, not characters: where a character takes two bytes, 64 of
    // them make 128 and are refused.
    if (EncodeQString(value, LanguageCodePage()).size() <= kIniValueBytes) {
        return true;
    }
    (void)DisplayMsgbox(ExpandMessage(kValueTooLong, {QStringLiteral("|1"), value}), kExclamation);
    return false;
}

bool WriteSetting(const char* section, const char* key, const QString& value)
{
    if (!SettingFits(value)) {
        return false;
    }
    const QString& file = Settings().SettingsFile;
    if (IniWrite(file, QString::fromLatin1(section), QString::fromLatin1(key), value)) {
        return true;
    }
    // Recorded before message 500 is shown, with the path added so that the description names the
    // file.
    SetRuntimeError(kErrPathFileAccess, ErrorDescription(kErrPathFileAccess) + QStringLiteral(": ") + file);
    (void)ShowMessage(kUnexpectedError);
    return false;
}
