/*
 * Keeps the shared print cancel flag in step with a small window's life: the constructor sets it
 * to 0 as its last step, and closeEvent, done and the destructor each set it to -1. The three
 * overlap, since closing a visible dialog runs through done as well.
 */
#include "app/shell/frmPrint.h"

#include "app/core/StringTable.h"
#include "app/core/widgets/CenterForm.h"
#include "app/shell/ShellState.h"
#include "app/shell/UiFont.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmPrint::frmPrint(const QString& title, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint)
{
    // Closing also frees the object, so a pointer kept by the caller must not be used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowTitle(title);
    lblPrint = new QLabel(LoadText(90), this);
    lblPrint->setAlignment(Qt::AlignCenter);
    cmdCancel = new QPushButton(LoadText(2), this);
    connect(cmdCancel, &QPushButton::clicked, this, &frmPrint::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblPrint);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(cmdCancel);
    row->addStretch();
    layout->addLayout(row);
    setMinimumWidth(260);
    ApplyUiFont(*this);
    adjustSize();
    setFixedSize(sizeHint().expandedTo(minimumSize()));
    CenterForm(*this);
    Shell().PrintCancel = 0;
}

frmPrint::~frmPrint()
{
    Shell().PrintCancel = -1;
}

void frmPrint::closeEvent(QCloseEvent* event)
{
    Shell().PrintCancel = -1;
    QDialog::closeEvent(event);
}

// Escape comes here through reject without a closeEvent, so the flag has to be set here too.
void frmPrint::done(int result)
{
    Shell().PrintCancel = -1;
    QDialog::done(result);
}
