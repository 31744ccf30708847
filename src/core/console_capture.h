#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <mutex>
#include <vector>

// The pieces of console capture that know nothing of processes: cutting a byte stream
// into lines, and the bounded ring that keeps the last lines of a server.
namespace hy::console_capture {

// Cuts a byte stream, fed in pieces of any size, into lines. LF, CR LF and a lone CR
// each end a line, also when the CR and the LF of one CR LF arrive in different
// pieces. Lines are decoded as UTF-8; bytes that do not decode become U+FFFD. One
// splitter per stream; not shared between threads.
class LineSplitter {
public:
    // Appends to `out` every line that `data` completes, without its line end.
    void feed(const char* data, qsizetype size, QStringList& out);
    // At the end of the stream: appends the last line when it had no line end.
    void finish(QStringList& out);

private:
    QByteArray m_partial;
    bool m_after_cr = false; // the previous piece ended in CR: a leading LF belongs to it
};

// The last `capacity` lines, oldest first. One lock guards every append and every
// copy, so a copy is a consistent snapshot. Shared between one writer (the console
// reader) and any number of readers (polls).
class LineRing {
public:
    static constexpr qsizetype CAPACITY = 2000;

    explicit LineRing(qsizetype capacity = CAPACITY);
    LineRing(const LineRing&) = delete;
    LineRing& operator=(const LineRing&) = delete;

    // Appends the lines in order under one lock; the oldest drop out when full.
    void append(const QStringList& lines);
    QStringList copy() const;
    qsizetype size() const;
    // Every line ever appended, also those that have dropped out.
    std::uint64_t total_appended() const;

private:
    mutable std::mutex m_mutex;
    std::vector<QString> m_slots; // circular; grows up to the capacity
    qsizetype m_capacity;
    qsizetype m_head = 0; // index of the oldest line once the ring is full
    std::uint64_t m_total = 0;
};

} // namespace hy::console_capture
