// The analog input calibration dialog (Pr.902 to 905, 917 to 920, 922, 923, 926 to
// 929): the drive's values read once it shows (see DialogOpeningRead; a read that
// failed closes it with its box, and OK and the present input wait for them), three methods (the present input
// read every 500 ms with the source applied, a late tick going by and none while a
// box is open, a read that missed showing the time-out, a value waiting for a fresh
// read faded; the analog value typed for any point), OK writing the calibration one
// request a turn (the input's reads, Cancel and a second OK waiting until it is done)
// and Cancel or the close box changing nothing.
#pragma once

#include "app/link/LateTickGate.h"
#include "app/transfer/AdjustOkPass.h"
#include "app/transfer/DialogOpeningRead.h"
#include "app/link/ReadingAge.h"
#include "app/transfer/special/AnalogCalibration.h"

#include <QDialog>

#include <memory>

class AdjustLink;
class GridModel;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTimer;

class frmPr902 : public QDialog {
    Q_OBJECT
public:
    // `grid`: the list grid whose active row shows the parameter (may be null).
    frmPr902(int paramNo, std::unique_ptr<AdjustLink> link, GridModel* grid, QWidget* parent = nullptr);
    ~frmPr902() override;

    // The drive's values are in: false while the opening's read goes on, and after it
    // failed (reported; the dialog then closes).
    [[nodiscard]] bool Loaded() const { return loaded_; }
    [[nodiscard]] bool Opening() const { return opening_->Running(); }

    [[nodiscard]] QRadioButton& Method(int i) const { return *methods_[static_cast<std::size_t>(i)]; }
    [[nodiscard]] QLineEdit& OffsetGain() const { return *offsetGain_; }
    [[nodiscard]] QLineEdit& AnalogEntry() const { return *analog_; }
    [[nodiscard]] QLabel& PresentInput() const { return *present_; }
    [[nodiscard]] QLabel& RangeLabel() const { return *range_; }
    [[nodiscard]] QTimer& Timer() const { return *timer_; }
    // OK's requests go on.
    [[nodiscard]] bool Applying() const { return ok_->Running(); }

    void ShowMethod(int method);
    // The 500 ms tick's read of the present input; nothing while a box is open.
    void Tick();
    // The present input in the look its age gives it.
    void ShowAges();
    void accept() override;
    void reject() override;

    // Shows the dialog modally; it closes at once when its opening's read fails.
    static void Open(int paramNo, GridModel* grid);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[nodiscard]] int SelectedMethod() const;
    // After OK's requests: the dialog closes when the calibration was written.
    void Applied();

    std::unique_ptr<AdjustLink> link_;
    int paramNo_;
    GridModel* grid_;
    AnalogCalibration calibration_;
    bool loaded_ = false;
    std::array<QRadioButton*, 3> methods_{};
    QLineEdit* offsetGain_ = nullptr;
    QLabel* offsetGainUnit_ = nullptr;
    std::array<QWidget*, 3> presentRow_{};
    std::array<QWidget*, 3> analogRow_{};
    QLabel* present_ = nullptr;
    ReadingAge presentAge_;
    QLineEdit* analog_ = nullptr;
    QLabel* range_ = nullptr;
    QTimer* timer_ = nullptr;
    LateTickGate gate_;
    AdjustOkPass* ok_;
    DialogOpeningRead* opening_ = nullptr;
};
