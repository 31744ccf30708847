// archive::extract on several threads.
//
// The calling thread first makes the folders, in archive order and through the library,
// so that their modes and times come out as on one thread (the library sets folder
// times last, when the writer is closed, after the files inside have been written).
// Then worker threads take the files in archive order from a shared counter; each walks
// the archive with a reader of its own over the mapped file, skipping to the entry it
// took (a skip is a pointer move), decompresses it and writes it with one create, the
// writes, one time-set and a close. Memory in flight is the library's buffers, one entry
// per worker. A failure stops the taking of later entries; entries before it are
// finished, so that the error reported is the one of the first failing entry.

#include "core/archive_parallel.h"

#include "core/fs_paths.h"
#include "core/platform/locale.h"
#include "core/platform/new_file.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QThread>

#include <atomic>
#include <ctime>
#include <exception>
#include <filesystem>
#include <limits>
#include <mutex>
#include <system_error>
#include <thread>

namespace fs = std::filesystem;

namespace hy::archive::detail {

namespace {

constexpr int MAX_THREADS = 16;
// One file alone gains nothing from a second thread.
constexpr std::size_t MIN_FILES = 2;

QString system_text(const std::error_code& ec) { return QString::fromLocal8Bit(ec.message().c_str()); }

// The first failure in archive order among those of all threads.
class FirstFailure {
public:
    explicit FirstFailure(std::size_t limit) : m_limit(limit) {}

