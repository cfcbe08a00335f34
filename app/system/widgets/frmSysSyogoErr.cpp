/*
 * Shows the given check lines in a list under an explanation, in a dialog of fixed size that OK
 * closes. The lines are added once in the constructor, so a new result needs a new dialog.
 */
#include "app/system/widgets/frmSysSyogoErr.h"

#include "app/core/StringTable.h"
#include "app/core/widgets/CenterForm.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kCaption = 265;
constexpr int kExplanation = 259;

}  // namespace

frmSysSyogoErr::frmSysSyogoErr(const QStringList& lines, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      lstCheck_(new QListWidget(this)), cmdOk_(new QPushButton(LoadText(1), this))
{
    setObjectName(QStringLiteral("frmSysSyogoErr"));
    setWindowTitle(LoadText(kCaption));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(LoadText(kExplanation), this);
    label->setObjectName(QStringLiteral("lblMsg"));
    layout->addWidget(label);
    lstCheck_->setObjectName(QStringLiteral("lstCheck"));
    lstCheck_->addItems(lines);
    layout->addWidget(lstCheck_);
    cmdOk_->setDefault(true);
    layout->addWidget(cmdOk_, 0, Qt::AlignHCenter);
    connect(cmdOk_, &QPushButton::clicked, this, &QDialog::accept);
    resize(480, 300);
    // Freezes the size just set by resize; calling it earlier would fix another size.
    setFixedSize(size());
    // Comes last, since centring depends on the final size.
    CenterForm(*this);
}
