#include "app/analyzer/AnalyzerRun.h"

#include "app/core/AnalyzerAlarmTable.h"
#include "app/core/MessageBox.h"
#include "app/core/MessageCatalogue.h"
#include "app/core/StringTable.h"
#include "app/link/LinkSession.h"
#include "app/link/PeriodicReads.h"
#include "app/link/ResultCodes.h"
#include "app/link/SingleAttempt.h"
#include "platform/TickCount.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int kCaptionText = 193;
constexpr long kDriveErrorHelp = 8400;
constexpr int kExclamationOk = 48;

constexpr std::int16_t kOscillating = 1;
constexpr std::int16_t kOscillated = 2;
// The sample reads a tick makes at most; after this time a tick reads no further one,
// so a drive that answers late is read one sample a tick.
constexpr int kSamplesPerTick = 5;
constexpr std::uint32_t kSampleTickMs = 100;
// The longest wait between two status requests: the longest reply time-out.
constexpr std::uint32_t kLongestPollDelay = 5000;
// Between the status polls while the station does not answer: it is asked again once
// its wait after the attempt that missed is over.
constexpr std::uint32_t kSilentPollDelay = 500;
constexpr int kAnalysisRow = kAnalyzerSteps;

// The identification's orders: elements 2 to 4 are the orders of the high, middle
// and low band measurements.
constexpr std::int32_t kOrders[5] = {1, 3, 15, 20, 25};
constexpr double kFigureSpan = 10.0;
constexpr double kPi = 3.14159265358979;
constexpr double kTwoPi = 6.28318530717958;

// A record of rows x cols doubles with its header, the rest zero.
std::vector<double> Record(int size)
{
    return std::vector<double>(static_cast<std::size_t>(size), 0.0);
}

std::vector<double> Row(std::initializer_list<double> values)
{
    std::vector<double> record{1.0, static_cast<double>(values.size())};
    record.insert(record.end(), values);
    return record;
}

}  // namespace

std::array<AnalyzerStep, kAnalyzerSteps> AnalyzerStepSettings(int torque)
{
    const auto part = [torque](int fifths) { return static_cast<int>(std::lround(torque * fifths / 5.0)); };
    return {AnalyzerStep{1, torque, 0, 0.0}, AnalyzerStep{3, part(3), 1, 0.0}, AnalyzerStep{10, part(2), 2, 0.0}};
}

// The records of the analysis, sized as the library asks: band model k o_k + 3, the
// joined low/middle model o2 + o3 + 3, the final model o1 + o2 + o3 + 4 and its sampled
// form one more; responses n + 2 (one spare).
struct AnalyzerRun::Work {
    std::array<std::vector<double>, kAnalyzerSteps> Torque;
    std::array<std::vector<double>, kAnalyzerSteps> Speed;
    std::vector<double> TolZeta = Row({0.3, 0.045, 0.045, 0.045});
    std::vector<double> TolOmega = Row({0.05, 0.15, 0.15, 0.15});
    std::vector<double> NumL = Record(kOrders[4] + 3), DenL = Record(kOrders[4] + 3);
    std::vector<double> NumM = Record(kOrders[3] + 3), DenM = Record(kOrders[3] + 3);
    std::vector<double> NumH = Record(kOrders[2] + 3), DenH = Record(kOrders[2] + 3);
    std::vector<double> NumLM = Record(kOrders[3] + kOrders[4] + 3), DenLM = Record(kOrders[3] + kOrders[4] + 3);
    std::vector<double> NumF = Record(kOrders[2] + kOrders[3] + kOrders[4] + 4);
    std::vector<double> DenF = Record(kOrders[2] + kOrders[3] + kOrders[4] + 4);
    std::vector<double> NumD = Record(kOrders[2] + kOrders[3] + kOrders[4] + 5);
    std::vector<double> DenD = Record(kOrders[2] + kOrders[3] + kOrders[4] + 5);
    std::vector<double> Gain = Record(kAnalyzerPoints + 3);
    std::vector<double> Phase = Record(kAnalyzerPoints + 3);
    std::vector<double> Omega = Record(kAnalyzerPoints + 3);
    double Peak = 0.0;
    double Resonance = 0.0;
    double AntiResonance = 0.0;
    bool Failed = false;
};

AnalyzerRun::AnalyzerRun(AnalyzerDrive& drive, AnalyzerMath& math, AnalyzerCondRecord& cond, DriveRunRegistry& runs,
                         Inputs inputs)
    : drive_(drive), math_(math), cond_(cond), runs_(runs), in_(inputs), clock_(platform::GetTickCount)
{
}

AnalyzerRun::~AnalyzerRun() = default;

