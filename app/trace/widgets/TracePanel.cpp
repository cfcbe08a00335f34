// The trace display's panel: screens, time ruler, scroll bars and cursor readouts.
#include "app/trace/widgets/TracePanel.h"

#include "app/core/Language.h"
#include "app/core/Settings.h"
#include "app/core/StringTable.h"
#include "app/core/widgets/ListWidth.h"
#include "app/core/widgets/ScrollBarKeys.h"
#include "app/trace/TraceGraphMath.h"
#include "platform/Units.h"

#include <QComboBox>
#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace {

// 2000 twips at 15 twips to the pixel, about 133 pixels. FitTopStrip widens the boxes beyond this
// when a text needs more room.
const int kBoxWidth = TwipsToPixels(2000);  // the top-left and top-right boxes, at the least
const int kBoxHeight = TwipsToPixels(500);
const int kRulerTickHeight = TwipsToPixels(100);
const int kTimeBarHeight = TwipsToPixels(225);
// 600 twips, 40 pixels. It must match the left margin given to the screens in the constructor, or
// the ruler's ticks and cursor letters drift away from the plots.
const int kAxisStart = TwipsToPixels(600);  // the axis starts this far into the ruler
constexpr double kDivWidth = 750.0;         // twips, 50 pixels
// Colours hold red in the lowest byte and blue in the third, the reverse of the usual RGB order:
// 0x0000FF is red.
constexpr std::int32_t kRed = 0x0000FF;
constexpr std::int32_t kBlue = 0xFF0000;

// String table numbers. kOneScreen heads a run of four, 4215 to 4218, for one to four screens, so
// the constructor can add n - 1 to it.
enum Text { kOneScreen = 4215, kHorizontal = 4219, kDeltaT = 4252, kSplit = 4253 };

struct Division {
    const char* Text;
    std::int32_t Ms;
};
// Longest first. The constructor and ApplyTimeDivision both pick the default by position, second
// from the end: 15 entries give index 13, 20 ms, which equals the start value of timeDiv_. Adding
// entries at the end moves that default.
constexpr Division kDivisions[] = {{"500s", 500000}, {"200s", 200000}, {"100s", 100000}, {" 50s", 50000},
                                   {" 20s", 20000},  {" 10s", 10000},  {"  5s", 5000},   {"  2s", 2000},
                                   {"  1s", 1000},   {"500ms", 500},   {"200ms", 200},   {"100ms", 100},
                                   {" 50ms", 50},    {" 20ms", 20},    {" 10ms", 10}};

bool Japanese()
{
    return Settings().LanguageBase == kLanguageJapanese;
}

}  // namespace

// The time ruler: white, drawn in its inverse.
class TracePanel::RulerArea : public QWidget {
public:
    explicit RulerArea(TracePanel& owner) : QWidget(&owner), owner_(owner) { setObjectName(QStringLiteral("Picture2")); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        owner_.PaintRuler(painter);
    }

private:
    TracePanel& owner_;
};

