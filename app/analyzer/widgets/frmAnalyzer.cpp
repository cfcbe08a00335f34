/*
 * Joins the controls of the analyzer window to `view_`, which holds the result, the scales and the
 * markers. A result comes in through Start() or LoadAnalyzerData(); ShowResult() then fills the
 * readout and repaints the panel, which paints from the same `view_`. Every handler therefore
 * changes the view first and calls for the repaint afterwards. An event filter on all child
 * widgets offers each key to the host and validates number boxes when the user leaves them.
 * Positions are worked out by hand in resizeEvent(), in twips.
 */
#include "app/analyzer/widgets/frmAnalyzer.h"

#include "app/core/MessageCatalogue.h"
#include "app/core/SystemDataRecord.h"
#include "app/link/DriveRuns.h"
#include "app/analyzer/AnalyzerFileIo.h"
#include "app/analyzer/widgets/AnalyzerGraphPanel.h"
#include "app/analyzer/AnalyzerInputs.h"
#include "app/analyzer/AnalyzerState.h"
#include "app/trace/widgets/ControlTexts.h"
#include "platform/Units.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kOutOfRangeMessage = 0;
constexpr double kFontPoints = 9.0;

// Layout of the right-hand column and the graph panel, in twips.
constexpr double kButtonTop = 480;
constexpr double kRightMargin = 360;
constexpr double kSpacing = 180;
constexpr double kPanelTop = 400;
// A twip is 1/1440 inch, so at 96 dots per inch 15 twips make a pixel and the column is 260 pixels
// wide.
constexpr double kColumnWidth = 3900;
constexpr double kButtonHeight = 500;
constexpr double kTabsHeight = 3100;
constexpr double kReadoutHeight = 1700;
// The window as it opens outside the maximised state, and the graph panel's least width.
constexpr double kDesignWidth = 15000;
// At 96 dots per inch the window opens at 1000 by 700 pixels.
constexpr double kDesignHeight = 10500;
constexpr double kLeastPanelWidth = 3900;

QLabel* Tagged(const char* tag, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setProperty("Tag", QString::fromLatin1(tag));
    return label;
}

// Reasons not listed, such as a pop-up, a change of the active window or a setFocus() from code,
// do not count as leaving.
bool LeftByUser(Qt::FocusReason reason)
{
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::MouseFocusReason ||
           reason == Qt::ShortcutFocusReason;
}

QLineEdit* NumberBox(const char* name, const QString& text, QWidget* parent)
{
    auto* box = new QLineEdit(text, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setAlignment(Qt::AlignRight);
    return box;
}

}  // namespace

frmAnalyzer::frmAnalyzer(AnalyzerWindowHooks hooks, QWidget* parent) : QWidget(parent), hooks_(std::move(hooks))
{
    setObjectName(QStringLiteral("frmAnalyzer"));
    // Set before the children are made, so that they inherit it and the bold copy for the Analyze
    // button starts from it.
    QFont base = font();
    base.setPointSizeF(kFontPoints);
    base.setBold(false);
    base.setItalic(false);
    setFont(base);

    cmdAnalyze_ = new QPushButton(this);
    cmdAnalyze_->setObjectName(QStringLiteral("cmdAnalyze"));
    cmdAnalyze_->setProperty("Tag", QStringLiteral("4261"));
    QFont bold = cmdAnalyze_->font();
    bold.setBold(true);
    cmdAnalyze_->setFont(bold);

    SSTab1_ = new QTabWidget(this);
    SSTab1_->setObjectName(QStringLiteral("SSTab1"));
    // One text number for each tab, in tab order; the tabs themselves are added with empty titles.
    SSTab1_->setProperty("Tag", QStringLiteral("4264,4265"));
    SSTab1_->addTab(BuildConditionTab(), QString());
    SSTab1_->addTab(BuildModeTab(), QString());
    SSTab1_->setCurrentIndex(0);

    BuildReadout();

    cmdOptimize_ = new QPushButton(this);
    cmdOptimize_->setObjectName(QStringLiteral("cmdOptimize"));
    cmdOptimize_->setProperty("Tag", QStringLiteral("4279"));

    Label2_ = Tagged("4260", this);
    Label2_->setObjectName(QStringLiteral("Label2"));
    lblFileName_ = new QLabel(this);
    lblFileName_->setObjectName(QStringLiteral("lblFileName"));
    Label2_->hide();
    lblFileName_->hide();

    panel_ = new AnalyzerGraphPanel(view_, this);
    // Takes the whole window, so it comes after the last tagged control has been made.
    LocalizeControls(*this);

    // Without both hooks the button stays unconnected and a click does nothing.
    if (hooks_.Run.Confirm && hooks_.Run.Analyzer) {
        connect(cmdAnalyze_, &QPushButton::clicked, this, &frmAnalyzer::Start);
    }
    // The callback captures `this`, so the returned handle is kept for the destructor to end the
    // listening.
    runsListener_ = DriveRuns().Listen([this] { FollowRuns(); });
    connect(cmdOptimize_, &QPushButton::clicked, this, &frmAnalyzer::Optimize);
    for (const BodeGraph g : {BodeGraph::Gain, BodeGraph::Phase}) {
        connect(panel_->UpButton(g), &QToolButton::clicked, this, [this, g] { Shift(g, true); });
        connect(panel_->DownButton(g), &QToolButton::clicked, this, [this, g] { Shift(g, false); });
        QComboBox* box = panel_->DivisionBox(g);
        // `activated` and `textEdited` come only from the user's own actions, so ShowDivision()
        // can change the box without setting off these handlers again.
        connect(box, &QComboBox::activated, this, [this, g](int index) { ChooseDivision(g, index); });
        // Typed text is no entry of the list: the box shows the division again.
        connect(box->lineEdit(), &QLineEdit::textEdited, this, [this, g] { panel_->ShowDivision(g); });
    }
    for (int j = 0; j < 2; ++j) {
        connect(txtFreq_[static_cast<std::size_t>(j)], &QLineEdit::returnPressed, this,
                &frmAnalyzer::ValidateMarkerInputs);
    }
    // Reaches only widgets that exist by now; a control added later needs its own event filter.
    WatchKeys(*this);

    // The host starts from "no result" until ShowResult() reports one.
    if (hooks_.ResultPresent) {
        hooks_.ResultPresent(false);
    }
    resize(TwipsToPixels(kDesignWidth, logicalDpiX()), TwipsToPixels(kDesignHeight, logicalDpiX()));
}

