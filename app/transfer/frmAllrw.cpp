#include "app/transfer/frmAllrw.h"

#include "app/core/StringTable.h"

#include <QApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

int CaptionOf(BatchOperation op)
{
    switch (op) {
    case BatchOperation::Write:
        return 1212;
    case BatchOperation::Check:
        return 1213;
    case BatchOperation::Read:
        return 1211;
    }
    return 1211;
}

}  // namespace

frmAllrw::frmAllrw(BatchOperation op, QWidget* parent) : QDialog(parent), op_(op), bar_(new QProgressBar(this))
{
    setWindowTitle(LoadText(CaptionOf(op)));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(bar_);
    auto* cancel = new QPushButton(LoadText(2), this);
    layout->addWidget(cancel);
    connect(cancel, &QPushButton::clicked, this, &frmAllrw::Cancel);
}

BatchOutcome frmAllrw::Run(ListWindow& window, bool writePresent)
{
    show();
    QApplication::processEvents();
    const BatchOutcome outcome = RunListBatch(window, op_, writePresent, [this](int done, int total) {
        bar_->setMaximum(total);
        bar_->setValue(done);
        QApplication::processEvents();
        return cancelled_;
    });
    close();
    return outcome;
}
