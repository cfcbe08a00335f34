/*
 * Builds the oscilloscope window and carries the shared state from the dialogs, the drive and
 * files to the screen. The buttons open the settings, sampling and scale dialogs, which work on
 * the state returned by Oscillo(). RedrawWave is the centre: it takes the scroll bar's value as
 * the first sample, fills view_ for the plots, refreshes the labels and requests repaints. The
 * plots read the state and view_ only when they paint, so a change of channels or scales reaches
 * view_ with the next redraw. Units come through a store that has to be told to forget them when
 * new data arrives.
 */
#include "app/monitor/oscillo/widgets/frmOsiro.h"

#include "app/core/KeyCodes.h"
#include "app/core/Language.h"
#include "app/core/MessageCatalogue.h"
#include "app/core/ReferenceTables.h"
#include "app/core/StringTable.h"
#include "app/core/widgets/KeyShortcuts.h"
#include "app/core/widgets/ScrollBarKeys.h"
#include "app/link/LinkSession.h"
#include "app/link/RequestGaps.h"
#include "app/link/SingleAttempt.h"
#include "app/monitor/FileReport.h"
#include "app/monitor/MonitorDrive.h"
#include "app/monitor/oscillo/OdtFile.h"
#include "app/monitor/oscillo/OsiroChannels.h"
#include "app/monitor/oscillo/OsiroView.h"
#include "app/monitor/oscillo/widgets/OsiroPlot.h"
#include "app/monitor/oscillo/sampling/widgets/frmSampling.h"
#include "app/monitor/oscillo/settings/frmOsiroSettei.h"
#include "app/monitor/oscillo/widgets/frmScale.h"
#include "modelfile/NumberText.h"
#include "platform/Units.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>
#include <set>

namespace {

// The text numbers are passed to LoadText and kOffLineMessage to ShowMessage; kMonitorCodeBase is
// added to a channel's monitor number to form the code sent to the drive.
constexpr int kTitle = 52;
constexpr int kSettingsText = 2007;
constexpr int kStartText = 2008;
constexpr int kScaleText = 2009;
constexpr int kPlayBackText = 2010;
constexpr int kNodeText = 2060;
constexpr int kScaleRowText = 2061;
constexpr int kPresentRowText = 2024;
constexpr int kOffLineMessage = 8;
constexpr int kMonitorCodeBase = 1536;

// The arrangement in twips: the legends and scale bars on the left, the plot areas on
// the right, the buttons at the bottom.
constexpr int kPlotLeft = 4500;
constexpr int kPlotWidth = 5100;
constexpr int kLabelHeight = 240;
constexpr int kBitTop = 255;
constexpr int kBitHeight = 1200;
constexpr int kLaneHeight = kBitHeight / kOsiroChannelCount;
constexpr int kWaveTop = 1995;
constexpr int kWaveHeight = 2700;
constexpr int kScrollHeight = 255;
constexpr int kCaptionWidth = 960;
// Four columns end at 60 + 960 + 4 * 840 = 4380, just left of the plots at 4500; a wider pitch
// would run into them.
constexpr int kBarPitch = 840;
constexpr int kBarWidth = 300;
constexpr int kUnderWave = kWaveTop + kWaveHeight + 15;
// Comes to 5010. Two rows of two-line entries take 960, so the legend ends at 5970, above the
// buttons at 6060.
constexpr int kLegendTop = kUnderWave + kScrollHeight + 45;
constexpr int kLegendWidth = kPlotWidth / 2;
constexpr int kButtonTop = 6060;
constexpr int kButtonWidth = 2040;
constexpr int kButtonHeight = 420;
constexpr int kFormWidth = 10260;
constexpr int kFormHeight = 6540;

QLabel* NewLabel(const QString& name, QWidget* parent, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    // The parent owns the label and deletes it, so the pointers kept by the window need no
    // clean-up.
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setAlignment(align);
    return label;
}

// A colour box of a legend.
void NewColourBox(const QString& name, int channel, QWidget* parent, int left, int top)
{
    QLabel* box = NewLabel(name, parent);
    // Without this the label does not fill itself, and the palette colour set below would not
    // show.
    box->setAutoFillBackground(true);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, ChannelColour(channel));
    box->setPalette(palette);
    box->setFrameShape(QFrame::Box);
    box->setGeometry(TwipsRect(left, top, 150, 150));
}

