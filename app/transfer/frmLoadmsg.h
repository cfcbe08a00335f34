// The small "Reading" / "Writing" window of a single-parameter read or write of a
// list row: shown modally, it runs its one step after it first shows and closes. A
// read of the user-clear list reads the list ahead first, a write writes it (and reads
// it back) ahead, one request a turn of the event loop, the window painted meanwhile. Without a step it is the modeless busy
// window of the main window.
#pragma once

#include "app/link/ReadPassSteps.h"

#include <QDialog>

#include <functional>

class QLabel;
class GridModel;
class ListWindow;
class TransferLink;

class frmLoadmsg : public QDialog {
    Q_OBJECT
public:
    explicit frmLoadmsg(QWidget* parent = nullptr);

    [[nodiscard]] QLabel& Message() const { return *message_; }

    // Reads or writes the row's parameter with the window up.
    static void Reading(TransferLink& link, int paramNo, int row, ListWindow& window, GridModel& grid);
    static void Writing(TransferLink& link, int paramNo, int row, ListWindow& window, GridModel& grid);

    // The reads ahead go on.

protected:
    void showEvent(QShowEvent* event) override;
    // Esc does not end the window while it reads ahead.
    void reject() override;

private:
    // Shows the window modally with the caption text and runs `step` once in it, after
    // the pass of `ahead`'s steps when there is one.
    void RunStep(int captionText, std::function<void()> step, ReadPassSteps::StepFunction ahead = {});
    void RunNow();

    QLabel* message_;
    std::function<void()> step_;
    ReadPassSteps::StepFunction aheadStep_;
    ReadPassSteps ahead_;
};
