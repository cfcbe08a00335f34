/*
 * Stands in for the user at message boxes: one handler serves both presenters, counts each request
 * and returns its default button's number.
 */
#include "app/shell/bench/ReturnAnswers.h"

#include "app/core/MessageBox.h"
#include "app/core/MessageBoxLayout.h"

namespace {

// A 1280 x 960 screen in twips, where the box would be laid out.
constexpr int kScreenWidth = 19200;
constexpr int kScreenHeight = 14400;

}  // namespace

ReturnAnswers::ReturnAnswers()
{
    const auto answer = [this](const MessageBoxRequest& box) {
        ++boxes_;
        return DefaultAnswer(box);
    };
    SetMessageBoxPresenter(answer);
    SetStandardBoxPresenter(answer);
}

ReturnAnswers::~ReturnAnswers()
{
    // The handler holds this object's address, so it must not stay installed after the object is
    // gone.
    ResetMessageBoxes();
}

int ReturnAnswers::DefaultAnswer(const MessageBoxRequest& box)
{
    const MessageBoxLayout layout =
        LayOutMessageBox(kMsgLabelWidth, kMsgButtonHeight, box.style, kScreenWidth, kScreenHeight);
    // The results are the usual message box numbers; any other default button gives 1, as OK does.
    switch (layout.defaultButton) {
    case MsgButton::Cancel:
        return 2;
    case MsgButton::Yes:
        return 6;
    case MsgButton::No:
        return 7;
    default:
        return 1;
    }
}