frmAnalyzer::~frmAnalyzer()
{
    DriveRuns().Unlisten(runsListener_);
}

QWidget* frmAnalyzer::BuildConditionTab()
{
    // Made without a parent: the tab widget takes ownership when the page is added.
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    auto* torqueLabel = Tagged("4266", page);
    txtTorque_ = NumberBox("txtTorque", QStringLiteral("50"), page);
    torqueLabel->setBuddy(txtTorque_);
    grid->addWidget(torqueLabel, 0, 0, 1, 3);
    grid->addWidget(txtTorque_, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("%"), page), 1, 2);
    grid->addWidget(Tagged("4267", page), 2, 0, 1, 3);
    auto* strokeLabel = Tagged("4268", page);
    txtStroke_ = NumberBox("txtStroke", QStringLiteral("10"), page);
    strokeLabel->setBuddy(txtStroke_);
    grid->addWidget(strokeLabel, 3, 0, 1, 3);
    auto* sign = new QLabel(QStringLiteral("+\n-"), page);
    sign->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(sign, 4, 0);
    grid->addWidget(txtStroke_, 4, 1);
    grid->addWidget(Tagged("4269", page), 4, 2);
    grid->addWidget(Tagged("4270", page), 5, 0, 1, 3);
    grid->setColumnStretch(0, 1);
    // Row 6 lies below the last used row and takes up the spare height, which keeps the controls
    // together at the top.
    grid->setRowStretch(6, 1);
    return page;
}

QWidget* frmAnalyzer::BuildModeTab()
{
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    for (std::size_t i = 0; i < optMode_.size(); ++i) {
        // Radio buttons with the same parent exclude each other, so no button group is needed.
        optMode_[i] = new QRadioButton(page);
        optMode_[i]->setObjectName(QStringLiteral("optMode") + QString::number(i));
        optMode_[i]->setProperty("Tag", i == 0 ? QStringLiteral("4276") : QStringLiteral("4277"));
        column->addWidget(optMode_[i]);
        // `lblCaution_` is made only after this loop. That works because setChecked() below does
        // not emit `clicked`, so the lambda cannot run before the label exists.
        connect(optMode_[i], &QRadioButton::clicked, this,
                [this] { lblCaution_->setEnabled(optMode_[1]->isChecked()); });
    }
    optMode_[0]->setChecked(true);
    lblCaution_ = Tagged("4278", page);
    lblCaution_->setObjectName(QStringLiteral("lblCaution"));
    lblCaution_->setWordWrap(true);
    lblCaution_->setEnabled(false);
    column->addWidget(lblCaution_);
    column->addStretch(1);
    return page;
}

