/*
 * Edits communication settings on a private copy, so that typing and choosing in the dialog leave
 * the program's settings alone until they are applied. Show turns the copy into list indexes and
 * box texts, and Choose, TakePort and SpinPort write back into it. The polling time and time-out
 * stay plain text until Validate parses them, which both Ok and Save do first. Ok then applies the
 * copy and re-opens the line, Save writes it to the settings file, and ReadFile and Defaults
 * replace it.
 */
#include "app/link/TermSettingLogic.h"

#include "app/core/MessageCatalogue.h"
#include "app/core/MonitorLookups.h"
#include "app/core/Settings.h"
#include "app/core/StringTable.h"
#include "app/link/CommLine.h"
#include "app/link/LinkSession.h"
#include "app/link/PollingService.h"
#include "app/link/ProtocolSection.h"
#include "app/link/VbNumbers.h"
#include "modelfile/CommaItems.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <vector>

namespace {

constexpr int kMessageWrongInput = 12;
constexpr int kMessageOutOfRange = 0;
constexpr int kMessageOpenFailed = 1000;
constexpr int kMessageRunTimeError = 500;
constexpr int kMaxPort = 9;
constexpr double kMaxPollTime = 60.0;
constexpr int kInformationIcon = 64;

struct ListEntry {
    int textNumber;  // 0: the literal text
    const char* literal;
    std::int16_t value;
};

const std::vector<ListEntry>& ListEntries(TermList list)
{
    // Indexed by the TermList value, so the rows must keep the order of that enum. An index is not
    // the stored value: in the parity row, index 0 stores 2 and index 2 stores 0.
    static const std::array<std::vector<ListEntry>, 6> specs = {{
        {{0, "300", 300},
         {0, "600", 600},
         {0, "1200", 1200},
         {0, "2400", 2400},
         {0, "4800", 4800},
         {0, "9600", 9600},
         {0, "19200", 19200}},
        {{0, "7", 7}, {0, "8", 8}},
        {{2149, "", 2}, {2150, "", 1}, {240, "", 0}},
        {{0, "1", 0}, {0, "2", 2}},
        {{2151, "", -1}, {2152, "", 0}},
        {{2153, "", 2}, {2154, "", 1}, {240, "", 0}},
    }};
    return specs[static_cast<std::size_t>(list)];
}

// Returns a reference into the given settings, so that Select and Choose can write through it as
// well as read.
std::int16_t& Field(CommSettings& s, TermList list)
{
    switch (list) {
    case TermList::BaudRate:
        return s.BaudRate;
    case TermList::DataLength:
        return s.DataLength;
    case TermList::Parity:
        return s.Parity;
    case TermList::StopBit:
        return s.StopBit;
    case TermList::CheckSum:
        return s.CheckSum;
    case TermList::Delimiter:
        break;
    }
    return s.Terminater;
}

// The entry of the value in the list; a value the list lacks becomes `fallback`.
int Select(CommSettings& s, TermList list, std::int16_t fallback)
{
    const auto& entries = ListEntries(list);
    std::int16_t& value = Field(s, list);
    auto it = std::find_if(entries.begin(), entries.end(), [&](const ListEntry& e) { return e.value == value; });
    if (it == entries.end()) {
        // The fallback is written into the settings too, so the copy agrees with the entry shown.
        // A baud rate of 14400, for example, becomes 19200 and gives index 6. The fallback must
        // itself be in the list, or the second search ends one past the last entry.
        value = fallback;
        it = std::find_if(entries.begin(), entries.end(), [&](const ListEntry& e) { return e.value == value; });
    }
    return static_cast<int>(it - entries.begin());
}

int PortNumber(const QString& text)
{
    return static_cast<int>(std::trunc(LeadingNumber(text)));
}

}  // namespace

TermSettingLogic::TermSettingLogic() : copy_(GetCommSettings())
{
}

QStringList TermSettingLogic::Entries(TermList list)
{
    QStringList entries;
    for (const ListEntry& e : ListEntries(list)) {
        entries.append(e.textNumber != 0 ? LoadText(e.textNumber) : QString::fromLatin1(e.literal));
    }
    return entries;
}

TermSettingView TermSettingLogic::Show()
{
    TermSettingView view;
    view.port = GeneralNumber(static_cast<double>(copy_.Port));
    view.baudRate = Select(copy_, TermList::BaudRate, 19200);
    view.dataLength = Select(copy_, TermList::DataLength, 7);
    view.parity = Select(copy_, TermList::Parity, 0);
    // The list offers just 0 and 2, so any other stored value, such as 1, counts as 2 and shows
    // the second entry.
    if (copy_.StopBit != 0) {
        copy_.StopBit = 2;
    }
    view.stopBit = Select(copy_, TermList::StopBit, 2);
    view.checkSum = copy_.CheckSum == -1 ? 0 : 1;
    view.delimiter = Select(copy_, TermList::Delimiter, 2);
    view.timeOut = GeneralNumber(static_cast<double>(copy_.TimeOut));
    view.pollTime = GeneralNumber(copy_.PollInterval);
    return view;
}

void TermSettingLogic::Choose(TermList list, int index)
{
    const auto& entries = ListEntries(list);
    // An index outside the list, such as -1 for no selection, leaves the copy as it was.
    if (index >= 0 && index < static_cast<int>(entries.size())) {
        Field(copy_, list) = entries[static_cast<std::size_t>(index)].value;
    }
}

