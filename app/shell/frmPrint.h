// The small modeless printing window: "Printing..." under the printed window's
// caption, with a Cancel button. While it is open the print's cancel flag is 0; its
// Cancel, or closing it in any way, sets the flag to -1, which the printout asks
// before each page.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

class frmPrint : public QDialog {
public:
    explicit frmPrint(const QString& title, QWidget* parent = nullptr);
    ~frmPrint() override;

    QLabel* lblPrint = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;
};
