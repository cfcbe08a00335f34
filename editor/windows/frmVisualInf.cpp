/*
 * Lets the user choose which columns of a document grid are shown, using a small grid of its own
 * with one check box per document column. The constructor copies the headers and the present
 * visibility into that grid and never alters the document; the caller reads the choice through
 * Hidden(). A tick means visible, so the flags are inverted on the way in and again on the way
 * out.
 */
#include "editor/windows/frmVisualInf.h"

#include "editor/EditorTexts.h"
#include "editor/windows/CenterForm.h"
#include "grid/view/GridView.h"
#include "platform/Units.h"

#include <QDialogButtonBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kCaption = 170;
constexpr int kColumnHeader = 171;
constexpr int kInfo = 172;
constexpr double kColumnChars = 20;

}  // namespace

frmVisualInf::frmVisualInf(const GridModel& document, QWidget* parent)
    : QDialog(parent), view_(new GridView(ticks_, this))
{
    setWindowTitle(EditorText(kCaption));
    ticks_.SetMaxCols(1);
    ticks_.SetText(1, 0, EditorText(kColumnHeader));
    ticks_.SetMaxRows(document.MaxCols());
    // Document column i becomes row i here. Both count from 1, since index 0 holds the headers,
    // which supply the check box captions.
    for (int i = 1; i <= document.MaxCols(); ++i) {
        CellFormat check;
        check.Type = CellType::CheckBox;
        check.ButtonText = document.Text(i, 0);
        ticks_.SetFormat(1, i, check);
        ticks_.SetText(1, i, document.ColumnHidden(i) ? QStringLiteral("0") : QStringLiteral("1"));
    }
    const QFontMetricsF metrics(font());
    // The width is worked out in pixels and stored in twips. With a digit 7 pixels wide it is 20 *
    // 7 + 24 = 164 pixels, or 2460 twips at 96 dpi.
    ticks_.SetColumnWidth(1,
                          PixelsToTwips(kColumnChars * metrics.horizontalAdvance(QLatin1Char('0')) + 24, ticks_.Dpi()));

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(EditorText(1), QDialogButtonBox::AcceptRole);
    buttons->addButton(EditorText(2), QDialogButtonBox::RejectRole);
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(EditorText(kInfo), this));
    layout->addWidget(view_, 1);
    layout->addWidget(buttons);
    resize(320, 420);
    CenterForm(*this);
}

ColumnFlags frmVisualInf::Hidden() const
{
    ColumnFlags hidden{};
    // Row i goes to flag i - 1. The second bound keeps the index within the data columns; columns
    // without a row keep false, meaning shown. A cell text other than "1" counts as hidden.
    for (int i = 1; i <= ticks_.MaxRows() && i <= kDataColumns; ++i) {
        hidden[static_cast<std::size_t>(i - 1)] = ticks_.Text(1, i) != QLatin1String("1");
    }
    return hidden;
}
