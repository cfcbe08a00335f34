// The alarm windows' passes of reads, one drive read a step (run by ReadPassSteps):
// the history of every configured station, and the running data at the newest alarm
// of each flagged station. Stepped to the end, a pass reads and gives what the same
// reads made in one go give.
#pragma once

#include "app/diagnosis/AlarmReads.h"

#include <cstddef>
#include <optional>
#include <vector>

class DiagnosisLink;

// Every entry code 0 with "0"; then the eight entries of each configured station (as
// the pass begins), in station order, newest first.
class AlarmHistoryPass {
public:
    AlarmHistoryPass();

    // Reads the next entry; false once none is left.
    [[nodiscard]] bool Next(DiagnosisLink& link);
    [[nodiscard]] const AlarmHistoryTable& Table() const { return table_; }

private:
    std::vector<int> stations_;
    std::size_t read_ = 0;
    AlarmHistoryTable table_{};
};

// Kinds 1 to 4 of the running data of each flagged station, in station order.
class AlarmRunDataPass {
public:
    explicit AlarmRunDataPass(const StationFlagList& flags);

    // Reads the next kind; false once none is left.
    [[nodiscard]] bool Next(DiagnosisLink& link);

    struct Whole {
        int Station = 0;
        AlarmRunData Data;
    };
    // The station whose data the last Next made whole, with it; nothing otherwise.
    [[nodiscard]] const std::optional<Whole>& Completed() const { return completed_; }

private:
    std::vector<int> stations_;
    std::size_t read_ = 0;
    AlarmRunData data_;
    std::optional<Whole> completed_;
};
