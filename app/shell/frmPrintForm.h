// The print options dialog: the program's printer (name and output, changed through
// Settings), the file-name line and the comment the page header will carry, OK and
// Cancel. Closed in any way other than by OK, it answers Cancel.
#pragma once

#include <QDialog>

class ChosenPrinter;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class frmPrintForm : public QDialog {
public:
    // The comment holds CR LF between its lines; the file-name line is hidden when `fileName` is empty.
    frmPrintForm(ChosenPrinter& printer, const QString& fileName, const QString& comment, QWidget* parent = nullptr);

    // 0 OK, 1 Cancel.
    [[nodiscard]] int Answer() const { return answer_; }
    // The texts as the dialog closed (for either button); the comment with CR LF between lines.
    [[nodiscard]] QString FileName() const { return fileName_; }
    [[nodiscard]] QString Comment() const { return comment_; }

    QLabel* lblPrinterName = nullptr;
    QLabel* lblPort = nullptr;
    QLabel* lblFileName = nullptr;
    QLineEdit* txtFileName = nullptr;
    QPlainTextEdit* txtComment = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdSet = nullptr;

    void reject() override;

private:
    void Build();
    void Close(int answer);
    void ShowPrinter();
    void KeepCommentLength();

    ChosenPrinter& printer_;
    QString fileName_;
    QString comment_;
    int answer_ = 1;
};
