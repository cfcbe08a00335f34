/*
 * Builds a one-question dialog from the entry ChoiceSpecFor returns for the current station's
 * series and capacity, so the same code serves each question. The constructor makes a radio button
 * per option, with the option code as its group id, then checks the one that matches the row's
 * cell in the settings grid. Ok hands the checked code and its caption to StoreChoice; Cancel only
 * rejects.
 */
#include "app/views/frmBasicChoice.h"

#include "app/core/StationSeries.h"
#include "app/core/StringTable.h"
#include "app/core/SystemData.h"
#include "app/core/SystemDataRecord.h"
#include "app/params/BasicSettingsDisplay.h"
#include "app/views/OptionButtons.h"
#include "grid/GridModel.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int kAnswerColumn = 2;
constexpr int kOkText = 1;
constexpr int kCancelText = 2;

}  // namespace

frmBasicChoice::frmBasicChoice(BasicChoice choice, BasicSettingsView& view, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      choice_(choice), view_(view), spec_(ChoiceSpecFor(choice, StationSeries(SystemData().CurrentStation),
                                                        GetStationCapacity(SystemData().CurrentStation))),
      options_(new QButtonGroup(this)), ok_(new QPushButton(LoadText(kOkText), this)),
      cancel_(new QPushButton(LoadText(kCancelText), this))
{
    setWindowTitle(LoadText(spec_.CaptionText));
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Text number 0 means the question has no note.
    if (spec_.NoteText != 0) {
        auto* note = new QLabel(LoadText(spec_.NoteText), this);
        note->setObjectName(QStringLiteral("lblMoter"));
        note->setWordWrap(true);
        layout->addWidget(note);
    }
    // Order sets the display sequence only. With Order 2, 0, 1 the option with code 2 stands on
    // top and still has id 2.
    for (const int code : spec_.Order) {
        const ChoiceOption& option = spec_.Options[static_cast<std::size_t>(code)];
        auto* button = new QRadioButton(option.Caption, this);
        button->setObjectName(spec_.OptionName + QString::number(code));
        // A hidden option gets a button and an id too, so a cell that names it can still be
        // matched, but it takes no place in the layout.
        button->setVisible(option.Visible);
        options_->addButton(button, code);
        if (option.Visible) {
            layout->addWidget(button);
        }
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    layout->addLayout(buttons);
    ok_->setObjectName(QStringLiteral("cmdOk"));
    cancel_->setObjectName(QStringLiteral("cmdCancel"));
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &frmBasicChoice::Ok);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

    GridModel& grid = view_.SpecGrid();
    grid.SetActiveCell(kAnswerColumn, spec_.Row);
    // Collected in code order, not display order, so a caption's index is its option code.
    QStringList captions;
    for (const ChoiceOption& option : spec_.Options) {
        captions << option.Caption;
    }
    const int code = MatchChoice(choice_, captions, grid.Text(kAnswerColumn, spec_.Row));
    SelectOption(*options_, code);
    // button() returns null for an unknown id, so Order must contain every code from 0 to the last
    // option.
    for (std::size_t c = 0; c < spec_.Options.size(); ++c) {
        options_->button(static_cast<int>(c))->setEnabled(spec_.Options[c].Enabled);
    }
}

void frmBasicChoice::Ok()
{
    // checkedId() is -1 when nothing is checked; StoreChoice then gets -1 with an empty caption.
    const int code = options_->checkedId();
    const QString caption = code >= 0 ? spec_.Options[static_cast<std::size_t>(code)].Caption : QString();
    StoreChoice(choice_, view_, code, caption);
    accept();
}
