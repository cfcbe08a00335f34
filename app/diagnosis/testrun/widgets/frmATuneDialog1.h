// The tuning parameter dialog of the auto-tuning window: the parameters the current
// station's series tunes with, listed as a parameter list (number, name, factory,
// present and updated value), whose updated values the user types, writes to the
// drive as a block and reads the help of; OK closes it. It is shown modally by
// ShowTuneParameterDialog.
#pragma once

#include "app/views/ListFormBase.h"

#include <array>

class QPushButton;

class frmATuneDialog1 : public ListFormBase {
    Q_OBJECT
public:
    explicit frmATuneDialog1(ListFormContext context, QWidget* parent = nullptr);

    // Closes the dialog the list is shown in.
    void Close() override;

    // The buttons' actions.
    void Help();
    void BlockWrite();

    [[nodiscard]] QPushButton* OkButton() const { return cmdOk_; }
    [[nodiscard]] QPushButton* HelpButton() const { return cmdHelp_; }
    [[nodiscard]] QPushButton* WriteButton() const { return cmdPrWrite_; }

protected:
    void LayoutColumns(GridModel& grid, double width) override;
    // OK unloads the dialog without a question: the values typed are the station's already.
    void closeEvent(QCloseEvent* event) override;

private:
    // Each column's width (pixels) from its width in characters, at least its header's.
    void MeasureColumns();

    std::array<int, 6> natural_{};
    QPushButton* cmdOk_;
    QPushButton* cmdHelp_;
    QPushButton* cmdPrWrite_;
};

// Shows the dialog for the current station modally and returns when it has closed.
void ShowTuneParameterDialog(ListFormContext context, QWidget* parent);