bool AnalyzerRun::Tick()
{
    switch (phase_) {
    case Phase::Begin:
    case Phase::Stroke:
    case Phase::StepStart:
    case Phase::StepTorque:
    case Phase::StepRun:
        Setup();
        break;
    case Phase::Poll:
        Poll();
        break;
    case Phase::PollFailed:
        AfterOscillation(kOscillating, 0);
        break;
    case Phase::Rating:
        ReadRating();
        break;
    case Phase::Read:
        ReadSamples();
        break;
    case Phase::StepEnd:
        EndStep(true);
        break;
    case Phase::Identify1:
        Identify1();
        break;
    case Phase::Identify2:
        Identify2();
        break;
    case Phase::Identify3:
        Identify3();
        break;
    case Phase::Response:
        Response();
        break;
    case Phase::Build:
        Build();
        break;
    case Phase::Done:
        break;
    }
    return phase_ != Phase::Done;
}

int AnalyzerRun::NextTickDelay() const
{
    return phase_ == Phase::Poll ? static_cast<int>(std::min(answerMs_, kLongestPollDelay)) : 0;
}

bool AnalyzerRun::Store(std::uint32_t result)
{
    commResult_ = result;
    return result == 0;
}

void AnalyzerRun::Setup()
{
    const ReadPass::Step step(setupPass_);
    switch (phase_) {
    case Phase::Begin:
        Begin();
        break;
    case Phase::Stroke:
        Stroke();
        break;
    case Phase::StepStart:
        StartStep();
        break;
    case Phase::StepTorque:
        StepTorque();
        break;
    default:
        StepRun();
        break;
    }
}

void AnalyzerRun::Begin()
{
    cond_.Stroke = in_.Stroke;
    cond_.Mode = in_.Mode;
    cond_.Step = AnalyzerStepSettings(in_.Torque);
    if (!Store(drive_.SetAxisDirection(in_.Station, in_.Mode))) {
        Finish();
        return;
    }
    phase_ = Phase::Stroke;
}

void AnalyzerRun::Stroke()
{
    if (!Store(drive_.SetStrokeLimit(in_.Station, in_.Stroke))) {
        Finish();
        return;
    }
    step_ = 0;
    phase_ = Phase::StepStart;
}

void AnalyzerRun::StartStep()
{
    progress_.Bars[step_] = {0, kAnalyzerSamples - 1, 0};
    if (!Store(drive_.SetFilterTime(in_.Station, cond_.Step[step_].Filter))) {
        EndStep(false);
        return;
    }
    phase_ = Phase::StepTorque;
}

void AnalyzerRun::StepTorque()
{
    if (!Store(drive_.SetTorque(in_.Station, cond_.Step[step_].Torque))) {
        EndStep(false);
        return;
    }
    Register();
    phase_ = Phase::StepRun;
}

void AnalyzerRun::StepRun()
{
    if (!Store(drive_.Start(in_.Station, 1, cond_.Step[step_].Cycle))) {
        EndStep(false);
        return;
    }
    progress_.Colours[step_] = StepColour::Oscillating;
    oscillationAge_.Stamp(runs_.Now());
    answerMs_ = 0;
    phase_ = Phase::Poll;
}

bool AnalyzerRun::OscillationWaiting(int step) const
{
    return phase_ == Phase::Poll && step == step_ && oscillationAge_.Overdue(runs_.Now(), 0);
}

void AnalyzerRun::Register()
{
    if (registration_) {
        return;
    }
    AnalyzerDrive& drive = drive_;
    const int station = in_.Station;
    const int cycle = cond_.Step[0].Cycle;
    const int torque = cond_.Step[0].Torque;
    // A stop not taken is all the registry needs to know: the torque goes back once the
    // drive answers, so a silent station costs one request a retry.
    registration_ = runs_.Register(station, [&drive, station, cycle, torque]() -> std::uint32_t {
        const std::uint32_t stopped = drive.Start(station, 0, cycle);
        return stopped != 0 ? stopped : drive.SetTorque(station, torque);
    });
}

PeriodicReadRule AnalyzerRun::Reads() const
{
    return {runs_, LinkSession().PeriodicReads};
}

