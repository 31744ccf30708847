/*
 * Turns what a stopped server left behind into one explanation with a cause, a sentence, an action
 * and detail lines. gather() collects the console, the latest log and the newest crash report;
 * explain() joins them without chat and tries one matcher per cause in a fixed order, where the
 * first hit wins. When no matcher hits, the answer is a pack script that never reached Java, or an
 * unknown cause with the last error lines. not_responding() stands apart and looks at no text.
 */
#include "core/health/crash_explain.h"

#include "core/base/i18n.h"
#include "core/base/log.h"
#include "core/base/text_io.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace hy::crash_explain {

namespace {

// Also the number of closing lines that last_lines() is asked for. The list of processes holding a
// port is not cut to it.
constexpr int kMaxDetails = 8;

// A chat line ("[12:00:00] [Server thread/INFO]: <Steve> ...") says what a player
// typed, never what the server did.
bool is_chat(const QString& line)
{
    static const QRegularExpression chat(QStringLiteral(R"(\]: <[^>\s]+> )"));
    return chat.match(line).hasMatch();
}

// Puts the console first, then the log, then the crash report; matching() keeps the earliest hits,
// so this order decides which lines are shown. Without the chat filter, a player typing "Address
// already in use" could be taken for the cause of a crash.
QStringList all_lines(const Evidence& e)
{
    QStringList out;
    for (const QStringList* source : {&e.console, &e.latest_log, &e.crash_report}) {
        for (const QString& line : *source) {
            if (!is_chat(line))
                out.append(line);
        }
    }
    return out;
}

QString trimmed_detail(const QString& line)
{
    QString t = line.trimmed();
    // A line of 500 characters becomes 301: the first 300 and the ellipsis.
    if (t.size() > 300)
        t = t.left(300) + QStringLiteral("…");
    return t;
}

// The distinct matching lines, in order, at most kMaxDetails.
QStringList matching(const QStringList& lines, const QRegularExpression& re)
{
    QStringList out;
    for (const QString& line : lines) {
        // Tests the whole line, not the shortened one, so a match beyond the cut still counts.
        if (!re.match(line).hasMatch())
            continue;
        const QString t = trimmed_detail(line);
        // The console and the log may hold the same line; it is listed once. Lines are compared
        // after trimming and shortening.
        if (!out.contains(t))
            out.append(t);
        if (out.size() >= kMaxDetails)
            break;
    }
    return out;
}

// Each caller keeps the result in a function-local static, so a pattern is built once, on first
// use, and its setup is safe between threads.
QRegularExpression re(const char* pattern, bool ignore_case = false)
{
    return QRegularExpression(QString::fromLatin1(pattern), ignore_case ? QRegularExpression::CaseInsensitiveOption
                                                                        : QRegularExpression::NoPatternOption);
}

std::optional<Explanation> java_too_old(const QStringList& lines)
{
    static const QRegularExpression error = re(R"(UnsupportedClassVersionError)");
    // Captures only the major number: "class file version 65.0" gives 65. The JVM's message goes
    // on with "class file versions up to 61.0", which the plural keeps from matching, so the
    // number is the one the class needs and not the one the running Java supports.
    static const QRegularExpression version = re(R"(class file version (\d+)(?:\.\d+)?)");
    const QStringList hits = matching(lines, error);
    if (hits.isEmpty())
        return std::nullopt;
    Explanation x;
    x.cause = Cause::JavaTooOld;
    x.details = hits;
    // The first hit with a version decides, even if that version maps to no Java release.
    for (const QString& line : hits) {
        if (const auto m = version.match(line); m.hasMatch()) {
            x.java_major = java_for_class_version(m.captured(1).toInt());
            break;
        }
    }
    // Empty when no hit carried a version, or when the number was below 45; the advice then names
    // no release.
    if (x.java_major) {
        x.sentence = i18n::tr("crash_explain", "This server needs Java %1.").arg(*x.java_major);
        x.action =
            i18n::tr("crash_explain", "Give the server a Java %1 runtime: a pack names it as JAVA in variables.txt; "
                                      "a new vanilla server gets the right one.")
                .arg(*x.java_major);
    } else {
        x.sentence = i18n::tr("crash_explain", "This server needs a newer Java than the one it was started with.");
        x.action = i18n::tr("crash_explain", "Give the server a newer Java runtime.");
    }
    return x;
}

std::optional<Explanation> port_in_use(const QStringList& lines, const QStringList& holders)
{
    static const QRegularExpression bind = re(R"(FAILED TO BIND TO PORT|BindException|Address already in use)");
    QStringList hits = matching(lines, bind);
    if (hits.isEmpty())
        return std::nullopt;
    Explanation x;
    x.cause = Cause::PortInUse;
    x.sentence = i18n::tr("crash_explain", "The server's port is already in use by another program.");
    x.action = i18n::tr("crash_explain", "Solution: stop the other server or change the port.");
    // The holders only replace the log lines as details. Without a matching line the function has
    // returned already, so holders alone never make this the cause.
    if (!holders.isEmpty()) {
        x.details.append(i18n::tr("crash_explain", "Listening processes:"));
        for (const QString& h : holders)
            x.details.append(QStringLiteral("- ") + h);
    } else {
        x.details = hits;
    }
    return x;
}

std::optional<Explanation> eula(const QStringList& lines)
{
    static const QRegularExpression eula =
        re(R"(You need to agree to the EULA in order to run the server|Failed to load eula\.txt)");
    QStringList hits = matching(lines, eula);
    if (hits.isEmpty())
        return std::nullopt;
    Explanation x;
    x.cause = Cause::EulaNotAccepted;
    x.sentence = i18n::tr("crash_explain", "The Minecraft EULA has not been accepted for this server.");
    x.action = i18n::tr("crash_explain", "Read the EULA, then set eula=true in eula.txt in the server folder.");
    x.details = hits;
    return x;
}

std::optional<Explanation> memory(const QStringList& lines)
{
    static const QRegularExpression reserve = re(
        R"(Could not reserve enough space for (?:\d+KB )?object heap|Initial heap size set to a larger value than the maximum heap size|There is insufficient memory for the Java Runtime Environment to continue)");
    static const QRegularExpression oom = re(R"(java\.lang\.OutOfMemoryError)");
    // Looked for before OutOfMemoryError because the advice is the opposite: here the memory
    // setting has to go down, there it has to go up. When both kinds of line are present, this one
    // wins.
    if (QStringList hits = matching(lines, reserve); !hits.isEmpty()) {
        Explanation x;
        x.cause = Cause::HeapNotReserved;
        x.sentence = i18n::tr("crash_explain", "Java could not get the memory this server is set to use.");
        x.action =
            i18n::tr("crash_explain", "Lower the memory setting on the configuration tab, or close other programs.");
        x.details = hits;
        x.offer = Offer::MemorySetting;
        return x;
    }
    if (QStringList hits = matching(lines, oom); !hits.isEmpty()) {
        Explanation x;
        x.cause = Cause::OutOfMemory;
        x.sentence = i18n::tr("crash_explain", "The server ran out of memory.");
        x.action = i18n::tr("crash_explain", "Give it more memory with the memory setting on the configuration tab.");
        x.details = hits;
        x.offer = Offer::MemorySetting;
        return x;
    }
    return std::nullopt;
}

std::optional<Explanation> client_only(const QStringList& lines)
{
    // Forge and NeoForge refuse the class ("for invalid dist DEDICATED_SERVER"), Fabric
    // and Quilt name the environment, and a plain loader fails to find it.
    static const QRegularExpression client =
        re(R"(Attempted to load class net/minecraft/client/\S+ for invalid dist DEDICATED_SERVER|)"
           R"(Cannot load class net\.minecraft\.client\.\S+ in environment type SERVER|)"
           R"((?:NoClassDefFoundError|ClassNotFoundException): net[/.]minecraft[/.]client[/.])");
    QStringList hits = matching(lines, client);
    if (hits.isEmpty())
        return std::nullopt;
    // These lines only help to name the mod and never decide the cause. Case is ignored, so "Mod
    // File:" and "Mod file:" both match.
    static const QRegularExpression mod_file = re(R"(Mod file: .*[/\\]mods[/\\][^/\\]+\.jar|Mod File: .*\.jar)", true);
    hits.append(matching(lines, mod_file));
    Explanation x;
    x.cause = Cause::ClientOnlyMod;
    x.sentence = i18n::tr("crash_explain", "A mod made only for the game's client is installed on this server.");
    x.action =
        i18n::tr("crash_explain", "Remove that mod from the server's mods folder; players keep it in their own game.");
    // The class errors come first and the file lines get the room left: 6 errors and 4 file lines
    // are cut to 6 and 2.
    x.details = hits.mid(0, kMaxDetails);
    return x;
}

std::optional<Explanation> missing_dependency(const QStringList& lines)
{
    // Forge/NeoForge list "Missing or unsupported mandatory dependencies" with one
    // "Mod ID: ..., Requested by: ..." line each; Fabric and Quilt say "requires ...
    // which is missing" or name the loader version they need.
    static const QRegularExpression heading = re(
        R"(Missing or unsupported mandatory dependencies|Incompatible mods? found|Some of your mods are incompatible|)"
        R"(Mod resolution failed|requires (?:any version|version \S+(?: or later)?) of \S+, which is missing|)"
        R"(which is missing!|Mod ID: '[^']+', Requested by: '[^']+')");
    // The heading pattern decides whether this is the cause; this one picks the lines to show,
    // which say what is missing.
    static const QRegularExpression detail = re(
        R"(Mod ID: '[^']+', Requested by|requires .* of \S+|which is missing|You must install|Replace mod|You need)");
    if (matching(lines, heading).isEmpty())
        return std::nullopt;
    Explanation x;
    x.cause = Cause::MissingDependency;
    x.sentence = i18n::tr("crash_explain", "A mod needs another mod, or a newer version of the mod loader.");
    x.action = i18n::tr("crash_explain", "Add the missing mod or update the loader, as the lines below say.");
    x.details = matching(lines, detail);
    // A log with only "Mod resolution failed" matches no detail pattern, so the heading itself is
    // shown rather than nothing.
    if (x.details.isEmpty())
        x.details = matching(lines, heading);
    return x;
}

std::optional<Explanation> level_dat(const QStringList& lines)
{
    // A mere mention of level.dat is not enough. A failure word must follow it on the same line,
    // or stand before it together with read or load; "Failed to load level data" counts without
    // the file name.
    static const QRegularExpression level = re(
        R"(level\.dat(?:_old)?\b.*(?:Exception|[Ff]ailed|[Cc]orrupt|[Cc]annot|[Cc]ould not|ERROR)|)"
        R"((?:Exception|[Ff]ailed|[Cc]orrupt|[Cc]annot|[Cc]ould not) (?:to )?(?:read|load|reading|loading)\b.*level\.dat|)"
        R"(Failed to load level data|Failed to read level\.dat)");
    QStringList hits = matching(lines, level);
    if (hits.isEmpty())
        return std::nullopt;
    Explanation x;
    x.cause = Cause::LevelDatUnreadable;
    x.sentence = i18n::tr("crash_explain", "The world's level.dat cannot be read: the world's main file is damaged.");
    x.action = i18n::tr("crash_explain", "Restore a world backup on the Advanced tab.");
    x.details = hits;
    x.offer = Offer::WorldRestore;
    return x;
}

QStringList last_lines(const QStringList& lines, int n)
{
    QStringList out;
    // Takes the last n lines first and drops the blank ones afterwards, so 8 lines with 3 blank
    // among them give 5.
    for (qsizetype i = std::max<qsizetype>(0, lines.size() - n); i < lines.size(); ++i) {
        if (!lines[i].trimmed().isEmpty())
            out.append(trimmed_detail(lines[i]));
    }
    return out;
}

Explanation script_without_java(const Evidence& e)
{
    Explanation x;
    x.cause = Cause::ScriptWithoutJava;
    x.sentence = i18n::tr("crash_explain", "The pack's start script ended before it started Java.");
    x.action = i18n::tr("crash_explain", "Its last lines below say why; fix that in the pack's files and start again.");
    // Uses the console alone; when it is empty, the details are empty too.
    x.details = last_lines(e.console, kMaxDetails);
    return x;
}

Explanation unknown(const QStringList& lines, const Evidence& e)
{
    static const QRegularExpression error =
        re(R"(/(?:ERROR|FATAL|SEVERE)\]|\bException\b|\w+Exception\b|\w+Error\b|^\s*Caused by:|^Error:)");
    Explanation x;
    x.cause = Cause::Unknown;
    x.sentence = i18n::tr("crash_explain", "The server stopped without being asked to.");
    x.action = i18n::tr("crash_explain", "Its last error lines are below; the whole output is in the console.");
    QStringList errors;
    for (const QString& line : lines) {
        if (error.match(line).hasMatch()) {
            const QString t = trimmed_detail(line);
            // Moves a repeated line to its latest place: A, B, A becomes B, A. The end of the list
            // is then the last distinct errors, whereas matching() keeps the first ones.
            errors.removeAll(t);
            errors.append(t);
        }
    }
    // With 20 distinct errors this takes them from index 12 on, the last 8. Without any, it falls
    // back to the end of the console, or of the log when the console is empty.
    x.details = errors.isEmpty() ? last_lines(e.console.isEmpty() ? e.latest_log : e.console, kMaxDetails)
                                 : errors.mid(std::max<qsizetype>(0, errors.size() - kMaxDetails));
    return x;
}

} // namespace

