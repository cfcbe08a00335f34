/*
 * Lists parameters in a four-column grid for one of four purposes: differences found by a check,
 * failed reads, failed writes, or values changed from the factory setting. Each Set method first
 * calls Prepare, which sizes and formats the grid for its mode, and then fills the rows from 1 on
 * as tab-joined text. A double click or the space bar sends a row to ShowRowError, which turns the
 * fourth column back into a number and shows its message. Closing with OK stores the automatic
 * check option if it was changed, and ChangeList builds and shows the list of changed values.
 */
#include "app/transfer/frmRWErr.h"

#include "app/core/ConfiguredStations.h"
#include "app/core/MessageCatalogue.h"
#include "app/core/Profile.h"
#include "app/core/Settings.h"
#include "app/core/SettingsWrite.h"
#include "app/core/StringTable.h"
#include "app/core/SystemDataRecord.h"
#include "app/core/widgets/CenterForm.h"
#include "app/link/ResultTexts.h"
#include "app/link/VbNumbers.h"
#include "app/params/ParamRecord.h"
#include "app/params/ParamDefinitions.h"
#include "grid/GridColor.h"
#include "grid/GridModel.h"
#include "grid/view/GridView.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

namespace {

constexpr int kErrorNoText = 1159;
constexpr int kNoChangeMessage = 29;
constexpr std::uint32_t kHeaderBack = 0xFF0000;
constexpr std::uint32_t kHeaderShadow = 0x400000;
// Indexed by column number less one.
constexpr std::array<double, 4> kWidths = {500, 4100, 1500, 1500};
// The widths of columns 2 and 3 together (4100 + 1500), as the read list hides column 3 and gives
// its room to the name.
constexpr double kReadNameWidth = 5600;

// The message number a result code shows as.
QString MessageNumber(std::uint32_t code)
{
    // The code is mapped twice. The first result is a signed 16-bit number and is widened with its
    // sign before the second mapping, so a -1 would go in as 0xFFFFFFFF and not as 0x0000FFFF.
    const std::int16_t once = CommErrToMsgNo(code);
    return QString::number(CommErrToMsgNo(static_cast<std::uint32_t>(static_cast<std::int32_t>(once))));
}

}  // namespace

frmRWErr::frmRWErr(QWidget* parent)
    : QDialog(parent), list_(std::make_unique<GridModel>()), view_(new GridView(*list_, this)),
      message_(new QLabel(this)), count_(new QLabel(this)), autoCheck_(new QCheckBox(LoadText(2175), this))
{
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    message_->setWordWrap(true);
    layout->addWidget(message_);
    auto* countRow = new QHBoxLayout;
    countRow->addWidget(new QLabel(LoadText(1149), this));
    count_->setFrameShape(QFrame::Box);
    count_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    count_->setMinimumWidth(40);
    countRow->addWidget(count_);
    countRow->addWidget(new QLabel(LoadText(1150), this));
    countRow->addStretch();
    layout->addLayout(countRow);
    layout->addWidget(view_);
    layout->addWidget(autoCheck_);
    auto* ok = new QPushButton(LoadText(1), this);
    ok->setDefault(true);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    connect(ok, &QPushButton::clicked, this, &frmRWErr::accept);
    // Row 0 holds the titles, so a double click there is ignored.
    connect(view_, &GridView::DblClick, this, [this](int, int row) {
        if (row >= 1) {
            ShowRowError(row);
        }
    });
    connect(view_, &GridView::KeyPress, this, [this](int* key) {
        if (*key == ' ') {
            ShowRowError(list_->ActiveRow());
        }
    });
    resize(660, 420);
}

frmRWErr::~frmRWErr() = default;

// Must run before any row is filled, because it sets the grid's size, column formats and titles.
// It also brings back the standard widths and shows all four columns, so a caller that wants
// another layout, as SetReadErrors does, changes it afterwards.
void frmRWErr::Prepare(Mode mode, int caption, int message, const QStringList& titles, int rows)
{
    mode_ = mode;
    setWindowTitle(LoadText(caption));
    message_->setText(LoadText(message));
    list_->SetMaxCols(4);
    list_->SetMaxRows(rows);
    GridLook look = list_->Look();
    look.RowHeaders = false;
    look.WholeRowSelection = true;
    look.HeaderBack = GridColor(kHeaderBack);
    look.HeaderFore = QColor(Qt::white);
    look.HeaderShadow = GridColor(kHeaderShadow);
    list_->SetLook(look);
    for (int c = 1; c <= 4; ++c) {
        CellFormat format;
        format.Type = CellType::Static;
        format.Locked = true;
        format.Horizontal = c == 2 ? HAlign::Left : HAlign::Right;
        list_->SetColumnFormat(c, format);
        list_->SetColumnWidth(c, kWidths[static_cast<std::size_t>(c - 1)]);
        list_->SetColumnHidden(c, false);
    }
    list_->SetClip(1, 0, titles.join('\t'));
    count_->setText(QString::number(rows));
    // accept relies on this: a hidden box never changes the setting.
    const bool withBox = mode == Mode::Check || mode == Mode::Read;
    autoCheck_->setVisible(withBox);
    // The setting as shown is remembered so that accept can tell whether the user changed it. Any
    // text but "0", even an empty one, counts as ticked.
    shownAutoCheck_ = Settings().PrAutoCheck;
    autoCheck_->setChecked(shownAutoCheck_ != QStringLiteral("0"));
    CenterForm(*this);
}

