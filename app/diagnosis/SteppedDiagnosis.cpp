/*
 * Runs a diagnosis function again and again, each time against a link that replays the answers
 * already recorded and lets one new request through to the drive. Next builds that link over
 * answers_, which outlives it and grows by at most one answer a step. A run of three requests thus
 * takes three steps, returning true, true and false. Answers are matched by position alone, so the
 * run must make the same requests in the same order when given the same answers.
 */
#include "app/diagnosis/SteppedDiagnosis.h"

#include "app/diagnosis/DiagnosisLink.h"
#include "app/link/ResultCodes.h"

#include <cstddef>
#include <tuple>
#include <utility>

namespace {

// Answers a run's requests from the answers recorded, sends the first one not recorded
// to the drive and records it; a request after that stands for "not yet" unsent.
class ReplayLink : public DiagnosisLink {
public:
    ReplayLink(DiagnosisLink& link, std::vector<SteppedDiagnosis::Answer>& answers) : link_(link), answers_(answers)
    {
    }

    // A request after the one this step sent: the run goes on from it at the next step.
    [[nodiscard]] bool Pending() const { return pending_; }

    std::uint32_t ReadAlarmHistory(int station, int entry, int kind, std::int16_t& code, QString& text) override
    {
        return Replay([&] { return link_.ReadAlarmHistory(station, entry, kind, code, text); }, code, text);
    }
    std::uint32_t ReadOperationMode(int station, OperationModeReading& reading) override
    {
        return Replay([&] { return link_.ReadOperationMode(station, reading); }, reading);
    }
    std::uint32_t ReadMonitor(int station, int code, MonitorReading& reading) override
    {
        return Replay([&] { return link_.ReadMonitor(station, code, reading); }, reading);
    }
    std::uint32_t ReadInputTerminals(int station, std::int32_t& bits) override
    {
        return Replay([&] { return link_.ReadInputTerminals(station, bits); }, bits);
    }
    std::uint32_t ReadOutputLocation(int station, int location, std::int16_t& states) override
    {
        return Replay([&] { return link_.ReadOutputLocation(station, location, states); }, states);
    }
    std::uint32_t ReadParameter(int station, int paramNo, float& value, QString& text) override
    {
        return Replay([&] { return link_.ReadParameter(station, paramNo, value, text); }, value, text);
    }
    std::uint32_t ReadTroubleA1(int station, std::int32_t& word) override
    {
        return Replay([&] { return link_.ReadTroubleA1(station, word); }, word);
    }
    std::uint32_t ReadTroubleA2(int station, std::int16_t& word, QString& frequencyText) override
    {
        return Replay([&] { return link_.ReadTroubleA2(station, word, frequencyText); }, word, frequencyText);
    }

private:
    // Serves a recorded answer first, then sends one request, then defers the rest.
    template <typename Ask, typename... Out>
    std::uint32_t Replay(const Ask& ask, Out&... out)
    {
        if (next_ < answers_.size()) {
            const SteppedDiagnosis::Answer& answer = answers_[next_++];
            // The cast needs the exact output types recorded at this position; a run that asked
            // for another kind of request here would make it throw.
            std::tie(out...) = std::any_cast<const std::tuple<Out...>&>(answer.Outputs);
            return answer.Result;
        }
        // The outputs are left as the caller set them, and nothing is recorded, so the next step
        // can send this request.
        if (asked_) {
            pending_ = true;
            return kResultDeferred;
        }
        asked_ = true;
        const std::uint32_t result = ask();
        // Recorded after the call has filled the outputs, and whatever the result: a failed read
        // is replayed as a failure and not sent again.
        answers_.push_back({result, std::tuple<Out...>(out...)});
        ++next_;
        return result;
    }

    DiagnosisLink& link_;
    std::vector<SteppedDiagnosis::Answer>& answers_;
    std::size_t next_ = 0;
    bool asked_ = false;
    bool pending_ = false;
};

}  // namespace

// Keeps a reference to the link, which must outlive this object.
SteppedDiagnosis::SteppedDiagnosis(DiagnosisLink& link, Run run) : link_(link), run_(std::move(run)) {}

// Each step replaces the readings, and those of a step that returns true come from a run that was
// refused answers. A further call after false replays the run without sending anything, as long as
// it makes the same requests.
bool SteppedDiagnosis::Next()
{
    ReplayLink replay(link_, answers_);
    readings_ = run_(replay);
    return replay.Pending();
}
