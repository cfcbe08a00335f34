// The program's boxes answered at once as Return answers them (each box's default
// button), counted, for the benchmarks that drive the main window: installed for the
// program's own boxes and the standard ones while the object lives.
#pragma once

struct MessageBoxRequest;

class ReturnAnswers {
public:
    ReturnAnswers();
    ~ReturnAnswers();
    ReturnAnswers(const ReturnAnswers&) = delete;
    ReturnAnswers& operator=(const ReturnAnswers&) = delete;

    // The boxes answered since the start.
    [[nodiscard]] int Boxes() const { return boxes_; }

    // The answer Return gives `box`: its default button's.
    [[nodiscard]] static int DefaultAnswer(const MessageBoxRequest& box);

private:
    int boxes_ = 0;
};