QString StationText(int station)
{
    // Pads to two digits: 5 becomes 05, while 12 stays as it is.
    return QStringLiteral("%1").arg(station, 2, 10, QLatin1Char('0'));
}

QString Numbered(const char* name, int index)
{
    return QString::fromLatin1(name) + QString::number(index);
}

}  // namespace

// The window owns its drive and makes a LinkMonitorDrive when it is given none. The shared state
// is reset before any control is built, since the controls take their first values from it. The
// Create methods must run before SetWaveSpan, ShowChannelLabels and RedrawWave, which use the
// widgets without checking the pointers.
frmOsiro::frmOsiro(std::unique_ptr<MonitorDrive> drive, OsiroHooks hooks, QWidget* parent)
    : QWidget(parent), drive_(drive ? std::move(drive) : std::make_unique<LinkMonitorDrive>()), hooks_(std::move(hooks))
{
    setObjectName(QStringLiteral("frmOsiro"));
    setWindowTitle(LoadText(kTitle));
    setMinimumSize(TwipsToPixels(kFormWidth), TwipsToPixels(kFormHeight));
    int error = 0;
    (void)ReadMonitorItemTable(error);

    OsiroState& state = Oscillo();
    InitOsiroChannels(state);
    InitOsiroSetting(state.Setting, FirstOsiroStation(), FirstOsiroItemName());
    state.View = OsiroViewRec();
    view_.TriggerColour = palette().color(QPalette::ButtonText);

    CreateAreas();
    CreateScaleBars();
    CreateLegends();
    CreateButtons();
    SetWaveSpan();
    // The range has to be set first, because a scroll bar forces its value into the range it has
    // at that moment.
    hsbWave_->setValue(state.View.WaveScroll);
    // Connected only now, so that setting the range and value above causes no drawing; the one
    // first redraw is the call at the end.
    connect(hsbWave_, &QScrollBar::valueChanged, this, &frmOsiro::RedrawWave);
    // The window filters its own events too, so keys that reach it directly take the same path as
    // those sent to a button or the scroll bar.
    installEventFilter(this);
    ShowChannelLabels();
    RedrawWave();
}

frmOsiro::~frmOsiro()
{
    // The scroll bar is a child and outlives this body. Once disconnected, it can no longer call
    // RedrawWave while the window's members are going away.
    disconnect(hsbWave_, nullptr, this, nullptr);
    // Closing frees the channels and their samples; the next opening starts from fresh conditions.
    InitOsiroChannels(Oscillo());
}

QWidget& frmOsiro::WaveArea() const
{
    return *picWave_;
}

QWidget& frmOsiro::BitArea() const
{
    return *picBit_;
}

