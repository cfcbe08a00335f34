/*
 * Edits the display references in TraceState().TraceDataInfo.Ref through three text boxes, which
 * hold the pending numbers until OK. The constructor builds the rows, sets the texts for the model
 * and loads the stored references. Leaving a box runs Clamp and its spin button runs Step, and
 * both put the resulting text back into the box. Ok writes the boxes to the shared state, so
 * leaving by Cancel keeps the old references. The model code is read once, at construction, and is
 * handed to the range, step and unit functions.
 */
#include "app/trace/widgets/frmTraceScale.h"

#include "app/core/ReferenceRows.h"
#include "app/link/widgets/SpinButton.h"
#include "app/trace/widgets/ChildForms.h"
#include "app/trace/widgets/ControlTexts.h"
#include "app/trace/TraceScaleLogic.h"
#include "app/trace/TraceState.h"
#include "modelfile/NumberText.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace {

// For this model code the labels keep the texts they have; for other codes SetReferenceTexts sets
// them again with tag index 1.
constexpr int kSpeedSeries = 37;
constexpr int kExplanationWidth = 380;

// The texts of the ten labels: heading, then label and explanation of each box,
// then the markers before the explanations.
constexpr std::array<const char*, 10> kLabelTags = {"4241", "4242,4244", "4243,4245", "4246", "4247",
                                                    "4248", "4249,4250", "4254",      "4254", "4254"};

}  // namespace

frmTraceScale::frmTraceScale(TraceHooks hooks, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      hooks_(std::move(hooks)),
      model_(TraceState().TraceDataInfo.ModelCode),
      cmdOK_(new QPushButton(this)),
      cmdCancel_(new QPushButton(this))
{
    setObjectName(QStringLiteral("frmTraceScale"));
    setModal(true);
    for (std::size_t k = 0; k < label1_.size(); ++k) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("Label1_%1").arg(k));
        label->setProperty("Tag", QString::fromLatin1(kLabelTags[k]));
        label1_[k] = label;
    }
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setHorizontalSpacing(8);
    layout->setVerticalSpacing(4);
    layout->addWidget(label1_[0], 0, 0, 1, 4);
    for (int i = 0; i < kTraceReferenceCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("txtScale%1").arg(i));
        box->setAlignment(Qt::AlignRight);
        box->setFixedWidth(80);
        box->installEventFilter(this);
        txtScale_[k] = box;
        spnScale_[k] = new SpinButton(QStringLiteral("spnScale%1").arg(i), this);
        lblUnit_[k] = new QLabel(this);
        lblUnit_[k]->setObjectName(QStringLiteral("lblUnit%1").arg(i));
        // Label 0 is the heading and each box then has a name and explanation pair: box 1 takes
        // labels 3 and 4, and its marker is label 8.
        QLabel* name = label1_[k * 2 + 1];
        QLabel* explanation = label1_[k * 2 + 2];
        name->setBuddy(box);
        explanation->setWordWrap(true);
        explanation->setFixedWidth(kExplanationWidth);
        explanation->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Each reference takes two grid rows below the heading: box 2 has its entry in row 5 and
        // its explanation in row 6, which leaves row 7 for the buttons.
        const int row = 1 + i * 2;
        auto* entry = new QHBoxLayout;
        entry->setSpacing(2);
        entry->addWidget(box);
        entry->addWidget(spnScale_[k]);
        entry->addWidget(lblUnit_[k]);
        entry->addStretch(1);
        layout->addWidget(name, row, 0, 1, 2);
        layout->addLayout(entry, row, 2, 1, 2);
        layout->addWidget(label1_[7 + k], row + 1, 1, Qt::AlignTop | Qt::AlignRight);
        layout->addWidget(explanation, row + 1, 2, 1, 2, Qt::AlignTop);
        layout->setRowMinimumHeight(row + 1, 44);
        connect(box, &QLineEdit::editingFinished, this, [this, i] { (void)Clamp(i); });
        connect(spnScale_[k]->Up(), &QToolButton::clicked, this, [this, i] { Step(i, true); });
        connect(spnScale_[k]->Down(), &QToolButton::clicked, this, [this, i] { Step(i, false); });
    }
    layout->setColumnMinimumWidth(0, 12);
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    cmdOK_->setProperty("Tag", QStringLiteral("1"));
    cmdOK_->setDefault(true);
    cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel_->setProperty("Tag", QStringLiteral("2"));
    // Keeps Enter on the default OK button even while Cancel has the focus.
    cmdCancel_->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOK_);
    buttons->addSpacing(24);
    buttons->addWidget(cmdCancel_);
    buttons->addStretch(1);
    layout->addLayout(buttons, 1 + kTraceReferenceCount * 2, 0, 1, 4);
    // The dialog follows its layout's size hint, so texts set further down still resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(cmdOK_, &QPushButton::clicked, this, &frmTraceScale::Ok);
    connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::reject);

    // SetReferenceTexts has to come after this call so that the model's own texts are the last
    // ones set.
    InitChildForm(*this, hooks_, QString::number(WkTraceReferences));
    SetReferenceTexts();
    FillReferences();
    if (hooks_.SetUiReady) {
        hooks_.SetUiReady(-1);
    }
}

frmTraceScale::~frmTraceScale()
{
    ReleaseChildForm(hooks_);
}

void frmTraceScale::SetReferenceTexts()
{
    if (model_ != kSpeedSeries) {
        for (QLabel* label : label1_) {
            SetTextFromTag(*label, 1);
        }
    }
    for (int i = 0; i < kTraceReferenceCount; ++i) {
        lblUnit_[static_cast<std::size_t>(i)]->setText(TraceReferenceBoxOf(i, model_).Unit);
    }
}

// A stored reference outside its range is shown already pulled in, but the stored number itself
// changes only on OK.
void frmTraceScale::FillReferences()
{
    const std::array<float, 3>& ref = TraceState().TraceDataInfo.Ref;
    for (int i = 0; i < kTraceReferenceCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        txtScale_[k]->setText(QString::fromStdString(SingleToText(ref[k])));
        (void)Clamp(i);
    }
}

// setText does not emit editingFinished, so rewriting the box here does not call Clamp again.
double frmTraceScale::Clamp(int i)
{
    QLineEdit& box = *txtScale_[static_cast<std::size_t>(i)];
    const ShownReference shown = ClampReference(i, model_, box.text());
    box.setText(shown.Text);
    return shown.Value;
}

// Starts from the text as it stands in the box, even in the middle of an edit.
void frmTraceScale::Step(int i, bool up)
{
    QLineEdit& box = *txtScale_[static_cast<std::size_t>(i)];
    box.setText(StepReference(i, model_, box.text(), up).Text);
}

void frmTraceScale::Ok()
{
    // A reference to the shared array, so the loop below changes the trace's references directly.
    std::array<float, 3>& ref = TraceState().TraceDataInfo.Ref;
    for (int i = 0; i < kTraceReferenceCount; ++i) {
        // A box still being edited counts as left.
        ref[static_cast<std::size_t>(i)] = static_cast<float>(Clamp(i));
    }
    accept();
}

bool frmTraceScale::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        if (auto* box = qobject_cast<QLineEdit*>(watched)) {
            // Deferred to the next event loop pass: the mouse press that gave the focus is handled
            // after FocusIn and would clear a selection made now.
            QTimer::singleShot(0, box, &QLineEdit::selectAll);
        }
    }
    return QDialog::eventFilter(watched, event);
}
