/*
 * Lists the symptoms of the symptom table and opens the chart that belongs to the chosen one. A
 * click, Space or Enter leads to ChooseSymptom, which sets the title in strTrblMsg, refuses a
 * greyed row with a message and otherwise has CreateChart build the dialog for runner_ to run.
 * ModeChange decides which rows are grey, so it has to be called when the line state changes.
 */
#include "app/diagnosis/widgets/frmArarmOff.h"

#include "app/core/MessageCatalogue.h"
#include "app/core/StationSeries.h"
#include "app/core/MonitorLookups.h"
#include "app/core/StringTable.h"
#include "app/core/SystemDataRecord.h"
#include "app/diagnosis/widgets/ChartContext.h"
#include "app/diagnosis/widgets/DiagnosisControls.h"
#include "app/diagnosis/DiagnosisLink.h"
#include "app/diagnosis/SymptomTable.h"
#include "app/diagnosis/widgets/frmErrKalte1.h"
#include "app/diagnosis/widgets/frmErrKalte11.h"
#include "app/diagnosis/widgets/frmErrKalte12.h"
#include "app/diagnosis/widgets/frmErrKalte13.h"
#include "app/diagnosis/widgets/frmErrKalte15.h"
#include "app/diagnosis/widgets/frmErrKalte2.h"
#include "app/diagnosis/widgets/frmErrKalte4.h"
#include "app/diagnosis/widgets/frmErrKalte6.h"
#include "app/diagnosis/widgets/frmErrKalte7.h"
#include "app/diagnosis/widgets/frmErrKalte8.h"
#include "app/diagnosis/widgets/frmErrKalte9.h"
#include "grid/GridColor.h"
#include "grid/GridModel.h"
#include "grid/view/GridView.h"
#include "platform/Units.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// More than a look: ChooseSymptom takes this text colour as the mark of a row that can't be opened
// now.
constexpr std::uint32_t kGrey = 0x808080;
constexpr int kOfflineMessage = 8;

}  // namespace

// runner_ starts as a modal exec, so ChooseSymptom returns only after the chart has closed.
frmArarmOff::frmArarmOff(DiagnosisHooks hooks, std::unique_ptr<DiagnosisLink> link, QWidget* parent)
    : QWidget(parent), hooks_(std::move(hooks)),
      link_(link ? std::move(link) : std::make_unique<DriveDiagnosisLink>()), grid_(std::make_unique<GridModel>()),
      view_(new GridView(*grid_, this)), runner_([](QDialog& chart) { chart.exec(); })
{
    setObjectName(QStringLiteral("frmArarmOff"));
    grid_->SetMaxCols(2);
    grid_->SetMaxRows(kSymptomCount);
    GridLook look = grid_->Look();
    look.RowHeaders = false;
    look.WholeRowSelection = true;
    grid_->SetLook(look);
    CellFormat format;
    format.Type = CellType::Static;
    format.Wrap = true;
    grid_->SetColumnFormat(2, format);
    // Set only after column 2 has taken the format, so the number column is centred and the
    // symptom text is not.
    format.Horizontal = HAlign::Centre;
    grid_->SetColumnFormat(1, format);
    grid_->SetText(1, 0, QStringLiteral("NO"));
    grid_->SetText(2, 0, LoadText(3000));
    for (int row = 1; row <= kSymptomCount; ++row) {
        grid_->SetText(1, row, QString::number(row));
        grid_->SetText(2, row, LoadText(Symptoms()[static_cast<std::size_t>(row - 1)].TextNo));
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view_, 1);
    auto* footer = new QFrame(this);
    footer->setObjectName(QStringLiteral("sspnlChui"));
    footer->setFrameShape(QFrame::Panel);
    auto* footerLayout = new QHBoxLayout(footer);
    footerLayout->addWidget(new QLabel(LoadText(1339), footer), 0, Qt::AlignTop);
    footerLayout->addWidget(new QLabel(LoadText(3021) + QStringLiteral("\n") + LoadText(3022), footer), 1);
    layout->addWidget(footer);

    connect(view_, &QAbstractItemView::clicked, this, [this](const QModelIndex& at) { ChooseSymptom(at.row() + 1); });
    connect(view_, &GridView::KeyDown, this, [this](int key, Qt::KeyboardModifiers modifiers, bool* swallow) {
        // Space and Enter act like a click on the active row. Left and Right are swallowed outside
        // editing, as whole rows are selected, and Up and Down stay with the grid.
        if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
            *swallow = true;
            ChooseSymptom(grid_->ActiveRow());
        } else if ((key == Qt::Key_Left || key == Qt::Key_Right) && !view_->Editing()) {
            *swallow = true;
        } else if (key != Qt::Key_Up && key != Qt::Key_Down && hooks_.CommonKeyDown) {
            *swallow = hooks_.CommonKeyDown(key, modifiers);
        }
    });
    ModeChange();
    GetDIOTanshi();
}

