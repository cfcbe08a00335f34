// The decisions of the hidden debug window: hand-typed requests and their replies,
// opening and closing the line, the memory watch of up to five drive words, and
// holding the polling timer while the window is open (every way of closing it
// puts the saved interval back).
#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>

inline constexpr int kWatchSlots = 5;

// Sends a request text with a control and a sum code; the reply on success.
using RawCommandSender =
    std::function<std::uint32_t(const QString& request, int controlCode, int sumCode, QString& reply)>;

struct DebugReply {
    QString text;  // the reply as received
    QString hex;   // its character codes in hexadecimal joined by ":"
};

struct WatchSlot {
    bool decimal = false;   // "DEC"
    bool twoWords = false;  // "2Word"
};

class DebugWindowLogic {
public:
    // Saves the polling timer's interval and holds the timer (interval 0).
    explicit DebugWindowLogic(RawCommandSender sender = {});
    // Restores the saved interval if Close has not.
    ~DebugWindowLogic();
    DebugWindowLogic(const DebugWindowLogic&) = delete;
    DebugWindowLogic& operator=(const DebugWindowLogic&) = delete;

    // Sends the text with control code `button` (0 ENQ, 1 ACK, 2 NAK, 3 STX), with
    // the sum when `withSum`; a failure shows the communication-error box for the
    // station the text names when `showNak`.
    [[nodiscard]] DebugReply Send(const QString& text, int button, bool withSum, bool showNak);

    // The port button: opens the line when `open` (message 1000 when it fails) or
    // closes it; true when the line is open afterwards.
    [[nodiscard]] bool Port(bool open);

    // Starts the watch of the slots whose address is not empty; the watch interval
    // in ms (0 to 65535; the leading number of the text, 0 when none).
    [[nodiscard]] int StartWatch(const std::array<QString, kWatchSlots>& addresses, const QString& intervalText);
    void StopWatch();
    [[nodiscard]] bool Watching() const { return interval_ != 0; }

    // One watch tick: the slot texts.
    [[nodiscard]] std::array<QString, kWatchSlots> Tick(const std::array<WatchSlot, kWatchSlots>& watch);
    // Whether the light is red after this tick (it blinks at the watch interval).
    [[nodiscard]] bool ToggleLight();

    // Puts the saved polling interval back (once, whichever way the window closes).
    void Close();

    // The request of a watch slot.
    [[nodiscard]] static QString MemoryRequest(const QString& address, bool twoWords);
    // The station a request text names (its first two hexadecimal digits, less 100 from 100 on).
    [[nodiscard]] static int StationOfRequest(const QString& text);

private:
    RawCommandSender send_;
    int savedInterval_ = 0;
    bool closed_ = false;
    bool red_ = false;
    int interval_ = 0;
    std::array<QString, kWatchSlots> addresses_;
};
