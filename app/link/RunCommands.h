// The run command codes SendRunCommand takes: forward, reverse and stop.
#pragma once

inline constexpr int kRunForward = 0x21;
inline constexpr int kRunReverse = 0x31;
inline constexpr int kRunStop = 0x41;
