/*
 * Checks how LoadModelFolder turns .INE definition files into StationModel values, and how
 * SelectCapacity adapts a copy of one to a capacity. A test writes a file into its own temporary
 * folder, loads the folder and deletes it before the first assertion, so a failed check leaves no
 * folder behind. The file gives real units, while the models hold integers in steps of each
 * value's resolution.
 */
#include "tools/drivesim/ModelFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace drivesim {
namespace {

TEST(ModelFolder, ModelsComeFromTheDefinitionFiles)
{
    const auto folder = std::filesystem::temp_directory_path() / ("drivesim-models-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The stream is a temporary, closed at the end of this statement, so the loader finds the
    // whole file; binary mode keeps the CR LF line ends.
    std::ofstream(folder / "VQK340.INE", std::ios::binary)
        << "[Inverter]\r\nName=VQ-K340\r\nTypeCode=K\r\nVCapacity=4\r\nCode=00A5\r\nCapacity0=0.4\r\nICapacity0=1.2\r\n"
           "Paramater=2\r\n[Paramater]\r\n0,0,1000,Torque boost,%,0.1,-1,-1,6,1,0,1,0,30\r\n"
           "0,19,1019,Base voltage,V,0.1,-1,-1,9999,1,0,2,0,1000,9999,0\r\n";
    std::string note;
    const auto models = LoadModelFolder(folder.string(), note);
    std::filesystem::remove_all(folder);
    ASSERT_EQ(models.size(), 1u) << note;
    const StationModel& m = models[0];
    EXPECT_EQ(m.name, "VQ-K340");
    EXPECT_EQ(m.modelCode, 0xA5);
    EXPECT_EQ(m.voltageClass, 4);
    // Capacity and current are held in hundredths: 0.4 kW gives 40 and 1.2 A gives 120.
    EXPECT_EQ(m.capacityCode, 40);
    EXPECT_EQ(m.ratedCurrent, 120u);
    ASSERT_EQ(m.ratings.size(), 1u);
    StationModel other = m;
    EXPECT_FALSE(SelectCapacity(other, 7.5));
    EXPECT_TRUE(SelectCapacity(other, 0.4));
    const ParamSpec* boost = m.Find(0);
    ASSERT_NE(boost, nullptr);
    // 6 % in steps of 0.1 is 60, and the upper limit of 30 % is 300, so 301 is the first value
    // refused.
    EXPECT_EQ(boost->factory, 60u);
    EXPECT_EQ(boost->decimals, 1);
    EXPECT_EQ(boost->unit, 5);
    EXPECT_TRUE(boost->Accepts(300));
    EXPECT_FALSE(boost->Accepts(301));
    const ParamSpec* base = m.Find(19);
    ASSERT_NE(base, nullptr);
    // The file lists 9999 beside the range 0 to 1000 V, so it is accepted as a special value and
    // not scaled, while 1000 V becomes 10000.
    EXPECT_EQ(base->factory, kRaw9999);
    EXPECT_TRUE(base->Accepts(kRaw9999));
    EXPECT_TRUE(base->Accepts(10000));
    EXPECT_FALSE(base->Accepts(kRaw8888));
}

// A drive holds the factory values its capacity decides: at the file's first capacity
// and at the one chosen, a value its range refuses leaving the file's factory value.
TEST(ModelFolder, CapacityDependentParametersStartAtTheCapacitysValues)
{
    const auto folder = std::filesystem::temp_directory_path() / ("drivesim-capacity-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "VQP340.INE", std::ios::binary)
        << "[Inverter]\r\nName=VQ-P340\r\nTypeCode=P\r\nVCapacity=4\r\nCode=0025\r\nCapacity0=0.75\r\n"
           "ICapacity0=2\r\nCapacity1=7.5\r\nICapacity1=17\r\nParamater=5\r\n[Paramater]\r\n"
           "0,0,1000,Torque boost,%,0.1,-1,-1,6,1,0,1,0,30\r\n"
           "0,7,1007,Acceleration time,s,0.1,-1,-1,5,1,0,1,0,10\r\n"
           "0,9,1009,Electronic thermal O/L relay,A,0.01,-1,-1,1,1,0,1,0,500\r\n"
           "0,80,1080,Motor capacity,kW,0.01,-1,-1,9999,1,0,2,0.4,55,9999,9999\r\n"
           "0,893,1893,Energy saving monitor reference (motor capacity),kW,0.01,-1,-1,0,1,0,1,0.1,560\r\n";
    std::string note;
    const auto models = LoadModelFolder(folder.string(), note);
    std::filesystem::remove_all(folder);
    ASSERT_EQ(models.size(), 1u) << note;
    struct Expected {
        double kw;
        std::uint32_t pr0, pr7, pr9, pr80, pr893;
    };
    // Torque boost leaves the file's 6 % for 4.0 % at 0.75 kW and 3.0 % at 7.5 kW. Pr.80 and
    // Pr.893 take the capacity itself in steps of 0.01 kW, so 7.5 becomes 750.
    for (const Expected& e : {Expected{0.75, 40, 50, 0, 75, 75}, Expected{7.5, 30, 50, 0, 750, 750}}) {
        StationModel m = models[0];
        ASSERT_TRUE(SelectCapacity(m, e.kw));
        EXPECT_EQ(m.Find(0)->factory, e.pr0) << e.kw;
        EXPECT_EQ(m.Find(7)->factory, e.pr7) << e.kw;  // 15 s at 7.5 kW is beyond its range
        EXPECT_EQ(m.Find(9)->factory, e.pr9) << e.kw;
        EXPECT_EQ(m.Find(80)->factory, e.pr80) << e.kw;
        EXPECT_EQ(m.Find(893)->factory, e.pr893) << e.kw;
    }
    // The model as loaded, with no capacity selected, already has the first capacity's value in
    // place of the file's 0.
    EXPECT_EQ(models[0].Find(893)->factory, 75u);
}

TEST(ModelFolder, AFileLargerThanAModelFileCanBeIsLeftOutAndNamed)
{
    const auto folder = std::filesystem::temp_directory_path() / ("drivesim-huge-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "VQK340.INE", std::ios::binary) << "[Inverter]\r\nName=VQ-K340\r\nParamater=1\r\n[Paramater]"
                                                              "\r\n0,0,1000,Torque boost,%,0.1,-1,-1,6,1,0,1,0,30\r\n";
    // The file grows to 1 GiB without the test writing that much data; its readable start stays in
    // place.
    std::filesystem::resize_file(folder / "VQK340.INE", std::uintmax_t{1} << 30);
    std::string note;
    const auto models = LoadModelFolder(folder.string(), note);
    std::filesystem::remove_all(folder);
    EXPECT_TRUE(models.empty());
    EXPECT_NE(note.find("VQK340.INE"), std::string::npos) << note;
}

}  // namespace
}  // namespace drivesim
