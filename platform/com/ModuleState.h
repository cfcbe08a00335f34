// The live objects and class-object locks of one in-process server; the server
// may be unloaded when both are zero. Each server keeps one instance of its own.
#pragma once

#include <atomic>

namespace comrt {

class ModuleState {
public:
    void ObjectCreated() { ++objects_; }
    void ObjectDestroyed() { --objects_; }
    void Lock() { ++locks_; }
    void Unlock() { --locks_; }
    [[nodiscard]] bool CanUnload() const { return objects_ == 0 && locks_ == 0; }

private:
    std::atomic<long> objects_{0};
    std::atomic<long> locks_{0};
};

}  // namespace comrt
