// The program's own message box window: laid out around its message with one of
// five button sets, an icon, and a Help button bound to a help context.
#pragma once

#include "app/core/MessageBox.h"
#include "app/core/MessageBoxLayout.h"

#include <QDialog>

#include <array>

class QLabel;
class QPushButton;

class frmError : public QDialog {
public:
    explicit frmError(const MessageBoxRequest& request, QWidget* parent = nullptr);

    // 1 OK (or the custom button), 2 Cancel, 6 Yes, 7 No; -1 until a button is pressed.
    [[nodiscard]] int Answer() const { return answer_; }
    [[nodiscard]] QPushButton* Button(MsgButton b) const { return buttons_[static_cast<int>(b)]; }
    [[nodiscard]] const MessageBoxLayout& Layout() const { return layout_; }
    [[nodiscard]] int VisibleIcon() const { return layout_.icon; }
    // The message shown now (a followed report shows its latest state).
    [[nodiscard]] QString Message() const;

    // Esc presses Cancel when it is shown; the box cannot be closed any other way.
    void reject() override;

private:
    void Press(int answer);

    MessageBoxRequest request_;
    MessageBoxLayout layout_;
    QLabel* label_ = nullptr;
    std::array<QPushButton*, kMsgButtonCount> buttons_{};
    int answer_ = -1;
};
