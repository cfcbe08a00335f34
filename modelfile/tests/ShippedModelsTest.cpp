/*
 * Reads each listed model file from the source tree and checks it in three ways: by its record
 * count, by a hash of a text dump of the parsed contents, and by formatting the contents again and
 * comparing them with the bytes read. The dump helpers and the hash together define the stored
 * fingerprints. A change to a separator, a field's order or the number format therefore makes the
 * table stale even when the parser still gives the same records.
 */
#include "modelfile/ModelFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

// Every shipped model file with its record count and the fingerprint of the dump below
// as the reader gave it before it moved into this library (QString texts, numbers read
// by the parameter definitions), so the model object is known to give the same records.
struct ShippedModel {
    const char* file;
    std::size_t records;
    std::uint64_t fingerprint;
};

// A model has the same record count under jp and us but its own fingerprint in each, so both
// copies need an entry.
constexpr ShippedModel kShipped[] = {
    {"jp/VQK340.INV", 416, 0x9d2da039f28702a2ull},   {"jp/VQL320.INV", 210, 0xc6dc39d295166f52ull},
    {"jp/VQM320.INV", 459, 0x50e8557a4ccbc223ull},   {"jp/VQM320J.INV", 416, 0x262621c545abb399ull},
    {"jp/VQM440.INV", 612, 0x685e85aaf07bb1e2ull},   {"jp/VQM440CH.INV", 612, 0x85a348770a938a82ull},
    {"jp/VQM440EC.INV", 612, 0x674703be53a60cefull}, {"jp/VQM440L.INV", 641, 0x8acaa4495a9d4323ull},
    {"jp/VQN320.INV", 416, 0xae59201bcaf3ada6ull},   {"jp/VQP340.INV", 675, 0x82428c14ff8ddf7cull},
    {"jp/VQR320.INV", 416, 0xaf9a0a36dff45a66ull},   {"jp/VXH200.INV", 191, 0xa63a03d02c1c9d09ull},
    {"us/VQK340.INE", 416, 0xf87906c4d8d55244ull},   {"us/VQL320.INE", 210, 0x80127de150e2017full},
    {"us/VQM320.INE", 459, 0x62d570b440f8939cull},   {"us/VQM320J.INE", 416, 0x06586bf53c6141e7ull},
    {"us/VQM440.INE", 612, 0xa43cc4f4298904daull},   {"us/VQM440CH.INE", 612, 0xd3d669c9bcd3dc3aull},
    {"us/VQM440EC.INE", 612, 0x61373ce463adc8f7ull}, {"us/VQM440L.INE", 641, 0xf7eefad56e631c28ull},
    {"us/VQN320.INE", 416, 0x3e5314902917abc8ull},   {"us/VQP340.INE", 675, 0x6c78d1ac85b6606dull},
    {"us/VQR320.INE", 416, 0xdb17215b9e4e0488ull},   {"us/VXH200.INE", 191, 0xe2cb33081040f1a7ull},
};

// Nine significant digits are kept, so 0.5 gives "0.5" and 1234567890 gives "1.23456789e+09".
// Values that differ only beyond the ninth digit look the same in the dump.
std::string Number(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.9g", value);
    return text;
}

// The separator follows the last text too: "a" and "b" give "a;b;". An empty list gives nothing,
// while a list with one empty text gives ";", so the two stay distinct.
std::string List(const std::vector<std::string>& texts)
{
    std::string joined;
    for (const std::string& text : texts) {
        joined.append(text).append(";");
    }
    return joined;
}

