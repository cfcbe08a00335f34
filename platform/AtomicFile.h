// Writes a whole file through a temporary file in the same folder and a rename,
// so that readers see the old file or the new one and never half of either.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The temporary file is "<path>.tmpXXXXXX"; those that interrupted saves of the
// same file left behind are removed first, and a failed save leaves none.
// Returns false, leaving any old file as it was, when the data could not be written.
// A new file is made with the mode the umask leaves of 0666, an existing one keeps
// its mode; a path that is a symbolic link has its target written, the link kept.
[[nodiscard]] bool WriteFileAtomically(const std::string& path, std::string_view data);

// True when a save of `path` can make its temporary file: one is made beside the file
// and removed again, so the answer is what the file system does, also for a user whom
// permissions do not stop.
[[nodiscard]] bool CanCreateBeside(const std::string& path);

}  // namespace platform
