#include "app/core/Profile.h"

#include "app/core/Language.h"
#include "platform/CodePage.h"
#include "platform/PrivateProfile.h"

namespace {

constexpr std::size_t kIniBufferSize = 128;

}  // namespace

bool IniRead(const QString& file, const QString& section, const QString& key, QString& value)
{
    const std::string got = platform::GetPrivateProfileString(section.toStdString(), key.toStdString(), kIniReadDefault,
                                                              kIniBufferSize, file.toStdString(), LanguageCodePage());
    value = QString::fromStdString(got);
    return value != QLatin1String(kIniReadDefault) && !value.isEmpty();
}

bool IniValueFits(const QString& value)
{
    return platform::EncodeCodePage(value.toStdString(), LanguageCodePage()).size() < kIniBufferSize;
}

bool IniWrite(const QString& file, const QString& section, const QString& key, const QString& value)
{
    return platform::WritePrivateProfileString(section.toStdString(), key.toStdString(), value.toStdString(),
                                               file.toStdString(), LanguageCodePage());
}
