// archive::extract with the files written by worker threads.
//
// The calling thread first makes every folder, in archive order: folder entries through
// the library, so that their modes and times come out as on one thread (the library
// sets folder times last, when the writer is closed, after the files inside have been
// written). Then readers go through the archive (the library decompresses and checks
// every entry, as on one thread) and hand each file's data to the workers in pieces of
// at most PIECE bytes. A file of one piece is written by one worker with one create,
// one write, one time-set and one close; a longer one is created by its reader and its
// pieces written at their offsets by the workers, the last one setting the time and
// closing it. At most IN_FLIGHT bytes wait for the workers. A failure stops the
// reading of later entries; what was handed over before is finished, so that the error
// reported is the one the extraction on one thread would meet first.
//
// Archives of large files (world backups) are read by a few readers, each decompressing
// a range of the entries after walking the headers before it. Archives of many small
// files (packs) are read by one: there the headers' walk costs as much as the data
// (each header's time is converted under the C library's time-zone lock, which looks
// at /etc/localtime every time) and the writing sets the pace; four and fifteen
// workers gave the same times there.

#include "core/archive/archive_parallel.h"
#include "core/base/fs_paths.h"
#include "core/base/i18n.h"
#include "core/base/worker_threads.h"
#include "core/platform/new_file.h"

#include <QDir>
#include <QSet>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <ctime>
#include <deque>
#include <exception>
#include <filesystem>
#include <limits>
#include <memory>
#include <mutex>
#include <utility>

namespace fs = std::filesystem;

namespace hy::archive::detail {

namespace {

constexpr int MAX_THREADS = 16;
// One file alone gains nothing from a second thread.
constexpr std::size_t MIN_FILES = 2;
constexpr qint64 PIECE = 1 << 20;
constexpr qint64 IN_FLIGHT = 64 << 20;
constexpr int MAX_READERS = 4;
constexpr qint64 LARGE_AVERAGE = 256 * 1024;

QString system_text(const std::error_code& ec) { return QString::fromLocal8Bit(ec.message().c_str()); }

// The first failure in the order the extraction on one thread meets them: by entry,
// then by the offset in the entry's data.
class FirstFailure {
public:
    void record(std::size_t index, qint64 offset, const QString& message)
    {
        std::lock_guard lock(m_mutex);
        if (index < m_index || (index == m_index && offset < m_offset)) {
            m_index = index;
            m_offset = offset;
            m_message = message;
            m_limit.store(index);
        }
    }
    // Entries from this index on need not be read any more.
    std::size_t limit() const { return m_limit.load(); }
    void rethrow() const
    {
        std::lock_guard lock(m_mutex);
        if (m_index != NONE)
            throw Error(m_message);
    }

private:
    static constexpr std::size_t NONE = std::numeric_limits<std::size_t>::max();
    mutable std::mutex m_mutex;
    std::size_t m_index = NONE;
    qint64 m_offset = 0;
    QString m_message;
    std::atomic<std::size_t> m_limit{NONE};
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
        for (qsizetype slash = e.name.indexOf(QLatin1Char('/')); slash > 0;
             slash = e.name.indexOf(QLatin1Char('/'), slash + 1))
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

// One file being written. `file` is created by the reader for a file of several
// pieces, by the worker for a file of one.
struct FileTask {
    std::size_t index;
    const PlannedEntry* entry;
    std::string path;
    platform::NewFile file;
    std::atomic<int> pieces_left{0};
    std::atomic<bool> all_handed{false};
    std::atomic<bool> failed{false};
};

struct Job {
    std::shared_ptr<FileTask> task;
    qint64 offset = 0;
    QByteArray data;
    bool whole = false; // the file's only piece: create, write, finish
};

// Pieces waiting for the workers, at most IN_FLIGHT bytes of them, in a queue per
// worker. Creating a file locks its folder, so the one-piece files of a folder all go to
// one worker and the workers create files in different folders; the pieces of a longer
// file (created by the reader) go to one worker each, whatever their folder.
class JobQueues {
public:
    explicit JobQueues(int workers) : m_queues(std::size_t(workers)) {}

