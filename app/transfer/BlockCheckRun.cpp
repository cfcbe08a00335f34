#include "app/core/StringTable.h"
#include "app/link/ReadPass.h"
#include "app/link/ResultTexts.h"
#include "app/link/VbNumbers.h"
#include "app/params/ParamClasses.h"
#include "app/transfer/BatchClearList.h"
#include "app/transfer/BatchRuns.h"
#include "app/transfer/BatchWalk.h"
#include "app/transfer/ParamReadable.h"
#include "app/transfer/TransferLink.h"

namespace {

constexpr int kErrorNoText = 1159;
constexpr int kNotSetupText = 1310;

// "Error NO." and the message number of a failed read.
QString ErrorText(std::uint32_t result)
{
    return LoadText(kErrorNoText) + QString::number(CommErrToMsgNo(result));
}

QString PcText(float pc)
{
    return pc == -1.0f ? LoadText(kNotSetupText) : GeneralNumber(pc);
}

struct Checker {
    BatchJob& job;
    RunStation& s;
    ReadableState state;

    void Add(int paramNo, const QString& drive, const QString& pc)
    {
        job.Results.CheckErrors.push_back({paramNo, drive, pc});
    }

    void CheckValue(int paramNo, std::uint32_t r, float drive, float pc, bool readable)
    {
        if (r != 0) {
            if (readable) {
                Add(paramNo, ErrorText(r), PcText(pc));
            }
            return;
        }
        if (drive == pc || (pc == -1.0f && !state.ConditionsOff)) {
            return;
        }
        Add(paramNo, GeneralNumber(drive), PcText(pc));
    }

    void Item(int i, bool member)
    {
        const ParamDef& def = s.Defs[static_cast<std::size_t>(i)];
        const int n = def.ParamNo;
        const TransferClass kind = TransferClassOf(n);
        if (!member || kind == TransferClass::NotTransferred) {
            return;
        }
        const bool readable = ParamReadable(def, state);
        if (kind == TransferClass::UserGroup) {
            GroupList list{};
            const std::uint32_t r = ReadClearList(job, s.Station, list);
            if (r == 0 ? list != s.Data.UserInitPresent : readable) {
                Add(n, r == 0 ? QString() : ErrorText(r), QString());
            }
        } else if (kind == TransferClass::ProgramStep) {
            ProgramStep step;
            const std::uint32_t r = job.Link.ReadProgram1(s.Station, n, step);
            const ProgramStep& pc = s.Data.ProgramPresent[static_cast<std::size_t>(n - 201)];
            const bool differs = step.Direction != pc.Direction || step.Frequency != pc.Frequency ||
                                 step.TimeInt != pc.TimeInt || step.TimeDec != pc.TimeDec;
            if (r == 0 ? differs : readable) {
                Add(n, r == 0 ? QString() : ErrorText(r), QString());
            }
        } else if (kind == TransferClass::Adjustment) {
            AdjustTexts texts;
            const std::uint32_t r = job.Link.ReadAdjust(s.Station, n, texts);
            CheckValue(n, r, static_cast<float>(LeadingNumber(texts.offsetGain)),
                       s.Data.Values[static_cast<std::size_t>(i)].Present, readable);
        } else {
            float drive = 0.0f;
            ParamTexts texts;
            const std::uint32_t r = job.Link.ReadParameter(s.Station, n, drive, texts);
            CheckValue(n, r, drive, s.Data.Values[static_cast<std::size_t>(i)].Present, readable);
        }
    }
};

bool ReadableKind(ListKind kind)
{
    return kind != ListKind::AutoTune && kind != ListKind::Trace;
}

}  // namespace

void RunBlockCheck(BatchJob& job)
{
    job.Results.CheckErrors.clear();
    std::optional<RunStation> station = CurrentRunStation();
    if (!station || !ReadableKind(job.Kind)) {
        return;
    }
    Checker checker{job, *station, CurrentReadableState()};
    WalkList(job, *station, {job.Kind != ListKind::BasicSettings2, 0},
             [&](int first, int, bool member) { checker.Item(first, member); });
}

void RunBatch(BatchJob& job, BatchOperation op)
{
    // One pass over the station the user chose, asked even when the polling left it out:
    // a request whose attempt missed goes again after the program painted, so an item
    // holds the window one reply time-out at a time and a short glitch of the line costs
    // nothing; a station that did not answer any attempt is not asked again, its further
    // items taking that failure.
    ReadPass pass;
    // Between two attempts the window takes Cancel as it does between items (where it
    // takes none, it is kept painted), and a Cancel ends the attempts.
    const bool events =
        op == BatchOperation::Read || (job.Kind != ListKind::BasicSettings2 && job.Kind != ListKind::Trace);
    pass.SetGap([&job, events] {
        if (events) {
            job.Frame.LetEventsThrough();
        } else {
            job.Frame.KeepPainted();
        }
        return !job.Cancelled;
    });
    const ReadPass::Step passStep(pass);
    switch (op) {
    case BatchOperation::Write:
        RunBlockWrite(job);
        break;
    case BatchOperation::Check:
        RunBlockCheck(job);
        break;
    case BatchOperation::Read:
        RunBlockRead(job);
        break;
    }
}

int BatchEntryCount(const BatchJob& job, BatchOperation op)
{
    switch (op) {
    case BatchOperation::Write:
        return static_cast<int>(job.Results.WriteErrors.size());
    case BatchOperation::Check:
        return static_cast<int>(job.Results.CheckErrors.size());
    case BatchOperation::Read:
        return static_cast<int>(job.Results.ReadErrors.size());
    }
    return 0;
}
