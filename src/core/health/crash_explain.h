#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Why a server ended: its last output (the console ring, logs/latest.log, the newest
// file in crash-reports/) matched against the signatures of the failures hosts meet
// most, each told as one plain sentence and one thing to do. The matching is a pure
// function; the reads are bounded, because logs can be huge and a crash report can
// still be being written while it is read.
namespace hy::crash_explain {

enum class Cause {
    JavaTooOld,
    PortInUse,
    EulaNotAccepted,
    OutOfMemory,     // the heap ran out while the server ran
    HeapNotReserved, // Java could not reserve the heap it was given
    ClientOnlyMod,
    MissingDependency, // a mod needs another mod or a newer loader
    LevelDatUnreadable,
    ScriptWithoutJava, // a pack's start script ended before it started Java
    NotResponding,     // not from the logs: the server stopped answering while it ran
    Unknown,
};

// What the page offers next to the explanation.
enum class Offer { None, MemorySetting, WorldRestore };

struct Explanation {
    Cause cause = Cause::Unknown;
    QString sentence;    // one plain sentence
    QString action;      // what to do about it
    QStringList details; // the lines that show it (a few at most)
    Offer offer = Offer::None;
    std::optional<int> java_major; // JavaTooOld: the version the server needs
};

// Everything the matcher looks at. Lines oldest first; each source may be empty.
struct Evidence {
    QStringList console;      // the end of this run's captured output
    QStringList latest_log;   // the end of logs/latest.log
    QStringList crash_report; // the start of the newest crash report
    bool pack = false;        // started through a pack's start script
    bool java_seen = true;    // a Java server process was seen since the start
    QStringList port_holders; // "PID 123 (name)" of the processes on the game port
};

Explanation explain(const Evidence& evidence);

// The explanation of a server that stopped answering the status ping for `seconds`
// while its process ran.
Explanation not_responding(int seconds);

// The Java feature version that reads class files of `class_version` (52 is Java 8,
// 65 Java 21); none below 45.
std::optional<int> java_for_class_version(int class_version);

// Bounded reads. The last `max_bytes` of a file as lines (a line cut at the start of
// the window is dropped; a last line still being written is kept), or its first
// `max_bytes` as lines. Empty when the file cannot be read.
QStringList read_tail_lines(const QString& path, qint64 max_bytes = 256 * 1024);
QStringList read_head_lines(const QString& path, qint64 max_bytes = 64 * 1024);

// The newest regular file in the folder's crash-reports/ modified at or after
// `not_before_ms` (milliseconds since the epoch; 0: any), or empty.
QString newest_crash_report(const QString& server_dir, qint64 not_before_ms = 0);

// Reads the files of a server folder for explain(): latest.log and a crash report only
// when they were written since `started_ms` (older ones tell of another run). Any
// thread; never throws.
Evidence gather(const QString& server_dir, const QStringList& console, qint64 started_ms);

} // namespace hy::crash_explain
