// The oscilloscope's measurement-conditions dialog: four channel rows (station and
// item), the sampling time and the trigger settings over OsiroSettingsEdit. OK checks
// the sampling time, reads the analog channels' units one request a turn under the
// hourglass (a pass of reads: a silent station asked once, one the polling left out
// not at all) and writes the shared state; Cancel and Esc, also while the units are
// read, leave it.
#pragma once

#include "app/link/widgets/HourglassPass.h"
#include "app/monitor/oscillo/settings/OsiroSettingsEdit.h"

#include <QDialog>

#include <array>

class MonitorDrive;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class SpinButton;

class frmOsiroSettei : public QDialog {
public:
    // `state` is read now and written by OK; `drive` answers the unit reads of OK.
    frmOsiroSettei(OsiroState& state, MonitorDrive& drive, QWidget* parent = nullptr);

    // Rows 0 to 3 the channels, kOsiroTriggerRow the trigger station and terminal.
    [[nodiscard]] QLineEdit& StationBox(int row) const { return *boxes_[Index(row)]; }
    [[nodiscard]] SpinButton& Spin(int row) const { return *spins_[Index(row)]; }
    [[nodiscard]] QComboBox& ItemList(int row) const { return *lists_[Index(row)]; }
    [[nodiscard]] QLineEdit& SampleBox() const { return *txtSample_; }
    [[nodiscard]] SpinButton& SampleSpin() const { return *spinSample_; }
    [[nodiscard]] QRadioButton& KindOption(int kind) const { return *optTriger_[Index(kind)]; }
    [[nodiscard]] QRadioButton& RiseOption() const { return *optTachiagari_; }
    [[nodiscard]] QRadioButton& DownOption() const { return *optTachisagari_; }
    [[nodiscard]] QRadioButton& TimingOption(OsiroTiming timing) const
    {
        return *timingOptions_[static_cast<std::size_t>(timing)];
    }
    [[nodiscard]] QPushButton& OkButton() const { return *cmdKakutei_; }
    [[nodiscard]] QPushButton& CancelButton() const { return *cmdCancel_; }
    [[nodiscard]] const OsiroSettingsEdit& Edit() const { return edit_; }

    void OkClicked();
    // OK's unit reads go on.
    [[nodiscard]] bool Reading() const { return unitReads_->Running(); }
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static std::size_t Index(int i) { return static_cast<std::size_t>(i); }
    void Build();
    QWidget* BuildChannels();
    QGroupBox* BuildSampling();
    QGroupBox* BuildTrigger();
    void ConnectStation(int row);
    // Brings every control in line with the edit.
    void ShowEdit();
    void ShowList(int row);
    [[nodiscard]] int StationRow(const QObject* box) const;

    OsiroSettingsEdit edit_;
    MonitorDrive& drive_;
    std::array<int, kOsiroSettingsRows> shownGeneration_{};
    std::array<QLineEdit*, kOsiroSettingsRows> boxes_{};
    std::array<SpinButton*, kOsiroSettingsRows> spins_{};
    std::array<QComboBox*, kOsiroSettingsRows> lists_{};
    QLineEdit* txtSample_ = nullptr;
    SpinButton* spinSample_ = nullptr;
    std::array<QRadioButton*, 3> optTriger_{};
    QGroupBox* fraKyokuban_ = nullptr;
    QGroupBox* fraTrigerTanshi_ = nullptr;
    QGroupBox* fraJyouken_ = nullptr;
    QGroupBox* fraTaimming_ = nullptr;
    QRadioButton* optTachiagari_ = nullptr;
    QRadioButton* optTachisagari_ = nullptr;
    std::array<QRadioButton*, 3> timingOptions_{};
    QPushButton* cmdKakutei_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
    bool showing_ = false;
    HourglassPass* unitReads_;
};
