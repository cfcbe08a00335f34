// The result of a system read's comparison: the difference lines in a list under
// a short explanation, closed with OK.
#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;
class QPushButton;

class frmSysSyogoErr : public QDialog {
public:
    explicit frmSysSyogoErr(const QStringList& lines, QWidget* parent = nullptr);

    [[nodiscard]] QListWidget* List() const { return lstCheck_; }
    [[nodiscard]] QPushButton* OkButton() const { return cmdOk_; }

private:
    QListWidget* lstCheck_;
    QPushButton* cmdOk_;
};
