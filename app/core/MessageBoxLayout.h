// Where the program's message box puts its parts, in twips, from the size of its
// message label and its style: form size, button row, visible buttons, the default
// button and icon.
#pragma once

#include <array>

enum class MsgButton { OK = 0, Cancel, Yes, No, Help };
inline constexpr int kMsgButtonCount = 5;
// The style bit that makes the second button (No) the default.
inline constexpr int kMsgSecondDefault = 256;

struct MessageBoxLayout {
    int formWidth = 0;
    int formHeight = 0;
    int formLeft = 0;
    int formTop = 0;
    int buttonTop = 0;
    std::array<bool, kMsgButtonCount> visible{};
    std::array<int, kMsgButtonCount> left{};
    // 0 critical, 1 question, 2 exclamation, 3 information; -1 none.
    int icon = -1;
    // The OK button carries the custom caption (a style with no button set of its own).
    bool customOk = false;
    // The Help button is shown and bound to the help context.
    bool helpBound = false;
    // The button that Return presses and that has the focus when the box opens: No
    // where the style asks for the second button and it is shown, else Yes where it
    // is shown, OK otherwise.
    MsgButton defaultButton = MsgButton::OK;
};

inline constexpr int kMsgLabelLeft = 990;
inline constexpr int kMsgLabelTop = 180;
inline constexpr int kMsgLabelWidth = 4785;
inline constexpr int kMsgButtonWidth = 1300;
inline constexpr int kMsgButtonHeight = 400;
inline constexpr int kMsgIconLeft = 225;
inline constexpr int kMsgIconTop = 180;
inline constexpr int kMsgIconSize = 480;

// `labelWidth` and `labelHeight`: the label's size after sizing itself to the text;
// the screen size centres the form. All in twips.
[[nodiscard]] MessageBoxLayout LayOutMessageBox(double labelWidth, double labelHeight, int style, int screenWidth,
                                                int screenHeight);
