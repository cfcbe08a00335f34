/*
 * Identifies a drive and handles its access levels, parameter-unit code, version, region code and
 * option cards. IdentifyInverter ties these together: it reads the model code, announces the unit,
 * releases the levels, reads the options and lets ApplyModelRules complete the identity, asking
 * further questions through StationQueries. Only the model code is essential; later failures are
 * passed over. Most requests go through CallDrive, but a few are sent once, straight to the
 * automation object, and those rely on the station already being selected.
 */
#include "app/link/ConfigurationProcedures.h"

#include "app/core/Language.h"
#include "app/core/Settings.h"
#include "app/link/ComText.h"
#include "app/link/DriveCall.h"
#include "app/link/LinkSession.h"
#include "app/link/ModelRules.h"
#include "app/link/ParameterProcedures.h"
#include "app/link/ReadPass.h"
#include "app/link/RequestGaps.h"

namespace {

constexpr SHORT kPuCode = 52;
constexpr int kOptionSlots = 3;

// The reads the model rules make, on the station being identified, each after
// `between`. A station a pass of reads gave up is not asked by the requests sent once.
class StationQueries : public IdentityQueries {
public:
    // Keeps `between` by reference, so the function passed in must outlive this object and must
    // not be empty.
    StationQueries(int station, const std::function<void()>& between) : station_(station), between_(between) {}

    std::uint32_t ReadInitValue(int paramNo, float& value) override
    {
        between_();
        // The leading :: is needed: without it the name finds this class's own member, which hides
        // the free procedure and takes other arguments.
        return ::ReadInitValue(station_, paramNo, value);
    }
    std::uint32_t ReadRegionCode(std::int16_t& code) override
    {
        between_();
        return ::ReadRegionCode(station_, code);
    }
    std::uint32_t ReadParameter(int paramNo, QString* incrementText) override
    {
        between_();
        float value = 0.0f;
        return ::ReadParameter(station_, paramNo, value, nullptr, incrementText);
    }
    void ReleaseLevelsOnce() override
    {
        LONG ret = 0;
        // Sent straight to the automation object, so a time-out is not repeated and LastResult
        // stays as it was. No station is named here; the releases go to the one selected last.
        for (auto release : {&IDispTalInvCommunication::ReleaseLevel2, &IDispTalInvCommunication::ReleaseLevel3}) {
            between_();
            // Asked again before each level, after `between_` has run.
            if (!GivenUp()) {
                (void)(Automation()->*release)(&ret);
            }
        }
    }
    std::int32_t ReadE2RomOnce(int address) override
    {
        between_();
        // 0 stands for a station given up, a failure code in `ret` and a stored 0 alike; the
        // caller cannot tell them apart.
        if (GivenUp()) {
            return 0;
        }
        LONG ret = 0;
        SHORT data = 0;
        (void)Automation()->Parameter_GetE2ROM(static_cast<SHORT>(address), &data, &ret);
        return ret == 0 ? data : 0;
    }

private:
    [[nodiscard]] bool GivenUp() const
    {
        // Outside a pass of reads there is no pass object, and no station counts as given up.
        const ReadPass* pass = ReadPass::Current();
        return pass != nullptr && pass->GaveUp(station_);
    }

    int station_;
    const std::function<void()>& between_;
};

}  // namespace

std::uint32_t WritePuCode(int station)
{
    // This procedure does by hand the steps around a single request, the gap before it, the
    // station selection and the wait after it, because it does not go through CallDrive.
    RequestGaps::BeforeRequest();
    LinkSession().LastResult = SelectStation(station);
    if (LinkSession().LastResult != kResultOk) {
        return LinkSession().LastResult;
    }
    BSTR version = ToBstr(QStringLiteral("0000"));
    BSTR sub = ToBstr(QStringLiteral("0"));
    LinkSession().LastResult =
        OperationResult([&](LONG& ret) { return Automation()->Configuration_SetPuCode(kPuCode, version, sub, &ret); });
    // The strings are input arguments, which under COM's rules stay with the caller, so they are
    // freed whether or not the call succeeded.
    SysFreeString(version);
    SysFreeString(sub);
    PostCommWait();
    return LinkSession().LastResult;
}

std::uint32_t ReleaseAccessLevels(int station)
{
    if (CallDrive(station, [](IDispTalInvCommunication& a, LONG& ret) { return a.ReleaseLevel2(&ret); }) != kResultOk) {
        return LinkSession().LastResult;
    }
    // Attempt takes no station, so this goes to the one the level 2 request has just selected; no
    // other station may be selected in between.
    return Attempt([](IDispTalInvCommunication& a, LONG& ret) { return a.ReleaseLevel3(&ret); });
}

