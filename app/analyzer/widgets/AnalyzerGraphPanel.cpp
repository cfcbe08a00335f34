/*
 * Shows the gain graph above the phase graph in one widget, each with its arrow buttons, title,
 * unit and division box. The constructor builds the child widgets, resizeEvent positions them and
 * paintEvent draws the graphs behind them. Painting, placing and mouse hits all ask
 * PlaceAnalyzerGraph with the same size and dpi, which keeps the controls lined up with the
 * drawing. Scales are read from the view and not changed here, so ShowDivision has to be called
 * when a division changes there.
 */
#include "app/analyzer/widgets/AnalyzerGraphPanel.h"

#include "app/analyzer/widgets/AnalyzerGraphPainter.h"
#include "app/analyzer/AnalyzerView.h"
#include "platform/Units.h"

#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

namespace {

constexpr double kDivisionAboveBottomTwips = 180;
constexpr int kButtonSize = 18;
constexpr int kDivisionWidth = 56;
constexpr int kGap = 4;

struct GraphTexts {
    const char* TitleTag;
    const char* Unit;
};
// Indexed by graph, so the order must follow BodeGraph: gain first, then phase.
constexpr std::array<GraphTexts, 2> kTexts{{{"4262", "dB/Div"}, {"4263", "deg/Div"}}};

}  // namespace

AnalyzerGraphPanel::AnalyzerGraphPanel(const AnalyzerView& view, QWidget* parent) : QWidget(parent), view_(view)
{
    setObjectName(QStringLiteral("picPanel"));
    for (const BodeGraph g : {BodeGraph::Gain, BodeGraph::Phase}) {
        // The children get this panel as parent, so Qt deletes them with it. Their object names
        // end in the graph's number, as in "cmdUp0" and "cmdUp1".
        Parts& p = parts_[Index(g)];
        const QString index = QString::number(static_cast<int>(g));
        p.Up = new QToolButton(this);
        p.Up->setArrowType(Qt::UpArrow);
        p.Up->setObjectName(QStringLiteral("cmdUp") + index);
        p.Down = new QToolButton(this);
        p.Down->setArrowType(Qt::DownArrow);
        p.Down->setObjectName(QStringLiteral("cmdDown") + index);
        p.Title = new QLabel(this);
        p.Title->setObjectName(QStringLiteral("lblY") + index);
        p.Title->setProperty("Tag", QString::fromLatin1(kTexts[Index(g)].TitleTag));
        p.Title->setAlignment(Qt::AlignCenter);
        p.Hz = new QLabel(QStringLiteral("Hz"), this);
        p.Div = new QComboBox(this);
        p.Div->setObjectName(QStringLiteral("cboDiv") + index);
        p.Div->setEditable(true);
        // A division typed by hand is not added to the list.
        p.Div->setInsertPolicy(QComboBox::NoInsert);
        for (const int div : DivisionList(g)) {
            // The number is stored as item data too, because ShowDivision finds the entry by it
            // and not by its text.
            p.Div->addItem(QString::number(div), div);
        }
        p.Unit = new QLabel(QString::fromLatin1(kTexts[Index(g)].Unit), this);
        p.Unit->setObjectName(QStringLiteral("lblDiv") + index);
        ShowDivision(g);
    }
}

void AnalyzerGraphPanel::ShowDivision(BodeGraph g)
{
    QComboBox& box = *parts_[Index(g)].Div;
    const int div = view_.Scale(g).Div;
    // Keeps the box from signalling these changes as if the user had chosen a division.
    const QSignalBlocker quiet(box);
    // A division missing from the list gives index -1, which selects nothing. The text is set
    // afterwards because changing the index rewrites the edit field.
    box.setCurrentIndex(box.findData(div));
    box.setEditText(QString::number(div));
}

void AnalyzerGraphPanel::mousePressEvent(QMouseEvent* event)
{
    for (const BodeGraph g : {BodeGraph::Gain, BodeGraph::Phase}) {
        // The border counts as part of the graph; a click on the labels or elsewhere on the panel
        // leaves the focus alone.
        if (PlaceAnalyzerGraph(size(), g, logicalDpiX()).Graph.contains(event->position().toPoint())) {
            parts_[Index(g)].Div->setFocus(Qt::MouseFocusReason);
        }
    }
    QWidget::mousePressEvent(event);
}

void AnalyzerGraphPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    // Handed to the painter so that each half is filled in the colour the child widgets stand on.
    const QColor background = palette().color(QPalette::Window);
    for (const BodeGraph g : {BodeGraph::Gain, BodeGraph::Phase}) {
        PaintAnalyzerGraph(painter, view_, g, size(), background, logicalDpiX());
    }
}

// Qt also sends a resize event before a widget is first shown, so this covers the first placing as
// well.
void AnalyzerGraphPanel::resizeEvent(QResizeEvent* event)
{
    Place(BodeGraph::Gain);
    Place(BodeGraph::Phase);
    QWidget::resizeEvent(event);
}

void AnalyzerGraphPanel::Place(BodeGraph g)
{
    const AnalyzerGraphPlace at = PlaceAnalyzerGraph(size(), g, logicalDpiX());
    Parts& p = parts_[Index(g)];
    p.Up->setGeometry(kGap, at.Graph.top(), kButtonSize, kButtonSize);
    // QRect::bottom() is the last row inside, so + 1 ends the button on the same row as the graph.
    p.Down->setGeometry(kGap, at.Graph.bottom() - kButtonSize + 1, kButtonSize, kButtonSize);
    const QSize title = p.Title->sizeHint();
    p.Title->setGeometry(0, at.Graph.center().y() - title.height() / 2, title.width(), title.height());
    p.Hz->setGeometry(at.Graph.right() + kGap, at.Graph.bottom() + 1, p.Hz->sizeHint().width(), p.Hz->sizeHint().height());
    // The division box stands above the half's bottom, below the frequency labels.
    const int boxHeight = p.Div->sizeHint().height();
    const int labelsBottom = at.Graph.bottom() + 1 + fontMetrics().height();
    // In the upper half of a panel 600 high at 96 dpi, the half ends at row 299 and the graph at
    // 251. A box 24 high would start at 299 - 12 - 24 + 1 = 264, but labels 15 high reach 252 + 15
    // = 267, so it starts at 268.
    const int boxTop = std::max(at.Half.bottom() - TwipsToPixels(kDivisionAboveBottomTwips, logicalDpiX()) - boxHeight + 1,
                                labelsBottom + 1);
    p.Div->setGeometry(at.Graph.left(), boxTop, kDivisionWidth, boxHeight);
    p.Unit->setGeometry(at.Graph.left() + kDivisionWidth + kGap, boxTop, p.Unit->sizeHint().width(), boxHeight);
}
