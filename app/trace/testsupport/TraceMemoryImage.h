// A drive's trace memory as the read-back sees it, for tests: every word addressable,
// the requests counted, and a failure at a chosen request.
#pragma once

#include "app/trace/TraceReadPlan.h"

#include <cstdint>
#include <map>
#include <vector>

struct TraceMemoryImage {
    std::map<int, std::int16_t> words;
    std::vector<int> requests;
    int failAt = -1;  // 0-based request number that fails
    std::uint32_t failure = 0x80010101;

    // Sample word j holds 1000 + j; the settings hold Pr.520 + k = k + 1 with the mode.
    static TraceMemoryImage Recorded(int mode, int wrapped, int writeWord, int triggered = 0, int triggerWord = 0)
    {
        TraceMemoryImage m;
        for (int j = 0; j < 3960; ++j) {
            m.words[kTraceSampleArea + 2 * j] = static_cast<std::int16_t>(1000 + j);
        }
        for (int k = 0; k < 17; ++k) {
            m.words[kTraceSettingArea + 2 * k] = static_cast<std::int16_t>(k + 1);
        }
        m.words[kTraceSettingArea + 2 * 11] = static_cast<std::int16_t>(mode);
        for (int k = 0; k < 4; ++k) {
            m.words[kTraceHeaderArea + 2 * k] = static_cast<std::int16_t>(37 + k);
        }
        m.words[kTraceTriggerFlag] = static_cast<std::int16_t>(triggered);
        m.words[kTraceWrapFlag] = static_cast<std::int16_t>(wrapped);
        m.words[kTraceWritePointer] = static_cast<std::int16_t>(kTraceSampleArea + 2 * writeWord);
        m.words[kTraceTriggerPointer] = static_cast<std::int16_t>(kTraceSampleArea + 2 * triggerWord);
        return m;
    }

    TraceWordReader Reader()
    {
        return [this](int address, std::int16_t& word) -> std::uint32_t {
            requests.push_back(address);
            if (static_cast<int>(requests.size()) - 1 == failAt) {
                return failure;
            }
            const auto it = words.find(address);
            word = it == words.end() ? 0 : it->second;
            return 0;
        };
    }
};

// The caller's arrays as the trace window passes them: settings 520 to 536, four header words.
inline IndexedWords CallerParams()
{
    return {520, std::vector<std::int16_t>(17, -7)};
}
inline IndexedWords CallerInfo()
{
    return {0, std::vector<std::int16_t>(4, -7)};
}