void frmOsiro::CreateAreas()
{
    lblLeftVal_ = NewLabel(QStringLiteral("lblLeftVal"), this);
    lblLeftVal_->setGeometry(TwipsRect(kPlotLeft, 0, 1200, kLabelHeight));
    lblCenterVal_ = NewLabel(QStringLiteral("lblCenterVal"), this, Qt::AlignCenter);
    lblCenterVal_->setGeometry(TwipsRect(kPlotLeft + kPlotWidth / 2 - 600, 0, 1200, kLabelHeight));
    lblRightVal_ = NewLabel(QStringLiteral("lblRightVal"), this, Qt::AlignCenter);
    // Centred on the plot's right edge: it runs from 9000 to 10200, within the form's width of
    // 10260.
    lblRightVal_->setGeometry(TwipsRect(kPlotLeft + kPlotWidth - 600, 0, 1200, kLabelHeight));

    // The function captures the window, not the data, so each paint uses view_ and the state as
    // they are at that time.
    picBit_ = new OsiroPlot(
        QStringLiteral("picBit"),
        [this](QPainter& painter, QSize size) { PaintBitArea(painter, size, Oscillo(), view_); }, this);
    picBit_->setGeometry(TwipsRect(kPlotLeft, kBitTop, kPlotWidth, kBitHeight));

    // Holds the wave plot and its scroll bar together; their positions below are relative to it,
    // not to the window.
    auto* base = new QWidget(this);
    base->setObjectName(QStringLiteral("picWaveBase"));
    base->setGeometry(TwipsRect(kPlotLeft, kWaveTop, kPlotWidth + 10, kWaveHeight + kScrollHeight));
    picWave_ = new OsiroPlot(
        QStringLiteral("picWave"),
        [this](QPainter& painter, QSize size) { PaintWaveArea(painter, size, Oscillo(), view_); }, base);
    picWave_->setGeometry(TwipsRect(0, 0, kPlotWidth, kWaveHeight));
    hsbWave_ = new QScrollBar(Qt::Horizontal, base);
    hsbWave_->setObjectName(QStringLiteral("hsbWave"));
    MoveByArrowKeys(*hsbWave_);
    // Key presses go to the widget that has the focus, so the scroll bar needs the filter as well
    // for the common shortcuts to work there.
    hsbWave_->installEventFilter(this);
    hsbWave_->setGeometry(TwipsRect(0, kWaveHeight, kPlotWidth + 10, kScrollHeight));
}

void frmOsiro::CreateScaleBars()
{
    QLabel* scaleRow = NewLabel(QStringLiteral("lblScale"), this);
    scaleRow->setText(LoadText(kScaleRowText));
    scaleRow->setGeometry(TwipsRect(60, kWaveTop - kLabelHeight - 15, kCaptionWidth, kLabelHeight));
    QLabel* now = NewLabel(QStringLiteral("lblNow"), this, Qt::AlignLeft | Qt::AlignTop);
    now->setText(LoadText(kPresentRowText));
    now->setWordWrap(true);
    now->setGeometry(TwipsRect(60, kUnderWave, kCaptionWidth, 2 * kLabelHeight));
    for (int ch = 0; ch < kOsiroChannelCount; ++ch) {
        // Each channel has a column 840 wide with its bar in the middle: for channel 1 the labels
        // start at 1860 and the bar at 1860 + 270 = 2130.
        const int label = 60 + kCaptionWidth + ch * kBarPitch;
        const int bar = label + (kBarPitch - kBarWidth) / 2;
        ChannelLabels& l = Labels(ch);
        l.TanniUe = NewLabel(Numbered("lblTanniUe", ch), this, Qt::AlignCenter);
        l.TanniUe->setGeometry(TwipsRect(label, kWaveTop - 2 * kLabelHeight - 15, kBarPitch, kLabelHeight));
        l.ScaleData = NewLabel(Numbered("lblScaleData", ch), this, Qt::AlignCenter);
        l.ScaleData->setGeometry(TwipsRect(label, kWaveTop - kLabelHeight - 15, kBarPitch, kLabelHeight));
        l.NowData = NewLabel(Numbered("lblNowData", ch), this, Qt::AlignCenter);
        l.NowData->setGeometry(TwipsRect(label, kUnderWave, kBarPitch, kLabelHeight));
        l.TanniSita = NewLabel(Numbered("lblTanniSita", ch), this, Qt::AlignCenter);
        l.TanniSita->setGeometry(TwipsRect(label, kUnderWave + kLabelHeight, kBarPitch, kLabelHeight));
        auto* scale = new OsiroPlot(
            Numbered("picScale", ch),
            [this, ch](QPainter& painter, QSize size) { PaintScaleBar(painter, size, Oscillo(), ch, view_); }, this);
        scale->setGeometry(TwipsRect(bar, kWaveTop, kBarWidth, kWaveHeight));
        picScale_[static_cast<std::size_t>(ch)] = scale;
    }
}

