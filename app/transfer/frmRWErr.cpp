#include "app/transfer/frmRWErr.h"

#include "app/core/Profile.h"
#include "app/core/Settings.h"
#include "app/core/StringTable.h"
#include "grid/GridModel.h"
#include "grid/view/GridView.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QStringList>
#include <QVBoxLayout>

namespace {

struct Texts {
    int caption;
    int message;
    QString third;
    QString fourth;
    bool checkBox;
};

Texts TextsOf(BatchOperation op)
{
    switch (op) {
    case BatchOperation::Write:
        return {1208, 1235, LoadText(1028), LoadText(1159), false};
    case BatchOperation::Check:
        return {1145, 1227, LoadText(1147), LoadText(1146), true};
    case BatchOperation::Read:
        return {1209, 1236, QStringLiteral(" "), LoadText(1159), true};
    }
    return {1209, 1236, QStringLiteral(" "), LoadText(1159), true};
}

}  // namespace

frmRWErr::frmRWErr(BatchOperation op, const std::vector<BatchFailure>& failures, QWidget* parent)
    : QDialog(parent), list_(std::make_unique<GridModel>())
{
    const Texts texts = TextsOf(op);
    setWindowTitle(LoadText(texts.caption));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(LoadText(texts.message) + QStringLiteral("  (%1)").arg(failures.size()), this));
    list_->SetMaxCols(4);
    list_->SetClip(1, 0,
                   QStringList{QStringLiteral("NO."), QStringLiteral("Name"), texts.third, texts.fourth}.join('\t'));
    list_->SetMaxRows(static_cast<int>(failures.size()));
    int row = 0;
    for (const BatchFailure& f : failures) {
        list_->SetClip(1, ++row, QStringList{QString::number(f.ParamNo), f.Name, f.Value, f.Detail}.join('\t'));
    }
    GridLook look = list_->Look();
    look.RowHeaders = false;
    look.WholeRowSelection = true;
    list_->SetLook(look);
    for (int c = 1; c <= 4; ++c) {
        CellFormat locked;
        locked.Locked = true;
        list_->SetColumnFormat(c, locked);
    }
    layout->addWidget(new GridView(*list_, this));
    if (texts.checkBox) {
        autoCheck_ = new QCheckBox(LoadText(2175), this);
        autoCheck_->setChecked(Settings().PrAutoCheck != QStringLiteral("0"));
        layout->addWidget(autoCheck_);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &frmRWErr::accept);
    layout->addWidget(buttons);
}

frmRWErr::~frmRWErr() = default;

void frmRWErr::accept()
{
    if (autoCheck_ != nullptr) {
        Settings().PrAutoCheck = autoCheck_->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
        (void)IniWrite(Settings().SettingsFile, QString::fromLatin1(kSectionUserSet), QStringLiteral("PrAutoCheck"),
                       Settings().PrAutoCheck);
    }
    QDialog::accept();
}
