/*
 * Creates the labels on a two-column grid first and then fills them in one pass through
 * CaptionSet, from the measured memory, the settings and the string table. That pass needs every
 * label to exist, and the window is sized and centred only after it, so that its size fits the
 * texts.
 */
#include "app/shell/frmVersion.h"

#include "app/core/Settings.h"
#include "app/core/StringTable.h"
#include "app/core/widgets/CenterForm.h"
#include "app/shell/AboutTexts.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

frmVersion::frmVersion(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmVersion"));
    auto* grid = new QGridLayout(this);
    lblSwName_ = new QLabel(this);
    lblSwName_->setObjectName(QStringLiteral("lblSwName"));
    QFont bold = lblSwName_->font();
    bold.setBold(true);
    lblSwName_->setFont(bold);
    lblCopylight_ = new QLabel(this);
    grid->addWidget(lblSwName_, 0, 0, 1, 2);
    grid->addWidget(lblCopylight_, 1, 0, 1, 2);
    // One loop serves two arrangements: the names go below each other in rows 2 and 3 across both
    // columns, while the memory caption and its amount stand side by side in row 4.
    for (int i = 0; i < 2; ++i) {
        lblName_[i] = new QLabel(this);
        grid->addWidget(lblName_[i], 2 + i, 0, 1, 2);
        lblMemory_[i] = new QLabel(this);
        lblMemory_[i]->setObjectName(QStringLiteral("lblMemory%1").arg(i));
        grid->addWidget(lblMemory_[i], 4, i);
    }
    auto* ok = new QPushButton(LoadText(1), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    grid->addWidget(ok, 5, 1, Qt::AlignRight);
    grid->setVerticalSpacing(8);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    CaptionSet(TotalPhysicalMemory());
    adjustSize();
    CenterForm(*this);
}

// Can be called again to show another amount, but it does not resize the window.
void frmVersion::CaptionSet(std::uint64_t memoryBytes)
{
    const SettingsState& s = Settings();
    setWindowTitle(LoadText(63));
    lblSwName_->setText(LoadText(100) + QStringLiteral("\r\n") + LoadText(99) + QStringLiteral("  ") + s.SWVersion);
    lblCopylight_->setText(LoadText(64));
    lblName_[0]->setText(s.UserName);
    lblName_[1]->setText(s.UserCorp);
    lblMemory_[0]->setText(LoadText(66));
    lblMemory_[1]->setText(MemoryText(memoryBytes));
}