void frmOsiro::CreateLegends()
{
    const QString node = LoadText(kNodeText);
    for (int ch = 0; ch < kOsiroChannelCount; ++ch) {
        ChannelLabels& l = Labels(ch);
        const QString caption = QStringLiteral("CH") + QString::number(ch + 1);

        const int lane = kBitTop + ch * kLaneHeight;
        // The boxes of the bit legend are numbered 4 to 7 and those of the wave legend 0 to 3,
        // which keeps the object names distinct.
        NewColourBox(Numbered("picChWave", ch + kOsiroChannelCount), ch, this, 60, lane + 75);
        QLabel* bitCh = NewLabel(Numbered("lblChBit", ch), this);
        bitCh->setText(caption);
        bitCh->setGeometry(TwipsRect(270, lane, 450, kLaneHeight));
        l.BitKyokuban = NewLabel(Numbered("lblBitKyokuban", ch), this);
        l.BitKyokuban->setGeometry(TwipsRect(750, lane, 300, kLaneHeight));
        QLabel* bitNode = NewLabel(Numbered("lblBitKyoku", ch), this);
        bitNode->setText(node);
        bitNode->setGeometry(TwipsRect(1080, lane, 700, kLaneHeight));
        l.BitKoumoku = NewLabel(Numbered("lblBitKoumoku", ch), this);
        l.BitKoumoku->setGeometry(TwipsRect(1800, lane, kPlotLeft - 1860, kLaneHeight));

        // Two entries a row, each over two lines: channel, station and "Node", then the item.
        const int entry = kPlotLeft + (ch % 2) * kLegendWidth;
        // The integer division gives the row: channel 3 goes to the right column at 7050 and the
        // second row at 5010 + 480 = 5490.
        const int top = kLegendTop + (ch / 2) * 2 * kLabelHeight;
        NewColourBox(Numbered("picChWave", ch), ch, this, entry, top + 45);
        QLabel* waveCh = NewLabel(Numbered("lblChWave", ch), this);
        waveCh->setText(caption);
        waveCh->setGeometry(TwipsRect(entry + 180, top, 450, kLabelHeight));
        l.WaveKyokuban = NewLabel(Numbered("lblWaveKyokuban", ch), this);
        l.WaveKyokuban->setGeometry(TwipsRect(entry + 660, top, 300, kLabelHeight));
        QLabel* waveNode = NewLabel(Numbered("lblWaveKyoku", ch), this);
        waveNode->setText(node);
        waveNode->setGeometry(TwipsRect(entry + 990, top, 700, kLabelHeight));
        l.WaveKoumoku = NewLabel(Numbered("lblWaveKoumoku", ch), this);
        l.WaveKoumoku->setGeometry(TwipsRect(entry + 180, top + kLabelHeight, kLegendWidth - 240, kLabelHeight));
    }
}

void frmOsiro::CreateButtons()
{
    // Creates the button in slot k, counted from the left, and ties its click to a member
    // function. Slots are 2160 apart, so slot 2 starts at 4380.
    const auto button = [this](const char* name, int text, int k, void (frmOsiro::*press)()) {
        auto* b = new QPushButton(LoadText(text), this);
        b->setObjectName(QString::fromLatin1(name));
        b->installEventFilter(this);
        b->setGeometry(TwipsRect(60 + k * (kButtonWidth + 120), kButtonTop, kButtonWidth, kButtonHeight));
        connect(b, &QPushButton::clicked, this, press);
        return b;
    };
    cmdSettei_ = button("cmdSettei", kSettingsText, 0, &frmOsiro::PressSettings);
    cmdStart_ = button("cmdStart", kStartText, 1, &frmOsiro::PressStart);
    cmdScale_ = button("cmdScale", kScaleText, 2, &frmOsiro::PressScale);
    cmdSaisei_ = button("cmdSaisei", kPlayBackText, 3, &frmOsiro::PressPlayBack);
}

