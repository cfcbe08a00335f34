/*
 * Adds the lines and the heading of a hint sheet to the frame's body in the order of the calls,
 * with their texts loaded by number from the string table.
 */
#include "app/diagnosis/widgets/HintSheet.h"

#include "app/core/StringTable.h"
#include "app/diagnosis/widgets/DiagnosisControls.h"
#include "app/diagnosis/SymptomTable.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

HintSheet::HintSheet(const QString& title, QWidget* parent) : ChartFrame(title, true, parent)
{
    setMinimumWidth(520);
}

QLabel* HintSheet::AddLine(int textNo, bool bold, const QString& number)
{
    auto* label = new QLabel(LoadText(textNo), this);
    label->setWordWrap(true);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    if (number.isEmpty()) {
        Body().addWidget(label);
    } else {
        auto* row = new QHBoxLayout;
        // The marker takes no stretch and sits at the top, so it stays beside the first line when
        // the text wraps.
        row->addWidget(new QLabel(number, this), 0, Qt::AlignTop);
        row->addWidget(label, 1);
        Body().addLayout(row);
    }
    return label;
}

void HintSheet::AddMeasures()
{
    auto* panel = ValuePanel(this, LoadText(kMeasuresText));
    panel->setMaximumWidth(160);
    Body().addWidget(panel);
}
