/*
 * Turns the oscilloscope state into comma-separated text and back. OdtFileBytes on one side and
 * ReadChannel, ReadSetting and ReadOdtFile on the other walk the same fields in the same order,
 * and nothing in the file names a field, so a change to one side needs the same change on the
 * other. Reading goes through OdtReader, whose first error stays, so ReadOdtFile can look at it
 * once after the last field. The fields land in a fresh state, which replaces the caller's only on
 * success. SaveOdtFile and LoadOdtFile add the disk access.
 */
#include "app/monitor/oscillo/OdtFile.h"

#include "app/core/FileErrors.h"
#include "app/core/TextDecode.h"
#include "app/monitor/oscillo/OsiroView.h"
#include "modelfile/CommaFields.h"
#include "modelfile/CommaItems.h"
#include "modelfile/NumberText.h"
#include "platform/AtomicFile.h"

#include <cfloat>
#include <cmath>
#include <memory>
#include <optional>

namespace {

constexpr std::string_view kTrue = "#TRUE#";
constexpr std::string_view kFalse = "#FALSE#";
constexpr int kLastStation = 31;
constexpr int kLastBit = 30;
constexpr float kMaxFullScale = 32767.0f;

// The fields of the file, each checked for its kind on top of its type: a number
// never in quotes, a text always in them. The first failure sticks.
class OdtReader {
public:
    OdtReader(std::string_view bytes, int codePage) : items_(bytes), codePage_(codePage) {}

    [[nodiscard]] int Error() const { return items_.Error(); }

    // An empty item is a missing sample.
    void Sample(float& value)
    {
        std::string_view item;
        if (!Number(item)) {
            return;
        }
        double number = 0.0;
        // Only a sample gives an empty item this meaning; Single hands an empty item to NumberOf
        // like any other text.
        if (item.empty()) {
            value = kMissingSample;
        } else if (items_.NumberOf(item, number) && Fits(number)) {
            value = static_cast<float>(number);
        }
    }
    void Single(float& value)
    {
        std::string_view item;
        double number = 0.0;
        if (Number(item) && items_.NumberOf(item, number) && Fits(number)) {
            value = static_cast<float>(number);
        }
    }
    // The converter sets the range of the target type: a number it answers with nothing ends in
    // error 6 instead of being cut to fit.
    template <typename T>
    void Whole(T& value, std::optional<T> (*convert)(double))
    {
        std::string_view item;
        double number = 0.0;
        if (!Number(item) || !items_.NumberOf(item, number)) {
            return;
        }
        const std::optional<T> converted = convert(number);
        if (!converted) {
            items_.Fail(kErrOverflow);
            return;
        }
        value = *converted;
    }
    void Boolean(std::int16_t& value)
    {
        std::string_view item;
        if (!Number(item)) {
            return;
        }
        // The match is exact, case and number signs included, and a quoted word has already been
        // refused by Number.
        if (item == kTrue) {
            value = -1;
        } else if (item == kFalse) {
            value = 0;
        } else {
            items_.Fail(kErrTypeMismatch);
        }
    }
    // A text must stand in quotes, with the item's end right after the closing one.
    void Text(QString& text)
    {
        std::string_view item;
        if (!items_.Text(item)) {
            return;
        }
        // A line break inside the quotes is refused too, although the item is otherwise well
        // formed.
        if (items_.Form() != CommaItemForm::Quoted || item.find_first_of("\r\n") != std::string_view::npos) {
            items_.Fail(kErrTypeMismatch);
            return;
        }
        text = DecodeQString(item, codePage_);
    }
    void Check(bool good)
    {
        if (!good) {
            items_.Fail(kErrInvalidPropertyValue);
        }
    }

private:
    // An item for a number field: never a quoted one.
    bool Number(std::string_view& item)
    {
        return items_.Text(item) && (items_.Form() == CommaItemForm::Bare || items_.Fail(kErrTypeMismatch));
    }
    // Must pass before the cast to float, since converting a double beyond the float range is
    // undefined. A NaN fails the comparison and so counts as an overflow.
    bool Fits(double number) { return std::fabs(number) <= FLT_MAX || items_.Fail(kErrOverflow); }