// Fits the scroll bar to the current span. A page step moves by one whole view, so the next page
// begins where this one ends.
void frmOsiro::SetWaveSpan()
{
    const int span = Oscillo().View.WaveTimeSpan;
    const ScrollRange range = WaveScrollRange(span);
    hsbWave_->setSingleStep(1);
    hsbWave_->setPageStep(span);
    // A range that moves the value redraws through the value's change.
    hsbWave_->setRange(range.Min, range.Max);
}

// Brings everything on screen in line with the scroll bar. The bar's value is copied first,
// because the labels and the channels work from intWaveStart_. The updates only request a paint,
// and by the time it comes view_ is complete.
void frmOsiro::RedrawWave()
{
    intWaveStart_ = hsbWave_->value();
    Oscillo().View.WaveScroll = static_cast<std::int16_t>(intWaveStart_);
    ShowTimeLabels();
    DrawChannels();
    picWave_->update();
    picBit_->update();
    for (OsiroPlot* scale : picScale_) {
        scale->update();
    }
}

void frmOsiro::ShowTimeLabels()
{
    // The leading :: picks the free function; without it the member of the same name would be
    // found and the call would not compile.
    const TimeLabels labels = ::ShowTimeLabels(intWaveStart_, Oscillo().View.WaveTimeSpan);
    lblLeftVal_->setText(labels.Left);
    lblCenterVal_->setText(labels.Centre);
    lblRightVal_->setText(labels.Right);
}

// Used after a scale change: the centre label stays, its number goes back in, and only the left
// and right labels are rewritten for the new span.
void frmOsiro::RefreshTimeLabels()
{
    const TimeLabels labels =
        ::RefreshTimeLabels(intWaveStart_, lblCenterVal_->text().toInt(), Oscillo().View.WaveTimeSpan);
    lblLeftVal_->setText(labels.Left);
    lblRightVal_->setText(labels.Right);
}

void frmOsiro::DrawChannels()
{
    const OsiroState& state = Oscillo();
    // From here on view_ holds what the plots draw, copied from the state, so a later change of
    // span or full scale waits for the next redraw.
    view_.Start = intWaveStart_;
    view_.Span = state.View.WaveTimeSpan;
    // The stations whose unit read went unanswered in this drawing.
    std::set<int> unanswered;
    for (int ch = 0; ch < kOsiroChannelCount; ++ch) {
        const auto c = static_cast<std::size_t>(ch);
        const OsiroChannel& channel = state.Channels[c];
        // While blnNoWave_ is set, no channel is drawn as a trace or a bit lane, and no unit is
        // asked for.
        view_.Waves[c] = !blnNoWave_ && channel.MonitorNo != -1 && GetChannelStatus(channel);
        view_.Bits[c] = !blnNoWave_ && channel.IsBit();
        view_.FullScales[c] = channel.FullScale;
        if (view_.Waves[c]) {
            DrawWaveChannel(ch, unanswered);
        }
    }
}

