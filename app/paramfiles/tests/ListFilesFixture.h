// A station with a small model whose list covers every kind of list-file row: Pr.0
// first, a name holding a comma, a programmed-operation step, calibration pairs and
// an ordinary parameter with a range; the all list filled from it.
#pragma once

#include "app/core/SystemDataRecord.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/params/ListGridLook.h"
#include "app/params/ListRows.h"
#include "app/params/ParamRecord.h"
#include "app/params/testsupport/FakeListWindow.h"
#include "app/params/testsupport/ListModel.h"
#include "platform/testsupport/TempDir.h"

#include <gtest/gtest.h>

// Eleven records make seven parameters: Pr.201 takes three, for its step's parts, and Pr.902 and
// Pr.905 take two each. Tests index rows and values by this order, for example Pr.79 at position 2
// and Pr.201 at 3, so a record added in the middle shifts them.
inline const std::vector<std::string> kFileRecords = {
    "0,0,1000,Torque boost,%,0.1,-1,-1,6,3,0,1,0,30",
    "0,1,1001,Maximum frequency,Hz,0.01,-1,-1,120,1,0,1,0,120",
    "0,79,1079,\"Mode, selection\",,1,-1,-1,0,2,0,1,0,8",
    "0,201,1201,Program set 1,,1,-1,-1,0,2,0,1,0,2",
    "0,201,1201,Program set 1 frequency,Hz,0.01,-1,-1,0,2,0,1,0,400",
    "0,201,1201,Program set 1 time,,0.01,-1,-1,0,2,0,1,0,99.59",
    "0,240,1240,Soft-PWM setting,,1,-1,-1,1,1,0,2,0,400,9999,9999",
    "0,902,1902,Frequency setting voltage bias,Hz,0.01,-1,-1,0,1,0,1,0,60",
    "0,902,1902,Frequency setting voltage bias,%,0.1,-1,-1,0,1,0,1,0,300",
    "0,905,1905,Frequency setting current gain,Hz,0.01,-1,-1,60,1,0,1,0,400",
    "0,905,1905,Frequency setting current gain,%,0.1,-1,-1,100,1,0,1,0,300",
};

class ListFilesTest : public ::testing::Test {
protected:
    // The order matters: the model must exist before values are set, and the list is filled from
    // those values. ListModified is cleared last, so a test sees only the changes it makes itself.
    void SetUp() override
    {
        model.Configure(kFileRecords);
        SystemData().StationTable.Station[0].SwVersion.Assign(QStringLiteral("Ver2.0J"));
        SetValues();
        Fill();
        SystemData().ListModified = 0;
    }
    void TearDown() override { Settings().LanguageBase = kLanguageEnglish; }

    // Present and updated values of every kind of row.
    void SetValues()
    {
        // Each value is number, present, updated, with -1 for none. Pr.201 has none in both
        // because its settings live in the program step arrays below.
        model.Value(0) = {0, 6.0f, 1.5f};
        model.Value(1) = {1, 60.0f, -1.0f};
        model.Value(79) = {79, 0.0f, 2.0f};
        model.Value(201) = {201, -1.0f, -1.0f};
        model.Data().ProgramPresent[0] = {1, 30.5f, 1, 30};
        model.Data().ProgramUpdated[0] = {2, 40.0f, 2, 0};
        model.Value(240) = {240, 9999.0f, 0.1f};
        model.Value(902) = {902, 0.0f, 1.25f};
        Extra(902) = {0.5f, 2.5f};
        model.Value(905) = {905, -32768.0f, -32768.0f};
        Extra(905) = {-32768.0f, -32768.0f};
    }
    // A parameter without a definition has a negative position, which turns into a huge index, so
    // at() throws instead of touching another parameter's values.
    std::array<float, 30>& ExtraArray(int paramNo)
    {
        return model.Data().ExtraValues.at(static_cast<std::size_t>(FindParamDefPosition(paramNo))).Value;
    }
    struct Pair {
        float present;
        float updated;
    };
    // Lets SetValues write Extra(902) = {0.5f, 2.5f} and change only the first present/updated
    // pair. Assigning to the array itself would also zero the other 28 slots.
    struct ExtraRef {
        std::array<float, 30>& v;
        void operator=(Pair p) const
        {
            v[0] = p.present;
            v[1] = p.updated;
        }
    };
    ExtraRef Extra(int paramNo) { return {ExtraArray(paramNo)}; }

    void Fill()
    {
        SetupGridColumns(window.grid);
        WriteGridHeader(window.grid);
        FillAllRows(window, 0, true);
    }

    ListModelFixture model;
    FakeListWindow window;
    BoxRecorder boxes;
    TempDir dir;
};
