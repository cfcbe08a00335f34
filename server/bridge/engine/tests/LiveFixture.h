// A session on the real serial link, opened on a pseudo-terminal where a fresh
// drivesim answers as stations 0 to 3.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "server/bridge/engine/InvSession.h"
#include "server/bridge/engine/LinedrvLink.h"
#include "tools/drivesim/harness/DrivesimProcess.h"

namespace bridge::testing {

// Starts a simulator with four drives, routes port 1 to it and opens a session there, so a test
// body begins with a link that is ready for requests. googletest builds a new fixture object for
// each test, so values written by one test do not reach the next. A failed ASSERT in SetUp skips
// the test body but not TearDown, which therefore checks the pointer before it closes.
class LiveFixture : public ::testing::Test {
protected:
    static constexpr std::int32_t kTimeOutMs = 500;

    void SetUp() override
    {
        std::string error;
        sim_ = drivesim::DrivesimProcess::Start({"--station", "0:VQ-M4-2.2K", "--station", "1:VQ-L3-0.75K", "--station",
                                                 "2:VQ-N3-3.7K", "--station", "3:VQ-P3-1.5K"},
                                                error);
        ASSERT_TRUE(sim_) << error;
        sim_->UseAsPort(1);
        session_ = std::make_unique<InvSession>(MakeLinedrvLink(), AccessCodes{});
        ASSERT_EQ(session_->SetComProtocol(1, 19200, 8, 2, 2, 0, 1, kTimeOutMs, &ret_), kS_OK);
        ASSERT_EQ(session_->Open(0, &ret_), kS_OK) << std::hex << ret_;
    }

    void TearDown() override
    {
        if (session_ && session_->IsOpen())
            static_cast<void>(session_->Close(&ret_));
    }

    // Repeats `check` until it holds or five seconds passed.
    static bool Eventually(const std::function<bool()>& check)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < deadline) {
            if (check())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return check();
    }

    // Declared before session_ and so destroyed after it: the simulator outlives the session that
    // talks to it.
    std::unique_ptr<drivesim::DrivesimProcess> sim_;
    std::unique_ptr<InvSession> session_;
    std::int32_t ret_ = -1;
};

}  // namespace bridge::testing
