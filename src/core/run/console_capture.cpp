#include "core/run/console_capture.h"

#include <algorithm>
#include <atomic>
#include <cstring>

namespace hy::console_capture {

namespace {

// The length of a line cut to MAX_LINE_BYTES, backed off to the start of a UTF-8
// sequence so that the cut adds no undecodable bytes of its own.
qsizetype capped(const char* p, qsizetype n)
{
    if (n <= MAX_LINE_BYTES)
        return n;
    qsizetype cut = MAX_LINE_BYTES;
    for (int i = 0; i < 3 && cut > 0 && (static_cast<unsigned char>(p[cut]) & 0xC0) == 0x80; ++i)
        --cut;
    return cut;
}

const char* find_break(const char* p, const char* end)
{
    // Log lines end in LF nearly always: memchr finds it fast, and a CR can only stand
    // before it.
    const void* lf = std::memchr(p, '\n', static_cast<size_t>(end - p));
    const char* stop = lf ? static_cast<const char*>(lf) : end;
    const void* cr = std::memchr(p, '\r', static_cast<size_t>(stop - p));
    return cr ? static_cast<const char*>(cr) : stop;
}

QString decode(std::string_view line) { return QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())); }

std::atomic<std::uint64_t> g_next_ring_id{1};

} // namespace

void LineSplitter::add_partial(const char* p, qsizetype n)
{
    // Beyond the cap the rest of the line is dropped; a little more than the cap is
    // kept so that the cut can still be placed before a UTF-8 sequence.
    const auto room = MAX_LINE_BYTES + 4 - static_cast<qsizetype>(m_partial.size());
    if (room > 0)
        m_partial.append(p, static_cast<size_t>(std::min(room, n)));
}

void LineSplitter::feed_raw(const char* data, qsizetype size, Lines& out)
{
    const char* p = data;
    const char* const end = data + size;
    if (m_after_cr && p < end) {
        m_after_cr = false;
        if (*p == '\n')
            ++p;
    }
    while (p < end) {
        const char* brk = find_break(p, end);
        if (brk == end) {
            add_partial(p, end - p);
            return;
        }
        if (m_partial.empty()) {
            out.emplace_back(p, static_cast<size_t>(capped(p, brk - p)));
        } else {
            add_partial(p, brk - p);
            m_completed.swap(m_partial);
            m_partial.clear();
            out.emplace_back(m_completed.data(),
                             static_cast<size_t>(capped(m_completed.data(), qsizetype(m_completed.size()))));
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

void LineSplitter::finish_raw(Lines& out)
{
    if (!m_partial.empty()) {
        m_completed.swap(m_partial);
        m_partial.clear();
        out.emplace_back(m_completed.data(),
                         static_cast<size_t>(capped(m_completed.data(), qsizetype(m_completed.size()))));
    }
    m_after_cr = false;
}

void LineSplitter::feed(const char* data, qsizetype size, QStringList& out)
{
    Lines lines;
    feed_raw(data, size, lines);
    for (const auto& l : lines)
        out.append(decode(l));
}

void LineSplitter::finish(QStringList& out)
{
    Lines lines;
    finish_raw(lines);
    for (const auto& l : lines)
        out.append(decode(l));
}

LineRing::LineRing(qsizetype capacity) : m_capacity(std::max<qsizetype>(1, capacity)), m_id(g_next_ring_id.fetch_add(1))
{
}

void LineRing::append(const std::vector<std::string_view>& lines)
{
    const auto count = static_cast<qsizetype>(lines.size());
    // Of a batch longer than the ring only its last lines can stay.
    const qsizetype skip = std::max<qsizetype>(0, count - m_capacity);
    std::lock_guard lock(m_mutex);
    m_total += static_cast<std::uint64_t>(count);
    for (qsizetype i = skip; i < count; ++i) {
        const std::string_view line = lines[static_cast<size_t>(i)];
        if (static_cast<qsizetype>(m_slots.size()) < m_capacity) {
            m_slots.emplace_back(line);
            continue;
        }
        std::string& slot = m_slots[static_cast<size_t>(m_head)];
        // A slot keeps its buffer for the next line, so a running server's lines cost
        // no allocation; one that once held a very long line gives most of it back.
        if (slot.capacity() > 4096 && line.size() * 4 < slot.capacity()) {
            slot = std::string(line);
        } else {
            slot.assign(line.data(), line.size());
        }
        m_head = (m_head + 1) % m_capacity;
    }
}

void LineRing::append(const QStringList& lines)
{
    std::vector<QByteArray> bytes;
    bytes.reserve(static_cast<size_t>(lines.size()));
    std::vector<std::string_view> views;
    views.reserve(static_cast<size_t>(lines.size()));
    for (const auto& l : lines) {
        bytes.push_back(l.toUtf8());
        views.emplace_back(bytes.back().constData(), static_cast<size_t>(bytes.back().size()));
    }
    append(views);
}

LineRing::Tail LineRing::copy_since(std::uint64_t seen) const
{
    // The bytes are copied under the lock, one buffer for all; decoding happens after
    // it, so that the reader is held up only for the copy.
    Tail tail;
    QByteArray bytes;
    std::vector<qsizetype> lengths;
    {
        std::lock_guard lock(m_mutex);
        const auto held = static_cast<qsizetype>(m_slots.size());
        const std::uint64_t oldest = m_total - static_cast<std::uint64_t>(held); // number before the oldest held
        const std::uint64_t from = std::max(seen, oldest);
        tail.end = m_total;
        tail.first = std::min(from, m_total);
        const auto n = static_cast<qsizetype>(m_total - tail.first);
        lengths.reserve(static_cast<size_t>(n));
        qsizetype total_bytes = 0;
        const qsizetype start = held - n; // offset of the first copied line among the held ones
        for (qsizetype i = start; i < held; ++i)
            total_bytes += static_cast<qsizetype>(m_slots[static_cast<size_t>((m_head + i) % held)].size());
        bytes.reserve(total_bytes);
        for (qsizetype i = start; i < held; ++i) {
            const std::string& s = m_slots[static_cast<size_t>((m_head + i) % held)];
            bytes.append(s.data(), static_cast<qsizetype>(s.size()));
            lengths.push_back(static_cast<qsizetype>(s.size()));
        }
    }
    tail.lines.reserve(static_cast<qsizetype>(lengths.size()));
    const char* p = bytes.constData();
    for (const qsizetype len : lengths) {
        tail.lines.append(QString::fromUtf8(p, len));
        p += len;
    }
    return tail;
}

QStringList LineRing::copy() const { return copy_since(0).lines; }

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
