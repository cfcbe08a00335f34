// Points the class registry at a fresh file in a temporary folder for one test
// and restores the previous setting afterwards.
#pragma once

#include "platform/com/Registry.h"
#include "platform/testsupport/TempDir.h"

#include <cstdlib>
#include <optional>
#include <string>

class TempRegistry {
public:
    TempRegistry()
    {
        if (const char* old = std::getenv(comrt::registry::kLocationVariable))
            previous_ = old;
        setenv(comrt::registry::kLocationVariable, File().c_str(), 1);
    }
    ~TempRegistry()
    {
        if (previous_)
            setenv(comrt::registry::kLocationVariable, previous_->c_str(), 1);
        else
            unsetenv(comrt::registry::kLocationVariable);
    }
    TempRegistry(const TempRegistry&) = delete;
    TempRegistry& operator=(const TempRegistry&) = delete;

    [[nodiscard]] std::string File() const { return dir_.File("com-registry.dat"); }
    [[nodiscard]] const TempDir& Dir() const { return dir_; }

private:
    TempDir dir_;
    std::optional<std::string> previous_;
};
