#include "core/platform/new_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace hy::platform {

namespace {
std::error_code last_error() { return {errno, std::generic_category()}; }
} // namespace

NewFile::~NewFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

std::error_code NewFile::create(const std::string& path, unsigned mode)
{
    m_fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode_t(mode & 07777));
    return m_fd < 0 ? last_error() : std::error_code();
}

std::error_code NewFile::write_at(const void* data, std::size_t size, std::int64_t offset)
{
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::pwrite(m_fd, p, size, off_t(offset));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return last_error();
        }
        if (n == 0)
            return std::make_error_code(std::errc::no_space_on_device);
        p += n;
        size -= std::size_t(n);
        offset += n;
    }
    return {};
}

std::error_code NewFile::set_times(std::int64_t atime, long atime_nsec, std::int64_t mtime, long mtime_nsec)
{
    const timespec times[2] = {{time_t(atime), atime_nsec}, {time_t(mtime), mtime_nsec}};
    return ::futimens(m_fd, times) != 0 ? last_error() : std::error_code();
}

std::error_code NewFile::close()
{
    const int fd = m_fd;
    m_fd = -1;
    return fd >= 0 && ::close(fd) != 0 && errno != EINTR ? last_error() : std::error_code();
}

} // namespace hy::platform
