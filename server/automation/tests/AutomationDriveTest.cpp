// End to end: the automation class, created by its class identifier, reaches a
// simulated drive on a pseudo-terminal through TalbridgeInv and the serial link.
#include "platform/com/Bstr.h"
#include "server/automation/tests/AutomationServer.h"
#include "tools/drivesim/harness/DrivesimProcess.h"

namespace {

class AutomationDrive : public AutomationTest {
protected:
    void SetUp() override
    {
        AutomationTest::SetUp();
        std::string error;
        drive_ = drivesim::DrivesimProcess::Start({"--station", "0"}, error);
        ASSERT_NE(drive_, nullptr) << error;
        drive_->UseAsPort(1);
    }

    // Held as a member so that the simulated drive keeps running until the fixture is destroyed,
    // after the test body has closed the line.
    std::unique_ptr<drivesim::DrivesimProcess> drive_;
};

TEST_F(AutomationDrive, OpensTheLineReadsAParameterAndCloses)
{
    IDispTalInvCommunication* object = Create();
    ASSERT_NE(object, nullptr);
    LONG ret = -1;
    ASSERT_EQ(object->SetComProtocol(1, 19200, 8, 2, 2, 0, 1, 2000, &ret), S_OK);
    ASSERT_EQ(object->Open(0, &ret), S_OK) << std::hex << ret;
    EXPECT_EQ(object->SetAccess(0, &ret), S_OK);

    // The outputs start at -1 and are cleared to 0 by the call, so a value above 0 must have been
    // stored after the clearing.
    LONG value = -1;
    SHORT decimals = -1;
    SHORT unit = -1;
    EXPECT_EQ(object->Parameter_GetParameter(1, 0, &value, &decimals, &unit, &ret), S_OK) << std::hex << ret;
    EXPECT_EQ(ret, 0);
    EXPECT_GT(value, 0);

    BSTR option = nullptr;
    EXPECT_EQ(object->Configuration_GetOption(1, &option, &ret), S_OK) << std::hex << ret;
    // The length excludes the terminator, and a null text would give 0, so this also shows that a
    // text arrived.
    EXPECT_EQ(SysStringLen(option), 4u);
    SysFreeString(option);

    EXPECT_EQ(object->Close(&ret), S_OK);
    EXPECT_EQ(ret, 0);
    // A second Close finds no open line: it answers S_FALSE with the "not open" code and does no
    // harm to the object, whose last reference is released next.
    EXPECT_EQ(object->Close(&ret), S_FALSE);
    EXPECT_EQ(static_cast<std::uint32_t>(ret), 0x80A00101u);
    EXPECT_EQ(object->Release(), 0u);
}

}  // namespace
