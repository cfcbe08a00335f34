// A main window for the polling: scripted drive answers per station, recorded
// label, boxes and timer, and answers for the time-out message and alarm box.
#pragma once

#include "app/link/PollingHost.h"
#include "app/link/ResultCodes.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <vector>

// Nothing here shows a box or runs a timer. The optional fields stay empty until their setter is
// called, so a test can tell no call from a call with false or 0.
class FakePollingHost : public PollingHost {
public:
    struct Answer {
        std::uint32_t result = 0;
        ModeReading reading{};
    };

    bool online = true;
    std::map<int, std::deque<Answer>> answers;  // per station; an empty queue answers mode 1, no alarm
    std::vector<int> polls;
    QString caption;
    std::optional<ModeColour> colour;
    std::optional<bool> waiting;
    std::vector<std::pair<int, QString>> messages;
    std::deque<int> messageAnswers;  // 1 when empty
    std::vector<std::pair<int, std::uint32_t>> commErrors;
    // One answer for every box, unlike messageAnswers, which is used up from the front.
    int commErrorAnswer = 1;
    std::vector<int> alarmBoxes;
    AlarmAnswer alarmAnswer = AlarmAnswer::No;
    QString alarmCode = QStringLiteral("(E.OC1)");
    // Runs while the box counts as open, after the station is recorded and before the answer is
    // read, so it can call back into the polling or still change alarmCode and alarmAnswer.
    std::function<void()> insideAlarmBox;
    int alarmWindowOpened = 0;
    std::optional<int> timerInterval;
    std::optional<bool> timerEnabled;

    // Answers are handed out in the order queued, one per read of that station. After Queue(2, 5),
    // the first read of station 2 returns 5 and the next returns 0 with mode 1.
    void Queue(int station, std::uint32_t result, ModeReading reading = {1, 0, 0})
    {
        answers[station].push_back({result, reading});
    }

    bool IsOnline() override { return online; }
    std::uint32_t ReadOperationMode(int station, ModeReading& reading) override
    {
        polls.push_back(station);
        auto& q = answers[station];
        // Copied before the pop, which destroys the front element.
        Answer a = q.empty() ? Answer{0, {1, 0, 0}} : q.front();
        if (!q.empty()) {
            q.pop_front();
        }
        // A failed read leaves the caller's reading as it was.
        if (a.result == 0) {
            reading = a.reading;
        }
        return a.result;
    }
    int ShowSystemMessage(int code, const QString& text) override
    {
        messages.emplace_back(code, text);
        if (messageAnswers.empty()) {
            return 1;
        }
        int a = messageAnswers.front();
        messageAnswers.pop_front();
        return a;
    }
    int ShowCommError(int station, std::uint32_t result) override
    {
        commErrors.emplace_back(station, result);
        return commErrorAnswer;
    }
    AlarmAnswer DispAlarmForm(int station, QString& statusText) override
    {
        alarmBoxes.push_back(station);
        if (insideAlarmBox) {
            insideAlarmBox();
        }
        statusText = alarmCode;
        return alarmAnswer;
    }
    void OpenAlarmWindow() override { ++alarmWindowOpened; }
    void SetModeCaption(const QString& text) override { caption = text; }
    void SetModeColour(ModeColour c) override { colour = c; }
    void SetModeWaiting(bool w) override { waiting = w; }
    void SetTimerInterval(int ms) override { timerInterval = ms; }
    void SetTimerEnabled(bool enabled) override { timerEnabled = enabled; }
    // Until an interval is set the timer reports 100, and it counts as stopped until it is
    // enabled.
    int TimerInterval() override { return timerInterval.value_or(100); }
    bool TimerEnabled() override { return timerEnabled.value_or(false); }
};
