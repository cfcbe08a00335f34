// The measurement-conditions dialog's decisions: for each channel a station and what
// to record (entry 0 of its list for nothing, then the station's monitor items, its
// input terminals and its output terminals), the trigger (none, a terminal bit of a
// station or the drive's alarm) with its edge and timing, and the sampling time with
// its minimum of 100 ms per read. Opening takes everything from the shared state;
// only OK writes it back, after checking the sampling time.
#pragma once

#include "app/monitor/oscillo/OsiroState.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class MonitorDrive;

// Rows of station boxes: the four channels, then the trigger station.
inline constexpr int kOsiroTriggerRow = kOsiroChannelCount;
inline constexpr int kOsiroSettingsRows = kOsiroChannelCount + 1;

// One item list: its entries, how many of them are monitor items (first) and input
// terminals (next; the output terminals follow), and the selected entry (-1 none).
struct OsiroItemList {
    QStringList Entries;
    int MonitorCount = 0;
    int InputCount = 0;
    int Selected = -1;
};

enum class OsiroTiming { Before, During, After };

// Which trigger controls can be used.
struct OsiroTriggerControls {
    bool Station = false;   // the trigger station frame, box and spin button
    bool Terminal = false;  // the terminal frame and list
    bool Edge = false;      // the edge frame and both edge options
    bool Timing = false;    // the timing frame and its three options
    bool Inside = true;     // the "inside trigger" option
};

class OsiroSettingsEdit {
public:
    // Takes the channels and conditions of `state`, which OK writes back. Opening
    // changes the state in one place only: its sampling time is brought into range.
    explicit OsiroSettingsEdit(OsiroState& state);

    // The station box of a row (0 to 3 a channel, 4 the trigger), as it shows.
    [[nodiscard]] const QString& StationText(int row) const { return rows_[Index(row)].Text; }
    // A row's item list (the trigger's holds terminals only).
    [[nodiscard]] const OsiroItemList& List(int row) const { return rows_[Index(row)].List; }
    // Grows by one whenever a row's list is filled anew.
    [[nodiscard]] int ListGeneration(int row) const { return rows_[Index(row)].Generation; }

    // Channel station boxes and spin buttons usable (two or more stations configured),
    // channel item lists usable (at least one).
    [[nodiscard]] bool StationsUsable() const;
    [[nodiscard]] bool ListsUsable() const;
    [[nodiscard]] const OsiroTriggerControls& TriggerControls() const { return trigger_; }

    [[nodiscard]] std::uint8_t Kind() const { return kind_; }
    [[nodiscard]] bool Rise() const { return rise_; }
    [[nodiscard]] std::optional<OsiroTiming> Timing() const { return timing_; }
    [[nodiscard]] const QString& SampleText() const { return sampleText_; }

    // A station box got the focus: its station is the one a change is measured from.
    void FocusStation(int row);
    // A station box lost the focus with `text` typed: the box shows a configured
    // station (or the current one, or "--"); a change of series (on a channel also of
    // capacity between two stations of the series that lists an item by capacity)
    // fills the row's list anew.
    void LeaveStation(int row, const QString& text);
    // A spin arrow of a station box: the typed text is taken as on leaving, then the
    // box steps to the next (direction -1) or previous configured station.
    void StepStation(int row, const QString& text, int direction);

    // A click in a row's list; the sampling time is raised to the new minimum.
    void ChooseItem(int row, int index);
    // A click on a trigger option (0 outside, 1 inside, 2 alarm).
    void ChooseKind(std::uint8_t kind);
    void ChooseRise(bool rise) { rise_ = rise; }
    void ChooseTiming(OsiroTiming timing) { timing_ = timing; }

    // The sampling-time box as typed.
    void SetSampleText(const QString& text) { sampleText_ = text; }
    // The spin arrows of the sampling time: down not below the minimum, up not above 60000.
    void SpinSample(bool up);
    // 100 ms per channel with an item and per trigger read; 100 ms with none.
    [[nodiscard]] int MinSamplingTime() const;

    // OK: false (message 0 shown, nothing stored) when the sampling time is outside
    // its minimum to 60000; else OK's unit reads are ready.
    [[nodiscard]] bool Prepare();
    // One of OK's unit reads, a drive request at most: the unit of the next channel
    // with an analog item, which gives its full scale. False once none is left.
    [[nodiscard]] bool ReadNextUnit(MonitorDrive& drive);
    // Writes the channels and the conditions into the state, each analog channel with
    // the full scale its unit read gave (the default where the read failed).
    void Store();
    // Prepare, every unit read and Store at once.
    [[nodiscard]] bool Accept(MonitorDrive& drive);

private:
    struct Row {
        QString Text;
        int Previous = 0;  // the station a change is measured from
        OsiroItemList List;
        int Generation = 0;
    };

    static std::size_t Index(int row) { return static_cast<std::size_t>(row); }
    void Refill(int row, int station);
    void RefillTrigger(int station);
    void StationChanged(int row, int from, int to);
    void ApplyKind(std::uint8_t kind);
    void EnableTrigger(bool enabled);
    void RaiseSamplingTime();
    [[nodiscard]] int SampleValue() const;
    // The station of a channel's row, and the monitor number of its analog item (none
    // for nothing, a terminal or an item no longer listed).
    [[nodiscard]] int ChannelStation(int channel) const;
    [[nodiscard]] std::optional<std::int16_t> MonitorNo(int channel) const;
    // Moves on to the next channel whose unit OK reads.
    void SkipToUnit();
    void StoreChannel(int channel);
    void StoreTrigger();

    OsiroState& state_;
    std::array<Row, kOsiroSettingsRows> rows_;
    OsiroTriggerControls trigger_;
    std::uint8_t kind_ = kTriggerOutside;
    bool rise_ = true;
    std::optional<OsiroTiming> timing_;
    QString sampleText_;
    // OK's unit reads: the next channel to read, and the full scales read.
    int nextUnit_ = kOsiroChannelCount;
    std::array<float, kOsiroChannelCount> fullScales_{};
};
