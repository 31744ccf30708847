// archive::pack_zip: a ZIP writer that deflates on several cores.
//
// The folder is walked first; every file is cut into pieces of PIECE bytes, and the
// pieces are deflated by a pool of worker threads, each into a raw deflate segment of
// its own (no shared history). Every segment but a file's last ends with a sync flush
// (byte-aligned, not final), the last with the final block, so that a file's segments
// joined in order form one valid deflate stream. The calling thread writes the
// segments in order through minizip's raw mode, which takes data already deflated
// together with the uncompressed size and CRC (combined from the pieces' CRCs).
// At most WINDOW_PER_THREAD pieces per worker are in flight, which bounds the memory
// whatever the file sizes.

#include "core/archive/archive.h"
#include "core/base/error.h"
#include "core/base/fs_paths.h"
#include "core/base/i18n.h"
#include "core/base/worker_threads.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QThread>

#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

namespace fs = std::filesystem;

namespace hy::archive {

namespace {

constexpr qint64 PIECE = 1 << 20;
constexpr int WINDOW_PER_THREAD = 2;
constexpr int MAX_THREADS = 32;
// Level 1 deflates JSON text about four times as fast as the default level, into
// archives about a sixth larger; world data (already compressed chunks and zero
// padding) gains nothing from more.
constexpr int LEVEL = 1;
// Region files are chunks of already compressed data, each padded with zeros to whole
// 4 KiB sectors: string matching finds nothing in the chunks, and run-length coding
// takes the padding as well. On such files Z_RLE runs about twice as fast as the
// default strategy and comes out a little smaller; on anything else (JSON, NBT files
// of players) it makes archives half as large again, so those keep the default.
bool run_length_suits(const QByteArray& name) { return name.endsWith(".mca") || name.endsWith(".mcr"); }
// The largest hash table: about a tenth faster on such data, 0.4 MiB per worker.
constexpr int MEM_LEVEL = 9;
// Entries from this size on carry zip64 sizes; below it the 32-bit fields hold even
// the slight growth of data that does not compress.
constexpr qint64 ZIP64_FROM = qint64(0xF0000000u);

// Unix file types and the "made by Unix" host byte, as the ZIP format stores them.
constexpr unsigned MODE_FILE = 0100000, MODE_DIR = 0040000, MODE_LINK = 0120000;
constexpr uLong MADE_BY_UNIX = (3u << 8) | 20u;
constexpr uLong FLAG_UTF8_NAME = 0x800;

QString native(const QString& p) { return QDir::toNativeSeparators(p); }

QString system_message(const std::error_code& ec) { return QString::fromLocal8Bit(ec.message().c_str()); }

struct Entry {
    enum Kind { File, Dir, Link } kind;
    QByteArray name; // UTF-8, relative, "/" separators, folders ending in "/"
    QString path;
    qint64 size = 0;
    unsigned perm = 0;
    std::int64_t mtime = 0; // seconds since the epoch
    QByteArray link_target;
    bool run_length = false; // deflated with Z_RLE
};

// One unit of work: a piece of a file, or a whole folder or link entry.
struct Job {
    std::size_t entry;
    qint64 offset = 0;
    qint64 length = 0;
    bool first = true;
    bool last = true;
};

std::int64_t mtime_of(const fs::path& p)
{
    std::error_code ec;
    const auto t = fs::last_write_time(p, ec);
    if (ec)
        return 0;
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::file_clock::to_sys(t).time_since_epoch())
        .count();
}

// Every entry below `src`, parents before their contents. Files whose names begin with
// `skip_name` in the folder `skip_dir` are left out: the archive being written (and its
// temporary file) may lie inside the folder being packed.
std::vector<Entry> walk(const QString& src_dir, const QString& skip_dir, const QString& skip_name)
{
    const fs::path src = fs_paths::to_path(src_dir);
    const fs::path out_dir = fs_paths::to_path(skip_dir);
    const auto fail = [&](const std::error_code& ec) -> void {
        throw Error(i18n::tr("archive_pack", "Cannot pack %1: %2").arg(native(src_dir), system_message(ec)));
    };

    std::vector<Entry> entries;
    std::error_code ec;
    fs::recursive_directory_iterator it(src, fs::directory_options::none, ec);
    if (ec)
        fail(ec);
    for (const fs::recursive_directory_iterator end; it != end; it.increment(ec)) {
        if (ec)
            fail(ec);
        const fs::path path = it->path();
        const auto status = it->symlink_status(ec);
        if (ec)
            fail(ec);
        std::error_code same_ec;
        if (fs::is_regular_file(status) && fs_paths::from_path(path.filename()).startsWith(skip_name) &&
            fs::equivalent(path.parent_path(), out_dir, same_ec))
            continue;

        Entry e{Entry::File, {}, fs_paths::from_path(path)};
        e.name = QString::fromStdU16String(path.lexically_relative(src).generic_u16string()).toUtf8();
        e.perm = unsigned(status.permissions() & fs::perms::all);
        e.mtime = mtime_of(path);
        if (fs::is_symlink(status)) {
            e.kind = Entry::Link;
            const fs::path target = fs::read_symlink(path, ec);
            if (ec)
                fail(ec);
            e.link_target = fs_paths::from_path(target).toUtf8();
        } else if (fs::is_directory(status)) {
            e.kind = Entry::Dir;
            e.name += '/';
        } else if (fs::is_regular_file(status)) {
            e.run_length = run_length_suits(e.name);
            e.size = qint64(fs::file_size(path, ec));
            if (ec)
                fail(ec);
        } else {
            continue; // devices, pipes, sockets
        }
        entries.push_back(std::move(e));
    }
    return entries;
}

std::vector<Job> plan(const std::vector<Entry>& entries)
{
    std::vector<Job> jobs;
    jobs.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        if (e.kind != Entry::File || e.size <= PIECE) {
            jobs.push_back({i, 0, e.size, true, true});
            continue;
        }
        for (qint64 off = 0; off < e.size; off += PIECE)
            jobs.push_back({i, off, std::min(PIECE, e.size - off), off == 0, off + PIECE >= e.size});
    }
    return jobs;
}