std::optional<int> java_for_class_version(int class_version)
{
    // Also catches a number too large for an int, which toInt() turns into 0.
    if (class_version < 45)
        return std::nullopt;
    if (class_version < 49)
        return 1;              // 1.0 to 1.4 all count as the first
    return class_version - 44; // 49 is Java 5, 52 Java 8, 65 Java 21
}

Explanation explain(const Evidence& e)
{
    // The order below is part of the result: a log with both an OutOfMemoryError and a level.dat
    // failure is explained as a memory problem. Moving a check changes the answer for logs that
    // match several.
    const QStringList lines = all_lines(e);
    if (auto x = java_too_old(lines))
        return *x;
    if (auto x = eula(lines))
        return *x;
    if (auto x = port_in_use(lines, e.port_holders))
        return *x;
    if (auto x = memory(lines))
        return *x;
    if (auto x = client_only(lines))
        return *x;
    if (auto x = missing_dependency(lines))
        return *x;
    if (auto x = level_dat(lines))
        return *x;
    // Asked only after the patterns, so a script that printed a known message, such as the one
    // about the EULA, gets that more exact explanation.
    if (e.pack && !e.java_seen)
        return script_without_java(e);
    return unknown(lines, e);
}

// The caller has already found the cause, so there are no detail lines to fill in.
Explanation not_responding(int seconds)
{
    Explanation x;
    x.cause = Cause::NotResponding;
    x.sentence =
        i18n::tr("crash_explain", "The server stopped answering for %1 s while its process kept running.").arg(seconds);
    x.action =
        i18n::tr("crash_explain", "It is stopped and started again when \"Restart after a crash\" is on; the console "
                                  "shows what it printed last.");
    return x;
}