// Fills in the unit and present value of one drawn channel. The set of unanswered stations is
// shared by all channels of one drawing and grows as reads fail.
void frmOsiro::DrawWaveChannel(int channel, std::set<int>& unanswered)
{
    OsiroChannel& c = Oscillo().Channels[static_cast<std::size_t>(channel)];
    // When no number is found for the channel, the one it already has is kept.
    if (const std::optional<std::int16_t> monitorNo = ChannelMonitorNo(c)) {
        c.MonitorNo = *monitorNo;
    }
    ChannelLabels& l = Labels(channel);
    // The store gets a reader to call when it needs a unit from the drive, which is what lets
    // scrolling go on without a read per step. Monitor number 1 is asked for as code 1 + 1536 =
    // 1537.
    const QString unit = units_.Unit(channel, c.Station, c.MonitorNo + kMonitorCodeBase,
                                     [this, &unanswered](int station, int code) -> std::optional<QString> {
                                         // A station the polling left out is asked nothing. The
                                         // unit goes as one attempt, and a station that did not
                                         // answer is asked no more in this drawing.
                                         if (drive_->IsStationExcluded(station) || unanswered.count(station) != 0) {
                                             return std::nullopt;
                                         }
                                         MonitorReading reading;
                                         // Has to be a named object: it lasts until the function
                                         // returns and so covers the read, whereas a temporary
                                         // would be gone before it.
                                         const SingleAttempt once;
                                         if (drive_->ReadMonitor(station, code, reading) != 0) {
                                             // If channels 0 and 2 share a station and the read
                                             // for channel 0 fails, channel 2 skips its read, and
                                             // the window waits for one time-out instead of two.
                                             unanswered.insert(station);
                                             return std::nullopt;
                                         }
                                         return reading.unitText;
                                     });
    l.TanniUe->setText(unit);
    l.TanniSita->setText(unit);
    l.NowData->setText(PresentValueText(c, intWaveStart_, Oscillo().View.WaveTimeSpan));
}

// Writes the legends and full scales from the channels' settings. The units and present values of
// analog channels are left to DrawWaveChannel; other channels have theirs cleared here.
void frmOsiro::ShowChannelLabels()
{
    for (int ch = 0; ch < kOsiroChannelCount; ++ch) {
        OsiroChannel& c = Oscillo().Channels[static_cast<std::size_t>(ch)];
        ChannelLabels& l = Labels(ch);
        const bool analog = c.IsAnalog();
        const bool bit = c.IsBit();
        // Set in both cases, so a channel that is no longer a bit loses its old legend.
        l.BitKyokuban->setText(bit ? StationText(c.Station) : QString());
        l.BitKoumoku->setText(bit ? c.ItemName : QString());
        if (analog) {
            l.WaveKyokuban->setText(StationText(c.Station));
            l.WaveKoumoku->setText(c.ItemName);
            l.ScaleData->setText(QString::fromStdString(SingleToText(c.FullScale)));
            if (const std::optional<std::int16_t> monitorNo = ChannelMonitorNo(c)) {
                c.MonitorNo = *monitorNo;
            }
            continue;
        }
        // Includes the units and the present value: DrawWaveChannel writes them only for drawn
        // channels, so old texts would otherwise stay.
        for (QLabel* label : {l.WaveKyokuban, l.WaveKoumoku, l.TanniUe, l.TanniSita, l.ScaleData, l.NowData}) {
            label->clear();
        }
    }
}

// Lets the hook or the dialog change the channels, then refreshes their labels. No redraw follows,
// so view_ stays as the last one left it.
void frmOsiro::PressSettings()
{
    if (hooks_.Settings) {
        hooks_.Settings(*this);
    } else {
        frmOsiroSettei settings(Oscillo(), *drive_, this);
        RunDialog(settings);
    }
    ShowChannelLabels();
}

void frmOsiro::PressStart()
{
    // Only 0 counts as off line; the check comes before the channels so that the user gets the
    // message first.
    if (LinkSession().OnlineFlag == 0) {
        (void)ShowMessage(kOffLineMessage);
        return;
    }
    const auto& channels = Oscillo().Channels;
    // With no usable channel there is nothing to record, and the press ends without a message.
    if (std::none_of(channels.begin(), channels.end(), ChannelUsable)) {
        return;
    }
    // When no data is handed over, the view flags, the units and the drawing all stay as they
    // were.
    if (Sample()) {
        blnNoWave_ = false;
        // Has to come before the redraw, which would otherwise be able to show units kept from the
        // previous measurement.
        units_.Forget();
        // The units are read afresh, the program painted, busy, between the stations.
        const RequestGaps gaps;
        RedrawWave();
    }
}

