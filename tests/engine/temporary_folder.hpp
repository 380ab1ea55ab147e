/*
 * Gives a test a fresh directory under the system's temporary folder and deletes it with all its
 * contents when the object is destroyed.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace rw {

class TemporaryFolder {
public:
    TemporaryFolder() {
        // mkdtemp replaces the X characters in place, so it needs a writable string.
        std::string name = std::filesystem::temp_directory_path() / "roadworthy-test-XXXXXX";
        path_ = mkdtemp(name.data());
    }
    ~TemporaryFolder() { std::filesystem::remove_all(path_); }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace rw
