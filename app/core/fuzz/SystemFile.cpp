/*
 * Feeds fuzzer bytes to the system file reader and checks that saving is stable. The first call
 * writes three model files, loads them, sets up three stations and keeps their saved file as the
 * base for patches. Each call then writes its input to in.dsf, tries a single station, loads the
 * whole file and saves it twice with a reload between. Settings and system data are process-wide,
 * so whatever one input leaves there is still present for the next.
 */
#include "app/core/SystemFile.h"
#include "app/core/ConfiguredStations.h"
#include "app/core/Language.h"
#include "app/core/ModelFiles.h"
#include "app/core/Settings.h"
#include "app/core/SystemData.h"
#include "app/core/SystemDataRecord.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

// A system file from the fuzzer's bytes, either as they are or as patches on a valid
// file of three stations: reading never crashes, and a file that loads saves, reloads
// and saves again to the same bytes.
namespace {

namespace fs = std::filesystem;

// Empty until Setup has run, which is how the entry point knows that setup is still due.
fs::path folder;
// Bytes of the valid file, kept in memory so that each input patches a fresh copy.
std::string valid;

void WriteText(const fs::path& path, const std::string& text)
{
    // The temporary stream closes at the end of the statement, so the bytes are written out before
    // a caller opens the path. Binary mode keeps the \r\n pairs as given.
    std::ofstream(path, std::ios::binary) << text;
}

std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Model(const std::string& name, const std::string& params)
{
    return "[Inverter]\r\nName=" + name +
           "\r\nCapacity0=0.75\r\nICapacity0=2\r\nCapacity1=75\r\nICapacity1=150\r\n"
           "Paramater=4\r\n[Paramater]\r\n" +
           params;
}

void RemoveFolder()
{
    // This runs as an exit handler, where an exception would end the process abnormally, so errors
    // go into a code instead.
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

void Setup()
{
    // The process id keeps fuzzers that run side by side out of each other's folder.
    folder = fs::temp_directory_path() / ("fuzz-system-file-" + std::to_string(getpid()));
    std::atexit(RemoveFolder);
    fs::create_directories(folder / "files/us");
    // Shared tail of a record. With "0,1" in front, the line has no conditions, number 1, name N,
    // and one range from 0 to 9.
    const std::string rec = ",1,N,,1,-1,-1,0,0,0,1,0,9\r\n";
    WriteText(folder / "files/us/K.INE", Model("VQ-K340", "0,1" + rec + "0,2" + rec + "0,5" + rec + "0,9" + rec));
    // 902 is there twice, so a model with a duplicate parameter number is covered.
    WriteText(folder / "files/us/P.INE", Model("VQ-P340", "0,7" + rec + "0,900" + rec + "0,902" + rec + "0,902" + rec));
    // Announces two parameters but has no section with records.
    WriteText(folder / "files/us/B.INE", "[Inverter]\r\nName=VQ-M440\r\nParamater=2\r\n");
    Settings().ProgramDirOverride = QString::fromStdString(folder.string());
    Settings().ProgramDir = QString::fromStdString(folder.string());
    Settings().LanguageBase = kLanguageEnglish;
    Settings().InvFilePath = QStringLiteral("*.INE");
    ListModelFiles();
    LoadModelTable();
    ClearSystemData();
    const char* models[] = {"VQ-K340", "VQ-P340", "VQ-M440"};
    for (int k = 0; k < 3; ++k) {
        // The stations go to indexes 1, 4 and 7, which leaves gaps in the table.
        StationInfo& e = SystemData().StationTable.Station[static_cast<std::size_t>(3 * k + 1)];
        e.ModelName.Assign(QString::fromLatin1(models[k]));
        e.Capacity = 0.75f;
        e.ParamCount = 4;
    }
    BuildConfiguredStationList();
    BuildStationParamData(SystemData().ConfiguredCount);
    const QString path = QString::fromStdString((folder / "valid.dsf").string());
    // Input takes offsets modulo the size of this file, so nothing can be patched without it.
    if (!WriteSystemFile(path, 0)) {
        std::abort();
    }
    valid = ReadText(folder / "valid.dsf");
}

std::string Input(const std::uint8_t* data, std::size_t size)
{
    // Bit 0 of the first byte picks the mode. When it is clear, the whole input is the file, first
    // byte included.
    if (size == 0 || (data[0] & 1) == 0) {
        return std::string(reinterpret_cast<const char*>(data), size);
    }
    std::string file = valid;
    // Each patch is three bytes: the offset, high byte first, then the new value. Input 01 02 05
    // 7F puts 7F at offset 517, wrapped to the file size. An incomplete patch at the end is
    // ignored.
    for (std::size_t i = 1; i + 2 < size; i += 3) {
        file[(static_cast<std::size_t>(data[i]) << 8 | data[i + 1]) % file.size()] = static_cast<char>(data[i + 2]);
    }
    // Bit 1 also cuts the file to the last input byte's share of 256: 128 keeps half, 0 leaves
    // nothing, and even 255 drops at least one byte.
    if (data[0] & 2) {
        file.resize(file.size() * data[size - 1] / 256);
    }
    return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (folder.empty()) {
        Setup();
    }
    WriteText(folder / "in.dsf", Input(data, size));
    const QString in = QString::fromStdString((folder / "in.dsf").string());
    if (ListSystemFileStations(in) > 0) {
        (void)ReadSystemFileStation(in, SystemData().FileStationList[0]);
    }
    // A refused input is a normal outcome, not a failure. Only a file that loads has to pass the
    // checks below.
    if (!ReadSystemFile(in)) {
        return 0;
    }
    BuildConfiguredStationList();
    const QString first = QString::fromStdString((folder / "first.dsf").string());
    const QString second = QString::fromStdString((folder / "second.dsf").string());
    if (!WriteSystemFile(first, 0) || !ReadSystemFile(first)) {
        std::abort();
    }
    BuildConfiguredStationList();
    // Both sides come from the writer. The input itself is not compared, since it may load and
    // still differ from what the writer produces.
    if (!WriteSystemFile(second, 0) || ReadText(folder / "first.dsf") != ReadText(folder / "second.dsf")) {
        std::abort();
    }
    return 0;
}