void frmAnalyzer::BuildReadout()
{
    fraReadout_ = new QFrame(this);
    fraReadout_->setObjectName(QStringLiteral("fraReadout"));
    fraReadout_->setFrameShape(QFrame::StyledPanel);
    // A plain frame takes no focus. With this a click beside the boxes moves the focus here, and
    // eventFilter() then validates the markers.
    fraReadout_->setFocusPolicy(Qt::ClickFocus);
    auto* grid = new QGridLayout(fraReadout_);
    const std::array<const char*, 3> rows{"4273", "4274", "4275"};
    for (int r = 0; r < 3; ++r) {
        grid->addWidget(Tagged(rows[static_cast<std::size_t>(r)], fraReadout_), r + 1, 0);
    }
    // Anti-resonance (index 0) in the first column, resonance (index 1) in the second.
    const std::array<const char*, 2> headings{"4271", "4272"};
    for (std::size_t j = 0; j < 2; ++j) {
        // Each marker has a value column and a unit column: j 0 uses columns 1 and 2, j 1 uses 3
        // and 4, and the heading spans both.
        const int column = 1 + 2 * static_cast<int>(j);
        const QString index = QString::number(j);
        auto* heading = Tagged(headings[j], fraReadout_);
        heading->setAlignment(Qt::AlignCenter);
        txtFreq_[j] = NumberBox("txtFreq", QString(), fraReadout_);
        txtFreq_[j]->setObjectName(QStringLiteral("txtFreq") + index);
        heading->setBuddy(txtFreq_[j]);
        lblGain_[j] = new QLabel(fraReadout_);
        lblGain_[j]->setObjectName(QStringLiteral("lblGain") + index);
        lblPhase_[j] = new QLabel(fraReadout_);
        lblPhase_[j]->setObjectName(QStringLiteral("lblPhase") + index);
        for (QLabel* value : {lblGain_[j], lblPhase_[j]}) {
            value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        grid->addWidget(heading, 0, column, 1, 2);
        grid->addWidget(txtFreq_[j], 1, column);
        grid->addWidget(new QLabel(QStringLiteral("Hz"), fraReadout_), 1, column + 1);
        grid->addWidget(lblGain_[j], 2, column);
        grid->addWidget(lblPhase_[j], 3, column);
    }
}

// The window sees every key first, and the focus moves of its boxes and panels.
void frmAnalyzer::WatchKeys(QWidget& root)
{
    // The search goes through all levels, so it also finds inner widgets such as the tab bar and
    // the line edits of the division boxes.
    for (QWidget* control : root.findChildren<QWidget*>()) {
        control->installEventFilter(this);
    }
}

bool frmAnalyzer::SaveAnalyzerData(const QString& path)
{
    // With no result there is nothing to save: this counts as success, writes no file and leaves
    // the shown name as it was.
    if (!view_.Result()) {
        return true;
    }
    if (!SaveAnalyzerFile(path, *view_.Result(), AnalyzerState().AnalyzerCond.Data)) {
        return false;
    }
    ShowFileName(path);
    return true;
}

bool frmAnalyzer::LoadAnalyzerData(const QString& path)
{
    // The file is read into a local first, so a failed load leaves the result, the raw data and
    // the shown name untouched.
    AnalyzerFileContent content;
    if (!LoadAnalyzerFile(path, content)) {
        return false;
    }
    view_.TakeResult(std::move(content.Result));
    // Result and raw data are replaced together, because SaveAnalyzerData() writes both into one
    // file.
    AnalyzerState().AnalyzerCond.Data = content.Raw;
    ShowResult();
    ShowFileName(path);
    return true;
}

void frmAnalyzer::ShowFileName(const QString& path)
{
    lblFileName_->setText(path);
    Label2_->show();
    lblFileName_->show();
}

void frmAnalyzer::Start()
{
    // The stroke is checked only when the torque has passed, so one click reports at most one of
    // them.
    if (!ValidateTorque() || !ValidateStroke()) {
        return;
    }
    const AnalyzerStartInputs inputs{optMode_[1]->isChecked(), txtTorque_->text(), txtStroke_->text(),
                                     windowTitle()};
    // Read before the run, so that the button follows the station the run was started for even if
    // the current one changes meanwhile.
    const int station = SystemData().CurrentStation;
    const AnalyzerStartOutcome outcome = StartAnalyzer(inputs, hooks_.Run, view_);
    // A failed run is remembered as well, since its station may refuse the next one. FollowRuns()
    // is called here because the listener knows nothing of a changed `runStation_`.
    if (outcome == AnalyzerStartOutcome::Failed || outcome == AnalyzerStartOutcome::Succeeded) {
        runStation_ = station;
        FollowRuns();
    }
    if (outcome == AnalyzerStartOutcome::Succeeded) {
        // The new result did not come from a file, so the old name no longer applies.
        Label2_->hide();
        lblFileName_->hide();
        ShowResult();
    }
}

void frmAnalyzer::FollowRuns()
{
    // Before the first run the button is enabled. After a run on station 3 it is greyed for as
    // long as runs on station 3 are refused, and the listener brings each change here.
    cmdAnalyze_->setEnabled(!runStation_ || !DriveRuns().RefusedOn(*runStation_));
}

void frmAnalyzer::ShowResult()
{
    if (hooks_.ResultPresent) {
        hooks_.ResultPresent(true);
    }
    ShowMarkerReadout(AnalyzerMarker::Resonance);
    ShowMarkerReadout(AnalyzerMarker::AntiResonance);
    panel_->update();
}

void frmAnalyzer::ShowMarkerReadout(AnalyzerMarker marker)
{
    // Without a result the boxes keep their text.
    if (!view_.Shows()) {
        return;
    }
    const MarkerReadout readout = view_.Readout(marker);
    const std::size_t j = marker == AnalyzerMarker::Resonance ? 1 : 0;
    // setText() also clears the box's modified flag, so a frequency shown by the program is not
    // taken for one typed by the user.
    txtFreq_[j]->setText(readout.Frequency);
    txtFreq_[j]->setAlignment(readout.Centred ? Qt::AlignHCenter : Qt::AlignRight);
    lblGain_[j]->setText(readout.Gain);
    lblPhase_[j]->setText(readout.Phase);
}

bool frmAnalyzer::Reject(QLineEdit& box)
{
    (void)ShowMessage(kOutOfRangeMessage);
    // OtherFocusReason matters: if the user tabs from a wrong torque to the stroke box, taking the
    // focus back makes the stroke box lose it, and LeftByUser() must not count that as leaving.
    // Otherwise two wrong boxes would report each other in turn.
    box.setFocus(Qt::OtherFocusReason);
    box.selectAll();
    return false;
}

bool frmAnalyzer::ValidateTorque()
{
    // Reject() returns false, so a refused text is reported and makes the whole expression false
    // in one step.
    return SettingFromText(txtTorque_->text(), kMaxTorque) || Reject(*txtTorque_);
}

bool frmAnalyzer::ValidateStroke()
{
    return SettingFromText(txtStroke_->text(), kMaxStroke) || Reject(*txtStroke_);
}

bool frmAnalyzer::ValidateMarker(int j)
{
    QLineEdit& box = *txtFreq_[static_cast<std::size_t>(j)];
    double hz = 0.0;
    // `hz` is used only after Accepted; the other two results return from inside the switch.
    switch (CheckMarkerEntry(box.text(), box.isModified(), hz)) {
    case MarkerEntry::Unchanged:
        return true;
    case MarkerEntry::Rejected:
        return Reject(box);
    case MarkerEntry::Accepted:
        break;
    }
    // j 1 is the resonance marker, j 0 the anti-resonance marker.
    const AnalyzerMarker marker = j == 1 ? AnalyzerMarker::Resonance : AnalyzerMarker::AntiResonance;
    // When the view does not store the marker nothing is redrawn, but the entry itself was
    // acceptable and the answer is still true.
    if (view_.StoreMarker(marker, hz)) {
        ShowMarkerReadout(marker);
        panel_->update();
    }
    return true;
}

// Both boxes are checked even if the first is rejected; after two rejections the focus ends in the
// resonance box.
void frmAnalyzer::ValidateMarkerInputs()
{
    ValidateMarker(0);
    ValidateMarker(1);
}

void frmAnalyzer::Shift(BodeGraph g, bool up)
{
    view_.Shift(g, up);
    panel_->update();
}

void frmAnalyzer::ChooseDivision(BodeGraph g, int index)
{
    const QVariant div = panel_->DivisionBox(g)->itemData(index);
    // An entry without data leaves the division as it is. ShowDivision() follows either way, so
    // the box ends up showing what the graph really uses.
    if (div.isValid()) {
        view_.ChooseDivision(g, div.toInt());
    }
    panel_->ShowDivision(g);
    panel_->update();
}

void frmAnalyzer::Optimize()
{
    if (!view_.Shows()) {
        return;
    }
    view_.Optimize();
    // Both boxes are set again, because the view may have chosen other divisions.
    panel_->ShowDivision(BodeGraph::Gain);
    panel_->ShowDivision(BodeGraph::Phase);
    panel_->update();
}

bool frmAnalyzer::ValidatesOnLeaving(const QObject* watched) const
{
    return watched == txtTorque_ || watched == txtStroke_ || watched == txtFreq_[0] || watched == txtFreq_[1];
}

void frmAnalyzer::ValidateLeft(const QObject* box)
{
    if (box == txtTorque_) {
        ValidateTorque();
    } else if (box == txtStroke_) {
        ValidateStroke();
    } else {
        // Relies on ValidatesOnLeaving() having let through only the four boxes, so what is left
        // here is one of the two marker boxes.
        ValidateMarker(box == txtFreq_[1] ? 1 : 0);
    }
}

bool frmAnalyzer::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (hooks_.CommonKeyDown && hooks_.CommonKeyDown(key->key(), key->modifiers())) {
            // Returning true ends the event here: a key the host has used never reaches the
            // control.
            return true;
        }
        break;
    }
    case QEvent::FocusIn:
        if (ValidatesOnLeaving(watched)) {
            auto* box = static_cast<QLineEdit*>(watched);
            // Posted because a mouse click sets the cursor after the focus has arrived, which
            // would undo a selection made now.
            QTimer::singleShot(0, box, &QLineEdit::selectAll);
        } else if (watched == SSTab1_->tabBar() || watched == fraReadout_) {
            ValidateMarkerInputs();
        }
        break;
    case QEvent::FocusOut:
        // The user leaves a box with the keyboard or the mouse; a message box, a pop-up
        // or a rejected box taking the focus back is no leaving.
        if (ValidatesOnLeaving(watched) && LeftByUser(static_cast<QFocusEvent*>(event)->reason())) {
            // Validation may open a message box and move the focus, so it waits until the current
            // focus change is complete. With `this` as context the call is dropped if the window
            // is gone by then.
            QTimer::singleShot(0, this, [this, watched] { ValidateLeft(watched); });
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// The column keeps its width at the right edge and the graph panel takes the rest. At 96 dots per
// inch and 1000 pixels the column starts at 1000 - 24 - 260 = 716, and the panel runs from 12 for
// 692 pixels.
void frmAnalyzer::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (isMinimized()) {
        return;
    }
    const double dpi = logicalDpiX();
    const auto px = [dpi](double twips) { return TwipsToPixels(twips, dpi); };
    const int columnWidth = px(kColumnWidth);
    const int left = width() - px(kRightMargin) - columnWidth;
    cmdAnalyze_->setGeometry(left, px(kButtonTop), columnWidth, px(kButtonHeight));
    // Taller than the layout's own heights where the texts of the language need it.
    SSTab1_->setGeometry(left, cmdAnalyze_->geometry().bottom() + 1 + px(kSpacing), columnWidth,
                         std::max(px(kTabsHeight), SSTab1_->sizeHint().height()));
    // QRect::bottom() is the last row inside the rectangle, so 1 is added to reach the first row
    // below it. Each control hangs from the one above and moves down when that one needs more
    // height.
    fraReadout_->setGeometry(left, SSTab1_->geometry().bottom() + 1 + px(kSpacing), columnWidth,
                             std::max(px(kReadoutHeight), fraReadout_->sizeHint().height()));
    cmdOptimize_->setGeometry(left, fraReadout_->geometry().bottom() + 1 + px(kSpacing), columnWidth,
                              px(kButtonHeight));
    const int panelLeft = px(kSpacing);
    const int panelTop = px(kPanelTop);
    // The lower bound of 1 keeps the panel's size positive while the window is too small for the
    // layout.
    panel_->setGeometry(panelLeft, panelTop, std::max(left - px(kSpacing) - panelLeft, 1),
                        std::max(height() - panelTop - px(kSpacing), 1));
    Label2_->setGeometry(panelLeft, px(kSpacing) / 2, Label2_->sizeHint().width(), Label2_->sizeHint().height());
    lblFileName_->setGeometry(Label2_->geometry().right() + px(kSpacing), Label2_->y(),
                              std::max(left - Label2_->geometry().right() - 2 * px(kSpacing), 1),
                              Label2_->sizeHint().height());
    // At least the whole column beside a graph panel as wide as the column.
    const QSize least(panelLeft + px(kLeastPanelWidth) + px(kSpacing) + columnWidth + px(kRightMargin),
                      cmdOptimize_->geometry().bottom() + 1 + px(kSpacing));
    // Setting the minimum can resize the window and bring another resize event. `least` does not
    // depend on the window's current size, so the second pass finds it unchanged and stops.
    if (minimumSize() != least) {
        setMinimumSize(least);
    }
}
