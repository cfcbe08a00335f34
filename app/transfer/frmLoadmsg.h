// The small "Reading" / "Writing" window of a single-parameter read or write of a
// list row: shown modally, it runs its one step after it first shows and closes.
// Without a step it is the modeless busy window of the main window.
#pragma once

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

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Shows the window modally with the caption text and runs `step` once in it.
    void RunStep(int captionText, std::function<void()> step);

    QLabel* message_;
    std::function<void()> step_;
};