    void push(Job job, std::size_t worker)
    {
        std::unique_lock lock(m_mutex);
        m_room.wait(lock, [&] { return m_bytes < IN_FLIGHT || m_count == 0; });
        m_bytes += job.data.size();
        ++m_count;
        Queue& q = m_queues[worker % m_queues.size()];
        q.jobs.push_back(std::move(job));
        q.ready.notify_one();
    }
    // False when the queues are closed and this worker's is empty.
    bool pop(std::size_t worker, Job& job)
    {
        std::unique_lock lock(m_mutex);
        Queue& q = m_queues[worker];
        q.ready.wait(lock, [&] { return m_closed || !q.jobs.empty(); });
        if (q.jobs.empty())
            return false;
        job = std::move(q.jobs.front());
        q.jobs.pop_front();
        m_bytes -= job.data.size();
        --m_count;
        m_room.notify_one();
        return true;
    }
    void close()
    {
        std::lock_guard lock(m_mutex);
        m_closed = true;
        for (Queue& q : m_queues)
            q.ready.notify_all();
    }
    std::size_t size() const { return m_queues.size(); }

private:
    struct Queue {
        std::deque<Job> jobs;
        std::condition_variable ready;
    };
    std::mutex m_mutex;
    std::condition_variable m_room;
    std::vector<Queue> m_queues;
    qint64 m_bytes = 0;
    std::size_t m_count = 0;
    bool m_closed = false;
};

struct Context {
    const QString& archive_path;
    std::time_t start;
    FirstFailure& failure;
};

QString entry_failure(const Context& c, const PlannedEntry& e, const QString& reason)
{
    return i18n::tr("archive_parallel", "Cannot extract %1 from %2: %3").arg(e.stored, native(c.archive_path), reason);
}

QString create_failure(const Context& c, const FileTask& t, const std::error_code& ec)
{
    return entry_failure(
        c, *t.entry,
        i18n::tr("archive_parallel", "Can't create '%1' (%2)").arg(QString::fromStdString(t.path), system_text(ec)));
}

// Sets the file's times (as the library does: a time the entry does not give is the
// extraction's start) and closes it.
void finish_file(const Context& c, FileTask& t, qint64 end)
{
    const PlannedEntry& e = *t.entry;
    if (!t.failed && (e.atime_set || e.mtime_set)) {
        const auto ec = t.file.set_times(e.atime_set ? e.atime : c.start, e.atime_set ? e.atime_nsec : 0,
                                         e.mtime_set ? e.mtime : c.start, e.mtime_set ? e.mtime_nsec : 0);
        if (ec)
            c.failure.record(
                t.index, end,
                entry_failure(c, e, i18n::tr("archive_parallel", "Can't restore time (%1)").arg(system_text(ec))));
    }
    if (const auto ec = t.file.close(); ec && !t.failed)
        c.failure.record(t.index, end,
                         entry_failure(c, e, i18n::tr("archive_parallel", "Write failed (%1)").arg(system_text(ec))));
}

void run_job(const Context& c, Job& job)
{
    FileTask& t = *job.task;
    if (job.whole) {
        if (const auto ec = t.file.create(t.path, t.entry->perm)) {
            c.failure.record(t.index, 0, create_failure(c, t, ec));
            return;
        }
    }
    if (!job.data.isEmpty() && !t.failed) {
        if (const auto ec = t.file.write_at(job.data.constData(), std::size_t(job.data.size()), job.offset)) {
            t.failed = true;
            c.failure.record(
                t.index, job.offset,
                entry_failure(c, *t.entry, i18n::tr("archive_parallel", "Write failed (%1)").arg(system_text(ec))));
        }
    }
    const qint64 end = job.offset + job.data.size();
    job.data = QByteArray(); // back to the allocator before the next job
    if (job.whole || (--t.pieces_left == 0 && t.all_handed))
        finish_file(c, t, end);
}

void work(const Context& c, JobQueues& queues, std::size_t worker)
{
    Job job;
    while (queues.pop(worker, job)) {
        try {
            run_job(c, job);
        } catch (...) {
            c.failure.record(job.task->index, job.offset,
                             entry_failure(c, *job.task->entry, i18n::tr("archive_parallel", "unknown failure")));
        }
        job = Job{};
    }
}

// Reads the file entry the reader stands at and hands it to the workers. False when
// the extraction is to stop (a failure recorded).
bool hand_over(const Context& c, struct archive* in, struct archive_entry* entry, std::size_t index,
               const PlannedEntry& e, const QString& root, JobQueues& queues)
{
    if (archive_entry_filetype(entry) != AE_IFREG || archive_entry_size(entry) != e.size) {
        c.failure.record(
            index, 0, entry_failure(c, e, i18n::tr("archive_parallel", "the archive changed while it was being read")));
        return false;
    }
    auto task = std::make_shared<FileTask>();
    task->index = index;
    task->entry = &e;
    task->path = (root + QLatin1Char('/') + e.name).toStdString();
    const bool whole = e.size <= PIECE;
    const qsizetype slash = e.name.lastIndexOf(QLatin1Char('/'));
    const std::size_t worker = whole ? std::size_t(qHash(slash < 0 ? QString() : e.name.left(slash))) : index;
    QByteArray piece;
    qint64 piece_at = 0;
    const auto hand = [&](bool last) {
        if (!whole) {
            ++task->pieces_left;
            if (last)
                task->all_handed = true;
        }
        queues.push(Job{task, piece_at, std::move(piece), whole}, worker);
        piece = QByteArray();
    };
    if (!whole) {
        // Created here, so that the workers can write its pieces in any order.
        if (const auto ec = task->file.create(task->path, e.perm)) {
            c.failure.record(index, 0, create_failure(c, *task, ec));
            return false;
        }
    }
    qint64 at = 0;
    // Appends `n` bytes (zeros when `p` is null) to the pieces, handing each full one over.
    const auto append = [&](const char* p, qint64 n) {
        while (n > 0) {
            if (piece.isEmpty()) {
                piece_at = at;
                piece.reserve(qsizetype(std::min<qint64>(PIECE, e.size - at)));
            }
            const qint64 take = std::min<qint64>(n, PIECE - piece.size());
            if (p) {
                piece.append(p, qsizetype(take));
                p += take;
            } else {
                piece.append(qsizetype(take), '\0');
            }
            n -= take;
            at += take;
            if (piece.size() == PIECE && at < e.size)
                hand(false);
        }
    };
    try {
        read_entry_data(
            in, entry, e.size,
            [&](const void* buf, size_t size, la_int64_t offset) {
                if (offset < at)
                    throw Error(entry_failure(c, e, i18n::tr("archive_parallel", "its data blocks are out of order")));
                append(nullptr, offset - at); // a hole reads as zeros
                append(static_cast<const char*>(buf), qint64(size));
            },
            [&](const QString& reason) { throw Error(entry_failure(c, e, reason)); });
    } catch (const std::exception& ex) {
        c.failure.record(index, at, error_text(ex));
        if (!whole) {
            task->failed = true;
            hand(true); // the file is still closed by the last piece
        }
        return false;
    }
    hand(true);
    return true;
}

// Makes the folders before any file is written, in archive order: folder entries
// through the library, the other parents of files as the library makes them (mode
// 0777 less the umask). Stops at the first failure.
void make_folders(const Context& c, struct archive* out, const Plan& plan, const QString& root)
{
    QSet<QString> made;
    const auto mark_made = [&](const QString& name) {
        made.insert(name);
        for (qsizetype slash = name.indexOf(QLatin1Char('/')); slash > 0;
             slash = name.indexOf(QLatin1Char('/'), slash + 1))
            made.insert(name.left(slash));
    };
    for (std::size_t i = 0; i < plan.entries.size(); ++i) {
        const PlannedEntry& e = plan.entries[i];
        if (e.name.isEmpty())
            continue;
        if (e.type == AE_IFDIR) {
            if (archive_write_header(out, e.folder.get()) < ARCHIVE_WARN ||
                archive_write_finish_entry(out) < ARCHIVE_WARN) {
                c.failure.record(i, 0, entry_failure(c, e, library_message(out)));
                return;
            }
            mark_made(e.name);
        } else if (e.type == AE_IFREG) {
            for (qsizetype slash = e.name.indexOf(QLatin1Char('/')); slash > 0;
                 slash = e.name.indexOf(QLatin1Char('/'), slash + 1)) {
                const QString prefix = e.name.left(slash);
                if (made.contains(prefix))
                    continue;
                const QString path = root + QLatin1Char('/') + prefix;
                std::error_code ec;
                fs::create_directory(fs_paths::to_path(path), ec);
                if (ec) {
                    c.failure.record(
                        i, 0,
                        entry_failure(
                            c, e, i18n::tr("archive_parallel", "Can't create '%1' (%2)").arg(path, system_text(ec))));
                    return;
                }
                made.insert(prefix);
            }
        }
    }
}

// Reads the files of entries [begin, end) with a reader of its own (walking the
// headers before `begin`) and hands them to the workers, until the end of the range or
// a failure before it.
void read_range(const Context& c, const Plan& plan, std::size_t begin, std::size_t end, const QString& root,
                JobQueues& queues)
{
    std::size_t i = 0;
    try {
        Reader in = open_reader(c.archive_path);
        struct archive_entry* entry = nullptr;
        for (; i < end && i < c.failure.limit(); ++i) {
            if (!next_header(in.get(), entry, c.archive_path))
                throw Error(i18n::tr("archive_parallel", "Cannot read the archive %1: it ends early")
                                .arg(native(c.archive_path)));
            const PlannedEntry& e = plan.entries[i];
            if (i < begin || e.name.isEmpty() || e.type != AE_IFREG)
                continue;
            if (!hand_over(c, in.get(), entry, i, e, root, queues))
                return;
        }
    } catch (const std::exception& ex) {
        c.failure.record(i, 0, error_text(ex));
    } catch (...) {
        c.failure.record(
            i, 0,
            i18n::tr("archive_parallel", "Cannot read the archive %1: unknown failure").arg(native(c.archive_path)));
    }
}

// Where the readers' ranges begin: about equal shares of the data, counting every
// entry as some bytes too (its header and its file's creation).
std::vector<std::size_t> range_starts(const Plan& plan, int readers)
{
    constexpr qint64 PER_ENTRY = 16 * 1024;
    qint64 total = 0;
    for (const PlannedEntry& e : plan.entries)
        total += PER_ENTRY + (e.type == AE_IFREG ? std::max<qint64>(0, e.size) : 0);
    std::vector<std::size_t> starts{0};
    qint64 sum = 0;
    for (std::size_t i = 0; i < plan.entries.size() && int(starts.size()) < readers; ++i) {
        const PlannedEntry& e = plan.entries[i];
        sum += PER_ENTRY + (e.type == AE_IFREG ? std::max<qint64>(0, e.size) : 0);
        if (sum >= total / readers * qint64(starts.size()))
            starts.push_back(i + 1);
    }
    starts.push_back(plan.entries.size());
    return starts;
}

} // namespace

bool extract_in_parallel(const QString& archive_path, const QString& root, const Plan& plan)
{
    std::size_t file_count = 0;
    if (!applies(plan, root, file_count))
        return false;

    FirstFailure failure;
    const Context c{archive_path, std::time(nullptr), failure};
    Writer out(archive_write_disk_new());
    if (!out)
        throw Error(i18n::tr("archive_parallel", "Cannot extract %1: out of memory").arg(native(archive_path)));
    archive_write_disk_set_options(out.get(), ARCHIVE_EXTRACT_TIME | ARCHIVE_EXTRACT_SECURE_NODOTDOT);

    const int threads = int(std::min<std::size_t>(
        {std::size_t(std::max(1, QThread::idealThreadCount())), std::size_t(MAX_THREADS), file_count}));
    // Every reader decompresses on a core of its own but first walks the headers before
    // its range: worth it where the data outweighs the headers.
    qint64 data = 0;
    for (const PlannedEntry& e : plan.entries)
        data += e.type == AE_IFREG ? e.size : 0;
    const bool large_files = data / qint64(std::max<std::size_t>(1, plan.entries.size())) >= LARGE_AVERAGE;
    const int readers = large_files ? std::clamp(threads / 4, 1, MAX_READERS) : 1;
    const std::vector<std::size_t> starts = range_starts(plan, readers);

    worker_threads::Joined workers, reader_threads;
    JobQueues queues(threads);
    // However the reading ends, the workers finish what they were handed.
    struct Join {
        JobQueues& queues;
        worker_threads::Joined& readers;
        worker_threads::Joined& workers;
        ~Join()
        {
            readers.join();
            queues.close();
            workers.join();
        }
    };
    {
        const Join join{queues, reader_threads, workers};
        for (int t = 0; t < threads; ++t) {
            if (!workers.start([&c, &queues, t] { work(c, queues, std::size_t(t)); }))
                return false; // a queue without its worker would never be emptied: leave it to one thread
        }
        make_folders(c, out.get(), plan, root);
        for (std::size_t r = 1; r + 1 < starts.size(); ++r) {
            if (!reader_threads.start([&, r] { read_range(c, plan, starts[r], starts[r + 1], root, queues); })) {
                // This thread reads the rest.
                read_range(c, plan, starts[r], plan.entries.size(), root, queues);
                break;
            }
        }
        read_range(c, plan, 0, starts[1], root, queues);
    }

    failure.rethrow();
    // Sets the folders' modes and times, now that nothing more is written into them.
    if (archive_write_close(out.get()) < ARCHIVE_WARN)
        throw Error(i18n::tr("archive_parallel", "Cannot extract %1: %2")
                        .arg(native(archive_path), library_message(out.get())));
    return true;
}

} // namespace hy::archive::detail
