#include "core/run/command_history.h"

#include "core/base/log.h"
#include "core/base/text_io.h"

#include <QDir>
#include <QFileInfo>

#include <utility>

namespace hy::command_history {

namespace {

QStringList newest(QStringList entries)
{
    if (entries.size() > MAX_ENTRIES)
        entries.erase(entries.begin(), entries.end() - MAX_ENTRIES);
    return entries;
}

} // namespace

QString history_path(const QString& server_dir)
{
    return QDir(server_dir).filePath(QStringLiteral("console_history.txt"));
}

QStringList load(const QString& path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return {};
    QStringList entries;
    try {
        for (const QString& line : text_io::split_lines(text_io::read_text_lossy(path))) {
            const QString command = line.trimmed();
            if (!command.isEmpty())
                entries.append(command);
        }
    } catch (...) {
        log::dropped(log::run(), "reading the console history");
        return {}; // unreadable: as if there were none
    }
    return newest(std::move(entries));
}

void save(const QString& path, const QStringList& entries)
{
    QString text;
    for (const QString& e : entries)
        text += e + QLatin1Char('\n');
    text_io::write_text(path, text, text_io::Access::OwnerOnly);
}

CommandHistory::CommandHistory(QStringList entries) : m_entries(newest(std::move(entries))) {}

void CommandHistory::add(const QString& command)
{
    m_pos = -1;
    m_draft.clear();
    // A line break would split the entry in two in the file.
    QString c = command;
    c.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    c = c.trimmed();
    if (c.isEmpty() || (!m_entries.isEmpty() && m_entries.constLast() == c))
        return;
    m_entries.append(c);
    m_entries = newest(std::move(m_entries));
}

std::optional<QString> CommandHistory::older(const QString& current)
{
    if (m_entries.isEmpty() || m_pos == 0)
        return std::nullopt;
    if (m_pos < 0) {
        m_draft = current;
        m_pos = m_entries.size();
    }
    --m_pos;
    return m_entries[m_pos];
}

std::optional<QString> CommandHistory::newer()
{
    if (m_pos < 0)
        return std::nullopt;
    ++m_pos;
    if (m_pos >= m_entries.size()) {
        m_pos = -1;
        return std::exchange(m_draft, QString());
    }
    return m_entries[m_pos];
}

} // namespace hy::command_history
