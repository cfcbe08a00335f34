/*
 * Builds the introduction screen from numbered texts, top to bottom in one layout: heading band,
 * explanation, caution, check box and OK. The check box is the only state kept, and OkClicked
 * reads it when the button is pressed. The dialog ends with accept whether or not the box is
 * ticked, so the caller cannot tell the choice from the dialog's result.
 */
#include "app/core/widgets/frmInshal1.h"

#include "app/core/Profile.h"
#include "app/core/Settings.h"
#include "app/core/SettingsWrite.h"
#include "app/core/StringTable.h"
#include "app/core/widgets/FirstStartScreen.h"
#include "platform/Units.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace {

// The heading band: the program name in white over its black shadow, 55 twips
// further right and 40 twips lower.
QWidget* HeadingBand(QWidget& parent)
{
    auto* band = new QWidget(&parent);
    band->setObjectName(QStringLiteral("picHeading"));
    // Without this the band would not paint the palette's window colour set below.
    band->setAutoFillBackground(true);
    QPalette palette = band->palette();
    palette.setColor(QPalette::Window, QColor(0x30, 0x60, 0xa0));
    band->setPalette(palette);
    const QPoint origin(TwipsToPixels(120), TwipsToPixels(90));
    const QPoint shadow(TwipsToPixels(55), TwipsToPixels(40));
    // The shadow comes first, because a child created later lies above its earlier siblings.
    const std::pair<const char*, QPoint> names[] = {{"black", origin + shadow}, {"white", origin}};
    int index = 1;
    for (const auto& [colour, at] : names) {
        auto* name = new QLabel(LoadText(100), band);
        // Counts down, so the black shadow is lblInvsName1 and the white name on top lblInvsName0.
        name->setObjectName(QStringLiteral("lblInvsName%1").arg(index--));
        QFont big = name->font();
        big.setPointSize(big.pointSize() * 2);
        big.setBold(true);
        name->setFont(big);
        // The transparent background lets the shadow show through around the white letters.
        name->setStyleSheet(QStringLiteral("color:%1; background:transparent;").arg(QString::fromLatin1(colour)));
        name->adjustSize();
        name->move(at);
    }
    // Either label may be found, as both have the same text and font. The height is the top margin
    // twice, one label and the shadow's drop.
    band->setFixedHeight(origin.y() * 2 + band->findChild<QLabel*>()->height() + shadow.y());
    return band;
}

QString TwoLines(int n)
{
    // Drops the blanks around a line break, so that "a \n b" becomes "a\nb" and the second line
    // starts flush left.
    return LoadText(n).replace(QStringLiteral(" \n "), QStringLiteral("\n"));
}

}  // namespace

frmInshal1::frmInshal1(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmInshal1"));
    setWindowTitle(LoadText(100));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(HeadingBand(*this));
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
    // A write that fails is reported; the screens then come again at the next start.
    if (sschkHihyouji_->isChecked()) {
        // Memory is changed first and the written value taken from it, so both hold the same. The
        // result is discarded because the screen closes either way.
        Settings().InitialForm = QStringLiteral("1");
        (void)WriteSetting(kSectionUserSet, "InitialForm", Settings().InitialForm);
    }
    accept();
}
