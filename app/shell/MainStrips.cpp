/*
 * Builds the three strips of the main window from places in twips and later fits them to the
 * window's width. BuildMainStrips passes one MainStrips record through the title, setting and
 * command builders; Qt's parent tree owns the widgets and the record only points at them. The
 * builders settle heights, vertical places and captions but leave the command buttons stacked at
 * the left edge, so LayoutMainStrips has to run before the bar is usable and again whenever the
 * width changes. The setting area, the command bar and the stop note start hidden.
 */
#include "app/shell/MainStrips.h"

#include "app/core/StringTable.h"
#include "app/shell/MainLayout.h"
#include "platform/Units.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace {

// Designed places in twips: left, top, width, height.
struct Place {
    double Left;
    double Top;
    double Width;
    double Height;
};

void Put(QWidget& control, const Place& p)
{
    control.setGeometry(Px(control, p.Left), Px(control, p.Top), Px(control, p.Width), Px(control, p.Height));
}

// The parent owns the result, and the place counts from the parent's top left corner: the mode
// buttons' places are measured inside the title controls, not from the window's edge.
template <typename Control>
Control* Make(QWidget* parent, const char* name, const Place& place)
{
    auto* control = new Control(parent);
    control->setObjectName(QString::fromLatin1(name));
    Put(*control, place);
    return control;
}

