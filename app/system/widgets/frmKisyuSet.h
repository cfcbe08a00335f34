// The model dialog: the drive model, its capacity and up to three plug-in option
// cards for one station, over the exchange values in SystemConfig().Chosen. It
// lies in the screen half opposite the grid that opened it.
#pragma once

#include "app/system/ModelChoiceLists.h"

#include <QDialog>

#include <array>

class QComboBox;
class QLabel;
class QPushButton;

class frmKisyuSet : public QDialog {
public:
    explicit frmKisyuSet(QWidget* parent = nullptr);

    [[nodiscard]] QComboBox* ModelList() const { return cboKisyuList_; }
    [[nodiscard]] QComboBox* CapacityList() const { return cboCapaList_; }
    [[nodiscard]] QComboBox* OptionList(int slot) const { return cboOptList_.at(static_cast<std::size_t>(slot)); }
    [[nodiscard]] QPushButton* OkButton() const { return cmdOk_; }
    [[nodiscard]] QPushButton* CancelButton() const { return cmdCancel_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void ModelSelected(int position);
    void Ok();
    void PlaceBesideGrid();

    QComboBox* cboKisyuList_;
    QComboBox* cboCapaList_;
    std::array<QComboBox*, 3> cboOptList_{};
    QPushButton* cmdOk_;
    QPushButton* cmdCancel_;
    int selected_ = -1;
    bool closedByOk_ = false;
    bool cancelled_ = false;
};