// What a worker made of a job.
struct Piece {
    QByteArray data; // deflated (files) or stored (links) bytes
    uLong crc = 0;
    qint64 length = 0; // uncompressed
    QString error;
    bool ready = false;
};

// Deflates one piece of a file with streams that live as long as their worker: one with
// the default strategy, one with run-length coding for region files.
class PieceDeflater {
public:
    PieceDeflater()
    {
        if (deflateInit2(&m_default, LEVEL, Z_DEFLATED, -MAX_WBITS, MEM_LEVEL, Z_DEFAULT_STRATEGY) != Z_OK)
            throw Error(i18n::tr("archive_pack", "Cannot start the compressor"));
        if (deflateInit2(&m_rle, LEVEL, Z_DEFLATED, -MAX_WBITS, MEM_LEVEL, Z_RLE) != Z_OK) {
            deflateEnd(&m_default);
            throw Error(i18n::tr("archive_pack", "Cannot start the compressor"));
        }
    }
    ~PieceDeflater()
    {
        deflateEnd(&m_default);
        deflateEnd(&m_rle);
    }
    PieceDeflater(const PieceDeflater&) = delete;
    PieceDeflater& operator=(const PieceDeflater&) = delete;

    void run(const Entry& e, const Job& job, Piece& out)
    {
        if (e.kind == Entry::Link) {
            out.data = e.link_target;
            out.length = e.link_target.size();
            out.crc = crc32(0, reinterpret_cast<const Bytef*>(out.data.constData()), uInt(out.data.size()));
            return;
        }
        if (e.kind == Entry::Dir)
            return;

        m_in.resize(job.length);
        QFile file(e.path);
        if (!file.open(QIODevice::ReadOnly) || (job.offset > 0 && !file.seek(job.offset)))
            throw Error(i18n::tr("archive_pack", "Cannot read %1: %2").arg(native(e.path), file.errorString()));
        for (qint64 done = 0; done < job.length;) {
            const qint64 n = file.read(m_in.data() + done, job.length - done);
            if (n < 0)
                throw Error(i18n::tr("archive_pack", "Cannot read %1: %2").arg(native(e.path), file.errorString()));
            // A piece that comes up short would leave a hole in the entry.
            if (n == 0)
                throw Error(i18n::tr("archive_pack", "Cannot read %1: it became shorter while it was being packed")
                                .arg(native(e.path)));
            done += n;
        }
        out.length = job.length;
        out.crc = crc32(0, reinterpret_cast<const Bytef*>(m_in.constData()), uInt(job.length));

        z_stream& z = e.run_length ? m_rle : m_default;
        deflateReset(&z);
        out.data.resize(qsizetype(deflateBound(&z, uLong(job.length))) + 16);
        z.next_in = reinterpret_cast<Bytef*>(m_in.data());
        z.avail_in = uInt(job.length);
        z.next_out = reinterpret_cast<Bytef*>(out.data.data());
        z.avail_out = uInt(out.data.size());
        const int flush = job.last ? Z_FINISH : Z_SYNC_FLUSH;
        for (;;) {
            const int r = deflate(&z, flush);
            if (r == Z_STREAM_ERROR)
                throw Error(i18n::tr("archive_pack", "Cannot compress %1").arg(native(e.path)));
            if (flush == Z_FINISH ? r == Z_STREAM_END : (z.avail_in == 0 && z.avail_out > 0))
                break;
            // More output than the bound: grow and go on.
            const qsizetype used = out.data.size() - qsizetype(z.avail_out);
            out.data.resize(out.data.size() * 2);
            z.next_out = reinterpret_cast<Bytef*>(out.data.data() + used);
            z.avail_out = uInt(out.data.size() - used);
        }
        out.data.resize(out.data.size() - qsizetype(z.avail_out));
    }

private:
    z_stream m_default{};
    z_stream m_rle{};
    QByteArray m_in;
};