    CommaFieldReader items_;
    int codePage_;
};

bool IsStationOrNone(int station)
{
    return station == -1 || (station >= 0 && station <= kLastStation);
}

bool IsBitOrNone(int bit)
{
    return bit >= -1 && bit <= kLastBit;
}

// Reads 8192 samples, then the nine items of the channel line. The range checks come after the
// reads; a field left unread still has its default (full scale 200, station and bits -1), which
// passes them.
void ReadChannel(OdtReader& in, OsiroChannel& ch)
{
    for (float& sample : ch.Samples) {
        in.Sample(sample);
    }
    in.Single(ch.Reserve1);
    in.Single(ch.FullScale);
    in.Single(ch.Reserve2);
    in.Text(ch.ItemName);
    in.Whole(ch.MonitorNo, ToInteger);
    in.Whole(ch.Station, ToInteger);
    in.Whole(ch.Reserve3, ToInteger);
    in.Whole(ch.InputBit, ToInteger);
    in.Whole(ch.OutputBit, ToInteger);
    in.Check(ch.FullScale > 0.0f && ch.FullScale <= kMaxFullScale);
    in.Check(IsStationOrNone(ch.Station) && IsBitOrNone(ch.InputBit) && IsBitOrNone(ch.OutputBit));
}

void ReadSetting(OdtReader& in, OsiroSettingRec& s)
{
    in.Whole(s.SamplingTime, ToLong);
    in.Whole(s.TrigerKind, ToByte);
    in.Whole(s.TrigerStation, ToInteger);
    in.Text(s.TrigerItem);
    in.Whole(s.TrigerIndex, ToInteger);
    in.Boolean(s.TrigerRise);
    in.Boolean(s.TrigerBefore);
    in.Boolean(s.TrigerDuring);
    in.Boolean(s.TrigerAfter);
    in.Whole(s.Reserve, ToInteger);
    in.Whole(s.TrigerInputBit, ToInteger);
    in.Whole(s.TrigerOutputBit, ToInteger);
    // Unlike a channel's station, the trigger station has no -1 for none.
    in.Check(s.TrigerKind <= kTriggerAlarm && s.TrigerStation >= 0 && s.TrigerStation <= kLastStation);
    in.Check(IsBitOrNone(s.TrigerInputBit) && IsBitOrNone(s.TrigerOutputBit));
    // The sampling time is the one field brought into range instead of refused: 10 becomes 50 and
    // 70000 becomes 60000.
    s.SamplingTime = std::clamp(s.SamplingTime, kSamplingTimeMin, kSamplingTimeMax);
}

}  // namespace

std::string OdtFileBytes(const OsiroState& state, int codePage)
{
    CommaFieldWriter out;
    // The empty item written for a NaN is what Sample turns back into a missing sample.
    const auto single = [&out](float value) { out.Bare(IsMissingSample(value) ? std::string() : SingleToText(value)); };
    for (const OsiroChannel& ch : state.Channels) {
        for (const float sample : ch.Samples) {
            single(sample);
            // One line per sample gives 8193 lines per channel with the channel line, 32772 for
            // four, and 32774 with the view and settings lines.
            out.EndLine();
        }
        single(ch.Reserve1);
        single(ch.FullScale);
        single(ch.Reserve2);
        out.Quoted(EncodeQString(ch.ItemName, codePage));
        for (const int value : {ch.MonitorNo, ch.Station, ch.Reserve3, ch.InputBit, ch.OutputBit}) {
            out.Integer(value);
        }
        out.EndLine();
    }
    out.Integer(state.View.WaveTimeSpan);
    out.Integer(state.View.WaveScroll);
    out.EndLine();
    const OsiroSettingRec& s = state.Setting;
    out.Integer(s.SamplingTime);
    out.Integer(s.TrigerKind);
    out.Integer(s.TrigerStation);
    out.Quoted(EncodeQString(s.TrigerItem, codePage));
    out.Integer(s.TrigerIndex);
    for (const int flag : {s.TrigerRise, s.TrigerBefore, s.TrigerDuring, s.TrigerAfter}) {
        // Any value other than 0 is written as true and comes back as -1.
        out.Bare(flag ? kTrue : kFalse);
    }
    // The trigger point closes the settings line although it is no part of OsiroSettingRec, so
    // ReadOdtFile reads it itself after ReadSetting.
    for (const int value : {s.Reserve, s.TrigerInputBit, s.TrigerOutputBit, state.TrigerPoint}) {
        out.Integer(value);
    }
    out.EndLine();
    return out.Take();
}

int ReadOdtFile(std::string_view bytes, int codePage, OsiroState& state)
{
    if (bytes.size() > kOdtFileLimit) {
        return kErrBadFileLength;
    }
    // On the heap because the samples alone take 4 x 8192 floats, 128 KiB with four-byte floats.
    auto read = std::make_unique<OsiroState>();
    OdtReader in(bytes, codePage);
    for (OsiroChannel& ch : read->Channels) {
        ReadChannel(in, ch);
    }
    in.Whole(read->View.WaveTimeSpan, ToInteger);
    in.Whole(read->View.WaveScroll, ToInteger);
    const int span = read->View.WaveTimeSpan;
    // The scroll limits depend on the span, so the span is checked first: 400 allows a scroll
    // position from -200 to 7991.
    in.Check(span >= kMinWaveSpan && span <= kMaxWaveSpan && WaveScrollRange(span).Holds(read->View.WaveScroll));
    ReadSetting(in, read->Setting);
    in.Whole(read->TrigerPoint, ToInteger);
    if (in.Error()) {
        return in.Error();
    }
    state = std::move(*read);
    return 0;
}

int SaveOdtFile(const QString& path, const OsiroState& state, int codePage)
{
    // Whatever made the write fail, the caller gets the same path or file access error.
    return platform::WriteFileAtomically(path.toStdString(), OdtFileBytes(state, codePage)) ? 0 : kErrPathFileAccess;
}

int LoadOdtFile(const QString& path, int codePage, OsiroState& state)
{
    std::string bytes;
    // The limit is handed over here as well, so that an oversized file need not reach the check in
    // ReadOdtFile.
    if (const int error = ReadFileBytes(path, bytes, kOdtFileLimit)) {
        return error;
    }
    return ReadOdtFile(bytes, codePage, state);
}
