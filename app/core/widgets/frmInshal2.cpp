/*
 * Shows the function overview as a three-column grid of numbered texts above a row of four
 * buttons. The buttons share one handler, which receives the position of the button and records it
 * in the settings before acting on it. OK and Exit both end the dialog with accept, so the caller
 * must look at FirstStartResult to tell them apart; the two help buttons leave the screen open.
 */
#include "app/core/widgets/frmInshal2.h"

#include "app/core/Settings.h"
#include "app/core/StringTable.h"
#include "app/core/widgets/FirstStartScreen.h"
#include "app/core/widgets/HelpViewer.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The rows of the overview: function name, first and second description.
constexpr int kRows[8][3] = {
    {153, 160, 167}, {154, 161, 168}, {155, 162, 169}, {156, 163, 170},
    {157, 164, 171}, {174, 175, 176}, {158, 165, 172}, {159, 166, 173},
};

// Help contexts of the Help and VFD List buttons.
constexpr long kContentsContext = 1;
constexpr long kVfdListContext = 15;

}  // namespace

frmInshal2::frmInshal2(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmInshal2"));
    setWindowTitle(LoadText(100));
    auto* layout = new QVBoxLayout(this);
    for (int n : {150, 151}) {
        auto* label = new QLabel(LoadText(n), this);
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    auto* grid = new QGridLayout;
    for (int row = 0; row < 8; ++row) {
        for (int col = 0; col < 3; ++col) {
            auto* panel = new QLabel(LoadText(kRows[row][col]), this);
            panel->setFrameShape(QFrame::Panel);
            // The name column stands out like a button, the descriptions are sunk.
            panel->setFrameShadow(col == 0 ? QFrame::Raised : QFrame::Sunken);
            panel->setWordWrap(true);
            grid->addWidget(panel, row, col);
        }
    }
    // The two description columns share the spare width; the name column takes only what it needs.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    layout->addLayout(grid);
    layout->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    // Text numbers in button order; the position, not the text number, goes to ButtonClicked, so a
    // reordering here must be matched in its switch.
    const int captions[4] = {1, 14, 7, 152};
    for (int i = 0; i < 4; ++i) {
        auto* button = new QPushButton(LoadText(captions[i]), this);
        button->setObjectName(QStringLiteral("sscmdButton%1").arg(i));
        connect(button, &QPushButton::clicked, this, [this, i] { ButtonClicked(i); });
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
    SizeFirstStartScreen(*this);
}

void frmInshal2::ButtonClicked(int index)
{
    // Stored for the help buttons too: after Help and then OK it has gone from 2 to 0.
    Settings().FirstStartResult = index;
    switch (index) {
    case 0:
    case 1:
        accept();
        break;
    case 2:
        ShowHelp(this, Settings().HelpFilePath, kContentsContext);
        break;
    default:
        ShowHelp(this, Settings().HelpFilePath, kVfdListContext);
        break;
    }
}