namespace {

// `drop_first` is for bytes that begin in the middle of a file: their first line is usually a
// fragment and may even start inside a UTF-8 character.
QStringList split_bytes(const QByteArray& bytes, bool drop_first)
{
    QStringList out = text_io::split_lines(QString::fromUtf8(bytes));
    if (drop_first && !out.isEmpty())
        out.removeFirst();
    return out;
}

} // namespace

QStringList read_tail_lines(const QString& path, qint64 max_bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // The size as it is now; a writer may add more meanwhile, which the next read sees.
    const qint64 size = f.size();
    // With a limit of 300, a file of 1000 bytes is read from 700 and loses its first, probably
    // partial, line; a file of 200 bytes is read from 0 and keeps them all.
    const qint64 from = std::max<qint64>(0, size - max_bytes);
    if (!f.seek(from))
        return {};
    return split_bytes(f.read(size - from), from > 0);
}

QStringList read_head_lines(const QString& path, qint64 max_bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // The last line may be cut short by the limit and is kept as it is.
    return split_bytes(f.read(max_bytes), false);
}

QString newest_crash_report(const QString& server_dir, qint64 not_before_ms)
{
    const QDir dir(QDir(server_dir).filePath(QStringLiteral("crash-reports")));
    QString best;
    qint64 best_ms = -1;
    for (const QFileInfo& fi : dir.entryInfoList(QDir::Files | QDir::NoDotAndDotDot)) {
        const qint64 ms = fi.lastModified().toMSecsSinceEpoch();
        // On equal times the file listed first stays. A missing folder lists nothing, and the
        // result is then an empty string.
        if (ms >= not_before_ms && ms > best_ms) {
            best = fi.absoluteFilePath();
            best_ms = ms;
        }
    }
    return best;
}

