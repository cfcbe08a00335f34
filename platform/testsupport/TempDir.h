// A fresh temporary folder for one test, removed with its contents afterwards.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// Makes a uniquely named folder, reads and writes raw bytes in it, and deletes the whole tree when
// destroyed; it cannot be copied, as two owners would delete the same folder.
class TempDir {
public:
    TempDir()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "keldare-test-XXXXXX").string();
        // mkdtemp writes the unique letters over the six X's, hence the modifiable string.
        path_ = mkdtemp(pattern.data());
    }
    ~TempDir() { std::filesystem::remove_all(path_); }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    [[nodiscard]] std::string File(const std::string& name) const { return (path_ / name).string(); }
    [[nodiscard]] const std::filesystem::path& Path() const { return path_; }

    void Write(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(File(name), std::ios::binary) << bytes;
    }
    [[nodiscard]] std::string Read(const std::string& name) const
    {
        std::ifstream in(File(name), std::ios::binary);
        // A file that cannot be opened reads as an empty string, just like an empty file.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    std::filesystem::path path_;
};
