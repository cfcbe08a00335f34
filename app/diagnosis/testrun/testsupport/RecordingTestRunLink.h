// A stand-in for the test run's drive calls: records every call as a line
// ("run 0 0x21", "write 0 12.5", "e2rom 0 00B0") and answers from its fields.
#pragma once

#include "app/diagnosis/testrun/TestRunLink.h"
#include "app/link/CommLine.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <map>
#include <vector>

// Tests set the public fields between calls to choose the next answers. Each drive call is
// recorded before its result is picked, so failed calls are counted too; Online(), Excluded() and
// RunState() leave no record.
class RecordingTestRunLink : public TestRunLink {
public:
    bool online = true;
    bool excluded = false;
    int runState = 0;
    std::uint32_t runResult = 0;
    // Kept apart from runResult so that a stop can fail after a start that succeeded.
    std::uint32_t stopResult = 0;
    std::uint32_t writeResult = 0;
    std::uint32_t e2romResult = 0;
    QString e2romWord = QStringLiteral("9999");
    std::uint32_t frequencyResult = 0;
    FrequencyReading frequency{QStringLiteral("60.00"), QStringLiteral("Hz"), 2};
    std::uint32_t monitorResult = 0;
    // The result of one monitor's reads, in place of monitorResult.
    std::map<int, std::uint32_t> monitorResults;
    // How many attempts each monitor read would be sent with.
    std::vector<int> monitorAttempts;
    MonitorReading monitor{0.0f, QStringLiteral("0.00"), QStringLiteral("Hz"), 2};
    // Tuning statuses answered in turn (the last one repeats); a result other than 0 fails the read.
    std::deque<std::pair<std::uint32_t, std::int16_t>> tuneStatuses;
    QStringList calls;

    // Compares by prefix, so "monitor 0 1" also counts "monitor 0 10"; give the whole line where
    // codes could share their first digits.
    [[nodiscard]] int Count(const QString& prefix) const
    {
        int n = 0;
        for (const QString& call : calls) {
            n += call.startsWith(prefix) ? 1 : 0;
        }
        return n;
    }

    bool Online() override { return online; }
    bool Excluded(int) override { return excluded; }
    int RunState(int) override { return runState; }
    std::uint32_t SendRunCommand(int station, int command) override
    {
        // The command is written in lower-case hexadecimal without padding: 65 becomes "run 0
        // 0x41".
        calls << QStringLiteral("run %1 0x%2").arg(station).arg(command, 0, 16);
        return command == kRunStop ? stopResult : runResult;
    }
    std::uint32_t ReadFrequency(int station, FrequencyReading& reading) override
    {
        calls << QStringLiteral("readfreq %1").arg(station);
        // As with the other reads here, a failed one leaves the caller's variable as it was, so a
        // test can notice code that uses it regardless.
        if (frequencyResult == 0) {
            reading = frequency;
        }
        return frequencyResult;
    }
    std::uint32_t WriteFrequency(int station, float value) override
    {
        calls << QStringLiteral("write %1 %2").arg(station).arg(static_cast<double>(value));
        return writeResult;
    }
    std::uint32_t ReadE2Rom(int station, const QString& address, QString& text) override
    {
        calls << QStringLiteral("e2rom %1 %2").arg(station).arg(address);
        if (e2romResult == 0) {
            text = e2romWord;
        }
        return e2romResult;
    }
    std::uint32_t ReadMonitor(int station, int code, MonitorReading& reading) override
    {
        calls << QStringLiteral("monitor %1 %2").arg(station).arg(code);
        // Taken at the moment of the call, because the number of attempts in force can differ from
        // one read to the next.
        monitorAttempts.push_back(RetryAttempts());
        // An entry for this code wins even when it is 0, so one monitor can succeed while
        // monitorResult makes the rest fail.
        const auto own = monitorResults.find(code);
        const std::uint32_t result = own == monitorResults.end() ? monitorResult : own->second;
        if (result == 0) {
            reading = monitor;
        }
        return result;
    }
    std::uint32_t ReadAutoTuneStatus(int station, std::int16_t& status) override
    {
        calls << QStringLiteral("tunestatus %1").arg(station);
        if (tuneStatuses.empty()) {
            status = 0;
            return 0;
        }
        // The pair is copied, not referenced, since pop_front() below destroys the element.
        const auto [result, value] = tuneStatuses.front();
        // The last status is kept and answered again, so polling can go on longer than the queue.
        if (tuneStatuses.size() > 1) {
            tuneStatuses.pop_front();
        }
        if (result == 0) {
            status = value;
        }
        return result;
    }
};
