// A session on the recording link, opened and pointed at station 5.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "server/bridge/engine/InvSession.h"
#include "server/bridge/engine/tests/RecordingLink.h"

namespace bridge::testing {

// SetUp leaves the line closed; a test that needs it open calls OpenAtStation first.
class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto link = std::make_unique<RecordingLink>();
        // Taken before the move, after which the session owns the link; the pointer must not be
        // used once session_ is gone.
        link_ = link.get();
        session_ = std::make_unique<InvSession>(std::move(link), AccessCodes{});
    }

    void OpenAtStation(std::int32_t station)
    {
        std::int32_t ret = -1;
        ASSERT_EQ(session_->Open(0, &ret), kS_OK);
        ASSERT_EQ(session_->SetAccess(station, &ret), kS_OK);
        // Drops the calls made so far, so a test's own first call is at index 0.
        link_->calls.clear();
    }

    // Queues an answer, so it must come before the operation that uses it.
    void Answer(const std::string& reply) { link_->answers.push_back(ScriptedAnswer{true, reply, 0}); }
    void Fail(std::uint32_t error) { link_->answers.push_back(ScriptedAnswer{false, {}, error}); }

    RecordingLink* link_ = nullptr;
    std::unique_ptr<InvSession> session_;
};

}  // namespace bridge::testing
