// The motor temperature calibration dialog (Pr.925): three steps for the user, the
// input value read once the dialog shows (see DialogOpeningRead; a read that failed
// closes it with its box) and then every 500 ms (a late tick goes by, none while a box is open; a read
// that missed shows the time-out; a value waiting for a fresh read shows faded), and
// OK writing the calibration one request a turn (the input's reads, Cancel and a
// second OK waiting until it is done).
#pragma once

#include "app/link/LateTickGate.h"
#include "app/transfer/AdjustOkPass.h"
#include "app/transfer/DialogOpeningRead.h"
#include "app/transfer/special/AdjustWriteSteps.h"
#include "app/link/ReadingAge.h"

#include <QDialog>

#include <memory>

class AdjustLink;
class GridModel;
class QLabel;
class QTimer;

class frmPr925 : public QDialog {
    Q_OBJECT
public:
    frmPr925(std::unique_ptr<AdjustLink> link, GridModel* grid, QWidget* parent = nullptr);
    ~frmPr925() override;

    // The opening's read went through: false while it goes on, and after it failed
    // (reported; the dialog then closes).
    [[nodiscard]] bool Loaded() const { return loaded_; }
    [[nodiscard]] bool Opening() const { return opening_->Running(); }
    [[nodiscard]] QLabel& PresentValue() const { return *present_; }
    [[nodiscard]] QLabel& RangeLabel() const { return *range_; }
    [[nodiscard]] QTimer& Timer() const { return *timer_; }
    // OK's requests go on.
    [[nodiscard]] bool Applying() const { return ok_->Running(); }

    // The 500 ms tick's read of the input value; nothing while a box is open.
    void Tick();
    // The input value in the look its age gives it.
    void ShowAges();
    void accept() override;
    void reject() override;

    // Shows the dialog modally; it closes at once when its opening's read fails.
    static void Open(GridModel* grid);

private:
    std::unique_ptr<AdjustLink> link_;
    GridModel* grid_;
    bool loaded_ = false;
    QLabel* present_ = nullptr;
    ReadingAge presentAge_;
    QLabel* range_ = nullptr;
    QTimer* timer_ = nullptr;
    LateTickGate gate_;
    std::optional<AdjustWriteSteps> write_;
    bool settled_ = false;
    AdjustOkPass* ok_;
    DialogOpeningRead* opening_ = nullptr;
};
