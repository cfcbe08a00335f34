#include "app/monitor/oscillo/OdtFile.h"

#include "app/core/FileErrors.h"
#include "app/monitor/oscillo/OsiroView.h"
#include "modelfile/CommaItems.h"
#include "modelfile/NumberText.h"
#include "platform/AtomicFile.h"
#include "platform/CodePage.h"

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

class OdtWriter {
public:
    explicit OdtWriter(int codePage) : codePage_(codePage) {}

    void Single(float value) { Item(IsMissingSample(value) ? std::string() : SingleToText(value)); }
    void Integer(int value) { Item(std::to_string(value)); }
    void Boolean(int value) { Item(std::string(value ? kTrue : kFalse)); }
    void Text(const QString& text)
    {
        Item('"' + platform::EncodeCodePage(text.toStdString(), codePage_) + '"');
    }
    void EndLine()
    {
        bytes_ += "\r\n";
        lineStarted_ = false;
    }
    [[nodiscard]] std::string Take() { return std::move(bytes_); }

private:
    void Item(const std::string& text)
    {
        if (lineStarted_) {
            bytes_ += ',';
        }
        bytes_ += text;
        lineStarted_ = true;
    }

    int codePage_;
    std::string bytes_;
    bool lineStarted_ = false;
};

// Items one after another, each checked for its field's kind and type; the first
// failure sticks and every later read reports it.
class OdtReader {
public:
    OdtReader(std::string_view bytes, int codePage) : bytes_(bytes), items_(bytes), codePage_(codePage) {}

    [[nodiscard]] int Error() const { return error_; }

    // An empty item is a missing sample.
    void Sample(float& value)
    {
        const auto item = Number();
        if (item && item->empty()) {
            value = kMissingSample;
            return;
        }
        Single(value, item);
    }
    void Single(float& value) { Single(value, Number()); }
    template <typename T>
    void Whole(T& value, std::optional<T> (*convert)(double))
    {
        const auto item = Number();
        if (!item) {
            return;
        }
        const std::optional<double> number = WholeNumber(*item);
        if (!number) {
            Fail(kErrTypeMismatch);
            return;
        }
        const std::optional<T> converted = convert(*number);
        if (!converted) {
            Fail(kErrOverflow);
            return;
        }
        value = *converted;
    }
    void Boolean(std::int16_t& value)
    {
        const auto item = Number();
        if (item && *item == kTrue) {
            value = -1;
        } else if (item && *item == kFalse) {
            value = 0;
        } else if (item) {
            Fail(kErrTypeMismatch);
        }
    }
    // A text must stand in quotes, with the item's end right after the closing one.
    void Text(QString& text)
    {
        const auto item = Item();
        if (!item) {
            return;
        }
        const std::size_t at = static_cast<std::size_t>(item->data() - bytes_.data());
        const std::size_t close = at + item->size();
        const bool opened = at > 0 && bytes_[at - 1] == '"';
        const bool closed = close < bytes_.size() && bytes_[close] == '"';
        const bool ended = close + 1 >= bytes_.size() || bytes_[close + 1] == ',' || bytes_[close + 1] == '\r' ||
                           bytes_[close + 1] == '\n';
        if (!opened || !closed || !ended || item->find_first_of("\r\n") != std::string_view::npos) {
            Fail(kErrTypeMismatch);
            return;
        }
        text = QString::fromStdString(platform::DecodeCodePage(*item, codePage_));
    }
    void Check(bool good)
    {
        if (!good) {
            Fail(kErrInvalidPropertyValue);
        }
    }

private:
    std::optional<std::string_view> Item()
    {
        if (error_) {
            return std::nullopt;
        }
        const std::optional<std::string_view> item = items_.Next();
        if (!item) {
            Fail(kErrInputPastEnd);
        }
        return item;
    }
    // An item for a number field: never a quoted one.
    std::optional<std::string_view> Number()
    {
        const auto item = Item();
        if (item && item->data() > bytes_.data() && item->data()[-1] == '"') {
            Fail(kErrTypeMismatch);
            return std::nullopt;
        }
        return item;
    }
    void Single(float& value, const std::optional<std::string_view>& item)
    {
        if (!item) {
            return;
        }
        const std::optional<double> number = WholeNumber(*item);
        if (!number) {
            Fail(kErrTypeMismatch);
        } else if (std::fabs(*number) > FLT_MAX) {
            Fail(kErrOverflow);
        } else {
            value = static_cast<float>(*number);
        }
    }
    void Fail(int error)
    {
        if (!error_) {
            error_ = error;
        }
    }

    std::string_view bytes_;
    CommaItemReader items_;
    int codePage_;
    int error_ = 0;
};

bool IsStationOrNone(int station)
{
    return station == -1 || (station >= 0 && station <= kLastStation);
}

bool IsBitOrNone(int bit)
{
    return bit >= -1 && bit <= kLastBit;
}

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
    in.Check(s.TrigerKind <= kTriggerAlarm && s.TrigerStation >= 0 && s.TrigerStation <= kLastStation);
    in.Check(IsBitOrNone(s.TrigerInputBit) && IsBitOrNone(s.TrigerOutputBit));
    s.SamplingTime = std::clamp(s.SamplingTime, kSamplingTimeMin, kSamplingTimeMax);
}

}  // namespace

std::string OdtFileBytes(const OsiroState& state, int codePage)
{
    OdtWriter out(codePage);
    for (const OsiroChannel& ch : state.Channels) {
        for (const float sample : ch.Samples) {
            out.Single(sample);
            out.EndLine();
        }
        out.Single(ch.Reserve1);
        out.Single(ch.FullScale);
        out.Single(ch.Reserve2);
        out.Text(ch.ItemName);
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
    out.Text(s.TrigerItem);
    out.Integer(s.TrigerIndex);
    for (const int flag : {s.TrigerRise, s.TrigerBefore, s.TrigerDuring, s.TrigerAfter}) {
        out.Boolean(flag);
    }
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
    auto read = std::make_unique<OsiroState>();
    OdtReader in(bytes, codePage);
    for (OsiroChannel& ch : read->Channels) {
        ReadChannel(in, ch);
    }
    in.Whole(read->View.WaveTimeSpan, ToInteger);
    in.Whole(read->View.WaveScroll, ToInteger);
    const int span = read->View.WaveTimeSpan;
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
    return platform::WriteFileAtomically(path.toStdString(), OdtFileBytes(state, codePage)) ? 0 : kErrPathFileAccess;
}

int LoadOdtFile(const QString& path, int codePage, OsiroState& state)
{
    std::string bytes;
    if (const int error = ReadFileBytes(path, bytes, kOdtFileLimit)) {
        return error;
    }
    return ReadOdtFile(bytes, codePage, state);
}
