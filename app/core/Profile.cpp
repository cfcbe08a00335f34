/*
 * Passes single keys between QString and the byte-string profile functions, with the language's
 * code page handed along on both ways so that text is read back as it was written.
 */
#include "app/core/Profile.h"

#include "app/core/Language.h"
#include "platform/PrivateProfile.h"

bool IniRead(const QString& file, const QString& section, const QString& key, QString& value)
{
    const std::string got = platform::GetPrivateProfileString(section.toStdString(), key.toStdString(), kIniReadDefault,
                                                              kIniValueBytes + 1, file.toStdString(), LanguageCodePage());
    value = QString::fromStdString(got);
    // A stored value equal to the default text also counts as missing.
    return value != QLatin1String(kIniReadDefault) && !value.isEmpty();
}

bool IniWrite(const QString& file, const QString& section, const QString& key, const QString& value)
{
    return platform::WritePrivateProfileString(section.toStdString(), key.toStdString(), value.toStdString(),
                                               file.toStdString(), LanguageCodePage());
}
