/*
 * Builds the machine information from the keys of the [Inverter] section. InverterKeys looks up
 * and decodes the values, ReadMachineInfo gathers them in a copy of the caller's record, and the
 * numbers are derived from the texts last. The copy replaces the record only when everything has
 * succeeded, so an early return leaves the caller's data whole.
 */
#include "modelfile/MachineInfo.h"

#include "modelfile/CommaItems.h"
#include "modelfile/TextDecode.h"
#include "platform/ProfileSection.h"

namespace {

// The value buffer of the model list's reads.
constexpr std::size_t kValueBuffer = 128;

class InverterKeys {
public:
    InverterKeys(std::string_view bytes, int codePage) : section_(bytes, "Inverter"), codePage_(codePage) {}

    // True with the decoded value when the key is present and not empty.
    bool Read(std::string_view key, std::string& value) const
    {
        const std::optional<std::string_view> raw = section_.Value(key, kValueBuffer, codePage_);
        // A key with an empty value counts as missing, and `value` keeps what it held.
        if (!raw || raw->empty()) {
            return false;
        }
        value = DecodeText(*raw, codePage_);
        return true;
    }

    // A numbered list (stem0, stem1, ...) until a key is missing or `limit` entries.
    std::vector<std::string> Numbered(std::string_view stem, std::size_t limit = SIZE_MAX) const
    {
        std::vector<std::string> list;
        std::string value;
        // The first gap ends the list: with Capacity0, Capacity1 and Capacity3 present, two
        // entries come back.
        for (std::size_t n = 0; n < limit && Read(std::string(stem) + std::to_string(n), value); ++n) {
            list.push_back(value);
        }
        return list;
    }

private:
    platform::ProfileSection section_;
    int codePage_;
};

std::optional<std::int16_t> IntegerOf(std::string_view text, bool hexadecimal)
{
    const std::string_view core = platform::TrimProfileBlanks(text);
    if (core.empty()) {
        return 0;
    }
    // The prefix brings in the signed reading of up to four digits: "8001" gives -32767, while
    // "10000" is 65536 and gives nullopt.
    const std::optional<double> number = WholeNumber(hexadecimal ? "&H" + std::string(core) : std::string(core));
    return number ? ToInteger(*number) : std::nullopt;
}

// Keeps one number per text, 0 where none can be read, so an index means the same entry in both
// lists.
std::vector<double> LeadingNumbers(const std::vector<std::string>& texts)
{
    std::vector<double> numbers;
    numbers.reserve(texts.size());
    for (const std::string& text : texts) {
        numbers.push_back(LeadingNumber(text));
    }
    return numbers;
}

}  // namespace

bool ReadMachineInfo(std::string_view bytes, int codePage, MachineInfo& info, std::string& error)
{
    const InverterKeys inverter(bytes, codePage);
    MachineInfo read = info;
    std::string value;
    // Without a Name this counts as success, and the caller's record stays as it was.
    if (!inverter.Read("Name", read.Name)) {
        return true;
    }
    read.TypeCode = inverter.Read("TypeCode", value) ? std::string(platform::TrimProfileBlanks(value)) : std::string();
    if (inverter.Read("VCapacity", value)) {
        read.VCapacity = value;
    }
    if (inverter.Read("Code", value)) {
        read.Code = value;
    }
    read.Capacity = inverter.Numbered("Capacity");
    // Read after Capacity, whose size is the limit, so there are never more currents than
    // capacities. All three lists are replaced outright, becoming empty when their first key is
    // missing.
    read.ICapacity = inverter.Numbered("ICapacity", read.Capacity.size());
    read.Option = inverter.Numbered("Option");
    if (inverter.Read("Paramater", value)) {
        const std::optional<double> number = WholeNumber(value);
        const std::optional<std::int16_t> count = number ? ToInteger(*number) : std::nullopt;
        // "32768" does not fit and "-1" is negative, so both are refused; a fraction is rounded,
        // "12.5" giving 12.
        if (!count || *count < 0) {
            error = "The parameter count \"" + value + "\" is not valid.";
            return false;
        }
        read.Paramater = *count;
    }
    if (inverter.Read("SoftWareVersion", value)) {
        read.SoftWareVersion = value;
    }
    // Derived after all texts are settled, so the numbers also match a VCapacity or Code kept from
    // the earlier record. A bad text there gives nullopt, not a failed read.
    read.CapacityKw = LeadingNumbers(read.Capacity);
    read.RatedCurrent = LeadingNumbers(read.ICapacity);
    read.VoltageClass = IntegerOf(read.VCapacity, false);
    read.ModelCode = IntegerOf(read.Code, true);
    info = std::move(read);
    return true;
}