std::uint32_t ReleaseAccessLevel(int station, int level)
{
    return CallDrive(station, [level](IDispTalInvCommunication& a, LONG& ret) {
        return level == 2 ? a.ReleaseLevel2(&ret) : a.ReleaseLevel3(&ret);
    });
}

std::uint32_t ReadRomVersion(int station, QString& text)
{
    QString version;
    QString sub;
    if (CallDrive(station, [&](IDispTalInvCommunication& a, LONG& ret) {
            // Started at null so that a call that sets nothing still leaves valid arguments for
            // TakeBstr: a null BSTR has length 0 and may be freed.
            BSTR v = nullptr;
            BSTR s = nullptr;
            const HRESULT hr = a.Configuration_GetVersion(1, &v, &s, &ret);
            // Taken inside the lambda, so the strings of an attempt that is then repeated are
            // freed as well.
            version = TakeBstr(v);
            sub = TakeBstr(s);
            return hr;
        }) == kResultOk) {
        // A sub-number "0" gives "*", an empty one a blank, and "BC" gives "B", so the mark is one
        // character wide.
        const QString mark = sub == QLatin1String("0") ? QStringLiteral("*")
                             : sub.isEmpty()           ? QStringLiteral(" ")
                                                       : sub.left(1);
        // Five characters in total: version "12" with sub-number "0" becomes two blanks, "12" and
        // "*", while "7700A" keeps its last four, "700A".
        text = version.right(4).rightJustified(4, QLatin1Char(' ')) + mark;
    }
    return LinkSession().LastResult;
}

std::uint32_t ReadRegionCode(int station, std::int16_t& code)
{
    SHORT c = 0;
    if (CallDrive(station, [&](IDispTalInvCommunication& a, LONG& ret) {
            return a.Configuration_GetRegionCode(&c, &ret);
        }) == kResultOk) {
        code = c;
    }
    return LinkSession().LastResult;
}

std::uint32_t ReadOptionName(int station, int index, QString& name)
{
    QString read;
    if (CallDrive(station, [&](IDispTalInvCommunication& a, LONG& ret) {
            BSTR option = nullptr;
            const HRESULT hr = a.Configuration_GetOption(static_cast<SHORT>(index), &option, &ret);
            // Goes into a local first, so `name` changes only when the read succeeded.
            read = TakeBstr(option);
            return hr;
        }) == kResultOk) {
        name = read;
    }
    return LinkSession().LastResult;
}

std::uint32_t IdentifyInverter(int station, std::int16_t& ok, InverterIdentity& identity,
                               const std::function<void()>& between)
{
    // Calling an empty std::function throws, so a function that does nothing takes its place, and
    // the steps below need no test.
    const std::function<void()> next = between ? between : [] {};
    // Stays 0 on the early return; it becomes -1 at the very end.
    ok = 0;
    ModelReport report;
    if (CallDrive(station, [&](IDispTalInvCommunication& a, LONG& ret) {
            return a.Configuration_GetModelCode(&report.model, &report.capacity, &report.voltage, &ret);
        }) != kResultOk) {
        return LinkSession().LastResult;
    }
    next();
    (void)WritePuCode(station);
    // Level 3 only once level 2 is released.
    for (int level : {2, 3}) {
        next();
        // A refused level ends the releases but not the identification.
        if (ReleaseAccessLevel(station, level) != kResultOk) {
            break;
        }
    }
    bool optionsFound = false;
    for (int slot = 1; slot <= kOptionSlots; ++slot) {
        next();
        QString name;
        // A failed read skips the remaining slots; names found before it are kept.
        if (ReadOptionName(station, slot, name) != kResultOk) {
            break;
        }
        // An empty slot answers blanks.
        if (!name.trimmed().isEmpty()) {
            // Slots count from 1 and the array from 0, so slot 1 fills entry 0. This loop does not
            // touch the entry of a blank slot, so the caller should pass a fresh identity.
            identity.OptionName[static_cast<std::size_t>(slot - 1)] = name;
            optionsFound = true;
        }
    }
    // Holds a reference to `next`, which lives until this procedure returns.
    StationQueries queries(station, next);
    ApplyModelRules(report, Settings().LanguageBase != kLanguageJapanese, optionsFound, queries, identity);
    ok = -1;
    // The optional requests above may have left a failure code in the session. It is overwritten,
    // since the drive counts as identified once its model code was read.
    LinkSession().LastResult = kResultOk;
    return LinkSession().LastResult;
}