void TermSettingLogic::TakePort(const QString& text)
{
    copy_.Port = static_cast<std::int16_t>(PortNumber(text));
}

std::optional<QString> TermSettingLogic::SpinPort(const QString& text, bool up)
{
    if (!IsNumeric(text)) {
        ShowMessage(kMessageWrongInput);
        return std::nullopt;
    }
    int port = PortNumber(text) + (up ? 1 : -1);
    // The port wraps round at both ends: up from 9 gives 1, down from 1 gives 9. A typed 15 also
    // goes to 1 on up and to 9 on down.
    if (up && port > kMaxPort) {
        port = 1;
    } else if (!up && (port <= 0 || port > kMaxPort)) {
        port = kMaxPort;
    }
    copy_.Port = static_cast<std::int16_t>(port);
    return GeneralNumber(static_cast<double>(port));
}

QString TermSettingLogic::SpinPollTime(const QString& text, bool up)
{
    const double value = LeadingNumber(text);
    if (up) {
        // Going up stops at the limit: 59.5 gives 60, not 60.5.
        return GeneralNumber(static_cast<float>(std::min(value + 1.0, kMaxPollTime)));
    }
    // A step that would reach zero or less returns the text unchanged, so 1 stays 1 while 1.5
    // becomes 0.5.
    return value - 1.0 > 0.0 ? GeneralNumber(static_cast<float>(value - 1.0)) : text;
}

QString TermSettingLogic::SpinTimeOut(const QString& text, bool up)
{
    const double value = LeadingNumber(text);
    if (up) {
        return GeneralNumber(std::min(value + 1.0, static_cast<double>(kMaxTimeOut)));
    }
    return value - 1.0 > 0.0 ? GeneralNumber(value - 1.0) : text;
}

TermBox TermSettingLogic::Validate(const QString& portText, const QString& pollText, const QString& timeOutText)
{
    // Set before each check, so that an early return leaves FailedBox naming the box at fault.
    failedBox_ = TermBox::PollTime;
    if (!IsNumeric(pollText)) {
        ShowMessage(kMessageWrongInput);
        return failedBox_;
    }
    const auto poll = static_cast<float>(pollText.trimmed().toDouble());
    // Written as a negated range, so that a NaN fails as well. The limit is compared after
    // rounding to float, so 60.000001 counts as 60 and passes.
    if (!(poll > 0.0f && poll <= static_cast<float>(kMaxPollTime))) {
        ShowMessage(kMessageOutOfRange);
        return failedBox_;
    }
    // The polling time and port enter the copy here, before the time-out is checked, and stay
    // there even if that check fails.
    copy_.PollInterval = poll;
    TakePort(portText);
    failedBox_ = TermBox::TimeOut;
    if (!IsNumeric(timeOutText)) {
        ShowMessage(kMessageWrongInput);
        return failedBox_;
    }
    const double timeOut = timeOutText.trimmed().toDouble();
    if (!(timeOut > 0.0 && timeOut <= kMaxTimeOut)) {
        ShowMessage(kMessageOutOfRange);
        return failedBox_;
    }
    // A fraction is rounded to the nearest whole number, a tie going to the even one: 2.5 gives 2
    // and 3.5 gives 4.
    copy_.TimeOut = static_cast<std::int16_t>(RoundHalfEven(timeOut));
    failedBox_ = TermBox::None;
    return failedBox_;
}

TermOutcome TermSettingLogic::Ok(const QString& portText, const QString& pollText, const QString& timeOutText)
{
    try {
        if (Validate(portText, pollText, timeOutText) != TermBox::None) {
            return TermOutcome::StayOpen;
        }
        SetCommSettings(copy_);
        const bool polling = PollingTimerEnabled();
        // Polling is stopped before the line is closed, and the earlier state is kept so that
        // polling the user had off is not started below.
        if (polling) {
            EnablePolling(false);
        }
        CommClose();
        QString error;
        if (CommOpen(error) != 0) {
            ShowSystemMessage(kMessageOpenFailed, error);
            return TermOutcome::StayOpen;
        }
        // The interval is set before polling is enabled again. A polling time of 0.5 gives 500.
        SetPollingTimerInterval(static_cast<int>(RoundHalfEven(static_cast<double>(copy_.PollInterval) * 1000.0)));
        if (polling) {
            EnablePolling(true);
        }
    } catch (const std::exception& e) {
        ShowMessage(kMessageRunTimeError, QString::fromLocal8Bit(e.what()));
    }
    return TermOutcome::Close;
}

void TermSettingLogic::Save(const QString& portText, const QString& pollText, const QString& timeOutText)
{
    if (Validate(portText, pollText, timeOutText) != TermBox::None) {
        return;
    }
    // The flag is cleared in a second copy, so the file gets 0 while the dialog's copy keeps its
    // own value.
    CommSettings written = copy_;
    written.WaitTimeFlag = 0;
    (void)WriteProtocolSection(Settings().SettingsFile, written);
    ShowMessageBox(LoadText(2156), kInformationIcon, LoadText(1), LoadText(2140));
}

void TermSettingLogic::ReadFile()
{
    // This replaces the program's settings at once, without waiting for Ok, and edits not yet
    // applied are lost from the copy.
    ReadCommSettings();
    copy_ = GetCommSettings();
}

void TermSettingLogic::Defaults()
{
    CommSettings factory;
    // The retry count is not among the values Show returns, so it is carried over rather than
    // reset unseen.
    factory.RetryCount = copy_.RetryCount;
    copy_ = factory;
}
