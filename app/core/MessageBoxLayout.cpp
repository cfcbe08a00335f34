/*
 * Computes a message box's geometry and choices from the label size, the style bits and the
 * screen. The form size comes first because centring and button positions depend on it; button
 * visibility is settled before the default button, which relies on it.
 */
#include "app/core/MessageBoxLayout.h"

#include <algorithm>
#include <cmath>

namespace {

int Round(double v)
{
    return static_cast<int>(std::lround(v));
}

}  // namespace

MessageBoxLayout LayOutMessageBox(double labelWidth, double labelHeight, int style, int screenWidth, int screenHeight)
{
    MessageBoxLayout m;
    m.formWidth = std::max(3000, Round(labelWidth + 1500));
    m.formHeight = std::max(1700, Round(labelHeight + 1500));
    m.buttonTop = Round(kMsgLabelTop + labelHeight + 400);
    m.formTop = (screenHeight - m.formHeight) / 2;
    m.formLeft = (screenWidth - m.formWidth) / 2;

    const int w = kMsgButtonWidth;
    // Pairs sit around this midline: a form 6000 wide puts them at 1650 and 3050, 100 apart.
    const int g = Round(m.formWidth / 2.0);
    const int centred = (m.formWidth - w) / 2;
    auto show = [&m](MsgButton b, int left) {
        m.visible[static_cast<int>(b)] = true;
        m.left[static_cast<int>(b)] = left;
    };
    switch (style & 0x0F) {
    case 0:
        show(MsgButton::OK, centred);
        break;
    case 1:
        show(MsgButton::OK, g - w - 50);
        show(MsgButton::Cancel, g + 50);
        break;
    case 3:
        show(MsgButton::No, centred);
        // In a form 6000 wide the row starts at 1000, 2350 and 3700.
        show(MsgButton::Yes, centred - w - 50);
        show(MsgButton::Cancel, centred + w + 50);
        break;
    case 4:
        show(MsgButton::Yes, g - w - 50);
        show(MsgButton::No, g + 50);
        break;
    case 6:
        show(MsgButton::OK, g - w - 50);
        show(MsgButton::Help, g + 50);
        m.helpBound = true;
        break;
    default:
        show(MsgButton::OK, centred);
        m.customOk = true;
        break;
    }
    // Style 289 has the second-button bit, but its button set 1 shows no No button, so OK stays
    // the default; 292 (256 + 32 + 4) yields No.
    if ((style & kMsgSecondDefault) != 0 && m.visible[static_cast<int>(MsgButton::No)]) {
        m.defaultButton = MsgButton::No;
    } else {
        m.defaultButton = m.visible[static_cast<int>(MsgButton::Yes)] ? MsgButton::Yes : MsgButton::OK;
    }
    // 305 & 0x70 is 48, which gives icon 2.
    switch (style & 0x70) {
    case 16:
        m.icon = 0;
        break;
    case 32:
        m.icon = 1;
        break;
    case 48:
        m.icon = 2;
        break;
    case 64:
        m.icon = 3;
        break;
    default:
        m.icon = -1;
        break;
    }
    return m;
}
