// Shows the program's message boxes as the program does (its own box window, modal,
// with its own event loop, over the active window) and answers each with Return once
// `answerWhen` holds for it, as a user reading it would; every box that opens is recorded.
#pragma once

#include "app/core/MessageBox.h"
#include "app/core/widgets/MessageBoxes.h"
#include "app/core/widgets/frmError.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <functional>
#include <vector>

class ShownBoxes {
public:
    ShownBoxes()
    {
        InstallMessageBoxes();
        show_ = MessageBoxes().Presenter;
        SetMessageBoxPresenter([this](const MessageBoxRequest& request) { return Show(request); });
    }
    ~ShownBoxes() { ResetMessageBoxes(); }
    ShownBoxes(const ShownBoxes&) = delete;
    ShownBoxes& operator=(const ShownBoxes&) = delete;

    std::vector<MessageBoxRequest> boxes;
    // What each box showed when it was answered.
    std::vector<QString> answered;
    // Asked on every turn of an open box's event loop with the box's request and the
    // message it shows now; empty: the box is answered at once.
    std::function<bool(const MessageBoxRequest& request, const QString& showing)> answerWhen;

private:
    int Show(const MessageBoxRequest& request)
    {
        boxes.push_back(request);
        QTimer turn;
        turn.setInterval(10);
        QObject::connect(&turn, &QTimer::timeout, [this, &turn, &request] {
            auto* box = dynamic_cast<frmError*>(QApplication::activeModalWidget());
            if (box == nullptr || (answerWhen && !answerWhen(request, box->Message()))) {
                return;
            }
            turn.stop();
            answered.push_back(box->Message());
            QTest::keyClick(box, Qt::Key_Return);
        });
        turn.start();
        return show_(request);
    }

    MessageBoxPresenter show_;
};