// Builds the controls first and lays them out last. The lists are filled and preset before their
// signals are connected, so that filling them starts no layout or time calculation while screens
// and cursor bars are still missing.
TracePanel::TracePanel(QWidget* parent)
    : QWidget(parent),
      splitBox_(new QWidget(this)),
      splitLabel_(new QLabel(LoadText(kSplit), splitBox_)),
      splitList_(new QComboBox(splitBox_)),
      ruler_(new RulerArea(*this)),
      divBox_(new QWidget(this)),
      divLabel_(new QLabel(LoadText(kHorizontal), divBox_)),
      divList_(new QComboBox(divBox_)),
      readoutBox_(new QWidget(this)),
      timeBar_(new QScrollBar(Qt::Horizontal, this))
{
    QFont font(Settings().UiFontName.isEmpty() ? QWidget::font().family() : Settings().UiFontName);
    font.setPointSize(9);
    // This raises a FontChange at once, while the cursor letters are still null; changeEvent
    // ignores it because built_ is still false.
    setFont(font);
    splitLabel_->setBuddy(splitList_);
    divLabel_->setBuddy(divList_);
    for (int n = 1; n <= 4; ++n) {
        splitList_->addItem(LoadText(kOneScreen + n - 1), n);
    }
    for (const Division& d : kDivisions) {
        divList_->addItem(QString::fromLatin1(d.Text), d.Ms);
    }
    divList_->setCurrentIndex(static_cast<int>(std::size(kDivisions)) - 2);
    for (std::size_t i = 0; i < screens_.size(); ++i) {
        auto* screen = new TraceGraph(this);
        screen->SetNo(static_cast<int>(i) + 1);
        screen->SetLeftMargin(600.0f);
        screen->SetAxisDiv(static_cast<float>(kDivWidth));
        screen->SetTimeStart(0);
        screen->SetColorA(kRed);
        screen->SetColorB(kBlue);
        screens_[i] = screen;
    }
    const QString t = Japanese() ? QStringLiteral("Ｔ") : QStringLiteral("T");
    const QString captions[] = {t, t, LoadText(kDeltaT)};
    const QString letters[] = {QStringLiteral("&A"), QStringLiteral("&B")};
    // Three rows: cursor A, cursor B and the time between them. The first two also have a bar and
    // a letter.
    for (std::size_t i = 0; i < cursorTexts_.size(); ++i) {
        cursorCaptions_[i] = new QLabel(captions[i], readoutBox_);
        cursorCaptions_[i]->setTextFormat(Qt::PlainText);
        cursorTexts_[i] = new QLineEdit(readoutBox_);
        cursorTexts_[i]->setReadOnly(true);
        cursorTexts_[i]->setAlignment(Qt::AlignCenter);
    }
    for (std::size_t i = 0; i < cursorBars_.size(); ++i) {
        auto* bar = new QScrollBar(Qt::Horizontal, readoutBox_);
        bar->setMinimum(0);
        MoveByArrowKeys(*bar);
        connect(bar, &QScrollBar::valueChanged, this, [this, i] {
            // UpdateWindow sets range and value from the window, which also emits valueChanged.
            // Without this test the cursor time would be overwritten by one worked back from the
            // bar.
            if (!updating_) {
                CursorFromBar(static_cast<int>(i));
            }
        });
        cursorBars_[i] = bar;
        // The text lies on top of its bar, which was created after it and would otherwise cover
        // it.
        cursorTexts_[i]->raise();
        cursorLetters_[i] = new QLabel(letters[i], readoutBox_);
        // The ampersand in the letter makes Alt+A or Alt+B focus the bar; eventFilter then selects
        // the matching text.
        cursorLetters_[i]->setBuddy(bar);
    }
    SizeCursorLetters();
    connect(splitList_, &QComboBox::currentIndexChanged, this,
            [this](int index) { SetSplit(splitList_->itemData(index).toInt()); });
    connect(divList_, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Skips a cleared selection and a division already in force.
        if (index >= 0 && divList_->itemData(index).toInt() != timeDiv_) {
            ApplyTimeDivision();
        }
    });
    MoveByArrowKeys(*timeBar_);
    connect(timeBar_, &QScrollBar::valueChanged, this, [this](int value) {
        if (!updating_) {
            ScrollTo(value);
        }
    });
    for (std::size_t i = 0; i < cursorBars_.size(); ++i) {
        cursorBars_[i]->installEventFilter(this);
        cursorTexts_[i]->installEventFilter(this);
    }
    built_ = true;
    // The side width and strip height must be known before any layout. The time calculation after
    // it still uses a provisional ruler width; Relayout repeats it with the real one.
    FitTopStrip();
    ApplyTimeDivision();
    resize(800, 600);
}

void TracePanel::SizeCursorLetters()
{
    // The letters get a size of their own, nine tenths of the panel's (9 points give 8.1), and so
    // no longer follow the panel's font size; changeEvent has to call this again.
    QFont small = font();
    small.setPointSizeF(font().pointSizeF() * 0.9);
    for (QLabel* letter : cursorLetters_) {
        letter->setFont(small);
    }
}