// Fills in only the three texts; the port holders, `pack` and `java_seen` are left for the caller
// to set before explain() uses them.
Evidence gather(const QString& server_dir, const QStringList& console, qint64 started_ms)
{
    Evidence e;
    try {
        // Keeps the last 400 lines; with 1000 lines the copy starts at index 600, and a shorter
        // console is taken whole.
        e.console = console.mid(std::max<qsizetype>(0, console.size() - 400));
        const QFileInfo latest(QDir(server_dir).filePath(QStringLiteral("logs/latest.log")));
        // File times can be a little behind the clock that stamped the start.
        const qint64 since = started_ms > 0 ? started_ms - 2000 : 0;
        // An older file belongs to an earlier run, and its errors would explain the wrong crash. A
        // start at 10000 ms accepts files from 8000 ms on; a start of 0 or less sets the limit to
        // 0.
        if (latest.isFile() && latest.lastModified().toMSecsSinceEpoch() >= since)
            e.latest_log = read_tail_lines(latest.absoluteFilePath());
        // The log is read from its end, where the stop shows, and the report from its beginning,
        // where Minecraft writes the exception.
        if (const QString report = newest_crash_report(server_dir, since); !report.isEmpty())
            e.crash_report = read_head_lines(report);
    } catch (...) {
        log::dropped(log::health(), "reading a crashed server's logs");
        // Whatever was read is used.
    }
    return e;
}

} // namespace hy::crash_explain
