// Loading the model definition files: the shipped set and a generated set of 40 files
// of 1000 parameters each, timed beside merely reading the same bytes, so the cost
// of parsing shows as the ratio of the two.
#include "modelfile/ModelFile.h"
#include "platform/CodePage.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The names of the BM_Generated40x1000 benchmarks repeat these two numbers, so they have to change
// together.
constexpr int kGeneratedFiles = 40;
constexpr int kGeneratedParams = 1000;

// A program folder holding a set of model files in files/us.
class ModelSet {
public:
    // The process id in the folder name keeps two runs at the same time from filling and deleting
    // each other's files.
    explicit ModelSet(const std::string& name) : root_(fs::temp_directory_path() / (name + std::to_string(getpid())))
    {
        fs::create_directories(root_ / "files/us");
    }
    ~ModelSet() { fs::remove_all(root_); }
    // The destructor deletes the folder, so a copy would remove it while the other object still
    // uses it.
    ModelSet(const ModelSet&) = delete;
    ModelSet& operator=(const ModelSet&) = delete;

    [[nodiscard]] fs::path Language() const { return root_ / "files/us"; }

private:
    fs::path root_;
};

// The set is filled on the first call and shared by the later ones. It is static, so its folder
// stays until the program ends, when the destructor removes it.
ModelSet& Shipped()
{
    static ModelSet set("bench-shipped-");
    static bool filled = [] {
        // The path starts from this source file's own folder, so the source tree must still be in
        // place when the benchmark runs.
        const fs::path data = fs::path(__FILE__).parent_path() / "../../data/files/us";
        for (const auto& entry : fs::directory_iterator(data)) {
            // The comparison respects case: a file ending in ".ine" would not be copied.
            if (entry.path().extension() == ".INE") {
                fs::copy_file(entry.path(), set.Language() / entry.path().filename());
            }
        }
        return true;
    }();
    (void)filled;
    return set;
}

// Built like Shipped(), but from records made here and written with FormatModelFile, so the parser
// meets the program's own output format.
ModelSet& Generated()
{
    static ModelSet set("bench-generated-");
    static bool filled = [] {
        for (int f = 0; f < kGeneratedFiles; ++f) {
            MachineInfo info;
            // Pads the number to three digits: file 7 is named VQ-G007 and file 12 VQ-G012.
            info.Name = "VQ-G" + std::string(f < 10 ? "00" : "0") + std::to_string(f);
            info.VCapacity = "4";
            info.Code = "00F7";
            info.Capacity = {"0.75", "7.5"};
            info.ICapacity = {"2", "16"};
            info.Option = {"xx"};
            // A deque leaves its elements in place when it grows at the end. A vector would move
            // the strings, and the views taken of earlier ones would dangle.
            std::deque<std::string> texts;  // what the records' fields view
            std::vector<ParamRecord> records(kGeneratedParams);
            for (int p = 0; p < kGeneratedParams; ++p) {
                ParamRecord& r = records[static_cast<std::size_t>(p)];
                // Records 0, 7, 14 and so on up to 994 carry a condition, 143 of the 1000. The
                // same test below fills Conds, so that count and list agree.
                r.CondCount = p % 7 == 0 ? 1 : 0;
                r.Pr = texts.emplace_back(std::to_string(p));
                r.HelpId = texts.emplace_back(std::to_string(1000 + p));
                r.Name = texts.emplace_back("Generated parameter " + std::to_string(p));
                r.Unit = "Hz";
                r.Min = {"0.01", "-1", "-1"};
                r.Factory = "60";
                r.FuncCode = "3";
                r.RangeCheck = "0";
                // The count says how many pairs the parser takes, so it has to match the two pairs
                // set next.
                r.RangeCount = 2;
                r.Ranges = {{400.0f, 0.0f}, {-1.0f, 9999.0f}};
                if (r.CondCount) {
                    r.Conds = {{"MODE", 0, "2", {}}};
                }
            }
            const std::string name = std::string("G").append(std::to_string(f)).append(".INE");
            // The temporary stream closes at the end of the statement, so the file is complete
            // before it is read. Binary mode leaves the line ends as the formatter wrote them.
            std::ofstream(set.Language() / name, std::ios::binary)
                << FormatModelFile(info, records, platform::kCodePageWestern);
        }
        return true;
    }();
    (void)filled;
    return set;
}

