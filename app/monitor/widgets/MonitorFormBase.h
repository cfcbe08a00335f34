// The window both monitoring windows are built on: four station rows (station box,
// spin button, item list), the Hold and Start buttons, the monitoring timer and the
// states it goes through - Stopped (timer off), Running (Start pressed, window active,
// ONLINE: the timer at the window's interval) and Paused (started, window inactive).
// A window built on it lays its controls out, then runs Open(); it answers
// ChangeStation, ItemChosen, StartRows, Tick, Refresh (and ShowReadings) and its files.
// ShowReadings also shows the readings' ages: after every tick, and every
// kAgeCheckInterval while paused or a box holds the ticks, so a value that waits for
// a fresh read looks so whatever holds its reads up.
#pragma once

#include "app/core/MonitorLookups.h"
#include "app/core/widgets/MonitorWindowUi.h"
#include "app/link/LateTickGate.h"
#include "app/monitor/MonitorView.h"

#include <QWidget>

#include <array>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTimer;
class SpinButton;

class MonitorFormBase : public QWidget, public MonitorView {
    Q_OBJECT
public:
    static constexpr int kRows = 4;

    // MonitorView: the window's file read or written through its board; a failure is
    // reported (message 500), a success shown in the caption.
    void EnableStart(bool enabled) override;
    [[nodiscard]] bool LoadFile(const QString& path) override;
    [[nodiscard]] bool SaveFile(const QString& path) override;

    // The controls, by their names.
    [[nodiscard]] QLineEdit& StationBox(int row) const { return *txtKyokuNo_[static_cast<std::size_t>(row)]; }
    [[nodiscard]] SpinButton& Spin(int row) const { return *spbKyokuban_[static_cast<std::size_t>(row)]; }
    [[nodiscard]] QComboBox& ItemList(int row) const { return *cboKoumoku_[static_cast<std::size_t>(row)]; }
    [[nodiscard]] QPushButton& StartButton() const { return *sscmdStartButton_; }
    [[nodiscard]] QPushButton& HoldButton() const { return *sscmdPauseButton_; }
    [[nodiscard]] QTimer& Timer() const { return *tmrMonitor_; }
    [[nodiscard]] bool Started() const { return *blnStartFlag_; }
    [[nodiscard]] bool Held() const { return *blnHold_; }
    // Ticks run so far (each reads every row once).
    [[nodiscard]] int Ticks() const { return ticks_; }

    // The buttons, as the user presses them.
    void PressStart();
    void PressHold();
    // The window became the active child window, or stopped being it.
    void Activate();
    void Deactivate();
    // One tick now, as the timer's (nothing unless monitoring runs and the line is
    // ONLINE, nor while a box is open). A timer tick that comes late goes by once.
    void TickNow();
    // The readings and their ages shown now, as the age checks show them.
    void ShowAges() { ShowReadings(); }

protected:
    // `interval` the timer's in ms, `title` the caption's text number; the flags are the board's.
    MonitorFormBase(int interval, int title, bool& startFlag, bool& hold, QWidget* parent);

    // Creates the row's station box, spin button and item list and connects them.
    void CreateRow(int row, QWidget* parent);
    void CreateButtons(QWidget* parent);
    // Station boxes from the configuration, every row on its station's item list.
    void OpenRows();
    [[nodiscard]] bool Loading() const { return blnLoading_; }
    // A closing window takes no more events of its controls (a station box losing the
    // focus while the window goes); its destructor calls this first.
    void DisconnectControls();
    // Shows a row's item list; true when its entries were replaced.
    bool ShowItems(int row, const std::vector<MonitorComboEntry>& items, int selected);

    virtual void ChangeStation(int station, int row) = 0;
    virtual void ItemChosen(int row, int index) = 0;
    virtual void StartRows() = 0;
    virtual void Tick() = 0;
    // The board's file; 0 or the run-time error number.
    [[nodiscard]] virtual int ReadFile(const QString& path) = 0;
    [[nodiscard]] virtual int WriteFile(const QString& path) const = 0;
    // Shows the board's state.
    virtual void Refresh() = 0;
    // Shows what a tick read and how old it is; the whole state unless the window knows better.
    virtual void ShowReadings() { Refresh(); }
    [[nodiscard]] int Interval() const { return interval_; }

    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[nodiscard]] MonitorStationRows Rows() const;
    [[nodiscard]] MonitorStartControls StartControls() const;
    void ShowStation(int station, int row);
    void StationLeft(int row);
    void StepRow(int row, int direction);
    bool FormKeyDown(int qtKey, Qt::KeyboardModifiers modifiers);
    // The subwindow became the active one or stopped being it.
    void SubWindowStateChanged(Qt::WindowStates before, Qt::WindowStates now);

    int interval_;
    int title_;
    bool* blnStartFlag_;
    bool* blnHold_;
    bool blnLoading_ = false;
    bool ticking_ = false;
    bool active_ = false;
    int ticks_ = 0;
    // The station each row shows; a station box left with it changes nothing.
    std::array<int, kRows> rowStation_{};
    std::array<QLineEdit*, kRows> txtKyokuNo_{};
    std::array<SpinButton*, kRows> spbKyokuban_{};
    std::array<QComboBox*, kRows> cboKoumoku_{};
    QPushButton* sscmdStartButton_ = nullptr;
    QPushButton* sscmdPauseButton_ = nullptr;
    QTimer* tmrMonitor_ = nullptr;
    LateTickGate tickGate_;
};
