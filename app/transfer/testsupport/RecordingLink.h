// A stand-in for the drive link of the transfers: every call is recorded as a short
// text ("R 7", "W 7 12.5", "RA 902", "WA 902 30 -32768", "RP 201", "WP 201", "RC",
// "RB 32", "WC", "WE 7"), values are answered from its table with two decimals, and a parameter can
// be made to fail with a result code. A batch frame that records what it was told.
#pragma once

#include "app/link/VbNumbers.h"
#include "app/transfer/BatchJob.h"
#include "app/transfer/TransferLink.h"

#include <QStringList>

#include <algorithm>
#include <functional>
#include <map>

// Each link call runs in the same order: Record, then Failure, then the tables. A refused call is
// therefore still listed in `calls` but leaves its outputs and the tables as they were, and an
// `onCall` hook can change a value or a failure in time for the very call that triggered it. The
// first argument is ignored throughout, so every station shares one set of tables.
class RecordingLink : public TransferLink {
public:
    std::uint32_t ReadParameter(int, int paramNo, float& value, ParamTexts& texts) override
    {
        Record(QStringLiteral("R %1").arg(paramNo));
        if (const std::uint32_t r = Failure(paramNo)) {
            return r;
        }
        value = Value(paramNo);
        texts = {GeneralNumber(value), increment, unit};
        return 0;
    }
    std::uint32_t WriteParameter(int, int paramNo, float value, ParamTexts& texts) override
    {
        Record(QStringLiteral("W %1 %2").arg(paramNo).arg(GeneralNumber(value)));
        if (const std::uint32_t r = Failure(paramNo)) {
            return r;
        }
        values[paramNo] = value;
        texts = {GeneralNumber(value), increment, unit};
        return 0;
    }
    std::uint32_t ReadAdjust(int, int paramNo, AdjustTexts& texts) override
    {
        Record(QStringLiteral("RA %1").arg(paramNo));
        if (const std::uint32_t r = Failure(paramNo)) {
            return r;
        }
        texts.offsetGain = GeneralNumber(Value(paramNo));
        // Unlike Value, which only looks up, the subscript adds a zero entry for a number not yet
        // in `analog`.
        texts.analog = GeneralNumber(analog[paramNo]);
        texts.offsetGainIncrement = increment;
        texts.offsetGainUnit = unit;
        return 0;
    }
    std::uint32_t WriteAdjust(int, int paramNo, float analogValue, float offsetGain, ParamTexts& texts) override
    {
        // The offset or gain goes before the analogue value, the reverse of the argument order:
        // analogValue -32768 with offsetGain 30 on 902 is recorded as "WA 902 30 -32768".
        Record(QStringLiteral("WA %1 %2 %3").arg(paramNo).arg(GeneralNumber(offsetGain), GeneralNumber(analogValue)));
        if (const std::uint32_t r = Failure(paramNo)) {
            return r;
        }
        values[paramNo] = offsetGain;
        // With -32768 the stored analogue value stays, and the next ReadAdjust still answers it.
        if (analogValue != -32768.0f) {
            analog[paramNo] = analogValue;
        }
        texts = {GeneralNumber(offsetGain), increment, unit};
        return 0;
    }
    std::uint32_t ReadProgram1(int, int paramNo, ProgramStep& step) override
    {
        Record(QStringLiteral("RP %1").arg(paramNo));
        if (const std::uint32_t r = Failure(paramNo)) {
            return r;
        }
        step = steps[paramNo];
        return 0;
    }
    std::uint32_t WriteProgram1(int, int paramNo, ProgramStep& step) override
    {
        Record(QStringLiteral("WP %1").arg(paramNo));
        if (const std::uint32_t r = Failure(paramNo)) {
            return r;
        }
        // Kept exactly as given, and `step` goes back unchanged: no rounding by a drive is
        // imitated here.
        steps[paramNo] = step;
        return 0;
    }
    std::uint32_t ReadClearTargets(int, GroupList& list) override
    {
        Record(QStringLiteral("RC"));
        // The four calls for this list have no parameter number of their own, so they share the
        // failure entry of 199; a once-only failure is used up by whichever of them comes first.
        if (const std::uint32_t r = Failure(199)) {
            return r;
        }
        list = group;
        return 0;
    }
    // The block's bits of the numbers in `group`.
    std::uint32_t ReadClearBlock(int, int first, std::int32_t& mask) override
    {
        Record(QStringLiteral("RB %1").arg(first));
        if (const std::uint32_t r = Failure(199)) {
            return r;
        }
        mask = 0;
        for (const std::int16_t n : group) {
            // Bit 0 stands for `first`: with first 32, entry 35 sets bit 3 (mask 8). Entry 63
            // needs bit 31, hence the unsigned shift. Entries of -1 fall below a block that starts
            // at 0 or higher.
            if (n >= first && n < first + 32) {
                mask |= static_cast<std::int32_t>(1u << (n - first));
            }
        }
        return 0;
    }
    std::uint32_t WriteClearValue(int, const GroupList& list) override
    {
        Record(QStringLiteral("WC"));
        if (const std::uint32_t r = Failure(199)) {
            return r;
        }
        group = list;
        return 0;
    }
    // Adds to `group` (-1 empties it).
    std::uint32_t WriteClearEntry(int, int number) override
    {
        Record(QStringLiteral("WE %1").arg(number));
        if (const std::uint32_t r = Failure(199)) {
            return r;
        }
        // A number takes the first -1 place. When none is left it is dropped and the call still
        // succeeds; a number already present is stored a second time.
        if (number == -1) {
            group.fill(-1);
        } else if (auto* free = std::find(group.begin(), group.end(), std::int16_t{-1}); free != group.end()) {
            *free = static_cast<std::int16_t>(number);
        }
        return 0;
    }

    void Record(const QString& call)
    {
        calls << call;
        if (onCall) {
            onCall(call);
        }
    }
    float Value(int paramNo) const
    {
        const auto found = values.find(paramNo);
        return found != values.end() ? found->second : 0.0f;
    }
    std::uint32_t Failure(int paramNo)
    {
        const auto found = failures.find(paramNo);
        if (found == failures.end()) {
            return 0;
        }
        // Copied out because the erase below invalidates `found`. Presence in failOnce counts, not
        // its bool: with failures[7] = 5 and an entry for 7 in failOnce, the first call returns 5
        // and removes both entries, the second returns 0.
        const std::uint32_t r = found->second;
        if (failOnce.erase(paramNo) != 0) {
            failures.erase(paramNo);
        }
        return r;
    }

    QStringList calls;
    std::function<void(const QString&)> onCall;
    std::map<int, float> values;
    std::map<int, float> analog;
    std::map<int, ProgramStep> steps;
    GroupList group{};
    std::map<int, std::uint32_t> failures;
    std::map<int, bool> failOnce;  // these failures happen to the first call only
    QString increment = QStringLiteral("1");
    QString unit;
};

class RecordingFrame : public BatchFrame {
public:
    void UpdateProgress(int done) override { progress.push_back(done); }
    void DrawFull() override { ++full; }
    void LetEventsThrough() override
    {
        // Counted before the hook runs, so the hook gets 1 on the first call and can act at a
        // chosen pass.
        ++events;
        if (onEvents) {
            onEvents(events);
        }
    }

    void KeepPainted() override { ++painted; }

    std::vector<int> progress;
    int full = 0;
    int events = 0;
    int painted = 0;
    std::function<void(int)> onEvents;
};
