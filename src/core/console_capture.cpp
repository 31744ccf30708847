/*
 * Turns a byte stream into lines and keeps the newest of them. LineSplitter carries an unfinished
 * line from one feed() to the next, and finish() gives out what is left. Its output is a
 * QStringList, the form LineRing::append() takes; once full, the ring overwrites its oldest slot.
 */
#include "core/console_capture.h"

#include <algorithm>

namespace hy::console_capture {

void LineSplitter::feed(const char* data, qsizetype size, QStringList& out)
{
    const char* p = data;
    const char* const end = data + size;
    // An empty piece leaves the flag set, so "a\r", "", "\nb" still yields no empty line between a
    // and b.
    if (m_after_cr && p < end) {
        m_after_cr = false;
        if (*p == '\n')
            ++p;
    }
    while (p < end) {
        const char* brk = std::find_if(p, end, [](char c) { return c == '\n' || c == '\r'; });
        if (brk == end) {
            // Kept as raw bytes, so a UTF-8 character split between two pieces is decoded whole
            // later.
            m_partial.append(p, end - p);
            return;
        }
        if (m_partial.isEmpty()) {
            out.append(QString::fromUtf8(p, brk - p));
        } else {
            m_partial.append(p, brk - p);
            out.append(QString::fromUtf8(m_partial));
            m_partial.clear();
        }
        p = brk + 1;
        if (*brk == '\r') {
            if (p == end)
                m_after_cr = true;
            else if (*p == '\n')
                ++p;
        }
    }
}

void LineSplitter::finish(QStringList& out)
{
    if (!m_partial.isEmpty())
        out.append(QString::fromUtf8(m_partial));
    m_partial.clear();
    m_after_cr = false;
}

LineRing::LineRing(qsizetype capacity) : m_capacity(std::max<qsizetype>(1, capacity)) {}

void LineRing::append(const QStringList& lines)
{
    // Of a batch longer than the ring only its last lines can stay.
    const qsizetype skip = std::max<qsizetype>(0, lines.size() - m_capacity);
    std::lock_guard lock(m_mutex);
    // Counts the skipped lines too.
    m_total += static_cast<std::uint64_t>(lines.size());
    for (qsizetype i = skip; i < lines.size(); ++i) {
        if (static_cast<qsizetype>(m_slots.size()) < m_capacity) {
            m_slots.push_back(lines.at(i));
        } else {
            // With capacity 3, appending a, b, c, d leaves the slots d, b, c and the head at 1,
            // which copy() reads as b, c, d.
            m_slots[static_cast<size_t>(m_head)] = lines.at(i);
            m_head = (m_head + 1) % m_capacity;
        }
    }
}

QStringList LineRing::copy() const
{
    std::lock_guard lock(m_mutex);
    QStringList out;
    const auto n = static_cast<qsizetype>(m_slots.size());
    out.reserve(n);
    // Until the ring is full the head stays 0; after that n equals the capacity, so the modulo
    // fits both cases.
    for (qsizetype i = 0; i < n; ++i)
        out.append(m_slots[static_cast<size_t>((m_head + i) % n)]);
    return out;
}

qsizetype LineRing::size() const
{
    std::lock_guard lock(m_mutex);
    return static_cast<qsizetype>(m_slots.size());
}

std::uint64_t LineRing::total_appended() const
{
    std::lock_guard lock(m_mutex);
    return m_total;
}

} // namespace hy::console_capture
