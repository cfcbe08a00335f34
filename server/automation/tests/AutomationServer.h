// Registers the automation server, with or without TalbridgeInv, into a
// temporary class registry for one test, and creates its class.
#pragma once

#include "platform/com/Activation.h"
#include "platform/com/testsupport/TempRegistry.h"
#include "server/bridge/testsupport/BridgeServer.h"
#include "server/interfaces/IDispTalInvCommunication.h"
#include "server/interfaces/ServerIdentifiers.h"

#include <gtest/gtest.h>

inline std::string AutomationPath()
{
    return ProgramFile("libTalInvAut.so");
}

class AutomationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(comrt::CallServerRegistration(BridgePath(), false), S_OK);
        ASSERT_EQ(comrt::CallServerRegistration(AutomationPath(), false), S_OK);
    }
    void TearDown() override { CoFreeUnusedLibraries(); }

    [[nodiscard]] static IDispTalInvCommunication* Create()
    {
        void* p = nullptr;
        EXPECT_EQ(CoCreateInstance(CLSID_DispTalInvCommunication, nullptr, CLSCTX_INPROC_SERVER,
                                   IID_IDispTalInvCommunication, &p),
                  S_OK);
        return static_cast<IDispTalInvCommunication*>(p);
    }

    TempRegistry registry_;
};

// One object of the class for each test, released at its end.
class AutomationObject : public AutomationTest {
protected:
    void SetUp() override
    {
        AutomationTest::SetUp();
        object_ = Create();
        ASSERT_NE(object_, nullptr);
    }
    void TearDown() override
    {
        if (object_) {
            EXPECT_EQ(object_->Release(), 0u);
        }
        AutomationTest::TearDown();
    }

    IDispTalInvCommunication* object_ = nullptr;
};