void AnalyzerRun::Poll()
{
    std::int16_t state = kOscillating;
    std::int16_t error = 0;
    if (!cancelled_) {
        PeriodicReadRule reads = Reads();
        const std::uint32_t asked = clock_();
        const std::uint32_t result =
            reads.Read(in_.Station, [&] { return drive_.GetStatus(in_.Station, state, error); });
        if (result == kResultDeferred) {
            // Not asked within the tick's budget: the next tick asks it first.
            return;
        }
        answerMs_ = clock_() - asked;
        // An attempt that missed: the drive oscillates on and is asked after its wait,
        // until as many missed in a row as a request makes; then the next tick stops
        // it, so that no tick holds the program for more than one time-out.
        if (result == kResultTimeout) {
            if (reads.Failed(in_.Station)) {
                (void)Store(result);
                phase_ = Phase::PollFailed;
            }
            answerMs_ = std::max(answerMs_, kSilentPollDelay);
            return;
        }
        if (Store(result)) {
            oscillationAge_.Stamp(runs_.Now());
            if (state == kOscillating) {
                return;
            }
        }
    }
    AfterOscillation(state, error);
}

void AnalyzerRun::AfterOscillation(std::int16_t state, std::int16_t error)
{
    progress_.Colours[step_] = StepColour::Oscillated;
    if (state == kOscillating) {
        // Cancel or a failed request: the drive is stopped at once, and again below. A
        // stop not taken is reported at once, so the box of a silent station waits for
        // this one stop, not for the one below too; to a station whose last attempt
        // missed it goes as one attempt.
        std::optional<SingleAttempt> once;
        if (commResult_ == kResultTimeout || Reads().Silent(in_.Station)) {
            once.emplace();
        }
        const std::uint32_t stopped = drive_.Start(in_.Station, 0, cond_.Step[step_].Cycle);
        once.reset();
        if (stopped != 0 && registration_) {
            StopNotTaken(stopped);
        }
    } else if (state != kOscillated) {
        ProgressShown();
        DisplayMsgbox(GetAnalyzerErrorText(error), kExclamationOk, std::nullopt, LoadText(kCaptionText),
                      kDriveErrorHelp);
    }
    progress_.Colours[step_] = StepColour::Reading;
    if (state != kOscillated) {
        EndStep(false);
        return;
    }
    phase_ = Phase::Rating;
}

void AnalyzerRun::ReadRating()
{
    std::int32_t rating = 0;
    if (!Store(drive_.GetRatingTorque(in_.Station, rating))) {
        EndStep(false);
        return;
    }
    cond_.Step[step_].RatingTorque = rating / 10000.0;
    sample_ = 0;
    phase_ = Phase::Read;
}

void AnalyzerRun::ReadSamples()
{
    if (cancelled_) {
        EndStep(false);
        return;
    }
    const std::uint32_t began = clock_();
    const int first = sample_;
    for (const int end = std::min(sample_ + kSamplesPerTick, kAnalyzerSamples); sample_ < end; ++sample_) {
        if (sample_ != first && clock_() - began >= kSampleTickMs) {
            return;
        }
        AnalyzerSample& s = cond_.Data[step_][sample_];
        // Each sample is asked once: a drive that did not answer ends the step after one
        // reply time-out.
        std::uint32_t read = kResultOk;
        {
            const SingleAttempt once;
            read = drive_.GetData(in_.Station, sample_, s.Torque, s.Speed);
        }
        if (!Store(read)) {
            EndStep(false);
            return;
        }
        progress_.Bars[step_].Value = sample_;
    }
    if (sample_ == kAnalyzerSamples) {
        phase_ = Phase::StepEnd;
    }
}

void AnalyzerRun::EndStep(bool succeeded)
{
    if (!succeeded) {
        StopAfterFailure();
        Finish();
        return;
    }
    if (++step_ < kAnalyzerSteps) {
        phase_ = Phase::StepStart;
        return;
    }
    // The last step's torque stays set after a measurement; a refused stop is left to
    // the registry, which reports it and sends the recorded one until it is taken.
    const std::uint32_t stopped = drive_.Start(in_.Station, 0, cond_.Step[kAnalyzerSteps - 1].Cycle);
    if (stopped == 0) {
        runs_.Clear(*registration_);
        registration_.reset();
    } else {
        StopNotTaken(stopped);
    }
    progress_.Bars[kAnalysisRow] = {0, 4, 0};
    phase_ = Phase::Identify1;
}

void AnalyzerRun::StopAfterFailure()
{
    if (registration_) {
        SendRecordedStop();
        return;
    }
    // Nothing was started yet: the stop and the torque go out unchecked.
    (void)drive_.Start(in_.Station, 0, cond_.Step[0].Cycle);
    (void)drive_.SetTorque(in_.Station, cond_.Step[0].Torque);
}

void AnalyzerRun::SendRecordedStop()
{
    // The registry reports a refusal in the box shown over this state and sends the
    // stop again until it is taken.
    ProgressShown();
    if (runs_.Stop(*registration_) == 0) {
        registration_.reset();
    } else {
        stopRefusalTold_ = true;
    }
}

