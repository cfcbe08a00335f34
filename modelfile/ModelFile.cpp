/*
 * Turns the bytes of a model file into machine information and records, and back. Reading takes
 * the machine information first, since its Paramater count sizes the record list, then finds the
 * record section, converts it to UTF-8 and reads it line by line into records that view that one
 * text. Writing builds the whole text first and converts it to the code page in a single last
 * step.
 */
#include "modelfile/ModelFile.h"

#include "modelfile/CommaItems.h"
#include "modelfile/TextDecode.h"
#include "platform/CodePage.h"

namespace {

bool IsBlankLine(std::string_view line)
{
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

// Only `text` is folded, and only a to z, so `tail` must be given in upper case: "a.inv" matches
// ".INV".
bool EndsWithNoCase(std::string_view text, std::string_view tail)
{
    if (text.size() < tail.size()) {
        return false;
    }
    const std::string_view end = text.substr(text.size() - tail.size());
    for (std::size_t i = 0; i < tail.size(); ++i) {
        const char c = end[i];
        if ((c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c) != tail[i]) {
            return false;
        }
    }
    return true;
}

// The record section in UTF-8, in a block a later file reuses.
ModelText SectionText(std::string_view bytes, int codePage)
{
    if (IsPlainAscii(bytes)) {
        return {bytes.data(), bytes.size()};
    }
    const std::string decoded = DecodeText(bytes, codePage);
    return {decoded.data(), decoded.size()};
}

// The record lines of the record section in UTF-8 into `out`, room made for the
// records its (checked) Paramater count announces.
bool ParseParamSection(ModelText utf8, ModelFileContents& out, std::string& error)
{
    // The text must sit in its final shared block before the first record is read, because the
    // records keep views into it. Handing the pointer to out.Text below leaves the characters
    // where they are.
    auto text = std::make_shared<const ModelText>(std::move(utf8));
    out.Records.clear();
    out.Stop.reset();
    std::size_t pos = 0;
    const std::string_view all = *text;
    out.Records.reserve(static_cast<std::size_t>(out.Info.Paramater));
    out.Text = std::move(text);
    while (pos < all.size()) {
        const std::size_t lf = all.find('\n', pos);
        std::string_view line = all.substr(pos, (lf == std::string_view::npos ? all.size() : lf) - pos);
        pos = lf == std::string_view::npos ? all.size() : lf + 1;
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (IsBlankLine(line)) {
            continue;
        }
        ParamRecord& record = out.Records.emplace_back();
        RecordError refused;
        if (!ReadParamRecord(line, record, refused)) {
            // A refused record may be partly filled, so it is taken off again and Records holds
            // complete ones only.
            out.Records.pop_back();
            // Copied before `refused` is moved from on the next line.
            error = refused.Description;
            out.Stop = std::move(refused);
            return false;
        }
    }
    return true;
}

}  // namespace

int ModelFileCodePage(std::string_view fileName)
{
    return EndsWithNoCase(fileName, ".INV") ? platform::kCodePageJapanese : platform::kCodePageWestern;
}

// With "[Inverter]\r\n[Paramater]\r\n" the result is 12 + 13 = 25. A header that is the last line
// without a line end gives bytes.size(), an empty section rather than npos.
std::size_t FindParamSection(std::string_view bytes)
{
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const std::size_t lf = bytes.find('\n', pos);
        const std::size_t next = lf == std::string_view::npos ? bytes.size() : lf + 1;
        std::string_view line = bytes.substr(pos, (lf == std::string_view::npos ? bytes.size() : lf) - pos);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (line == kParamSectionHeader) {
            return next;
        }
        pos = next;
    }
    return std::string_view::npos;
}

bool ParseModelFile(std::string_view bytes, int codePage, ModelFileContents& out, std::string& error)
{
    // Filled apart from `out`, so that the early returns leave the caller's contents alone.
    ModelFileContents read;
    if (!ReadMachineInfo(bytes, codePage, read.Info, error)) {
        return false;
    }
    const std::size_t start = FindParamSection(bytes);
    if (start == std::string_view::npos) {
        error = "The file has no parameter section.";
        return false;
    }
    const bool whole = ParseParamSection(SectionText(bytes.substr(start), codePage), read, error);
    // The count is a minimum: with Paramater 3, five records pass and two fail. After a malformed
    // record the count is not judged, so `error` keeps that record's description.
    const bool complete = whole && read.Records.size() >= static_cast<std::size_t>(read.Info.Paramater);
    if (whole && !complete) {
        error = "The file ends after " + std::to_string(read.Records.size()) + " of its " +
                std::to_string(read.Info.Paramater) + " parameters.";
    }
    // Done for an incomplete read too. The records' views survive the move because the text they
    // point into stays in its shared block.
    out = std::move(read);
    return complete;
}

std::string FormatModelFile(const MachineInfo& info, std::span<const ParamRecord> records, int codePage)
{
    std::string text = "[Inverter]\r\n";
    const auto key = [&text](const std::string& name, std::string_view value) {
        text.append(name).append("=").append(value).append("\r\n");
    };
    key("Name", info.Name);
    key("TypeCode", info.TypeCode);
    key("VCapacity", info.VCapacity);
    key("Code", info.Code);
    for (std::size_t i = 0; i < info.Capacity.size(); ++i) {
        key("Capacity" + std::to_string(i), info.Capacity[i]);
        // A capacity without a matching ICapacity entry still gets its line, with an empty value.
        key("ICapacity" + std::to_string(i), i < info.ICapacity.size() ? info.ICapacity[i] : std::string());
    }
    for (std::size_t j = 0; j < info.Option.size(); ++j) {
        key("Option" + std::to_string(j), info.Option[j]);
    }
    key("SoftWareVersion", info.SoftWareVersion);
    key("Paramater", std::to_string(records.size()));
    text.append(kParamSectionHeader).append("\r\n");
    for (const ParamRecord& record : records) {
        text.append(FormatParamRecord(record)).append("\r\n");
    }
    return platform::EncodeCodePage(text, codePage);
}
