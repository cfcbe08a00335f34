/*
 * Builds the small widgets the diagnosis windows share and answers two plain questions for them:
 * the link state and the text-box form of a string. A lamp's colour is stored on the label itself.
 */
#include "app/diagnosis/widgets/DiagnosisControls.h"

#include "app/core/StringTable.h"
#include "app/link/LinkSession.h"
#include "grid/GridColor.h"

#include <QLabel>
#include <QPushButton>

namespace {

constexpr int kLampSize = 16;
const char* const kColourProperty = "LampColour";

}  // namespace

QPushButton* TextButton(int textNo, QWidget* parent)
{
    return new QPushButton(LoadText(textNo), parent);
}

QLabel* ValuePanel(QWidget* parent, const QString& text)
{
    auto* panel = new QLabel(text, parent);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setAlignment(Qt::AlignCenter);
    panel->setMinimumWidth(90);
    return panel;
}

QLabel* Lamp(QWidget* parent)
{
    auto* lamp = new QLabel(parent);
    lamp->setFixedSize(kLampSize, kLampSize);
    SetLampColour(*lamp, 0x404040);
    return lamp;
}

void SetLampColour(QLabel& lamp, std::uint32_t bgr)
{
    // The number is kept as a property because the style sheet holds only the converted colour
    // name, which LampColour would otherwise have to parse back.
    lamp.setProperty(kColourProperty, static_cast<qulonglong>(bgr));
    // Half the lamp size as radius, 16 / 2 = 8, turns the square label into a disc.
    lamp.setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid black; border-radius: %2px;")
                           .arg(GridColor(bgr).name())
                           .arg(kLampSize / 2));
}

std::uint32_t LampColour(const QLabel& lamp)
{
    return static_cast<std::uint32_t>(lamp.property(kColourProperty).toULongLong());
}

bool IsOnline()
{
    // Only -1 counts as online; another non-zero value, such as 1, does not.
    return LinkSession().OnlineFlag == -1;
}

QString BoxText(const QString& text)
{
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return shown;
}
