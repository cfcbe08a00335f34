// The hidden debug window: sends hand-typed requests and shows the replies, opens
// and closes the line, and watches up to five drive memory words. The polling
// timer is held while it is open.
#pragma once

#include "app/link/DebugWindowLogic.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

class frmDebug : public QDialog {
public:
    explicit frmDebug(QWidget* parent = nullptr, RawCommandSender sender = {});

    void SendClicked(int index);
    void PortClicked();
    void SetClicked();
    void WatchClicked();
    void WatchTick();
    void done(int result) override;

    [[nodiscard]] QLineEdit* SendBox() const { return txtSendData_; }
    [[nodiscard]] QLabel* ReplyLabel(int i) const { return lblRcvData_[static_cast<std::size_t>(i)]; }
    [[nodiscard]] QLineEdit* AddressBox(int i) const { return txtAdr_[static_cast<std::size_t>(i)]; }
    [[nodiscard]] QLabel* DataLabel(int i) const { return lblData_[static_cast<std::size_t>(i)]; }
    [[nodiscard]] QTimer* WatchTimer() const { return Timer1_; }

private:
    QWidget* BuildSendPart();
    QWidget* BuildWatchPart();

    DebugWindowLogic logic_;
    QCheckBox* Check1_ = nullptr;
    QCheckBox* Check2_ = nullptr;
    QPushButton* cmdPort_ = nullptr;
    QPushButton* cmdSt_ = nullptr;
    QLineEdit* txtSendData_ = nullptr;
    std::array<QLabel*, 2> lblRcvData_{};
    QLabel* lblLED_ = nullptr;
    QLineEdit* txtInt_ = nullptr;
    std::array<QLineEdit*, kWatchSlots> txtAdr_{};
    std::array<QCheckBox*, kWatchSlots> chkDec_{};
    std::array<QCheckBox*, kWatchSlots> chkWord_{};
    std::array<QLabel*, kWatchSlots> lblData_{};
    QTimer* Timer1_ = nullptr;
    bool portOpen_ = false;
};
