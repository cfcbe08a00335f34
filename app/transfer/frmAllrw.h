// The batch window: Block Write, Check or Read of a list window's parameters with a
// progress bar and a Cancel button (Esc) that stops the batch between parameters (and
// ends the further attempts of a request that got no answer).
// Modal; the batch starts once after the window first shows and the window closes
// at its end.
#pragma once

#include "app/transfer/BatchJob.h"
#include "app/transfer/BatchProgress.h"

#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;

class frmAllrw : public QDialog, public BatchFrame {
    Q_OBJECT
public:
    // The window's title and process label for the operation; `work` runs the batch.
    frmAllrw(int captionText, int processText, int total, std::function<void(frmAllrw&)> work,
             QWidget* parent = nullptr);

    // Shows the window modally and runs the batch in it; false when the user cancelled.
    bool Run();
    // The Cancel button: the batch stops before its next parameter.
    void Cancel();
    [[nodiscard]] bool Cancelled() const { return cancelled_; }
    // Tells the job it runs for, so that Cancel reaches it (also a press before the run).
    void Attach(BatchJob* job);

    void UpdateProgress(int done) override;
    void DrawFull() override;
    void LetEventsThrough() override;
    void KeepPainted() override;

    [[nodiscard]] QLabel& Bar() const { return *bar_; }
    [[nodiscard]] QPushButton& CancelButton() const { return *cancel_; }

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    void Start();

    QLabel* bar_;
    QPushButton* cancel_;
    BatchProgress progress_;
    std::function<void(frmAllrw&)> work_;
    BatchJob* job_ = nullptr;
    bool started_ = false;
    bool cancelled_ = false;
};

// Block Write, Check or Read of the window's list in the batch window. The outcome:
// the entries gathered (Block Write: -1 when nothing was sent) and whether the user
// cancelled.
[[nodiscard]] BatchAnswer AllrwSet(TransferLink& link, BatchResults& results, ListWindow& window, BatchOperation op,
                                   bool writePresent);