void AnalyzerRun::StopNotTaken(std::uint32_t result)
{
    ProgressShown();
    stopRefusalTold_ = true;
    runs_.NoteRefusal(*registration_, result);
}

bool AnalyzerRun::StopRefused() const
{
    return registration_ && runs_.IsRefused(*registration_);
}

void AnalyzerRun::ProgressShown() const
{
    if (progressListener_) {
        progressListener_();
    }
}

void AnalyzerRun::Finish()
{
    phase_ = Phase::Done;
    ProgressShown();
    // A refused stop was reported with its communication error: one box for one failure,
    // also when a retry was taken meanwhile.
    if (commResult_ != 0 && !stopRefusalTold_) {
        ShowCommError(in_.Station, commResult_);
    }
}

void AnalyzerRun::Identify1()
{
    work_ = std::make_unique<Work>();
    Work& w = *work_;
    for (int s = 0; s < kAnalyzerSteps; ++s) {
        w.Torque[s] = Record(kAnalyzerSamples + 2);
        w.Speed[s] = Record(kAnalyzerSamples + 2);
        w.Torque[s][0] = w.Speed[s][0] = 1.0;
        w.Torque[s][1] = w.Speed[s][1] = kAnalyzerSamples;
        for (int n = 0; n < kAnalyzerSamples; ++n) {
            w.Torque[s][n + 2] = cond_.Data[s][n].Torque * cond_.Step[s].RatingTorque / 2000.0;
            w.Speed[s][n + 2] = cond_.Data[s][n].Speed * 2.0 * kPi / 10.0 / 60.0;
        }
    }
    w.Failed = math_.Anlz1(w.Torque[0].data(), w.Speed[0].data(), w.Torque[1].data(), w.Speed[1].data(),
                           w.Torque[2].data(), w.Speed[2].data(), w.TolZeta.data(), w.TolOmega.data(), kFigureSpan,
                           kOrders, kAnalyzerPoints, &w.Peak, w.NumL.data(), w.DenL.data(), w.NumM.data(),
                           w.DenM.data(), w.NumH.data(), w.DenH.data(), w.NumLM.data(), w.DenLM.data()) != 0;
    phase_ = Phase::Identify2;
}

void AnalyzerRun::Identify2()
{
    Work& w = *work_;
    w.Failed = w.Failed || cancelled_;
    if (!w.Failed) {
        progress_.Bars[kAnalysisRow].Value = 1;
        w.Failed = math_.Anlz2(w.NumL.data(), w.DenL.data(), w.NumM.data(), w.DenM.data(), w.NumH.data(),
                               w.DenH.data(), w.NumLM.data(), w.DenLM.data(), w.TolZeta.data(), w.TolOmega.data(),
                               kOrders, w.NumF.data(), w.DenF.data()) != 0;
    }
    phase_ = Phase::Identify3;
}

void AnalyzerRun::Identify3()
{
    Work& w = *work_;
    if (!cancelled_ && !w.Failed) {
        progress_.Bars[kAnalysisRow].Value = 2;
        double period = 0.0;
        double inertia = 0.0;
        double loopGain = 0.0;
        (void)math_.Anlz3(w.NumF.data(), w.DenF.data(), w.TolZeta.data(), w.TolOmega.data(), kFigureSpan, kOrders,
                          kAnalyzerPoints, w.Peak, w.NumD.data(), w.DenD.data(), &period, w.Gain.data(),
                          w.Phase.data(), w.Omega.data(), &w.Resonance, &w.AntiResonance, &inertia, &loopGain);
    }
    phase_ = Phase::Response;
}

void AnalyzerRun::Response()
{
    // The response comes from the samples alone: a failed identification only leaves
    // the two frequencies at 0.
    Work& w = *work_;
    progress_.Bars[kAnalysisRow].Value = 3;
    w.Failed = math_.Bode(w.Torque[0].data(), w.Speed[0].data(), w.Torque[1].data(), w.Speed[1].data(),
                          w.Torque[2].data(), w.Speed[2].data(), kOrders, kAnalyzerPoints, w.Gain.data(),
                          w.Phase.data(), w.Omega.data()) != 0;
    phase_ = Phase::Build;
}

void AnalyzerRun::Build()
{
    const Work& w = *work_;
    if (cancelled_ || w.Failed) {
        Finish();
        return;
    }
    progress_.Bars[kAnalysisRow].Value = 4;
    AnalyzerResultTable table{{0.0, w.Resonance / kTwoPi, w.AntiResonance / kTwoPi}};
    for (int k = 1; k <= kAnalyzerPoints; ++k) {
        table.push_back({w.Omega[k + 1] / kTwoPi, w.Gain[k + 1], w.Phase[k + 1]});
    }
    result_ = std::move(table);
    Finish();
}