// Right alignment ends the caption next to the box on its right. The label's own font is copied
// and set back, so only the weight changes.
QLabel* BoldLabel(QWidget* parent, const char* name, int text, const Place& place)
{
    auto* label = Make<QLabel>(parent, name, place);
    label->setText(LoadText(text));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// Caption text numbers and names of the command buttons, left to right.
constexpr std::array<std::pair<int, const char*>, 9> kCommandButtons{{
    {1000, "cmdHelp"},
    {1001, "cmdHenkolist"},
    {1002, "cmdSyoki"},
    {1003, "cmdCopy"},
    {1004, "cmdAllRead"},
    {1018, "cmdYomidasi"},
    {1005, "cmdAllSyogo"},
    {1006, "cmdAllWrite"},
    {1007, "cmdKakikomi"},
}};

// Each row shares its index with kModeCaptions and with ModeButtons. The second button ends at
// 1890 + 555 = 2445 and so laps the third, which starts at 2430, by 15 twips.
constexpr std::array<std::pair<const char*, Place>, 3> kModeButtons{{
    {"cmdChangeDriveMode0", {1350, 60, 540, 390}},
    {"cmdChangeDriveMode1", {1890, 60, 555, 390}},
    {"cmdChangeDriveMode2", {2430, 60, 540, 390}},
}};

// The ampersand gives each button its Alt key: X, U and L. These captions are fixed, while those
// of the command and Edit buttons are loaded from the text table.
const std::array<QString, 3> kModeCaptions{QStringLiteral("E&XT"), QStringLiteral("P&U"), QStringLiteral("&LNK")};

constexpr double kTitlePanelHeight = 525.0;
constexpr double kCommandButtonTop = 10.0;
constexpr double kCommandButtonHeight = 500.0;

// Nests the bar in the strip, the controls' frame in the bar, and the boxes and buttons in that
// frame, so widening the bar later leaves them all in place. The mode label and the line button
// get no text here.
void BuildTitleStrip(QWidget& parent, MainStrips& s)
{
    s.TitleStrip = new QWidget(&parent);
    s.TitleStrip->setObjectName(QStringLiteral("Picture1"));
    s.TitleStrip->setFixedHeight(Px(parent, kTitleStripHeight));
    // The width of 18960 holds only until the first layout, which stretches the bar to the window.
    s.TitleBar = Make<QLabel>(s.TitleStrip, "sspnlTitleBar1", {0, 0, 18960, kTitlePanelHeight});
    s.TitleBar->setFrameStyle(QFrame::Panel | QFrame::Raised);
    s.TitleBar->setIndent(Px(parent, 120));
    s.TitleControls = Make<QFrame>(s.TitleBar, "sspnlTitleBar0", {4080, 0, 6000, kTitlePanelHeight});
    s.TitleControls->setFrameStyle(QFrame::Panel | QFrame::Raised);
    s.NodeLabel = Make<QLabel>(s.TitleControls, "lblNode", {60, 30, 600, 435});
    s.NodeLabel->setText(LoadText(8));
    s.NodeLabel->setAlignment(Qt::AlignCenter);
    s.StationBox = Make<QLineEdit>(s.TitleControls, "txtKyokuban", {675, 30, 390, 435});
    // Limits the length only; that the characters are digits is checked at the key press in
    // MainStripInput.
    s.StationBox->setMaxLength(2);
    s.StationBox->setAlignment(Qt::AlignCenter);
    s.StationSpin = Make<QWidget>(s.TitleControls, "spbkyokuSelect", {1035, 30, 255, 435});
    auto* spinLayout = new QVBoxLayout(s.StationSpin);
    spinLayout->setContentsMargins(0, 0, 0, 0);
    spinLayout->setSpacing(0);
    s.SpinUp = new QToolButton(s.StationSpin);
    s.SpinUp->setObjectName(QStringLiteral("spbkyokuSelectUp"));
    s.SpinUp->setArrowType(Qt::UpArrow);
    s.SpinDown = new QToolButton(s.StationSpin);
    s.SpinDown->setObjectName(QStringLiteral("spbkyokuSelectDown"));
    s.SpinDown->setArrowType(Qt::DownArrow);
    for (QToolButton* arrow : {s.SpinUp, s.SpinDown}) {
        arrow->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // A click on an arrow must not take the focus from the station box, or its FocusOut would
        // run LeaveStationBox before the step.
        arrow->setFocusPolicy(Qt::NoFocus);
        spinLayout->addWidget(arrow);
    }
    for (std::size_t i = 0; i < kModeButtons.size(); ++i) {
        s.ModeButtons[i] = Make<QPushButton>(s.TitleControls, kModeButtons[i].first, kModeButtons[i].second);
        s.ModeButtons[i]->setText(kModeCaptions[i]);
    }
    s.ModeLabel = Make<QLabel>(s.TitleControls, "lblDriveMode", {2970, 45, 1425, 420});
    s.ModeLabel->setFrameStyle(QFrame::Box | QFrame::Plain);
    s.ModeLabel->setAlignment(Qt::AlignCenter);
    s.LineButton = Make<QPushButton>(s.TitleControls, "sscmdLineControl", {4410, 45, 1455, 435});
    // Starts just right of the title controls, which end at 4080 + 6000 = 10080.
    s.StopNote = Make<QLabel>(s.TitleBar, "lblStopNotTaken", {10140, 45, 4800, 435});
    s.StopNote->setFrameStyle(QFrame::Box | QFrame::Plain);
    s.StopNote->setAlignment(Qt::AlignCenter);
    s.StopNote->hide();
}

// Tops and heights are final here, while the left edges and widths of most of these controls are
// set again by LayoutMainStrips.
void BuildSettingArea(QWidget& parent, MainStrips& s)
{
    s.SettingArea = new QWidget(&parent);
    s.SettingArea->setObjectName(QStringLiteral("PicSettei"));
    s.SettingArea->setFixedHeight(Px(parent, kSettingAreaHeight));
    s.SettingPanel = Make<QFrame>(s.SettingArea, "sspnlSettei", {0, 0, 9480, kSettingAreaHeight});
    s.SettingPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    s.RangeCaption = BoldLabel(s.SettingPanel, "lblSethanni1", 1029, {0, 130, 1695, 495});
    s.Range = Make<QLabel>(s.SettingPanel, "lblSethanni2", {1755, 75, 7500, 375});
    s.Range->setFrameStyle(QFrame::Box | QFrame::Plain);
    s.ParamNoLabel = BoldLabel(s.SettingPanel, "lblParamNo", 1030, {3735, 555, 1500, 495});
    s.ParamNo = Make<QLineEdit>(s.SettingPanel, "txtParamNo", {5310, 500, 1095, 405});
    s.ParamNo->setMaxLength(3);
    // The buddy box takes the focus when the Alt key of the label's caption is pressed, if the
    // loaded text has one.
    s.ParamNoLabel->setBuddy(s.ParamNo);
    s.SetValueLabel = BoldLabel(s.SettingPanel, "lblSetvalue", 1033, {6435, 555, 1470, 495});
    s.SetValue = Make<QLineEdit>(s.SettingPanel, "txtSetvalue", {7965, 500, 1290, 405});
    s.SetValue->setMaxLength(6);
    s.SetValueLabel->setBuddy(s.SetValue);
    s.Edit = Make<QPushButton>(s.SettingPanel, "cmdEdit", {1755, 500, 950, 405});
    s.Edit->setText(LoadText(1015));
    s.SettingArea->hide();
}

void BuildCommandBar(QWidget& parent, MainStrips& s)
{
    s.CommandBar = new QWidget(&parent);
    s.CommandBar->setObjectName(QStringLiteral("PicCmd"));
    s.CommandBar->setFixedHeight(Px(parent, kCommandBarHeight));
    s.CommandPanel = Make<QFrame>(s.CommandBar, "sspnlCmd", {0, 0, 9480, kCommandBarHeight});
    s.CommandPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    // The rows of kCommandButtons must keep the order of the CommandButton enum, since this index
    // becomes the command that a click runs.
    for (std::size_t i = 0; i < kCommandButtons.size(); ++i) {
        // Left 0 and width 900 are the same for all nine buttons; LayoutMainStrips spreads them
        // out.
        s.Buttons[i] = Make<QPushButton>(s.CommandPanel, kCommandButtons[i].second,
                                         {0, kCommandButtonTop, 900, kCommandButtonHeight});
        s.Buttons[i]->setText(LoadText(kCommandButtons[i].first));
    }
    s.CommandBar->hide();
}

}  // namespace

