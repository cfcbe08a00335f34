/*
 * Builds a small dialog over the environment settings and hands them back for storing when OK is
 * clicked. The constructor lays out the controls, connects them and fills them from
 * EnvironmentFormFromSettings; OkClicked gathers the same four values into a new EnvironmentForm
 * for StoreEnvironment. Until then edits live in the controls alone, so Cancel has nothing to
 * undo. The file picker is passed in as a function, which keeps the dialog free of any file dialog
 * of its own.
 */
#include "app/shell/frmKankyou.h"

#include "app/core/StringTable.h"
#include "app/core/widgets/CenterForm.h"
#include "app/shell/EnvironmentSettings.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

QPushButton* AddButton(QWidget& parent, int text, const char* name)
{
    auto* button = new QPushButton(LoadText(text), &parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

}  // namespace

frmKankyou::frmKankyou(QWidget* mainWindow, std::function<QString(const QString&)> browse)
    : QDialog(mainWindow, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), mainWindow_(mainWindow),
      browse_(std::move(browse))
{
    setObjectName(QStringLiteral("frmKankyou"));
    // The dialog deletes itself when closed, so it must be created with new, and a plain pointer
    // to it is not to be kept past the closing.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(LoadText(2170));
    auto* grid = new QGridLayout(this);
    auto* dataLabel = new QLabel(LoadText(2171), this);
    txtDataDir_ = new QLineEdit(this);
    txtDataDir_->setObjectName(QStringLiteral("txtDataDir"));
    dataLabel->setBuddy(txtDataDir_);
    chkInitial_ = new QCheckBox(LoadText(2172), this);
    chkInitial_->setObjectName(QStringLiteral("chkInitial"));
    chkPrCheck_ = new QCheckBox(LoadText(2175), this);
    chkPrCheck_->setObjectName(QStringLiteral("chkPrCheck"));
    auto* fileLabel = new QLabel(LoadText(2174), this);
    txtDefaultFile_ = new QLineEdit(this);
    txtDefaultFile_->setObjectName(QStringLiteral("txtDefaultFile"));
    fileLabel->setBuddy(txtDefaultFile_);
    QPushButton* browseButton = AddButton(*this, 2173, "cmdSansyo");
    QPushButton* ok = AddButton(*this, 1, "cmdOK");
    QPushButton* cancel = AddButton(*this, 2, "cmdCancel");
    QPushButton* help = AddButton(*this, 7, "cmdHelp");
    help->hide();
    ok->setDefault(true);

    grid->addWidget(dataLabel, 0, 0);
    grid->addWidget(txtDataDir_, 0, 1, 1, 2);
    grid->addWidget(chkInitial_, 1, 0, 1, 3);
    grid->addWidget(chkPrCheck_, 2, 0, 1, 3);
    grid->addWidget(fileLabel, 3, 0);
    grid->addWidget(txtDefaultFile_, 3, 1);
    grid->addWidget(browseButton, 3, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    grid->addLayout(buttons, 4, 0, 1, 3);
    grid->setColumnMinimumWidth(1, 280);

    // However it closes, the main window is enabled again.
    connect(this, &QDialog::finished, this, [this] {
        // The guarded pointer is null when there was no main window or it has been destroyed.
        if (mainWindow_) {
            mainWindow_->setEnabled(true);
        }
    });
    connect(ok, &QPushButton::clicked, this, &frmKankyou::OkClicked);
    // Closing the visible dialog goes through QDialog's reject, which emits finished; Cancel and
    // the title bar's close button therefore both reach the handler above.
    connect(cancel, &QPushButton::clicked, this, &QDialog::close);
    connect(browseButton, &QPushButton::clicked, this, &frmKankyou::BrowseClicked);

    adjustSize();
    CenterForm(*this);
    const EnvironmentForm form = EnvironmentFormFromSettings();
    txtDataDir_->setText(form.DataDir);
    chkInitial_->setChecked(form.ShowInitialScreens);
    chkPrCheck_->setChecked(form.PrAutoCheck);
    txtDefaultFile_->setText(form.DefaultSysFile);
}

void frmKankyou::OkClicked()
{
    const EnvironmentForm form{txtDataDir_->text(), chkInitial_->isChecked(), chkPrCheck_->isChecked(),
                               txtDefaultFile_->text()};
    // When storing fails the dialog is not closed, so finished is not emitted either: the main
    // window stays disabled and the typed values stay for another try.
    if (StoreEnvironment(form)) {
        close();
    }
}

void frmKankyou::BrowseClicked()
{
    // Without a picker the click does nothing. A chosen path goes into the box and is stored with
    // the rest at OK; an empty one leaves the box as it was.
    if (!browse_) {
        return;
    }
    const QString chosen = browse_(txtDefaultFile_->text());
    if (!chosen.isEmpty()) {
        txtDefaultFile_->setText(chosen);
    }
}
