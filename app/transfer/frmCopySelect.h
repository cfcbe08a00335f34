// The copy-source dialog of the Copy command: which column of a file to copy,
// present setting or updated value, and for a system file from which station.
#pragma once

#include <QDialog>

#include <vector>

class QComboBox;
class QPushButton;
class QRadioButton;

class frmCopySelect : public QDialog {
    Q_OBJECT
public:
    // `stations` offered; none (no station choice) when `withStation` is false.
    frmCopySelect(bool withStation, const std::vector<int>& stations, QWidget* parent = nullptr);

    [[nodiscard]] QRadioButton& Option(int column) const { return *options_[static_cast<std::size_t>(column)]; }
    [[nodiscard]] QComboBox& Stations() const { return *stations_; }
    [[nodiscard]] QPushButton& OkButton() const { return *ok_; }

    // After OK: the column (0 present, 1 updated) and the chosen station (-1 without a choice).
    [[nodiscard]] int Column() const { return column_; }
    [[nodiscard]] int Station() const { return station_; }

    void accept() override;

private:
    std::array<QRadioButton*, 2> options_{};
    QComboBox* stations_ = nullptr;
    QPushButton* ok_ = nullptr;
    bool withStation_;
    int column_ = 0;
    int station_ = -1;
};

// Shows the dialog: `station` in the number of stations offered (the first of
// `fileStations`), -1 for no station choice; out the chosen station after OK. `column`
// out the chosen column. True on OK; on any other way out both stay as they were.
[[nodiscard]] bool CopySelectShow(int& station, int& column, const std::vector<int>& fileStations);