// Works the layout backwards: from the room each text needs to the one width shared by both boxes
// and the screens' side panels. The fractions and margins here must stay in step with Relayout and
// LayoutReadouts.
void TracePanel::FitTopStrip()
{
    const QFontMetrics fm(font());
    const int split = TwipsToPixels(180) + splitLabel_->sizeHint().width() + TwipsToPixels(40) +
                      ListWidthForEntries(*splitList_) + TwipsToPixels(180);
    // Relayout gives the label 43 percent of the box. A label 80 pixels wide needs 80 / 0.43,
    // rounded up to 187.
    const int label = static_cast<int>(std::ceil(divLabel_->sizeHint().width() / 0.43));
    // The list starts at 45 percent and ends 180 twips (12 pixels) before the right edge. A list
    // of 80 pixels needs 92 / 0.55, rounded up to 168.
    const int list = static_cast<int>(std::ceil((ListWidthForEntries(*divList_) + TwipsToPixels(180)) / 0.55));
    int captions = 0;
    for (std::size_t i = 0; i < cursorLetters_.size(); ++i) {
        // The cursor bars start at a quarter of the box, so margin, caption and letter must fit in
        // that quarter; hence the factor 4.
        captions = std::max(captions, 4 * (TwipsToPixels(90) + cursorCaptions_[i]->sizeHint().width() +
                                           cursorLetters_[i]->sizeHint().width() + 2));
    }
    int screens = 0;
    for (const TraceGraph* s : screens_) {
        // Hidden screens count too, so changing the split never changes the width.
        screens = std::max(screens, s->SideWidthNeeded());
    }
    sideWidth_ = std::max({kBoxWidth, split, label, list, captions, screens});
    // The ruler holds its ticks, the time labels under them and the cursor letters
    // standing on its bottom edge, one above the other.
    boxHeight_ = std::max(kBoxHeight, kRulerTickHeight + 2 * fm.height() + 2);
    // A plot starts where its side panel ends and the ruler starts at the same x, which keeps
    // times aligned between them.
    for (TraceGraph* s : screens_) {
        s->SetSideWidth(sideWidth_);
    }
}

void TracePanel::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange && built_) {
        SizeCursorLetters();
        FitTopStrip();
        Relayout();
    }
}