// Converts by the horizontal resolution alone, for heights as well as widths. At 96 dpi a pixel is
// 15 twips, so 435 twips give 29 pixels.
int Px(const QWidget& widget, double twips)
{
    return TwipsToPixels(twips, widget.logicalDpiX());
}

// The three strips get fixed heights but no position of their own in the parent.
MainStrips BuildMainStrips(QWidget& parent)
{
    MainStrips strips;
    BuildTitleStrip(parent, strips);
    BuildSettingArea(parent, strips);
    BuildCommandBar(parent, strips);
    return strips;
}

// Changes only left edges and widths and keeps each y and height from the building. Every pointer
// must be set, so it takes a record that BuildMainStrips has filled.
void LayoutMainStrips(const MainStrips& s, const QWidget& window)
{
    const int outer = window.width();
    // LayoutForWidth reckons in twips, while the panels below take the pixel width as it is. At 96
    // dpi a window of 800 pixels passes 12000 twips.
    const double inner = PixelsToTwips(window.width(), window.logicalDpiX());
    const MainLayout layout = LayoutForWidth(inner);
    const auto x = [&](double twips) { return Px(window, twips); };
    s.TitleBar->resize(outer, s.TitleBar->height());
    s.SettingPanel->resize(outer, s.SettingPanel->height());
    s.CommandPanel->resize(outer, s.CommandPanel->height());
    // A negative width, as a narrow window could give, is held at 0.
    s.Range->resize(std::max(0, x(layout.RangeWidth)), s.Range->height());
    s.SetValue->move(x(layout.SetValueLeft), s.SetValue->y());
    s.SetValueLabel->move(x(layout.SetValueLabelLeft), s.SetValueLabel->y());
    s.ParamNo->move(x(layout.ParamNoLeft), s.ParamNo->y());
    s.ParamNoLabel->move(x(layout.ParamNoLabelLeft), s.ParamNoLabel->y());
    for (std::size_t i = 0; i < s.Buttons.size(); ++i) {
        s.Buttons[i]->setGeometry(x(layout.Buttons[i].Left), s.Buttons[i]->y(), x(layout.Buttons[i].Width),
                                  s.Buttons[i]->height());
    }
    s.Edit->setGeometry(x(layout.Edit.Left), s.Edit->y(), x(layout.Edit.Width), s.Edit->height());
}
