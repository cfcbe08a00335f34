/*
 * Builds a fixed-size confirmation dialog from a table of text lines and asks it through
 * Confirm(). The constructor lays out the lines, with the target sentence put in after the
 * heading, beside the machine picture and above the two buttons. The answer travels through
 * `answer_`: Confirm() presets it to 2, only the OK button changes it to 1, and every other way of
 * closing leaves it alone.
 */
#include "app/analyzer/widgets/frmAnalyzeStart.h"

#include "app/analyzer/widgets/AnalyzerPictures.h"
#include "app/trace/widgets/ChildForms.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr char kAnalyzerWindow[] = "19";
constexpr int kTextWidth = 430;
constexpr int kCautionSide = 28;
constexpr int kHeadingText = 4282;

enum class Look { Plain, Bold, Heading };

// The sheet's lines from top to bottom, and whether a caution sign stands beside one.
struct SheetLine {
    int Text;
    Look Style;
    bool Caution;
};
// The order here is the order on the sheet. The entry with kHeadingText also marks where the
// target sentence goes, so without it that label would never be placed in the layout.
constexpr SheetLine kLines[] = {
    {kHeadingText, Look::Heading, true}, {4283, Look::Plain, false}, {4284, Look::Plain, false},
    {4285, Look::Plain, false},  {4286, Look::Plain, false}, {4287, Look::Bold, false},
    {4288, Look::Bold, true},
};

QLabel* SheetLabel(QWidget* parent, const SheetLine& line)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("lblText%1").arg(line.Text));
    label->setProperty("Tag", QString::number(line.Text));
    label->setWordWrap(true);
    // The height of a word-wrapped label depends on its width; fixing the width gives the layout a
    // definite height for each text.
    label->setFixedWidth(kTextWidth);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (line.Style != Look::Plain) {
        QFont font = label->font();
        font.setBold(true);
        if (line.Style == Look::Heading) {
            // A heading is bold and larger: a font of 10 points becomes 13.
            font.setPointSizeF(font.pointSizeF() * 1.3);
        }
        label->setFont(font);
    }
    return label;
}

QPushButton* Button(QWidget* parent, const char* name, const char* tag)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setProperty("Tag", QString::fromLatin1(tag));
    button->setMinimumWidth(96);
    return button;
}

}  // namespace

frmAnalyzeStart::frmAnalyzeStart(const TraceHooks& hooks, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      target_(new QLabel(this)),
      ok_(Button(this, "cmdOK", "1")),
      cancel_(Button(this, "cmdCancel", "2"))
{
    setObjectName(QStringLiteral("frmAnalyzeStart"));
    auto* lines = new QGridLayout;
    lines->setHorizontalSpacing(8);
    lines->setVerticalSpacing(10);
    // Counts grid rows, not table entries. The heading takes row 0, the target row 1 and the six
    // other lines rows 2 to 7, so the signs stand in rows 0 and 7.
    int row = 0;
    for (const SheetLine& line : kLines) {
        if (line.Caution) {
            auto* sign = new QLabel(this);
            // The sign goes in before `row` is advanced, so it shares the row of its text. Lines
            // without one leave column 0 empty and stay aligned.
            sign->setPixmap(CautionPicture(kCautionSide));
            lines->addWidget(sign, row, 0, Qt::AlignTop);
        }
        lines->addWidget(SheetLabel(this, line), row++, 1);
        if (line.Text == kHeadingText) {  // the station to be vibrated comes next
            target_->setObjectName(QStringLiteral("lblTarget"));
            target_->setWordWrap(true);
            target_->setFixedWidth(kTextWidth);
            QFont font = target_->font();
            font.setBold(true);
            target_->setFont(font);
            lines->addWidget(target_, row++, 1);
        }
    }
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("picMachine"));
    picture->setPixmap(OscillatingMachinePicture(200, 150));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    buttons->addStretch();

    auto* top = new QHBoxLayout;
    top->addLayout(lines);
    top->addSpacing(12);
    top->addWidget(picture, 0, Qt::AlignTop);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(16, 16, 16, 12);
    outer->addLayout(top);
    outer->addSpacing(8);
    outer->addLayout(buttons);
    // The dialog follows its layout's size hint, so it grows when Confirm() sets a longer target
    // text, and the user cannot resize it.
    outer->setSizeConstraint(QLayout::SetFixedSize);

    connect(ok_, &QPushButton::clicked, this, [this] {
        // Set before accept(), which ends the exec() that Confirm() is waiting in.
        answer_ = 1;
        accept();
    });
    // Esc and the close box end in reject() too, so all three leave the answer at 2.
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    InitChildForm(*this, hooks, QString::fromLatin1(kAnalyzerWindow));
}

int frmAnalyzeStart::Confirm(const QString& target)
{
    target_->setText(target);
    // Reset for every call, or an OK from an earlier showing would still count after a Cancel.
    answer_ = 2;
    (void)exec();
    return answer_;
}