    void record(std::size_t index, const QString& message)
    {
        std::lock_guard lock(m_mutex);
        if (index < m_index) {
            m_index = index;
            m_message = message;
            m_limit.store(std::min(m_limit.load(), index));
        }
    }
    // Entries from this index on need not be written any more.
    std::size_t limit() const { return m_limit.load(); }
    void rethrow() const
    {
        if (m_index != NONE)
            throw Error(m_message);
    }

private:
    static constexpr std::size_t NONE = std::numeric_limits<std::size_t>::max();
    mutable std::mutex m_mutex;
    std::size_t m_index = NONE;
    QString m_message;
    std::atomic<std::size_t> m_limit;
};

bool applies(const Plan& plan, const QString& root, std::size_t& files)
{
    if (!plan.zip || !QDir(root).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
        return false;
    QSet<QString> file_names, folder_names;
    files = 0;
    for (const PlannedEntry& e : plan.entries) {
        if (e.name.isEmpty() || (!e.link && e.type != AE_IFREG && e.type != AE_IFDIR))
            continue; // left out by both
        if (e.link || (e.type == AE_IFREG && (!e.size_set || e.sparse)))
            return false;
        if (e.type == AE_IFDIR) {
            if (!e.folder)
                return false;
            folder_names.insert(e.name);
        } else {
            if (file_names.contains(e.name))
                return false;
            file_names.insert(e.name);
            ++files;
        }
        for (qsizetype slash = e.name.indexOf(QLatin1Char('/')); slash > 0; slash = e.name.indexOf(QLatin1Char('/'), slash + 1))
            folder_names.insert(e.name.left(slash));
    }
    if (files < MIN_FILES)
        return false;
    for (const QString& f : std::as_const(file_names)) {
        if (folder_names.contains(f))
            return false;
    }
    return true;
}

// Writes one file entry, the reader standing at its header.
void write_file(struct archive* in, struct archive_entry* entry, const PlannedEntry& e, const QString& root,
                const QString& archive_path, std::time_t start)
{
    const auto fail = [&](const QString& reason) {
        throw Error(QStringLiteral("Cannot extract %1 from %2: %3").arg(e.stored, native(archive_path), reason));
    };
    if (archive_entry_filetype(entry) != AE_IFREG || archive_entry_size(entry) != e.size)
        fail(QStringLiteral("the archive changed while it was being read"));
    const std::string path = (root + QLatin1Char('/') + e.name).toStdString();
    platform::NewFile file;
    if (const auto ec = file.create(path, e.perm))
        fail(QStringLiteral("Can't create '%1' (%2)").arg(QString::fromStdString(path), system_text(ec)));
    read_entry_data(
        in, entry, e.size,
        [&](const void* buf, size_t size, la_int64_t offset) {
            if (const auto ec = file.write_at(buf, size, offset))
                fail(QStringLiteral("Write failed (%1)").arg(system_text(ec)));
        },
        fail);
    // As the library does: a time the entry does not give is the extraction's start.
    if (e.atime_set || e.mtime_set) {
        const auto ec = file.set_times(e.atime_set ? e.atime : start, e.atime_set ? e.atime_nsec : 0,
                                       e.mtime_set ? e.mtime : start, e.mtime_set ? e.mtime_nsec : 0);
        if (ec)
            fail(QStringLiteral("Can't restore time (%1)").arg(system_text(ec)));
    }
    if (const auto ec = file.close())
        fail(QStringLiteral("Write failed (%1)").arg(system_text(ec)));
}

// Takes files from `next` until none is left or a failure makes the rest unneeded.
void work(const uchar* data, qint64 size, const Plan& plan, const std::vector<std::size_t>& files,
          std::atomic<std::size_t>& next, FirstFailure& failure, const QString& root, const QString& archive_path,
          std::time_t start)
{
    const platform::ScopedUtf8Ctype utf8_names;
    Reader in;
    std::size_t at = 0; // entries whose header this reader has read
    struct archive_entry* entry = nullptr;
    for (;;) {
        const std::size_t j = next.fetch_add(1);
        if (j >= files.size())
            return;
        const std::size_t index = files[j];
        if (index >= failure.limit())
            return;
        try {
            if (!in)
                in = open_memory_reader(archive_path, data, size);
            while (at <= index) {
                if (!next_header(in.get(), entry, archive_path))
                    throw Error(QStringLiteral("Cannot read the archive %1: it ends early").arg(native(archive_path)));
                ++at;
            }
            write_file(in.get(), entry, plan.entries[index], root, archive_path, start);
        } catch (const std::exception& e) {
            failure.record(index, error_text(e));
            return; // this reader's position is unknown now
        } catch (...) {
            failure.record(index, QStringLiteral("Cannot extract %1 from %2: unknown failure")
                                      .arg(plan.entries[index].stored, native(archive_path)));
            return;
        }
    }
}

} // namespace

bool extract_in_parallel(const QString& archive_path, const QString& root, const Plan& plan)
{
    std::size_t file_count = 0;
    if (!applies(plan, root, file_count))
        return false;
    QFile mapped(archive_path);
    if (!mapped.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = mapped.size();
    const uchar* data = size > 0 ? mapped.map(0, size) : nullptr;
    if (!data)
        return false;

    const std::time_t start = std::time(nullptr);
    Writer out(archive_write_disk_new());
    if (!out)
        throw Error(QStringLiteral("Cannot extract %1: out of memory").arg(native(archive_path)));
    archive_write_disk_set_options(out.get(), ARCHIVE_EXTRACT_TIME | ARCHIVE_EXTRACT_SECURE_NODOTDOT);

    // Folders in archive order, through the library; the parents of files as the
    // library makes them (mode 0777 less the umask, the time of their making).
    FirstFailure failure(plan.entries.size());
    std::vector<std::size_t> files;
    files.reserve(file_count);
    QSet<QString> made;
    const auto make_parents = [&](std::size_t index, const QString& name) {
        for (qsizetype slash = name.indexOf(QLatin1Char('/')); slash > 0; slash = name.indexOf(QLatin1Char('/'), slash + 1)) {
            const QString prefix = name.left(slash);
            if (made.contains(prefix))
                continue;
            const QString path = root + QLatin1Char('/') + prefix;
            std::error_code ec;
            fs::create_directory(fs_paths::to_path(path), ec);
            if (ec) {
                failure.record(index, QStringLiteral("Cannot extract %1 from %2: Can't create '%3' (%4)")
                                          .arg(plan.entries[index].stored, native(archive_path), path, system_text(ec)));
                return false;
            }
            made.insert(prefix);
        }
        return true;
    };
    for (std::size_t i = 0; i < plan.entries.size(); ++i) {
        const PlannedEntry& e = plan.entries[i];
        if (e.name.isEmpty())
            continue;
        if (e.type == AE_IFREG) {
            if (!make_parents(i, e.name))
                break;
            files.push_back(i);
        } else if (e.type == AE_IFDIR) {
            struct archive_entry* folder = e.folder.get();
            const auto fail_entry = [&] {
                failure.record(i, QStringLiteral("Cannot extract %1 from %2: %3")
                                      .arg(e.stored, native(archive_path), library_message(out.get())));
            };
            if (archive_write_header(out.get(), folder) < ARCHIVE_WARN) {
                fail_entry();
                break;
            }
            if (archive_write_finish_entry(out.get()) < ARCHIVE_WARN) {
                fail_entry();
                break;
            }
            made.insert(e.name);
            for (qsizetype slash = e.name.indexOf(QLatin1Char('/')); slash > 0;
                 slash = e.name.indexOf(QLatin1Char('/'), slash + 1))
                made.insert(e.name.left(slash));
        }
    }

    const int threads = int(std::min<std::size_t>(
        {std::size_t(std::max(1, QThread::idealThreadCount())), std::size_t(MAX_THREADS), files.size()}));
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> workers;
    workers.reserve(std::size_t(threads));
    const auto run = [&] { work(data, size, plan, files, next, failure, root, archive_path, start); };
    for (int t = 0; t < threads; ++t) {
        try {
            workers.emplace_back(run);
        } catch (const std::system_error&) {
            break; // fewer threads will do
        }
    }
    if (workers.empty())
        run();
    for (auto& w : workers)
        w.join();

    failure.rethrow();
    // Sets the folders' modes and times, now that nothing more is written into them.
    if (archive_write_close(out.get()) < ARCHIVE_WARN)
        throw Error(QStringLiteral("Cannot extract %1: %2").arg(native(archive_path), library_message(out.get())));
    return true;
}

} // namespace hy::archive::detail
