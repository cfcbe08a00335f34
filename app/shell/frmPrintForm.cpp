/*
 * Asks for the print options and hands the texts back as copies. The constructor builds the
 * widgets and then loads them; the comment is edited with bare LF line breaks and its length is
 * checked on every change. OK, Cancel and Escape all end in Close, which captures the texts before
 * the dialog finishes. The printer is held by reference, so it must outlive the dialog.
 */
#include "app/shell/frmPrintForm.h"

#include "app/core/StringTable.h"
#include "app/core/widgets/CenterForm.h"
#include "app/shell/UiFont.h"
#include "grid/print/ChosenPrinter.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Counted in the stored form, where a line break takes two: 127 letters and a break make 129, one
// too many.
constexpr qsizetype kCommentLength = 128;
const QString kCrLf = QStringLiteral("\r\n");

QString Stored(const QString& typed)
{
    return QString(typed).replace(QLatin1Char('\n'), kCrLf);
}

}  // namespace

frmPrintForm::frmPrintForm(ChosenPrinter& printer, const QString& fileName, const QString& comment, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      printer_(printer), fileName_(fileName), comment_(comment)
{
    setObjectName(QStringLiteral("frmPrintForm"));
    Build();
    // Build has already connected textChanged, so a comment passed in too long is cut here as
    // well; comment_ keeps the uncut text until Close.
    txtComment->setPlainText(QString(comment).replace(kCrLf, QStringLiteral("\n")));
    // The hidden box stays empty, so Close still hands back an empty file name.
    if (fileName.isEmpty()) {
        lblFileName->hide();
        txtFileName->hide();
    } else {
        txtFileName->setText(fileName);
    }
    ShowPrinter();
    ApplyUiFont(*this);
    adjustSize();
    setFixedSize(sizeHint());
    CenterForm(*this);
}

void frmPrintForm::Build()
{
    setWindowTitle(LoadText(94));
    auto* device = new QLabel(LoadText(92), this);
    auto* port = new QLabel(LoadText(93), this);
    lblPrinterName = new QLabel(this);
    lblPort = new QLabel(this);
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    lblFileName = new QLabel(LoadText(95), this);
    txtFileName = new QLineEdit(this);
    lblFileName->setBuddy(txtFileName);
    auto* commentLabel = new QLabel(LoadText(96), this);
    txtComment = new QPlainTextEdit(this);
    txtComment->setTabChangesFocus(true);
    txtComment->setMinimumSize(360, 90);
    commentLabel->setBuddy(txtComment);
    connect(txtComment, &QPlainTextEdit::textChanged, this, &frmPrintForm::KeepCommentLength);

    cmdOK = new QPushButton(LoadText(1), this);
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(LoadText(2), this);
    cmdSet = new QPushButton(LoadText(15), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdSet->setObjectName(QStringLiteral("cmdSet"));
    connect(cmdOK, &QPushButton::clicked, this, [this] { Close(0); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { Close(1); });
    connect(cmdSet, &QPushButton::clicked, this, [this] {
        // Setup may have changed the printer when it returns true, so both labels are read again.
        if (printer_.Setup(this)) {
            ShowPrinter();
        }
    });

    auto* fields = new QGridLayout;
    fields->addWidget(device, 0, 0);
    fields->addWidget(lblPrinterName, 0, 1);
    fields->addWidget(port, 1, 0);
    fields->addWidget(lblPort, 1, 1);
    fields->addWidget(line, 2, 0, 1, 2);
    fields->addWidget(lblFileName, 3, 0);
    fields->addWidget(txtFileName, 3, 1);
    fields->addWidget(commentLabel, 4, 0, Qt::AlignTop);
    fields->addWidget(txtComment, 4, 1);
    fields->setColumnStretch(1, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdSet);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(fields, 1);
    layout->addLayout(buttons);
}

void frmPrintForm::ShowPrinter()
{
    lblPrinterName->setText(printer_.DeviceName());
    lblPort->setText(printer_.PortName());
}

void frmPrintForm::KeepCommentLength()
{
    const QString typed = txtComment->toPlainText();
    if (Stored(typed).size() <= kCommentLength) {
        return;
    }
    QString kept;
    for (const QChar c : typed) {
        // Measures the text with the next character already added and stops at the first one that
        // does not fit; everything after it is dropped, even a shorter character that would.
        if (Stored(kept + c).size() > kCommentLength) {
            break;
        }
        kept += c;
    }
    // Without the blocker, setPlainText would emit textChanged and enter this method again.
    const QSignalBlocker block(txtComment);
    txtComment->setPlainText(kept);
    // setPlainText leaves the cursor at the start, so typing would otherwise go on in front of the
    // text.
    txtComment->moveCursor(QTextCursor::End);
}

void frmPrintForm::Close(int answer)
{
    fileName_ = txtFileName->text();
    comment_ = Stored(txtComment->toPlainText());
    answer_ = answer;
    done(answer == 0 ? QDialog::Accepted : QDialog::Rejected);
}

// The base version would finish the dialog without capturing the texts. Close calls done and not
// reject, so this does not recurse.
void frmPrintForm::reject()
{
    Close(1);
}