// The bytes of a file in one read.
std::string ReadWhole(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::string data(static_cast<std::size_t>(fs::file_size(path)), '\0');
    in.read(data.data(), static_cast<std::streamsize>(data.size()));
    // Cut to what was really read, so that no padding zeros reach the parser if the read came up
    // short.
    data.resize(static_cast<std::size_t>(in.gcount()));
    return data;
}

// Runs `work` on the bytes of every file of the set, once per iteration.
template <typename Work>
void EachFile(benchmark::State& state, ModelSet& set, Work work)
{
    std::int64_t bytes = 0;
    // Listing the folder and reading the files are inside the timed loop for each kind of work.
    // The ReadBytes times are therefore the share to compare the parsing times with.
    for (auto _ : state) {
        for (const auto& entry : fs::directory_iterator(set.Language())) {
            const std::string data = ReadWhole(entry.path());
            bytes += static_cast<std::int64_t>(data.size());
            work(data);
        }
    }
    state.SetBytesProcessed(bytes);
}

void ReadBytes(benchmark::State& state, ModelSet& set)
{
    // Only keeps the compiler from dropping the read; this is the baseline.
    EachFile(state, set, [](const std::string& data) { benchmark::DoNotOptimize(data.data()); });
}

// Start-up's part: the machine information of every file for the model list.
void LoadModelList(benchmark::State& state, ModelSet& set)
{
    EachFile(state, set, [&](const std::string& data) {
        MachineInfo info;
        std::string error;
        if (!ReadMachineInfo(data, platform::kCodePageWestern, info, error)) {
            // Marks the run as failed, so that a quick refusal is not reported as a good time.
            state.SkipWithError("a model file's machine information was refused");
        }
        benchmark::DoNotOptimize(info.Name.data());
    });
}

// Every file parsed whole, parameter records included.
void ParseWholeFiles(benchmark::State& state, ModelSet& set)
{
    // Contents and error text are new for each file, so the time includes allocating and freeing
    // the records.
    EachFile(state, set, [&](const std::string& data) {
        ModelFileContents contents;
        std::string error;
        if (!ParseModelFile(data, platform::kCodePageWestern, contents, error)) {
            state.SkipWithError("a model file did not parse");
        }
        benchmark::DoNotOptimize(contents.Records.data());
    });
}
// The set is an argument, so it is built before ReadBytes enters the timed loop; the same holds
// for the benchmarks below.
void BM_ShippedReadBytes(benchmark::State& state)
{
    ReadBytes(state, Shipped());
}
void BM_ShippedModelList(benchmark::State& state)
{
    LoadModelList(state, Shipped());
}
void BM_ShippedParseWhole(benchmark::State& state)
{
    ParseWholeFiles(state, Shipped());
}
void BM_Generated40x1000ReadBytes(benchmark::State& state)
{
    ReadBytes(state, Generated());
}
void BM_Generated40x1000ModelList(benchmark::State& state)
{
    LoadModelList(state, Generated());
}
void BM_Generated40x1000ParseWhole(benchmark::State& state)
{
    ParseWholeFiles(state, Generated());
}

// The baseline of each set is registered ahead of its two parsing runs, and all six share one
// unit, so the ratio can be read straight off the table.
BENCHMARK(BM_ShippedReadBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShippedModelList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShippedParseWhole)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Generated40x1000ReadBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Generated40x1000ModelList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Generated40x1000ParseWhole)->Unit(benchmark::kMillisecond);

}  // namespace

// Defines main, which has to stand outside the unnamed namespace.
BENCHMARK_MAIN();
