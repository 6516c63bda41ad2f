/*
 * Gives a test a folder of its own to write and read files in by relative path.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>

namespace pw::server {

/// A new empty folder, removed with everything in it when this object goes.
class TemporaryFolder {
public:
    TemporaryFolder() {
        // mkdtemp replaces the X's in place, so afterwards `pattern` holds the name of the folder
        // it made.
        std::string pattern = std::filesystem::temp_directory_path() / "pellowick-server.XXXXXX";
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("Cannot make a temporary folder");
        _path = pattern;
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        // With an error code remove_all reports instead of throwing, which a destructor must not
        // do.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    const std::filesystem::path& Path() const { return _path; }

    /// Makes any folders on the way.
    void Write(const std::filesystem::path& file, std::string_view text) const {
        std::filesystem::create_directories((_path / file).parent_path());
        std::ofstream(_path / file) << text;
    }

    // A file that does not exist reads as empty; TestServer relies on this for its log before the
    // first start.
    std::string Read(const std::filesystem::path& file) const {
        return (std::ostringstream() << std::ifstream(_path / file, std::ios::binary).rdbuf()).str();
    }

private:
    std::filesystem::path _path;
};

} // namespace pw::server
