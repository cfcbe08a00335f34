// The communication settings dialog: port, baud rate, data length, parity, stop
// bits, delimiter, polling time and reply time-out, with OK, Cancel, Save, Read and
// factory values. Opened from the main window's System menu (modeless, the main
// window disabled until it closes) and from the debug window (modal).
#pragma once

#include "app/link/TermSettingLogic.h"

#include <QDialog>

#include <array>

class QComboBox;
class QLineEdit;
class QPushButton;
class SpinButton;

class frmTermSetting : public QDialog {
public:
    // `mainWindow`, when given, is enabled again when the dialog closes.
    explicit frmTermSetting(QWidget* mainWindow = nullptr, QWidget* parent = nullptr);

    void OkClicked();
    void SaveClicked();
    void ReadClicked();
    void DefaultClicked();
    [[nodiscard]] QComboBox* List(TermList list) const;
    [[nodiscard]] QLineEdit* PortBox() const { return txtPortNo_; }
    [[nodiscard]] QLineEdit* PollTimeBox() const { return txtPoringTime_; }
    [[nodiscard]] QLineEdit* TimeOutBox() const { return txtTimeOut_; }
    [[nodiscard]] const TermSettingLogic& Logic() const { return logic_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build();
    void ShowCommSettings();
    void Spin(QLineEdit* box, bool up);
    void FocusFailedBox();

    TermSettingLogic logic_;
    std::array<QComboBox*, 6> lists_{};
    QLineEdit* txtPortNo_ = nullptr;
    QLineEdit* txtPoringTime_ = nullptr;
    QLineEdit* txtTimeOut_ = nullptr;
};
