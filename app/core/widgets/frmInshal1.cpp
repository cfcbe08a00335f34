#include "app/core/widgets/frmInshal1.h"

#include "app/core/Profile.h"
#include "app/core/Settings.h"
#include "app/core/StringTable.h"
#include "app/core/widgets/FirstStartScreen.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString TwoLines(int n)
{
    return LoadText(n).replace(QStringLiteral(" \n "), QStringLiteral("\n"));
}

}  // namespace

frmInshal1::frmInshal1(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmInshal1"));
    setWindowTitle(LoadText(100));
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(LoadText(100), this);
    QFont big = heading->font();
    big.setPointSize(big.pointSize() * 2);
    big.setBold(true);
    heading->setFont(big);
    heading->setStyleSheet(QStringLiteral("background:#203050; color:white; padding:8px;"));
    layout->addWidget(heading);
    for (int n : {101, 102, 103}) {
        layout->addWidget(new QLabel(TwoLines(n), this));
    }
    auto* caution = new QLabel(LoadText(104), this);
    caution->setStyleSheet(QStringLiteral("font-weight:bold; color:#a00000;"));
    layout->addWidget(caution);
    for (int n : {105, 106, 107, 108}) {
        layout->addWidget(new QLabel(TwoLines(n), this));
    }
    sschkHihyouji_ = new QCheckBox(LoadText(109), this);
    layout->addWidget(sschkHihyouji_);
    layout->addWidget(new QLabel(LoadText(110), this));
    auto* ok = new QPushButton(LoadText(1), this);
    ok->setObjectName(QStringLiteral("sscmdOK"));
    layout->addWidget(ok, 0, Qt::AlignRight);
    connect(ok, &QPushButton::clicked, this, &frmInshal1::OkClicked);
    SizeFirstStartScreen(*this);
}

void frmInshal1::OkClicked()
{
    if (sschkHihyouji_->isChecked()) {
        Settings().InitialForm = QStringLiteral("1");
        (void)IniWrite(Settings().SettingsFile, QString::fromLatin1(kSectionUserSet), QStringLiteral("InitialForm"),
                       Settings().InitialForm);
    }
    accept();
}
