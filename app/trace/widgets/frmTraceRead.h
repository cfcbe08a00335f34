// "Read Trace Data": the modal dialog that reads the current station's trace memory,
// one word per step from a 0 ms timer so that Cancel (and Esc), the trace window's
// status poll and other events get through between the words, with its progress bar.
// While a message box is open the read waits, so one failure shows one box at a time.
#pragma once

#include "app/trace/TraceHooks.h"
#include "app/trace/TraceReadPlan.h"

#include <QDialog>

#include <memory>

class ProgressBar;
class QLabel;
class QPushButton;
class QTimer;

class frmTraceRead : public QDialog {
    Q_OBJECT
public:
    // `read` reads a trace-memory word of the current station; the drive link's when empty.
    explicit frmTraceRead(TraceHooks hooks, TraceWordReader read = {}, QWidget* parent = nullptr);
    ~frmTraceRead() override;

    // The caller sets it to 0 before every read; the read runs only while it is 0.
    int TraceCount = 0;
    // True while ReadTraceData runs (the program's message box lets no events through then).
    [[nodiscard]] static bool TraceDataRead();

    // Reads the trace in the modal dialog: -1 with the sample words in time order, the
    // trigger sample (-1 none), the settings (indexed by parameter number, 531 among
    // them) and the header words; 0 after a failure or Cancel, every argument unchanged.
    int ReadTraceData(std::vector<std::int16_t>& traceData, int& trigger, IndexedWords& params, IndexedWords& info);

    // The Cancel button: the read stops before its next sample word.
    void Cancel();

    [[nodiscard]] ProgressBar& Bar() const { return *bar_; }
    [[nodiscard]] QPushButton& CancelButton() const { return *cancel_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void StepOnce();
    void Finish();
    void Warn(const QString& text);

    TraceHooks hooks_;
    TraceWordReader read_;
    std::unique_ptr<TraceReadPlan> plan_;
    ProgressBar* bar_;
    QLabel* label_;
    QPushButton* cancel_;
    QTimer* timer_;
    bool readOk_ = false;
    bool cancelRequested_ = false;
    bool started_ = false;
    bool reading_ = false;
    // A step's request is under way (its attempts let the timer tick in between).
    bool stepping_ = false;
};
