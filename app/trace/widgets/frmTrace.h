// The trace window: the current station's trace settings, where not read yet, read a
// request a turn once it shows; then the drive's trace status polled every 500 ms as a
// coloured text (one periodic read of the station a tick, none while a box is open; a
// station that does not answer shows "UNKNOWN" with its buttons off; a status waiting
// for a fresh read shows faded, see WaitingLook), the trace started and stopped through
// Pr.538, the trace memory read back and decoded into values and ratios for the trace
// panel, the channels' names, and the trace saved and loaded as a trace data file.
// SETUP opens the trace settings dialog, SCALE the display references dialog.
#pragma once

#include "app/link/LateTickGate.h"
#include "app/link/ReadingAge.h"
#include "app/trace/TraceDecode.h"
#include "app/trace/TraceSetupHooks.h"
#include "app/trace/widgets/TraceStationRead.h"
#include "app/trace/widgets/TraceWindowDrive.h"

#include <QPalette>
#include <QWidget>

#include <array>
#include <memory>
#include <vector>

class QLabel;
class QPushButton;
class QTimer;
class TracePanel;

class frmTrace : public QWidget {
    Q_OBJECT
public:
    explicit frmTrace(TraceSetupHooks hooks, std::shared_ptr<TraceWindowDrive> drive = {}, QWidget* parent = nullptr);
    ~frmTrace() override;

    // File > Open and File > Save: true when the file was read and is shown, or written.
    [[nodiscard]] bool LoadTraceData(const QString& path);
    [[nodiscard]] bool SaveTraceData(const QString& path);

    // The window became the main window's active child: the poll on, and a station not
    // followed yet read a request a turn (the window disabled meanwhile, see TraceStationRead).
    void Activated();
    // The current station's settings are being read.
    [[nodiscard]] bool Reading() const { return stationRead_.Running(); }
    // One tick of the status poll.
    void PollStatus();
    // The status in the look its age gives it.
    void ShowStatusAge();
    // The buttons' clicks.
    void ClickTrace();
    void ClickRead();
    void ClickSetUp();
    void ClickScale();
    // The window's keys, seen before its controls'; true when taken.
    bool HandleKey(int qtKey, Qt::KeyboardModifiers modifiers);

    // What the window shows, for the main window and for tests.
    [[nodiscard]] bool Running() const { return running_; }
    [[nodiscard]] bool DataLoaded() const { return loaded_; }
    [[nodiscard]] int TriggerSample() const { return triggerSample_; }
    [[nodiscard]] const TraceTable& Values() const { return values_; }
    [[nodiscard]] TracePanel& Panel() const { return *panel_; }
    [[nodiscard]] QLabel& Status() const { return *status_; }
    [[nodiscard]] QLabel& ChannelName(int channel) const;  // 1..10
    [[nodiscard]] QPushButton& TraceButton() const { return *cmdTrace_; }
    [[nodiscard]] QPushButton& ReadButton() const { return *cmdRead_; }
    [[nodiscard]] QPushButton& SetUpButton() const { return *cmdSetUp_; }
    [[nodiscard]] QPushButton& ScaleButton() const { return *cmdScale_; }
    [[nodiscard]] QTimer& PollTimer() const { return *timer_; }
    // The buttons, the channel names and the trace panel whole: less than this scrolls.
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The station the trace buttons act on, or -1 (OFFLINE: message 8 unless quiet).
    [[nodiscard]] int GetTraceStation(bool quiet) const;
    void StartTrace();
    void StopTrace();
    // The values' ratios, units, trigger, channel names and the panel.
    void ShowTrace();
    // The ratios again after the display references changed.
    void ShowRatios();
    void SetLoaded();
    void UpdateCommandState();
    // Runs `work` with the station spin button's enabled state kept.
    template <typename Work>
    void KeepingSpin(Work work);

    TraceSetupHooks setup_;
    TraceHooks& hooks_ = setup_.Window;
    std::shared_ptr<TraceWindowDrive> drive_;
    bool running_ = false;
    bool starting_ = false;
    bool loaded_ = false;
    bool released_ = false;
    std::vector<std::int16_t> raw_;
    TraceTable values_;
    int triggerSample_ = 0;

    QPushButton* cmdTrace_;
    QPushButton* cmdRead_;
    QPushButton* cmdSetUp_;
    QPushButton* cmdScale_;
    QLabel* status_;
    std::array<QLabel*, 10> names_{};
    TracePanel* panel_;
    QTimer* timer_;
    LateTickGate pollGate_;
    // When the status shown was read, and its colours while it is current.
    ReadingAge statusAge_;
    QPalette statusPalette_;
    TraceStationRead stationRead_{*this};
};