frmArarmOff::~frmArarmOff() = default;

void frmArarmOff::GetDIOTanshi()
{
    const int station = SystemData().CurrentStation;
    GetInputTerminalFunctions(station, inputFunctions_);
    GetOutputTerminalFunctions(station, outputFunctions_);
}

// Only rows that need the line are touched; the others keep their colour and can be chosen offline
// as well.
void frmArarmOff::ModeChange()
{
    const bool online = IsOnline();
    grid_->SetRedraw(false);
    for (int row = 1; row <= kSymptomCount; ++row) {
        if (!Symptoms()[static_cast<std::size_t>(row - 1)].NeedsOnline) {
            continue;
        }
        for (int col = 1; col <= 2; ++col) {
            grid_->SetLocked(col, row, online);
            if (!online) {
                grid_->SetForeColor(col, row, GridColor(kGrey));
            } else if (SystemData().ConfiguredCount > 0) {
                // The format is read, stripped of its text colour and written back, so the rest of
                // it survives. With no station configured this is skipped, and a row that was grey
                // stays grey and refused even online.
                CellFormat format = grid_->Format(col, row);
                format.Fore.reset();
                grid_->SetFormat(col, row, format);
            }
        }
    }
    grid_->SetRedraw(true);
}

ChartContext frmArarmOff::Context(int row) const
{
    ChartContext context;
    // strTrblMsg must already hold this row's title; ChooseSymptom sets it before calling
    // CreateChart.
    context.Title = strTrblMsg;
    context.Symptom = row;
    context.Station = SystemData().CurrentStation;
    context.Series = StationSeries(context.Station);
    // The window stays the owner of the link; the context gets a plain pointer, valid only while
    // the window lives.
    context.Link = link_.get();
    return context;
}

std::unique_ptr<QDialog> frmArarmOff::CreateChart(int row)
{
    // The table counts from 0 and the grid from 1: row 1 reads Symptoms()[0], and row 0, the
    // header, gets no chart.
    if (row < 1 || row > kSymptomCount) {
        return nullptr;
    }
    const ChartContext context = Context(row);
    switch (Symptoms()[static_cast<std::size_t>(row - 1)].Chart) {
    case 1:
        return std::make_unique<frmErrKalte1>(context, this);
    case 2:
        return std::make_unique<frmErrKalte2>(context, this);
    case 4:
        return std::make_unique<frmErrKalte4>(context, this);
    case 6:
        return std::make_unique<frmErrKalte6>(context, this);
    case 7:
        return std::make_unique<frmErrKalte7>(context, this);
    case 8:
        return std::make_unique<frmErrKalte8>(context, this);
    case 9:
        return std::make_unique<frmErrKalte9>(context, this);
    case 11:
        return std::make_unique<frmErrKalte11>(context, this);
    case 12:
        return std::make_unique<frmErrKalte12>(context, this);
    case 13:
        return std::make_unique<frmErrKalte13>(context, this);
    default:
        // Taken for 15 and for any chart number without a case of its own, such as 3 or 5.
        return std::make_unique<frmErrKalte15>(context, this);
    }
}

void frmArarmOff::ChooseSymptom(int row)
{
    grid_->SetActiveCell(2, row);
    strTrblMsg = SymptomTitle(row, grid_->Text(2, row));
    if (row < 1 || row > kSymptomCount) {
        return;
    }
    const CellFormat format = grid_->Format(2, row);
    // The colour tells the state at the last ModeChange; the line itself is not asked again here.
    if (format.Fore && *format.Fore == GridColor(kGrey)) {
        (void)ShowMessage(kOfflineMessage);
        return;
    }
    // The chart is destroyed as soon as runner_ returns, ahead of the window that is its parent.
    if (std::unique_ptr<QDialog> chart = CreateChart(row)) {
        runner_(*chart);
    }
}

void frmArarmOff::keyPressEvent(QKeyEvent* event)
{
    if (hooks_.CommonKeyDown && hooks_.CommonKeyDown(event->key(), event->modifiers())) {
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmArarmOff::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const double width = PixelsToTwips(QWidget::width(), grid_->Dpi());
    grid_->SetColumnWidth(1, width * 0.05);
    grid_->SetColumnWidth(2, width * 0.93);
    for (int row = 1; row <= kSymptomCount; ++row) {
        // Heights come after the widths, as wrapped text needs more lines in a narrower column.
        grid_->SetRowHeight(row, grid_->MaxTextRowHeight(row));
    }
}
