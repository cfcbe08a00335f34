// The hold-to-run jog of the test run window: the running flag, the start and stop
// of a jog, and the keys and JOG buttons that trigger them. A run accepted by the
// drive is stopped through its RunStop, recorded in the program's registry of drives
// started from the PC, so going OFFLINE or ending the program stops it even after the
// window has closed. A stop the drive does not take is reported once, keeps the
// running flag and the JOG buttons off, and is sent again until it is taken. A run
// command that timed out may have reached the drive: it is stopped as a run is. A key
// held through a stop of the program's starts nothing until let go and pressed again.
#pragma once

#include "app/diagnosis/testrun/HeldKeyGate.h"
#include "app/diagnosis/testrun/RunStop.h"
#include "app/diagnosis/testrun/TestRunLink.h"

#include <QString>
#include <Qt>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

// What the jog asks of its window; a hook left empty does nothing.
struct JogHooks {
    std::function<QString()> EntryText;
    std::function<void(const QString&)> SetEntryText;
    std::function<void()> FocusEntry;
    // The JOG buttons and the spin: off while a stop is outstanding.
    std::function<void(bool)> EnableJog;
    // A start failed: the JOG buttons are drawn up before its box.
    std::function<void()> StartFailed;
};

class TestDriveJog : public std::enable_shared_from_this<TestDriveJog> {
public:
    [[nodiscard]] static std::shared_ptr<TestDriveJog> Create(std::shared_ptr<TestRunLink> link);
    TestDriveJog(const TestDriveJog&) = delete;
    TestDriveJog& operator=(const TestDriveJog&) = delete;

    void SetHooks(JogHooks hooks) { hooks_ = std::move(hooks); }
    // What tells a fresh press of F5, F6 or Space from a held key: the window's keyboard
    // repeat rate, a test's clock.
    void SetKeyGate(HeldKeyGate gate) { keys_ = std::move(gate); }
    // The station and series the window was set up for.
    void SetUp(int station, int series);
    [[nodiscard]] int Station() const { return station_; }
    [[nodiscard]] int Series() const { return series_; }

    // -1 from an accepted run command until an accepted stop, else 0.
    [[nodiscard]] int RunningFlag() const { return Running() ? -1 : 0; }
    [[nodiscard]] bool StopOutstanding() const { return run_ && run_->Failing(); }
    [[nodiscard]] bool RetryActive() const { return run_ && run_->RetryActive(); }

    // The decimals and step of the entry, from the set-up and the monitor reads.
    [[nodiscard]] int Decimals() const { return decimals_; }
    [[nodiscard]] float Step() const { return step_; }
    void SetDecimals(int decimals);
    void ResetEntryFormat();

    // Writes the entry's frequency: nullopt when the entry is not a number, else the
    // drive's result.
    [[nodiscard]] std::optional<std::uint32_t> SendEntryFrequency();
    // Writes the entry's frequency, a failure in its box; true when the drive took it.
    bool WriteRunFrequency();
    // Enter in the entry: OFFLINE it is refused with message 8 and nothing is sent.
    bool EnterPressed();
    void StartJog(int direction);
    // A stop of the program's (a station change, the focus lost, another key): the keys
    // held through it start nothing until let go and pressed again.
    void StopJog();

    // The window's keys (Qt key codes); `autoRepeat` as the key event says.
    void HandleJogKey(bool pressed, int key, Qt::KeyboardModifiers modifiers, bool autoRepeat);
    // A JOG button's own keys and its left mouse button.
    void ButtonKeyDown(int button, int key, bool autoRepeat);
    void ButtonKeyUp(int key, bool autoRepeat);
    void ButtonPressed(int button);
    void ButtonReleased();

private:
    explicit TestDriveJog(std::shared_ptr<TestRunLink> link) : link_(std::move(link)) {}
    [[nodiscard]] bool Running() const { return run_ && run_->Outstanding(); }
    // Records the run of `station`, whose stop then goes through the registry.
    void Record(int station);
    // The stop of a hold the user ended: the jog key, Space or the mouse button let go.
    void SendStop();
    // The JOG buttons follow the stop: off while it fails, back once it is taken.
    void StopFailing(bool failing);
    // A start failed: the held keys start nothing more, the buttons are drawn up.
    void StartFailed();

    std::shared_ptr<TestRunLink> link_;
    JogHooks hooks_;
    HeldKeyGate keys_;
    std::shared_ptr<RunStop> run_;
    int station_ = 0;
    int series_ = 0;
    int decimals_ = 2;
    float step_ = 0.01f;
};

// "Shift" is the only modifier held.
[[nodiscard]] bool ShiftOnly(Qt::KeyboardModifiers modifiers);