void frmRWErr::SetCheckErrors(const std::vector<CheckError>& errors, int count)
{
    // The count may be larger than the list, so the smaller of the two is used: a count of 10 with
    // 7 entries gives 7 rows, and 7 is also the number displayed.
    const int rows = std::min(count, static_cast<int>(errors.size()));
    Prepare(Mode::Check, 1145, 1227, {LoadText(1024), LoadText(1025), LoadText(1147), LoadText(1146)}, rows);
    const std::span<const ParamDef> defs = LoadedParamDefs();
    // Errors are expected in the order of the definitions, so each search resumes behind the last
    // match. With definitions 1, 2, 3 and errors 1 and 3, the first match at index 0 moves the
    // start to 1 and the second is found at index 2. A number that isn't found leaves the name
    // empty and the start where it was, so later names are still found.
    std::size_t from = 0;
    for (int r = 0; r < rows; ++r) {
        const CheckError& e = errors[static_cast<std::size_t>(r)];
        QString name;
        for (std::size_t d = from; d < defs.size(); ++d) {
            if (defs[d].ParamNo == e.ParamNo) {
                name = defs[d].Name.trimmed();
                from = d + 1;
                break;
            }
        }
        list_->SetClip(1, r + 1, QStringList{QString::number(e.ParamNo), name, e.PcText, e.DriveText}.join('\t'));
    }
}

void frmRWErr::SetReadErrors(const std::vector<ReadError>& errors, int count)
{
    const int rows = std::min(count, static_cast<int>(errors.size()));
    Prepare(Mode::Read, 1209, 1236, {LoadText(1024), LoadText(1025), QStringLiteral(" "), LoadText(kErrorNoText)},
            rows);
    // Comes after Prepare, which would otherwise reset the width and show column 3 again.
    list_->SetColumnWidth(2, kReadNameWidth);
    list_->SetColumnHidden(3, true);
    for (int r = 0; r < rows; ++r) {
        const ReadError& e = errors[static_cast<std::size_t>(r)];
        list_->SetClip(
            1, r + 1,
            QStringList{QString::number(e.ParamNo), e.Name, QStringLiteral(" "), MessageNumber(e.ErrorNo)}.join('\t'));
    }
}

void frmRWErr::SetWriteErrors(const std::vector<WriteError>& errors, int count)
{
    const int rows = std::min(count, static_cast<int>(errors.size()));
    Prepare(Mode::Write, 1208, 1235, {LoadText(1024), LoadText(1025), LoadText(1028), LoadText(kErrorNoText)}, rows);
    for (int r = 0; r < rows; ++r) {
        const WriteError& e = errors[static_cast<std::size_t>(r)];
        // Exactly -1 marks an entry without a value and is shown as an empty cell.
        const QString value = e.Value == -1.0f ? QString() : GeneralNumber(e.Value);
        list_->SetClip(1, r + 1,
                       QStringList{QString::number(e.ParamNo), e.Name, value, MessageNumber(e.ErrorNo)}.join('\t'));
    }
}

void frmRWErr::SetChangeRows(const std::vector<ChangeRow>& rows)
{
    Prepare(Mode::Change, 1148, 1237, {LoadText(1024), LoadText(1025), LoadText(1027), LoadText(1031)},
            static_cast<int>(rows.size()));
    int r = 0;
    for (const ChangeRow& row : rows) {
        // The row number is raised before use, so the first entry lands in row 1, below the
        // titles.
        list_->SetClip(1, ++r, QStringList{row.NoText, row.Name, row.FactoryText, row.PresentText}.join('\t'));
    }
}

// The change list has no error numbers, so it is left out. The range check is needed for the space
// bar, which passes the active row as it is.
void frmRWErr::ShowRowError(int row)
{
    if (mode_ == Mode::Change || row < 1 || row > list_->MaxRows()) {
        return;
    }
    QString text = list_->Text(4, row);
    // In a check the fourth column can hold a drive value as well as an error. Only a text that
    // begins with the same character as the error prefix goes on, and the prefix's full length is
    // cut off to leave the number: with a three-letter prefix, the parsing starts at the fourth
    // character.
    if (mode_ == Mode::Check) {
        const QString prefix = LoadText(kErrorNoText);
        if (text.isEmpty() || prefix.isEmpty() || text.front() != prefix.front()) {
            return;
        }
        text = text.mid(prefix.size());
    }
    // A text that isn't a number ends here without a message. A negative number goes through a
    // signed 32-bit integer on its way to the unsigned code, since converting a negative double
    // straight to unsigned is undefined.
    bool ok = false;
    const double number = text.trimmed().toDouble(&ok);
    if (!ok) {
        return;
    }
    (void)ShowCommError(SystemData().CurrentStation,
                        static_cast<std::uint32_t>(static_cast<std::int32_t>(std::nearbyint(number))));
}

void frmRWErr::accept()
{
    const bool shownTicked = shownAutoCheck_ != QStringLiteral("0");
    // isHidden tells whether Prepare hid the box itself, whatever the state of the window around
    // it. The setting is changed in memory and written out only when the tick differs from the one
    // first shown.
    if (!autoCheck_->isHidden() && autoCheck_->isChecked() != shownTicked) {
        Settings().PrAutoCheck = autoCheck_->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
        (void)WriteSetting(kSectionUserSet, "PrAutoCheck", Settings().PrAutoCheck);
    }
    QDialog::accept();
}

// ListBusy stays -1 while the list is built and for as long as the message or window is open.
// There is no early return, so that every outcome reaches the reset to 0.
void ChangeList(int windowKind, int tab)
{
    Params().ListBusy = -1;
    const std::optional<std::vector<ChangeRow>> rows = BuildChangeList(windowKind, tab);
    // An empty list shows the "no change" message, a filled one the window, and no list at all
    // shows nothing here.
    if (rows && rows->empty()) {
        ShowMessage(kNoChangeMessage);
    } else if (rows) {
        frmRWErr window;
        window.SetChangeRows(*rows);
        (void)window.exec();
    }
    Params().ListBusy = 0;
}