// Worker threads that take the jobs in order and leave each result in its slot of a
// ring of `window` slots. The writer makes job j available only once the job that
// used its slot before (j - window) has been written, so a slot has one user at a
// time. Exceptions never leave a worker: they become the piece's error.
class DeflatePool {
public:
    DeflatePool(const std::vector<Entry>& entries, const std::vector<Job>& jobs, int threads)
        : m_entries(entries), m_jobs(jobs), m_slots(std::size_t(threads) * WINDOW_PER_THREAD)
    {
        for (int i = 0; i < threads && m_workers.start([this] { work(); }); ++i) {}
        // Fewer threads will do; none at all fails (nothing was started to end).
        if (m_workers.size() == 0)
            throw Error(i18n::tr("archive_pack", "Cannot start the compression threads: %1")
                            .arg(i18n::tr("archive_pack", "the system made no thread")));
    }

    ~DeflatePool() { stop(); }

    DeflatePool(const DeflatePool&) = delete;
    DeflatePool& operator=(const DeflatePool&) = delete;

    // Waits for job `j` (making the jobs of the window after it available) and hands
    // over its result; its slot is free again afterwards.
    Piece take(std::size_t j)
    {
        std::unique_lock lock(m_mutex);
        const std::size_t open_until = std::min(m_jobs.size(), j + m_slots.size());
        if (open_until > m_available) {
            m_available = open_until;
            m_work_cv.notify_all();
        }
        Piece& slot = m_slots[j % m_slots.size()];
        m_done_cv.wait(lock, [&] { return slot.ready; });
        Piece result = std::move(slot);
        slot = Piece{};
        return result;
    }

private:
    void stop()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_work_cv.notify_all();
        m_workers.join();
    }

    void work()
    {
        std::unique_ptr<PieceDeflater> deflater;
        QString start_error;
        try {
            deflater = std::make_unique<PieceDeflater>();
        } catch (const std::exception& e) {
            start_error = error_text(e);
        }
        for (;;) {
            std::size_t j = 0;
            {
                std::unique_lock lock(m_mutex);
                m_work_cv.wait(lock, [&] { return m_stop || m_taken < m_available; });
                if (m_stop)
                    return;
                j = m_taken++;
            }
            Piece piece;
            try {
                if (!deflater)
                    throw Error(start_error);
                deflater->run(m_entries[m_jobs[j].entry], m_jobs[j], piece);
            } catch (const std::exception& e) {
                piece.error = error_text(e);
            } catch (...) {
                piece.error = i18n::tr("archive_pack", "unknown failure");
            }
            piece.ready = true;
            {
                std::lock_guard lock(m_mutex);
                m_slots[j % m_slots.size()] = std::move(piece);
            }
            m_done_cv.notify_all();
        }
    }

    const std::vector<Entry>& m_entries;
    const std::vector<Job>& m_jobs;
    std::vector<Piece> m_slots;
    worker_threads::Joined m_workers;
    std::mutex m_mutex;
    std::condition_variable m_work_cv, m_done_cv;
    std::size_t m_available = 0; // jobs [0, m_available) may be taken
    std::size_t m_taken = 0;
    bool m_stop = false;
};

