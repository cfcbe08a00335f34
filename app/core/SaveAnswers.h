// What File > Save answers its callers: the file was written, the user cancelled the
// file dialog, or the write failed (the writer has reported it). A caller that closes
// a window or ends the program after a save goes on only on kFileSaved.
#pragma once

inline constexpr int kFileSaved = 0;
inline constexpr int kFileSaveCancelled = 32755;
inline constexpr int kFileSaveFailed = -1;