// One line for the machine information and one per record: every text, count,
// range and condition, then the number fields.
std::string Dump(const ModelFileContents& model)
{
    const MachineInfo& m = model.Info;
    std::string out = "info";
    // The element type is deduced from the list, so each entry has to be a std::string; that is
    // why the number goes through std::to_string.
    for (const std::string& text : {m.Name, m.TypeCode, m.VCapacity, m.Code, List(m.Capacity), List(m.ICapacity),
                                    List(m.Option), std::to_string(m.Paramater), m.SoftWareVersion}) {
        out.append("|").append(text);
    }
    out.append("\n");
    for (const ParamRecord& r : model.Records) {
        out.append("rec|").append(std::to_string(r.CondCount));
        for (std::string_view text :
             {r.Pr, r.HelpId, r.Name, r.Unit, r.Min[0], r.Min[1], r.Min[2], r.Factory, r.FuncCode, r.RangeCheck}) {
            out.append("|").append(text);
        }
        // The count is written beside the ranges themselves, so a change in either one alters the
        // fingerprint.
        out.append("|").append(std::to_string(r.RangeCount)).append("|");
        for (const SettingRange& range : r.Ranges) {
            out.append(Number(range.Min)).append("/").append(Number(range.Max)).append(";");
        }
        out.append("|");
        for (const PrCond& c : r.Conds) {
            out.append(c.Kind).append("/").append(std::to_string(c.Flags)).append("/");
            out.append(c.Value).append("/").append(c.Extra).append(";");
        }
        // A record with a number fault gets a single "x" in place of its seven number fields, so
        // their contents do not enter the dump here.
        if (r.NumberFault) {
            out.append("|x");
        } else {
            // The first number follows a bar and the others a comma, which keeps the seven
            // together as one field such as "|12,0,1,1,1,0,0".
            const char* separator = "|";
            for (double number :
                 {static_cast<double>(r.ParamNo), static_cast<double>(r.HelpNo), static_cast<double>(r.Increment[0]),
                  static_cast<double>(r.Increment[1]), static_cast<double>(r.Increment[2]),
                  static_cast<double>(r.FunctionMask), static_cast<double>(r.NoRangeCheck)}) {
                out.append(separator).append(Number(number));
                separator = ",";
            }
        }
        // ParamNo closes the line in both cases, so it is in the dump even for a faulty record;
        // for the others it appears twice.
        out.append("|").append(std::to_string(r.ParamNo)).append("\n");
    }
    return out;
}

// Each byte is mixed in by xor and then a multiplication, so the order of the bytes matters. The
// product wraps modulo 2^64, which is well defined for an unsigned type.
std::uint64_t Fingerprint(std::string_view text)
{
    std::uint64_t hash = 1469598103934665603ull;
    // Bytes are taken as unsigned: where char is signed, 0x82 would otherwise widen to
    // 0xFFFFFFFFFFFFFF82 and give another hash.
    for (unsigned char c : text) {
        hash = (hash ^ c) * 1099511628211ull;
    }
    return hash;
}

class ShippedModelsTest : public ::testing::TestWithParam<ShippedModel> {};

TEST_P(ShippedModelsTest, GiveTheSameRecordsAsBefore)
{
    // The variable must name the folder that holds data/files. Without it the test fails rather
    // than being skipped, and stops before a path is built from a null pointer.
    const char* source = std::getenv("KELDARE_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    const fs::path path = fs::path(source) / "data/files" / GetParam().file;
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << path;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ModelFileContents model;
    std::string error;
    ASSERT_TRUE(ParseModelFile(bytes, ModelFileCodePage(path.string()), model, error)) << error;
    EXPECT_EQ(model.Records.size(), GetParam().records);
    // A hash does not tell where two dumps differ, so a mismatch also prints the first 2000 bytes
    // of the new dump.
    EXPECT_EQ(Fingerprint(Dump(model)), GetParam().fingerprint) << Dump(model).substr(0, 2000);
    // Formatting uses the same code page as parsing, and the result must match the file byte for
    // byte.
    EXPECT_EQ(FormatModelFile(model.Info, model.Records, ModelFileCodePage(path.string())), bytes);
}

// Each table entry becomes a test of its own, so one bad file does not hide the results of the
// others.
INSTANTIATE_TEST_SUITE_P(BothLanguages, ShippedModelsTest, ::testing::ValuesIn(kShipped));

}  // namespace
