#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

// The pieces of console capture that know nothing of processes: cutting a byte stream
// into lines, and the bounded ring that keeps the last lines of a server.
namespace hy::console_capture {

// The longest line kept, in bytes. A server that prints without line breaks would
// otherwise grow its reader's memory without bound; of a longer line only its start
// is kept (cut before a UTF-8 sequence, never inside one).
constexpr qsizetype MAX_LINE_BYTES = 64 * 1024;

// Cuts a byte stream, fed in pieces of any size, into lines. LF, CR LF and a lone CR
// each end a line, also when the CR and the LF of one CR LF arrive in different
// pieces. One splitter per stream; not shared between threads.
class LineSplitter {
public:
    using Lines = std::vector<std::string_view>;

    // Appends to `out` every line that `data` completes, without its line end and cut
    // to MAX_LINE_BYTES. The views point into `data` or into the splitter and stay
    // valid until the next call.
    void feed_raw(const char* data, qsizetype size, Lines& out);
    // At the end of the stream: the last line when it had no line end (valid until the
    // next call).
    void finish_raw(Lines& out);

    // The same, decoded as UTF-8; bytes that do not decode become U+FFFD.
    void feed(const char* data, qsizetype size, QStringList& out);
    void finish(QStringList& out);

private:
    void add_partial(const char* p, qsizetype n);

    std::string m_partial;   // the start of a line whose end has not come yet
    std::string m_completed; // the partial line that the last feed completed
    bool m_after_cr = false; // the previous piece ended in CR: a leading LF belongs to it
};

// The last `capacity` lines, oldest first, kept as the raw bytes the server printed and
// decoded (as UTF-8) only when copied. Lines are numbered from 1 in the order they
// were appended; every ring has an id of its own, never 0 and never reused in a run,
// so that a reader of the ring can tell whether what it saw before is continued.
// One lock guards every append and every copy, so a copy is a consistent snapshot.
// Shared between one writer (the console reader) and any number of readers (polls).
class LineRing {
public:
    static constexpr qsizetype CAPACITY = 2000;

    explicit LineRing(qsizetype capacity = CAPACITY);
    LineRing(const LineRing&) = delete;
    LineRing& operator=(const LineRing&) = delete;

    // Appends the lines in order under one lock; the oldest drop out when full.
    void append(const std::vector<std::string_view>& lines);
    void append(const QStringList& lines); // encoded as UTF-8

    // Every line held.
    QStringList copy() const;

    // The lines held that come after line number `seen` (all held lines when some
    // after it have dropped out already), with their numbering.
    struct Tail {
        QStringList lines;
        std::uint64_t first = 0; // the number of the line before lines[0]
        std::uint64_t end = 0;   // the number of the last line appended
    };
    Tail copy_since(std::uint64_t seen) const;

    qsizetype size() const;
    // Every line ever appended, also those that have dropped out.
    std::uint64_t total_appended() const;
    std::uint64_t id() const { return m_id; }

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_slots; // circular; grows up to the capacity; slots keep their buffers
    qsizetype m_capacity;
    qsizetype m_head = 0; // index of the oldest line once the ring is full
    std::uint64_t m_total = 0;
    const std::uint64_t m_id;
};

} // namespace hy::console_capture
