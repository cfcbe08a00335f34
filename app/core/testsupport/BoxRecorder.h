// Answers the program's message boxes in tests: records every box that opens and
// answers it with the next queued answer (1 when none is queued).
#pragma once

#include "app/core/MessageBox.h"

#include <deque>
#include <vector>

class BoxRecorder {
public:
    BoxRecorder()
    {
        SetMessageBoxPresenter([this](const MessageBoxRequest& r) { return Answer(boxes, r); });
        SetStandardBoxPresenter([this](const MessageBoxRequest& r) { return Answer(standardBoxes, r); });
    }
    ~BoxRecorder() { ResetMessageBoxes(); }
    BoxRecorder(const BoxRecorder&) = delete;
    BoxRecorder& operator=(const BoxRecorder&) = delete;

    std::vector<MessageBoxRequest> boxes;
    std::vector<MessageBoxRequest> standardBoxes;
    std::deque<int> answers;

private:
    int Answer(std::vector<MessageBoxRequest>& log, const MessageBoxRequest& r)
    {
        log.push_back(r);
        if (answers.empty()) {
            return 1;
        }
        int a = answers.front();
        answers.pop_front();
        return a;
    }
};
