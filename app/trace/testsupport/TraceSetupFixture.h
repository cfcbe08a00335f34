// The trace set-up windows without a drive: station 0 configured with a model of the
// series that lists its trace parameters (Pr.520 to Pr.536, or all but one), the
// shipped monitor-item and trace tables read, and the trace tables made from the PC
// copy, where every trace parameter holds its factory setting.
#pragma once

#include "app/core/ConstantTables.h"
#include "app/core/ReferenceRows.h"
#include "app/core/ReferenceTables.h"
#include "app/core/SystemDataRecord.h"
#include "app/core/TraceTables.h"
#include "app/params/ParamDefinitions.h"
#include "app/params/ParamRecord.h"
#include "app/params/testsupport/StationFixture.h"
#include "app/trace/TraceState.h"
#include "app/trace/TraceStation.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// The trace parameters as the shipped series-37 model defines them, without `missing`.
inline std::vector<std::string> TraceModelRecords(const std::vector<int>& missing = {})
{
    // The records are filtered by position as plain text, so a new one must keep the one-digit
    // first field and the three-digit parameter number right after it.
    const std::vector<std::string> all = {
        "0,520,1520,Trace channel 1 source,,1,-1,-1,9999,8192,0,2,0,99,9999,-1",
        "0,521,1521,Trace channel 2 source,,1,-1,-1,9999,8192,0,2,0,99,9999,-1",
        "0,522,1522,Trace channel 3 source,,1,-1,-1,9999,8192,0,2,0,99,9999,-1",
        "0,523,1523,Trace channel 4 source,,1,-1,-1,9999,8192,0,2,0,99,9999,-1",
        "0,524,1524,Trace channel 5 source,,1,-1,-1,9999,8192,0,2,0,99,9999,-1",
        "0,525,1525,Trace channel 6 source,,1,-1,-1,9999,8192,0,2,0,99,9999,-1",
        "0,526,1526,Trace channel 7 source,,1,-1,-1,9999,8192,0,2,0,99,9999,-1",
        "0,527,1527,Trace channel 8 source,,1,-1,-1,9999,8192,0,2,0,99,9999,-1",
        "0,528,1528,Trace channel 9 source,,1,-1,-1,9999,8192,0,2,0,99,9999,-1",
        "0,529,1529,Trace channel 10 source,,1,-1,-1,9999,8192,0,2,0,99,9999,-1",
        "0,530,1530,Trace sampling interval,,1,-1,-1,1,8192,0,1,1,9998",
        "0,531,1531,Trace channel mode,,1,-1,-1,1,8192,0,1,1,4",
        "0,532,1532,Trace trigger 1 signal,,1,-1,-1,9999,8192,0,2,0,99,9999,-1",
        "0,533,1533,Trace trigger 2 signal,,1,-1,-1,9999,8192,0,2,0,99,9999,-1",
        "0,534,1534,Trace trigger level,,1,-1,-1,1000,8192,0,1,600,1400",
        "0,535,1535,Trace trigger condition,,1,-1,-1,0,8192,0,1,0,1",
        "0,536,1536,Trace pre-trigger,%,1,-1,-1,80,8192,0,1,0,100",
    };
    // Parameter 0 goes in first and is not checked against `missing`, so the model still defines a
    // parameter when the whole trace list is left out.
    std::vector<std::string> records = {"0,0,1000,Torque boost,%,0.1,-1,-1,6,1,0,1,0,30"};
    for (const std::string& r : all) {
        // Skips "0," and takes three characters: "0,520,1520,..." gives 520, which is then looked
        // for in `missing`.
        const int n = std::stoi(r.substr(2, 3));
        if (std::find(missing.begin(), missing.end(), n) == missing.end()) {
            records.push_back(r);
        }
    }
    return records;
}

// There is no SetUp here, so a test calls Configure itself before it uses Work, SetWork or the
// trace tables.
class TraceSetupFixture : public ::testing::Test {
protected:
    // Station 0 with the trace model lacking `missing`; the trace tables as the trace
    // window's set-up button leaves them.
    void Configure(const std::vector<int>& missing = {}, const QString& model = QStringLiteral("VQ-P399"))
    {
        station.Configure("TRACE.INE", ModelText(model.toStdString(), "0025", "3.7", "16", TraceModelRecords(missing)),
                          model, 3.7f);
        // The tables are copied before the two reads below. Those under files/us keep their
        // relative path, while the two from program go to the top of the station folder under
        // their bare names.
        CopyShipped("files/us/MONIDATE.TBL");
        for (const char* name : {"TrcStatE.TBL", "TrcTrg1E.TBL", "TrcTrg2E.TBL"}) {
            CopyShipped(std::string("files/us/") + name);
        }
        CopyShipped("program/TrcInput.TBL", "TrcInput.TBL");
        CopyShipped("program/TrcOutpt.TBL", "TrcOutpt.TBL");
        BuildConstantTables();
        int err = 0;
        // A failed assertion returns from Configure alone. The calling test runs on unless it
        // checks for a fatal failure itself.
        ASSERT_TRUE(ReadMonitorItemTable(err)) << err;
        ASSERT_TRUE(ReadTraceTables(err)) << err;
        // The definitions must be loaded before the loop, which finds each station value in them
        // by parameter number and uses the position as an index. Every station value therefore
        // needs a definition.
        LoadModelDefinitions(WkTraceSettings1);
        for (ParamValue& v : SystemData().StationParams[0].Values) {
            const int d = FindParamDefPosition(v.ParamNo);
            v.Present = static_cast<float>(Params().ParamDefs[static_cast<std::size_t>(d)].FactoryText.toDouble());
            v.Updated = -1.0f;
        }
        // The reset comes first and the model code after it, so that LoadTraceParams runs with the
        // code in place.
        ResetTraceState();
        InitTrace();
        TraceState().TraceStation.ModelCode = 37;
        (void)LoadTraceParams();
        // Assigned last, after the load. Work and SetWork act on TraceWorkParams alone.
        TraceState().TraceWorkParams = TraceParams();
    }
    float Work(int paramNo) const { return GetTraceParam(paramNo, TraceState().TraceWorkParams); }
    void SetWork(int paramNo, float value) { SetTraceParam(paramNo, TraceState().TraceWorkParams, value); }

    StationFixture station;

private:
    // Copies byte for byte. An empty `to` keeps the relative path as the target. A source that
    // cannot be opened yields an empty target file, and a missing environment variable ends just
    // this function, not Configure.
    void CopyShipped(const std::string& relative, const std::string& to = {})
    {
        const char* source = std::getenv("KELDARE_SOURCE_DIR");
        ASSERT_NE(source, nullptr);
        std::ifstream in(std::filesystem::path(source) / "data" / relative, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        station.folder.Write(to.empty() ? relative : to, bytes.str());
    }
};
