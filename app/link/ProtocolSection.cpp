/*
 * Translates the communication settings between the texts of the [Protocol] keys and the codes
 * held in CommSettings. Reading starts from default settings and overwrites a field only when its
 * text is accepted, first the fixed choices of the ChoiceKeys table, then the numeric keys.
 * ReadCommSettings then replaces the held settings with the complete result. Writing goes the
 * other way with its own lists of names, so a new choice has to be added on both sides.
 */
#include "app/link/ProtocolSection.h"

#include "app/core/Profile.h"
#include "app/core/Settings.h"
#include "app/link/LinkSession.h"
#include "modelfile/CommaItems.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace {

// A key whose value is one of a few fixed texts.
struct ChoiceKey {
    const char* key;
    // When set, the text is upper-cased before it is compared, so the choices of such a key must
    // be given in capitals.
    bool upperCase;
    std::vector<std::pair<const char*, std::int16_t>> choices;
    std::int16_t CommSettings::*field;
};

// The code is not always the number in the text: StopBit "1" is held as 0, and a true flag as -1.
// WaitTimeFlag lists TRUE alone, so any other text leaves its default.
const std::vector<ChoiceKey>& ChoiceKeys()
{
    static const std::vector<ChoiceKey> keys = {
        {"Port",
         false,
         {{"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}, {"5", 5}, {"6", 6}, {"7", 7}, {"8", 8}, {"9", 9}},
         &CommSettings::Port},
        {"BaudRate",
         false,
         {{"300", 300}, {"600", 600}, {"1200", 1200}, {"2400", 2400}, {"4800", 4800}, {"9600", 9600}, {"19200", 19200}},
         &CommSettings::BaudRate},
        {"DataLength", true, {{"7", 7}, {"8", 8}}, &CommSettings::DataLength},
        {"StopBit", false, {{"1", 0}, {"2", 2}}, &CommSettings::StopBit},
        {"Parity", true, {{"EVEN", 2}, {"NONE", 0}, {"ODD", 1}}, &CommSettings::Parity},
        {"CheckSum", true, {{"FALSE", 0}, {"TRUE", -1}}, &CommSettings::CheckSum},
        {"Terminater", true, {{"CRLF", 2}, {"CR", 1}, {"NONE", 0}}, &CommSettings::Terminater},
        {"WaitTimeFlag", true, {{"TRUE", -1}}, &CommSettings::WaitTimeFlag},
    };
    return keys;
}

std::optional<QString> ReadKey(const QString& file, const char* key)
{
    QString value;
    if (!IniRead(file, QString::fromLatin1(kSectionProtocol), QString::fromLatin1(key), value)) {
        return std::nullopt;
    }
    return value;
}

// A number in plain decimal notation (sign, digits, point, exponent), blanks around it allowed.
std::optional<double> DecimalNumber(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral(R"(^\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?\s*$)"));
    if (!pattern.match(text).hasMatch()) {
        return std::nullopt;
    }
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    // A number too large for a double, such as "1e999", passes the pattern but is turned down
    // here.
    return ok ? std::optional<double>(v) : std::nullopt;
}

std::optional<double> NumberKey(const QString& file, const char* key)
{
    const auto text = ReadKey(file, key);
    return text ? DecimalNumber(*text) : std::nullopt;
}

}  // namespace

CommSettings ParseProtocolSection(const QString& file)
{
    CommSettings s;
    for (const ChoiceKey& k : ChoiceKeys()) {
        auto text = ReadKey(file, k.key);
        if (text && k.upperCase) {
            text = text->toUpper();
        }
        if (text) {
            for (const auto& [choice, value] : k.choices) {
                if (*text == QLatin1String(choice)) {
                    s.*k.field = value;
                }
            }
        }
    }
    if (const auto v = NumberKey(file, "TimeOut"); v && *v > 0 && *v <= kMaxTimeOut) {
        s.TimeOut = ToInteger(*v).value_or(kDefaultTimeOut);
    }
    // Fractions count: 0.5 and 60 are accepted, while 0 or 61 leaves the default.
    if (const auto v = NumberKey(file, "PoringTime"); v && *v > 0 && *v <= 60) {
        s.PollInterval = static_cast<float>(*v);
    }
    if (const auto v = NumberKey(file, "Retry")) {
        if (const auto retry = ToInteger(*v)) {
            // A count below 1 is raised to 1, so "0" or "-3" still allows one attempt; a number
            // ToInteger cannot convert leaves the default.
            s.RetryCount = *retry < 1 ? std::int16_t{1} : *retry;
        }
    }
    return s;
}

void ReadCommSettings()
{
    ReplaceCommSettings(ParseProtocolSection(Settings().SettingsFile));
}

bool WriteProtocolSection(const QString& file, const CommSettings& s)
{
    static constexpr std::array<std::int16_t, 7> rates = {300, 600, 1200, 2400, 4800, 9600, 19200};
    const bool knownRate = std::find(rates.begin(), rates.end(), s.BaudRate) != rates.end();
    static const std::array<const char*, 3> parities = {"None", "Odd", "Even"};
    static const std::array<const char*, 3> terminaters = {"None", "CR", "CRLF"};
    // The code is the position in the list; one outside it gives the last name, so a Parity of 5
    // is written as Even.
    const auto pick = [](const auto& names, std::int16_t code) {
        return QString::fromLatin1(code >= 0 && code < static_cast<int>(names.size()) ? names[code] : names.back());
    };
    // Seven significant digits hide the widening of the float interval to double: 0.1 is written
    // as "0.1", not as 0.1000000015.
    const std::vector<std::pair<const char*, QString>> keys = {
        {"Port", QString::number(s.Port)},
        {"Baudrate", QString::number(knownRate ? s.BaudRate : std::int16_t{19200})},
        {"DataLength", s.DataLength == 7 ? QStringLiteral("7") : QStringLiteral("8")},
        {"StopBit", s.StopBit == 0 ? QStringLiteral("1") : QStringLiteral("2")},
        {"Parity", pick(parities, s.Parity)},
        {"Checksum", s.CheckSum == -1 ? QStringLiteral("True") : QStringLiteral("False")},
        {"Terminater", pick(terminaters, s.Terminater)},
        {"TimeOut", QString::number(s.TimeOut)},
        {"PoringTime", QString::number(static_cast<double>(s.PollInterval), 'g', 7)},
        {"WaitTimeFlag", s.WaitTimeFlag == -1 ? QStringLiteral("True") : QStringLiteral("False")},
    };
    bool allWritten = true;
    for (const auto& [key, value] : keys) {
        // IniWrite stands left of the &&, so the remaining keys are still written after one fails.
        allWritten =
            IniWrite(file, QString::fromLatin1(kSectionProtocol), QString::fromLatin1(key), value) && allWritten;
    }
    return allWritten;
}
