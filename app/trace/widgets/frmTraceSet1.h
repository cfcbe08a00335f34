// "Trace Function Settings 1" (window kind 17): the modal dialog that edits the
// working trace settings: the source of the ten channels, sampling interval and mode,
// the two trigger signals, trigger level, pre-trigger share and trigger condition.
// Nothing reaches the drive here; View Parameter hands over to the parameter sheet.
// Every selection in a channel or trigger list, the user's or the program's, is
// taken through the list's currentIndexChanged.
#pragma once

#include "app/trace/TraceSetupHooks.h"
#include "app/trace/widgets/TraceStationRead.h"

#include <QDialog>

#include <array>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class SpinButton;

class frmTraceSet1 : public QDialog {
    Q_OBJECT
public:
    explicit frmTraceSet1(TraceSetupHooks hooks, QWidget* parent = nullptr);
    ~frmTraceSet1() override;

    // The current station's settings afresh: the working table copied from the live one
    // (earlier edits are lost) and every control filled again, once the station's
    // settings are read, a read a step (the dialog is disabled meanwhile).
    void ChangeTraceKyoku();
    // Whether the station's settings are still being read.
    [[nodiscard]] bool Reading() const;
    // The lists and boxes from the working table.
    void FillTraceSettings();

    // True once View Parameter closed the dialog.
    [[nodiscard]] bool SheetAsked() const { return sheetAsked_; }

    [[nodiscard]] QComboBox& ChannelList(int channel) const;  // 1 to 10
    [[nodiscard]] QComboBox& TriggerList(int i) const { return *cboTrigger_[static_cast<std::size_t>(i)]; }
    [[nodiscard]] QLineEdit& IntervalBox() const { return *txtInterval_; }
    [[nodiscard]] QLineEdit& ModeBox() const { return *txtMode_; }
    [[nodiscard]] QLineEdit& LevelBox(int i) const { return *txtLevel_[static_cast<std::size_t>(i)]; }
    // The spin button of a number box: 530, 531, 534 or 536.
    [[nodiscard]] SpinButton& Spin(int prNo) const;
    [[nodiscard]] QRadioButton& Condition(int i) const { return *optCondition_[static_cast<std::size_t>(i)]; }
    [[nodiscard]] QPushButton& ViewParameterButton() const { return *cmdConfirm_; }
    [[nodiscard]] QPushButton& CancelButton() const { return *cmdCancel_; }

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Esc and the window's close: Cancel.
    void reject() override;

private:
    struct NumberBox {
        int PrNo = 0;
        QLineEdit* Box = nullptr;
        SpinButton* Spin = nullptr;
    };

    void BuildChannels(class QGridLayout& grid);
    void BuildNumberBoxes(class QGridLayout& grid, class QGridLayout& trigger);
    void BuildTrigger(class QGridLayout& trigger);
    void ConnectNumberBox(const NumberBox& number);
    void SelectChannelEntry(int channel);
    void TakeChannelEntry(int channel);
    void ChannelTyped(int channel);
    void SelectTriggerEntry(int i);
    void TakeTriggerEntry(int i);
    void TriggerTyped(int i);
    void ShowNumber(const NumberBox& number);
    [[nodiscard]] const NumberBox* NumberBoxOf(const QObject* box) const;
    void ViewParameter();
    void Cancel();

    TraceSetupHooks hooks_;
    std::array<QComboBox*, 10> cboChSource_{};
    std::array<QComboBox*, 2> cboTrigger_{};
    QLineEdit* txtInterval_;
    QLineEdit* txtMode_;
    std::array<QLineEdit*, 2> txtLevel_{};
    std::array<NumberBox, 4> numbers_{};
    std::array<QRadioButton*, 2> optCondition_{};
    QPushButton* cmdConfirm_;
    QPushButton* cmdCancel_;
    int shownStation_ = -1;
    TraceStationRead stationRead_{*this};
    bool sheetAsked_ = false;
    bool closing_ = false;
};

// The settings dialog shown modally; when it was left by View Parameter, the parameter
// sheet opens after it has closed.
void ShowTraceSettings(const TraceSetupHooks& hooks, QWidget* parent = nullptr);
