/*
 * Lets the user pick an application and a rotation direction, kept together as one text in a cell
 * of the specification grid. The constructor splits that text and checks the matching option in
 * each group; Ok passes the two option codes to StoreApplication, which writes the answer back
 * through the view. Closing in another way stores nothing.
 */
#include "app/views/frmYotoselect.h"

#include "app/core/StringTable.h"
#include "app/params/BasicSettingsDisplay.h"
#include "app/views/BasicChoices.h"
#include "app/views/OptionButtons.h"
#include "grid/GridModel.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kAnswerColumn = 2;
constexpr int kRow = 12;

// A frame of option buttons named `name`0, `name`1, ...
QGroupBox* Frame(QWidget* parent, int captionText, const QString& name, const QStringList& captions,
                 QButtonGroup& group)
{
    auto* frame = new QGroupBox(LoadText(captionText), parent);
    AddOptionButtons(*frame, group, name, captions);
    return frame;
}

}  // namespace

frmYotoselect::frmYotoselect(BasicSettingsView& view, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      view_(view), yoto_(new QButtonGroup(this)), kaiten_(new QButtonGroup(this)),
      ok_(new QPushButton(LoadText(1), this))
{
    setWindowTitle(LoadText(1084));
    // These lists both label the buttons and are searched for the cell's text below, so an index
    // in a list must equal the button's id in its group.
    const QStringList applications = ApplicationCaptions();
    const QStringList rotations = RotationCaptions();
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* frames = new QHBoxLayout;
    QGroupBox* fraYoto = Frame(this, 1110, QStringLiteral("optYoto"), applications, *yoto_);
    fraYoto->setObjectName(QStringLiteral("fraYoto"));
    QGroupBox* fraKaiten = Frame(this, 1115, QStringLiteral("optKaiten"), rotations, *kaiten_);
    fraKaiten->setObjectName(QStringLiteral("fraKaiten"));
    frames->addWidget(fraYoto);
    frames->addWidget(fraKaiten);
    layout->addLayout(frames);
    auto* cancel = new QPushButton(LoadText(2), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    ok_->setObjectName(QStringLiteral("cmdOk"));
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &frmYotoselect::Ok);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    GridModel& grid = view_.SpecGrid();
    grid.SetActiveCell(kAnswerColumn, kRow);
    const QString text = grid.Text(kAnswerColumn, kRow);
    // An empty cell preselects the first option of both groups, so OK without a click stores codes
    // 0 and 0.
    if (text.isEmpty()) {
        SelectOption(*yoto_, 0);
        SelectOption(*kaiten_, 0);
        return;
    }
    const ApplicationAnswer answer = SplitApplicationText(text);
    // indexOf gives -1 for a text that is not in the list, which leaves that group without a
    // selection: "Lift" alone checks application 2 and no rotation.
    SelectOption(*yoto_, static_cast<int>(applications.indexOf(answer.Application)));
    SelectOption(*kaiten_, static_cast<int>(rotations.indexOf(answer.Rotation)));
}

void frmYotoselect::Ok()
{
    // Either id can be -1 when its group has no selection.
    StoreApplication(view_, yoto_->checkedId(), kaiten_->checkedId());
    accept();
}
