/*
 * Serves a window in which commands are typed by hand and drive memory is watched. Background
 * polling is halted for as long as the object is open, by setting its timer interval to 0, and
 * resumes with Close. StartWatch stores the addresses and the interval, Tick then reads the
 * addresses once per call, and StopWatch ends the blinking light. Commands and watch reads go
 * through the same sender.
 */
#include "app/link/DebugWindowLogic.h"

#include "app/core/MessageCatalogue.h"
#include "app/link/CommLine.h"
#include "app/link/PollingService.h"
#include "app/link/RawCommand.h"
#include "app/link/VbNumbers.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kMessageOpenFailed = 1000;
constexpr int kMaxTimerInterval = 65535;
constexpr int kStationBase = 100;

int HexDigit(QChar c)
{
    const int value = QStringView(&c, 1).toInt(nullptr, 16);
    // toInt gives 0 for a character that is no digit as well, so the character itself is tested to
    // tell "0" from an invalid one, which gives -1.
    return c.isDigit() || (c.toUpper() >= QLatin1Char('A') && c.toUpper() <= QLatin1Char('F')) ? value : -1;
}

}  // namespace

// The polling interval has to be saved before the body sets it to 0. An empty `sender` means
// SendRawCommand.
DebugWindowLogic::DebugWindowLogic(RawCommandSender sender)
    : send_(sender ? std::move(sender) : RawCommandSender(&SendRawCommand)), savedInterval_(PollingTimerInterval())
{
    SetPollingTimerInterval(0);
}

DebugWindowLogic::~DebugWindowLogic()
{
    Close();
}

void DebugWindowLogic::Close()
{
    // The destructor calls Close again. Without this test that second call would overwrite an
    // interval set since the first.
    if (closed_) {
        return;
    }
    closed_ = true;
    SetPollingTimerInterval(savedInterval_);
}

DebugReply DebugWindowLogic::Send(const QString& text, int button, bool withSum, bool showNak)
{
    QString reply;
    const std::uint32_t result = send_(text, button, withSum ? 0 : 1, reply);
    DebugReply shown;
    if (result == 0) {
        shown.text = reply;
        QStringList codes;
        for (const QChar c : reply) {
            // The codes are not padded: "A1" followed by a carriage return shows as 41:31:D.
            codes.append(QString::number(c.unicode(), 16).toUpper());
        }
        shown.hex = codes.join(QLatin1Char(':'));
    }
    // Without `showNak` a failure shows as an empty reply and no message.
    if (showNak && result != 0) {
        ShowCommError(StationOfRequest(text), result);
    }
    return shown;
}

bool DebugWindowLogic::Port(bool open)
{
    if (!open) {
        CommClose();
        return false;
    }
    QString error;
    if (CommOpen(error) != 0) {
        ShowSystemMessage(kMessageOpenFailed, error);
        return false;
    }
    return true;
}

int DebugWindowLogic::StartWatch(const std::array<QString, kWatchSlots>& addresses, const QString& intervalText)
{
    addresses_ = addresses;
    const double interval = std::trunc(LeadingNumber(intervalText));
    // Clamped while still a double, because converting one outside the range of int is undefined.
    // A number of 250.7 gives 250, -5 gives 0 and 70000 gives 65535.
    interval_ = static_cast<int>(std::clamp(interval, 0.0, static_cast<double>(kMaxTimerInterval)));
    return interval_;
}

void DebugWindowLogic::StopWatch()
{
    interval_ = 0;
    red_ = false;
}

std::array<QString, kWatchSlots> DebugWindowLogic::Tick(const std::array<WatchSlot, kWatchSlots>& watch)
{
    std::array<QString, kWatchSlots> shown;
    QString lastReply;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const QString address = addresses_[i].trimmed();
        if (address.isEmpty()) {
            continue;
        }
        const int width = watch[i].twoWords ? 8 : 4;
        QString reply;
        if (send_(MemoryRequest(address, watch[i].twoWords), 0, 0, reply) != 0) {
            shown[i] = lastReply;
            continue;
        }
        lastReply = reply;
        // The value follows the first three characters of the reply, as four hex digits or eight
        // for two words. "00FA" shows as 00FAH, or as 250 in decimal; text that is not hex shows
        // as 0 in decimal.
        const QString value = reply.mid(3, width);
        shown[i] = watch[i].decimal ? QString::number(value.toULongLong(nullptr, 16)) : value + QLatin1Char('H');
    }
    return shown;
}

bool DebugWindowLogic::ToggleLight()
{
    // Alternates while a watch runs; with interval 0 the light goes out and stays out.
    red_ = !red_ && interval_ != 0;
    return red_;
}

QString DebugWindowLogic::MemoryRequest(const QString& address, bool twoWords)
{
    // An address "1a2b" gives FF0FF01A2B for two words and FF0FE01A2B for one.
    return (twoWords ? QStringLiteral("FF0FF0") : QStringLiteral("FF0FE0")) + address.trimmed().toUpper();
}

// Reads up to two leading hex digits and stops at the first other character, so "1G" gives 1 and
// an empty text 0. Values from 100 up are reduced by 100: "6E" is 110 and gives station 10, "64"
// is 100 and gives 0, while "0A" stays 10.
int DebugWindowLogic::StationOfRequest(const QString& text)
{
    int station = 0;
    for (int i = 0; i < std::min<int>(2, static_cast<int>(text.size())); ++i) {
        const int digit = HexDigit(text.at(i));
        if (digit < 0) {
            break;
        }
        station = station * 16 + digit;
    }
    return station >= kStationBase ? station - kStationBase : station;
}
