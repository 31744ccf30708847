#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <system_error>

namespace hy::platform {

// A file created new and written once, with as few system calls as the system allows:
// one to create it, one per block written, one to set its times, one to close it.
// Used where many small files are written at once (extracting an archive).
class NewFile {
public:
    NewFile() = default;
    ~NewFile(); // closes without reporting
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    // Creates `path` (UTF-8), which must not exist yet; a link at the name is not
    // followed. `mode` holds the permission bits, which the process's umask narrows
    // (Windows keeps only whether the owner may write).
    std::error_code create(const std::string& path, unsigned mode);
    // Writes all of `size` bytes at `offset`.
    std::error_code write_at(const void* data, std::size_t size, std::int64_t offset);
    // Sets the access and modification times (seconds and nanoseconds since the epoch).
    std::error_code set_times(std::int64_t atime, long atime_nsec, std::int64_t mtime, long mtime_nsec);
    // Closes the file; an error the system reports only now (a full disk on a network
    // volume, say) is returned.
    std::error_code close();

private:
#ifdef _WIN32
    void* m_handle = nullptr;
    unsigned m_mode = 0;
    std::string m_path;
#else
    int m_fd = -1;
#endif
};

} // namespace hy::platform