// minizip's file functions on a QSaveFile, so that the archive is written under a
// temporary name and replaces the target only when complete. Unbuffered: a buffered
// QSaveFile would take a short write for success.
struct Sink {
    QSaveFile file;
    QString error;

    explicit Sink(const QString& path) : file(path) {}

    static voidpf open(voidpf opaque, const void*, int) { return opaque; }
    static uLong read(voidpf, voidpf, void*, uLong) { return 0; }
    static uLong write(voidpf, voidpf stream, const void* buf, uLong size)
    {
        auto* s = static_cast<Sink*>(stream);
        const char* p = static_cast<const char*>(buf);
        for (uLong done = 0; done < size;) {
            const qint64 n = s->file.write(p + done, qint64(size - done));
            if (n <= 0) {
                s->error = s->file.errorString();
                return done;
            }
            done += uLong(n);
        }
        return size;
    }
    static ZPOS64_T tell(voidpf, voidpf stream) { return ZPOS64_T(static_cast<Sink*>(stream)->file.pos()); }
    static long seek(voidpf, voidpf stream, ZPOS64_T offset, int origin)
    {
        QSaveFile& f = static_cast<Sink*>(stream)->file;
        qint64 to = qint64(offset);
        if (origin == ZLIB_FILEFUNC_SEEK_CUR)
            to += f.pos();
        else if (origin == ZLIB_FILEFUNC_SEEK_END)
            to += f.size();
        return f.seek(to) ? 0 : -1;
    }
    static int close(voidpf, voidpf) { return 0; }
    static int error_of(voidpf, voidpf stream) { return static_cast<Sink*>(stream)->error.isEmpty() ? 0 : 1; }

    zlib_filefunc64_def functions()
    {
        zlib_filefunc64_def f{};
        f.zopen64_file = &Sink::open;
        f.zread_file = &Sink::read;
        f.zwrite_file = &Sink::write;
        f.ztell64_file = &Sink::tell;
        f.zseek64_file = &Sink::seek;
        f.zclose_file = &Sink::close;
        f.zerror_file = &Sink::error_of;
        f.opaque = this;
        return f;
    }
};

uLong dos_time(std::int64_t secs)
{
    QDateTime t = QDateTime::fromSecsSinceEpoch(secs).toLocalTime();
    const QDate earliest(1980, 1, 1), latest(2107, 12, 31);
    if (t.date() < earliest)
        t = QDateTime(earliest, QTime(0, 0));
    else if (t.date() > latest)
        t = QDateTime(latest, QTime(23, 59, 58));
    const QDate d = t.date();
    const QTime h = t.time();
    return uLong(d.year() - 1980) << 25 | uLong(d.month()) << 21 | uLong(d.day()) << 16 | uLong(h.hour()) << 11 |
           uLong(h.minute()) << 5 | uLong(h.second() / 2);
}

// The "UT" extra field with the exact modification time, in both headers; none when
// the time does not fit its 32 bits.
QByteArray time_extra(std::int64_t secs)
{
    if (secs < INT32_MIN || secs > INT32_MAX)
        return {};
    const auto t = std::uint32_t(std::int32_t(secs));
    const char field[] = {
        0x55, 0x54, 5, 0, 1, char(t & 0xFF), char((t >> 8) & 0xFF), char((t >> 16) & 0xFF), char((t >> 24) & 0xFF)};
    return QByteArray(field, sizeof field);
}

} // namespace