bool TracePanel::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    for (std::size_t i = 0; i < cursorBars_.size(); ++i) {
        // A click on a readout goes to its bar instead and is swallowed, so the line edit does not
        // take the focus. The third readout has no bar and is not filtered.
        if (watched == cursorTexts_[i] && type == QEvent::MouseButtonPress) {
            cursorBars_[i]->setFocus(Qt::MouseFocusReason);
            return true;
        }
        // The selected text shows which cursor bar has the focus. The event itself still reaches
        // the bar.
        if (watched == cursorBars_[i] && (type == QEvent::FocusIn || type == QEvent::FocusOut)) {
            if (type == QEvent::FocusIn) {
                cursorTexts_[i]->selectAll();
            } else {
                cursorTexts_[i]->deselect();
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

TracePanel::~TracePanel() = default;

void TracePanel::SetSplit(int split)
{
    if (split < 1 || split > splitList_->count()) {
        return;
    }
    split_ = split;
    // The list may be the caller or may lag behind the host's call; blocking its signal keeps this
    // method from being entered again.
    const QSignalBlocker block(splitList_);
    splitList_->setCurrentIndex(split - 1);
    LayoutScreens();
}

TracePanelProperties TracePanel::Properties() const
{
    // Split() is used rather than split_, so a loaded 0 is stored back as 1.
    return {isEnabled(), static_cast<std::int16_t>(Split()), static_cast<std::int16_t>(traceMode_),
            static_cast<std::int16_t>(machineCode_), trigger_};
}

void TracePanel::LoadProperties(const TracePanelProperties& properties)
{
    setEnabled(properties.Enabled);
    split_ = properties.Split;
    traceMode_ = properties.TraceMode;
    machineCode_ = properties.MachineCode;
    trigger_ = properties.Trigger;
}

void TracePanel::SetTraceMode(int mode)
{
    traceMode_ = mode;
    for (TraceGraph* s : screens_) {
        s->SetTraceMode(mode);
    }
}

void TracePanel::SetTraceValue(std::optional<TraceTable> values)
{
    // The table is moved once into a shared constant object, so the four screens hold one copy
    // between them. No value passes null on and clears the readings.
    const SharedTraceTable shared = values ? std::make_shared<const TraceTable>(std::move(*values)) : nullptr;
    for (TraceGraph* s : screens_) {
        s->SetTraceValue(shared);
    }
}

void TracePanel::SetTraceUnit(std::optional<TraceUnits> units)
{
    units_ = units;
    for (TraceGraph* s : screens_) {
        s->SetTraceUnit(units);
    }
}

void TracePanel::SetTraceData(std::optional<TraceTable> data)
{
    data_ = data ? std::make_shared<const TraceTable>(std::move(*data)) : nullptr;
    for (TraceGraph* s : screens_) {
        s->SetTraceData(data_);
    }
    // With no data or an empty table the length and the view stay as they were; UpdateWindow then
    // works without a length.
    if (data_ && !data_->empty()) {
        // The length comes first: both the reset of the window and the scroll range depend on it.
        // The leading :: reaches the free function, which the member of the same name hides.
        traceLength_ = ::TraceLength(*data_);
        StartNewTrace(window_, traceLength_);
        ApplyTimeDivision();
    }
}

void TracePanel::SetMachineCode(int code)
{
    machineCode_ = code;
    for (TraceGraph* s : screens_) {
        s->SetMachineCode(code);
    }
}

void TracePanel::SetTrigger(std::int32_t time)
{
    // A negative time means no trigger, and PaintRuler draws no mark for it.
    trigger_ = time;
    for (TraceGraph* s : screens_) {
        s->SetTrigger(time);
    }
    ruler_->update();
}

// The axis calculations are in twips: a ruler of 500 pixels gives 7500, ten divisions of 750.
double TracePanel::RulerWidth() const
{
    return PixelsToTwips(ruler_->width());
}

// Brings everything that depends on the time per division or the ruler width up to date: first the
// window and cursors, then the scroll bar, whose range is worked out from the window's start.
void TracePanel::ApplyTimeDivision()
{
    if (divList_->currentIndex() < 0) {
        divList_->setCurrentIndex(divList_->count() - 2);
    }
    timeDiv_ = divList_->currentData().toInt();
    UpdateWindow();
    scroll_ = TimeScrollFor(traceLength_, timeDiv_, window_.TimeStart, scroll_.Step);
    {
        // Without the block, setting the range or value would call ScrollTo, which shifts the
        // cursors.
        const QSignalBlocker block(timeBar_);
        timeBar_->setRange(scroll_.Minimum, scroll_.Maximum);
        timeBar_->setSingleStep(scroll_.SmallChange);
        timeBar_->setPageStep(scroll_.LargeChange);
        timeBar_->setValue(scroll_.Value);
    }
}

// Recalculates the window for the present ruler width and division, copies the result to the
// cursor bars, and lets ShowCursors pass it to the screens. ScrollTo comes here directly, leaving
// the scroll bar's range alone during a scroll.
void TracePanel::UpdateWindow()
{
    UpdateTimeWindow(window_, RulerWidth(), kDivWidth, timeDiv_,
                     data_ && !data_->empty() ? std::optional<std::int32_t>(traceLength_) : std::nullopt);
    updating_ = true;
    const ::CursorBar* bars[] = {&window_.BarA, &window_.BarB};
    for (std::size_t i = 0; i < cursorBars_.size(); ++i) {
        cursorBars_[i]->setRange(0, bars[i]->Maximum);
        cursorBars_[i]->setValue(bars[i]->Value);
    }
    updating_ = false;
    ShowCursors();
}

void TracePanel::CursorFromBar(int i)
{
    const std::int32_t time = ::CursorFromBar(cursorBars_[static_cast<std::size_t>(i)]->value(), window_.TimeStart,
                                              timeDiv_);
    (i == 0 ? window_.CursorA : window_.CursorB) = time;
    ShowCursors();
    // ShowCursors sets the text anew, which drops the selection, so it is made again.
    cursorTexts_[static_cast<std::size_t>(i)]->selectAll();
}

void TracePanel::ScrollTo(int value)
{
    const std::int32_t start = TimeStartOf(scroll_, value);
    const std::int32_t moved = start - window_.TimeStart;
    window_.TimeStart = start;
    // The cursors move with the window and keep their place on the screen: when the start goes
    // from 0 to 200, a cursor at 50 goes to 250.
    window_.CursorA += moved;
    window_.CursorB += moved;
    UpdateWindow();
}

void TracePanel::ShowCursors()
{
    for (TraceGraph* s : screens_) {
        s->SetTimeView({window_.TimeStart, timeDiv_, window_.CursorA, window_.CursorB});
    }
    // The third value is the distance without sign: cursors at 250 and 100 give 150, whichever is
    // ahead.
    const std::int32_t times[] = {window_.CursorA, window_.CursorB, std::abs(window_.CursorA - window_.CursorB)};
    for (std::size_t i = 0; i < cursorTexts_.size(); ++i) {
        cursorTexts_[i]->setText(QString::fromStdString(CursorReadout(times[i], timeDiv_)));
    }
    ruler_->update();
}

void TracePanel::PaintRuler(QPainter& painter) const
{
    const QColor back(Qt::white);
    const QColor ink(back.red() ^ 0xFF, back.green() ^ 0xFF, back.blue() ^ 0xFF);
    painter.fillRect(ruler_->rect(), back);
    // Width 0 is Qt's cosmetic pen, one pixel wide at any scale.
    painter.setPen(QPen(ink, 0));
    painter.setFont(font());
    const QFontMetricsF fm(font());
    const double height = ruler_->height();
    for (const RulerLabel& label : RulerLabels(window_.TimeStart, timeDiv_, kDivWidth, RulerWidth())) {
        const double x = TwipsToPixelsF(label.X);
        painter.drawLine(QPointF(x, 0), QPointF(x, TwipsToPixelsF(100)));
        // A label that the ruler's right edge would cut is left out.
        const QString text = QString::fromStdString(label.Text);
        const double half = fm.horizontalAdvance(text) / 2.0;
        if (x + half <= ruler_->width()) {
            painter.drawText(QPointF(x - half, TwipsToPixelsF(100) + fm.ascent()), text);
        }
    }
    // The same start, division and time values as the screens have, so TimeToX puts marks above
    // the matching plot positions.
    const TraceAxis axis{static_cast<float>(PixelsToTwips(kAxisStart)), static_cast<float>(kDivWidth),
                         window_.TimeStart, timeDiv_};
    const double width = RulerWidth();
    if (trigger_ >= 0) {
        const double x = TimeToX(trigger_, axis, width);
        if (x >= 0.0 && x <= width) {
            const double px = TwipsToPixelsF(x);
            const double d = TwipsToPixelsF(80);
            const double top = height - TwipsToPixelsF(160);
            // A triangle outline, 160 twips wide and high, with its point on the ruler's bottom
            // edge at the trigger time.
            QPainterPath mark(QPointF(px - d, top));
            mark.lineTo(px + d, top);
            mark.lineTo(px, height);
            mark.closeSubpath();
            painter.drawPath(mark);
        }
    }
    const struct {
        std::int32_t Time;
        QColor Colour;
        QString Letter;
    } cursors[] = {{window_.CursorA, Qt::red, QStringLiteral("A")}, {window_.CursorB, Qt::blue, QStringLiteral("B")}};
    // Drawn last, B after A, so B lies on top when both stand at the same time.
    for (const auto& c : cursors) {
        const double x = TwipsToPixelsF(TimeToX(c.Time, axis, width));
        painter.setPen(c.Colour);
        painter.drawText(QPointF(x - fm.horizontalAdvance(c.Letter) / 2.0, height - fm.descent()), c.Letter);
    }
}

// Stacks the first split_ screens between the top strip and the time bar. The ruler's geometry
// must be set beforehand, because its width is used here. Hidden screens still receive data and
// view, so showing one needs no catching up.
void TracePanel::LayoutScreens()
{
    const int space = height() - kTimeBarHeight - boxHeight_;
    // Whole pixels: 500 for three screens gives 166 each and leaves 2 free at the bottom.
    const int each = space / std::max(1, split_);
    for (std::size_t i = 0; i < screens_.size(); ++i) {
        TraceGraph* s = screens_[i];
        if (static_cast<int>(i) < split_) {
            s->setGeometry(0, boxHeight_ + static_cast<int>(i) * each, sideWidth_ + ruler_->width(), each);
            s->show();
        } else {
            s->hide();
        }
    }
}

int TracePanel::ReadoutRowHeight() const
{
    int text = static_cast<int>(QFontMetricsF(divLabel_->font()).height());
    for (const QLabel* caption : cursorCaptions_) {
        text = std::max(text, caption->sizeHint().height());
    }
    return text + 4;
}

QSize TracePanel::minimumSizeHint() const
{
    // Repeats the row spacing of LayoutReadouts: with a row height of 20, three rows take 12 + 3 x
    // 24 = 84 pixels. Change both together.
    const int readouts = TwipsToPixels(180) + static_cast<int>(cursorTexts_.size()) * (ReadoutRowHeight() + 4);
    return {2 * sideWidth_ + kAxisStart + 2, boxHeight_ + readouts + kTimeBarHeight};
}

void TracePanel::LayoutReadouts()
{
    const int w = readoutBox_->width();
    const int rowHeight = ReadoutRowHeight();
    const int top0 = TwipsToPixels(180);
    // With a box 200 wide the bar starts at 50 and is 144 wide, leaving 6 pixels at the right.
    const int barLeft = w / 4;
    const int barWidth = std::max(1, w - barLeft - TwipsToPixels(90));
    const int textHeight = rowHeight - 4;
    for (std::size_t i = 0; i < cursorTexts_.size(); ++i) {
        const int top = top0 + static_cast<int>(i) * (rowHeight + 4);
        QLabel* caption = cursorCaptions_[i];
        if (i < cursorBars_.size()) {
            // "T" and, right of it and bottom-aligned with it, the smaller letter.
            caption->setGeometry(TwipsToPixels(90), top + 2, caption->sizeHint().width(), textHeight);
            QLabel* letter = cursorLetters_[i];
            const QSize size = letter->sizeHint();
            // QRect's right and bottom are the last pixels inside, hence the + 1.
            letter->setGeometry(caption->geometry().right() + 1, caption->geometry().bottom() + 1 - size.height(),
                                size.width(), size.height());
            cursorBars_[i]->setGeometry(barLeft, top, barWidth, rowHeight);
        } else {
            caption->setGeometry(TwipsToPixels(90), top + 2, std::max(1, barLeft - TwipsToPixels(90)),
                                 textHeight);
        }
        // About 15 pixels at both ends of the bar stay uncovered, so its arrows can be used. The
        // third text takes the same place without a bar and lines up.
        cursorTexts_[i]->setGeometry(barLeft + TwipsToPixels(230), top,
                                     std::max(1, barWidth - 2 * TwipsToPixels(230)), rowHeight);
    }
}

void TracePanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Relayout();
}

// Places everything from sideWidth_ and boxHeight_, so after a font change FitTopStrip must run
// first. The ruler is placed before LayoutScreens and ApplyTimeDivision, which both read its
// width.
void TracePanel::Relayout()
{
    const int w = sideWidth_;
    const int h = boxHeight_;
    const int rulerWidth = std::max(1, width() - 2 * w);
    splitBox_->setGeometry(0, 0, w, h);
    splitLabel_->setGeometry(TwipsToPixels(180), TwipsToPixels(110), splitLabel_->sizeHint().width(),
                             h - 2 * TwipsToPixels(110));
    splitList_->setGeometry(splitLabel_->geometry().right() + TwipsToPixels(40), TwipsToPixels(80),
                            w - TwipsToPixels(180) - splitLabel_->geometry().right() - TwipsToPixels(40),
                            h - 2 * TwipsToPixels(80));
    ruler_->setGeometry(w, 0, rulerWidth, h);
    divBox_->setGeometry(width() - w, 0, w, h);
    divLabel_->setGeometry(0, TwipsToPixels(110), static_cast<int>(w * 0.43), h - 2 * TwipsToPixels(110));
    const int listLeft = static_cast<int>(w * 0.45);
    divList_->setGeometry(listLeft, TwipsToPixels(80), w - TwipsToPixels(180) - listLeft, h - 2 * TwipsToPixels(80));
    // Starts where the axis does, so the bar lies under the plots' time range and not under their
    // left margin.
    timeBar_->setGeometry(w + kAxisStart + 2, height() - kTimeBarHeight, std::max(1, rulerWidth - kAxisStart - 2),
                          kTimeBarHeight);
    readoutBox_->setGeometry(width() - w, h, w, std::max(1, height() - kTimeBarHeight - h));
    LayoutReadouts();
    LayoutScreens();
    ApplyTimeDivision();
}

void TracePanel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Just the first show resets the cursors, after Qt has delivered the pending resize and the
    // ruler has its real width. Later shows keep the cursors where the user left them.
    if (!shown_) {
        shown_ = true;
        window_.CursorA = -1;
        window_.CursorB = -1;
        UpdateWindow();
    }
}
