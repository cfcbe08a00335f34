// The user initial-value list dialog (Pr.199): the model's parameters on the left,
// the registered list to edit and the present list beside it; OK stores the
// registered list as the station's updated list and marks the list row.
#pragma once

#include <QDialog>

#include <vector>

class ListWindow;
class QListWidget;
class QPushButton;

class frmPr199 : public QDialog {
    Q_OBJECT
public:
    // `from`: the list window the dialog was opened from (its active row is marked).
    explicit frmPr199(ListWindow* from, QWidget* parent = nullptr);

    [[nodiscard]] QListWidget& ParamList() const { return *params_; }
    [[nodiscard]] QListWidget& Registered() const { return *registered_; }
    [[nodiscard]] QListWidget& Present() const { return *present_; }

    void Add();
    void Delete();
    void DeleteAll();
    void accept() override;

private:
    void Fill(QListWidget& list, const std::vector<int>& numbers);
    [[nodiscard]] std::vector<int> RegisteredNumbers() const;

    ListWindow* from_;
    QListWidget* params_;
    QListWidget* registered_;
    QListWidget* present_;
};