// Returns whether a run produced data to show. The hook, when set, replaces the whole dialog and
// gives the answer itself.
bool frmOsiro::Sample()
{
    if (hooks_.Sample) {
        return hooks_.Sample(*this);
    }
    frmSampling sampling(Oscillo(), *drive_, hooks_.Clock, this);
    RunDialog(sampling);
    // Asked after the dialog has closed, which works because it is a local object that lives until
    // this return.
    return sampling.HandedOver();
}

// The steps after the dialog run however it was closed. The time labels come before SetWaveSpan:
// if the new range moves the scroll bar, the redraw this causes writes all three labels again. If
// the value stays, the traces keep the old span until the next redraw.
void frmOsiro::PressScale()
{
    frmScale scale(Oscillo(), this);
    RunDialog(scale);
    ShowChannelLabels();
    RefreshTimeLabels();
    SetWaveSpan();
}

// Draws the samples already held once more, with the current span and full scales, and starts no
// sampling.
void frmOsiro::PressPlayBack()
{
    RedrawWave();
}

// Every dialog goes through here, so a Run hook can act on it in place of the blocking exec.
void frmOsiro::RunDialog(QDialog& dialog)
{
    if (hooks_.Run) {
        hooks_.Run(dialog);
    } else {
        dialog.exec();
    }
}

void frmOsiro::EnableStart(bool enabled)
{
    cmdStart_->setEnabled(enabled);
}

// Loads a file into the shared state and shows it from the scroll position stored in it. Returns
// false after reporting an error, in which case the title, the scroll bar and view_ are not
// touched.
bool frmOsiro::OsiroDataLoad(const QString& path)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    OsiroState& state = Oscillo();
    const int error = LoadOdtFile(path, LanguageCodePage(), state);
    // Restored before an error is reported, so the wait cursor does not stay up during the report.
    QApplication::restoreOverrideCursor();
    if (error != 0) {
        ReportFileError(error);
        return false;
    }
    // Cleared before the redraw, since DrawChannels switches every channel off while it is set.
    blnNoWave_ = false;
    units_.Forget();
    const int scroll = state.View.WaveScroll;
    {
        // Without the block, a range that moves the value would run RedrawWave, drawing a position
        // the file did not ask for and writing it over the loaded WaveScroll. The single redraw
        // comes after the block ends.
        const QSignalBlocker quiet(hsbWave_);
        SetWaveSpan();
        // A stored position outside the range ends up at the nearer limit; RedrawWave then reads
        // it back from the bar into the state.
        hsbWave_->setValue(scroll);
    }
    RedrawWave();
    ShowChannelLabels();
    setWindowTitle(LoadText(kTitle) + QLatin1Char(' ') + path);
    return true;
}

// Writes the shared state to a file with the scroll bar's present position. The title takes the
// path only once the file has been saved.
bool frmOsiro::OsiroDataSave(const QString& path)
{
    Oscillo().View.WaveScroll = static_cast<std::int16_t>(hsbWave_->value());
    if (const int error = SaveOdtFile(path, Oscillo(), LanguageCodePage()); error != 0) {
        ReportFileError(error);
        return false;
    }
    setWindowTitle(LoadText(kTitle) + QLatin1Char(' ') + path);
    return true;
}

// Offers key presses to the common shortcuts before the watched widget sees them. This needs a
// top-level window that is a ShortcutHost; under any other window the keys go their usual way.
bool frmOsiro::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        if (auto* host = dynamic_cast<ShortcutHost*>(window())) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const int code = ClassicKeyCode(key->key(), key->modifiers());
            // A copy, because CommonKeyDown changes its argument and the original code is needed
            // for the comparison after it.
            int keyCode = code;
            CommonKeyDown(keyCode, ShiftState(key->modifiers()), *host);
            // A code turned to 0 means the key was used up, and returning true keeps it from the
            // widget. A key whose code was 0 from the start was not handled and is passed on.
            if (keyCode == 0 && code != 0) {
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}