void pack_zip(const QString& src_dir, const QString& zip_path)
{
    if (!QFileInfo(src_dir).isDir())
        throw Error(i18n::tr("archive_pack", "Cannot pack %1: not a folder").arg(native(src_dir)));
    const QFileInfo target(zip_path);
    fs_paths::make_dirs(target.absolutePath());

    const std::vector<Entry> entries = walk(src_dir, target.absolutePath(), target.fileName());
    const std::vector<Job> jobs = plan(entries);

    Sink sink(zip_path);
    if (!sink.file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw Error(i18n::tr("archive_pack", "Cannot write %1: %2").arg(native(zip_path), sink.file.errorString()));
    zlib_filefunc64_def functions = sink.functions();
    zipFile zf = zipOpen2_64(nullptr, APPEND_STATUS_CREATE, nullptr, &functions);
    // A failure closes the unfinished archive and drops the temporary file; whatever
    // stood at zip_path stays.
    const auto fail = [&](const QString& why) {
        if (zf)
            zipClose(zf, nullptr);
        sink.file.cancelWriting();
        throw Error(i18n::tr("archive_pack", "Cannot write %1: %2").arg(native(zip_path), why));
    };
    const auto check = [&](int r) {
        if (r != ZIP_OK)
            fail(sink.error.isEmpty() ? i18n::tr("archive_pack", "the ZIP writer failed (%1)").arg(r) : sink.error);
    };
    if (!zf)
        fail(sink.error.isEmpty() ? i18n::tr("archive_pack", "the ZIP writer could not start") : sink.error);

    {
        const int threads =
            int(std::clamp<std::size_t>(std::size_t(QThread::idealThreadCount()), 1,
                                        std::min<std::size_t>(MAX_THREADS, std::max<std::size_t>(jobs.size(), 1))));
        DeflatePool pool(entries, jobs, threads);
        uLong crc = 0;
        qint64 compressed = 0;
        for (std::size_t j = 0; j < jobs.size(); ++j) {
            const Job& job = jobs[j];
            const Entry& e = entries[job.entry];
            Piece piece = pool.take(j);
            if (!piece.error.isEmpty())
                fail(piece.error);

            const bool zip64 = e.size >= ZIP64_FROM;
            if (job.first) {
                zip_fileinfo info{};
                info.dosDate = dos_time(e.mtime);
                const unsigned type = e.kind == Entry::Dir ? MODE_DIR : e.kind == Entry::Link ? MODE_LINK : MODE_FILE;
                info.external_fa = uLong(type | e.perm) << 16 | (e.kind == Entry::Dir ? 0x10 : 0);
                const QByteArray extra = time_extra(e.mtime);
                const int method = e.kind == Entry::File ? Z_DEFLATED : 0;
                check(zipOpenNewFileInZip4_64(zf, e.name.constData(), &info, extra.constData(), uInt(extra.size()),
                                              extra.constData(), uInt(extra.size()), nullptr, method, LEVEL, 1,
                                              -MAX_WBITS, MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0, MADE_BY_UNIX,
                                              FLAG_UTF8_NAME, zip64 ? 1 : 0));
                crc = 0;
                compressed = 0;
            }
            for (qsizetype done = 0; done < piece.data.size();) {
                const auto n = unsigned(std::min<qsizetype>(piece.data.size() - done, 1 << 30));
                check(zipWriteInFileInZip(zf, piece.data.constData() + done, n));
                done += n;
            }
            crc = job.first ? piece.crc : crc32_combine(crc, piece.crc, z_off_t(piece.length));
            compressed += piece.data.size();
            if (job.last) {
                if (!zip64 && (compressed >= qint64(0xFFFFFFFFu) || e.size >= qint64(0xFFFFFFFFu)))
                    fail(i18n::tr("archive_pack", "%1 came out too large for its entry").arg(native(e.path)));
                check(zipCloseFileInZipRaw64(zf, ZPOS64_T(e.kind == Entry::File ? e.size : piece.length), crc));
            }
        }
    }

    const int closed = zipClose(zf, nullptr);
    zf = nullptr;
    check(closed);
    if (!sink.file.commit())
        throw Error(i18n::tr("archive_pack", "Cannot write %1: %2").arg(native(zip_path), sink.file.errorString()));
}

} // namespace hy::archive
