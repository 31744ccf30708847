#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The commands a host typed into a server's console, newest last, and walking back
// through them with the arrow keys as shells do. Kept in a small file in the server
// folder so that it survives restarts of the application. UI thread.
namespace hy::command_history {

// The newest commands kept; older ones are dropped from the front.
inline constexpr int MAX_ENTRIES = 100;

// <server folder>/console_history.txt
QString history_path(const QString& server_dir);

// One command per line, oldest first; blank lines skipped, only the newest
// MAX_ENTRIES kept. A missing or unreadable file is an empty history.
QStringList load(const QString& path);

// Replaces the file atomically (owner-only, like a shell's history). Throws hy::Error.
void save(const QString& path, const QStringList& entries);

class CommandHistory {
public:
    explicit CommandHistory(QStringList entries = {});

    const QStringList& entries() const { return m_entries; }

    // Appends a sent command, unless it repeats the newest one, drops the oldest beyond
    // MAX_ENTRIES, and ends any walk. Blank commands are ignored.
    void add(const QString& command);

    // One step back (Up). `current` is what the line holds now: on the first step it is
    // kept as the draft that stepping forward past the newest entry brings back. None
    // when there is nothing older (the line stays as it is).
    std::optional<QString> older(const QString& current);
    // One step forward (Down): the next newer entry, then the draft. None when not
    // walking.
    std::optional<QString> newer();

    bool walking() const { return m_pos >= 0; }

private:
    QStringList m_entries;
    qsizetype m_pos = -1; // the entry shown while walking; -1: the draft is shown
    QString m_draft;
};

} // namespace hy::command_history
