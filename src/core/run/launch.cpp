#include "core/run/launch.h"

#include "core/base/error.h"
#include "core/base/i18n.h"
#include "core/server/memory_limit.h"
#include "core/server/pack_scripts.h"
#include "core/server/pack_start.h"
#include "core/server/server_folder.h"
#include "core/server/user_jvm_args.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <QHash>

#include <chrono>
#include <mutex>

namespace hy::launch {

namespace {

// True for a Java run whose arguments after the program are only -version, --version
// and -XshowSettings options.
bool is_java_info_run(const std::vector<std::string>& args)
{
    if (args.size() < 2)
        return false;
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a != "-version" && a != "--version" && a.rfind("-XshowSettings", 0) != 0)
            return false;
    }
    return true;
}

// The launcher this run started in each folder (by folder_key), for discovery.
struct Launchers {
    std::mutex mutex;
    QHash<QString, platform::Pid> by_key;
};

Launchers& launchers()
{
    static auto* l = new Launchers; // never destroyed: polls may still run at exit
    return *l;
}

void remember_launcher(const QString& server_dir, platform::Pid pid)
{
    Launchers& l = launchers();
    std::lock_guard lock(l.mutex);
    l.by_key.insert(folder_key(server_dir), pid);
}

std::optional<platform::Pid> launcher_of(const QString& key)
{
    Launchers& l = launchers();
    std::lock_guard lock(l.mutex);
    if (const auto it = l.by_key.constFind(key); it != l.by_key.cend())
        return *it;
    return std::nullopt;
}

// The parents of `pid` up the tree while each one was made before its child (an id
// handed to a newer process is not an ancestor), at most a few levels.
QList<platform::Pid> ancestors_of(platform::Pid pid, const std::optional<platform::Pid>& parent)
{
    QList<platform::Pid> out;
    std::optional<platform::Pid> next = parent;
    auto child_created = platform::process_creation_time(pid);
    for (int depth = 0; depth < 16 && next && *next != 0 && *next != pid && !out.contains(*next); ++depth) {
        const auto created = platform::process_creation_time(*next);
        if (!created || (child_created && *created > *child_created))
            break;
        out.append(*next);
        child_created = created;
        next = platform::process_origin(*next).parent;
    }
    return out;
}

} // namespace

QString folder_key(const QString& server_dir)
{
    return QDir::toNativeSeparators(QDir::cleanPath(server_dir)).toLower();
}

bool belongs_to(const Candidate& c, const QString& key, std::optional<platform::Pid> launcher)
{
    if (key.isEmpty())
        return false;
    if (c.command_line.contains(key))
        return true;
    if (!c.cwd.isEmpty() && (c.cwd == key || c.cwd.startsWith(key + QDir::separator())))
        return true;
    if (launcher && *launcher != 0)
        return c.session == launcher || c.ancestors.contains(*launcher);
    return false;
}

std::vector<std::optional<ProcessHandle>> find_server_procs(const QStringList& server_dirs)
{
    std::vector<std::optional<ProcessHandle>> best(static_cast<size_t>(server_dirs.size()));
    std::vector<platform::CreationTime> best_time(best.size(), 0);
    QStringList keys;
    std::vector<std::optional<platform::Pid>> launcher;
    keys.reserve(server_dirs.size());
    bool any = false;
    bool any_launcher = false;
    for (const auto& dir : server_dirs) {
        keys.append(dir.isEmpty() ? QString() : folder_key(dir));
        launcher.push_back(keys.back().isEmpty() ? std::nullopt : launcher_of(keys.back()));
        any = any || !keys.back().isEmpty();
        any_launcher = any_launcher || launcher.back().has_value();
    }
    // An empty key would be found in every command line: such folders find nothing.
    if (!any)
        return best;

    for (const platform::Pid pid : platform::list_pids()) {
        // The name is one short read; only Java processes are looked at further.
        const auto name = platform::process_name(pid);
        if (!name || !QString::fromUtf8(*name).toLower().contains(QLatin1String("java")))
            continue;
        const auto args = platform::process_cmdline(pid);
        if (!args || args->empty())
            continue; // ended (a zombie's command line reads empty)
        if (is_java_info_run(*args))
            continue; // a version check, not a server
        Candidate c;
        QStringList parts;
        parts.reserve(static_cast<qsizetype>(args->size()));
        for (const auto& a : *args)
            parts.append(QString::fromUtf8(a));
        c.command_line = parts.join(QLatin1Char(' ')).toLower();
        // Where it comes from is read only for a Java whose command line names no folder.
        bool origin_read = false;
        const auto read_origin = [&] {
            if (origin_read)
                return;
            origin_read = true;
            const platform::ProcessOrigin o = platform::process_origin(pid);
            if (o.cwd)
                c.cwd = folder_key(QString::fromUtf8(*o.cwd));
            c.session = o.session;
            if (any_launcher)
                c.ancestors = ancestors_of(pid, o.parent);
        };
        // One handle per process, shared by every folder it belongs to; opened only once
        // some folder matches.
        std::optional<ProcessHandle> proc;
        bool opened = false;
        for (qsizetype k = 0; k < keys.size(); ++k) {
            if (keys[k].isEmpty())
                continue;
            if (!c.command_line.contains(keys[k]))
                read_origin();
            if (!belongs_to(c, keys[k], launcher[static_cast<size_t>(k)]))
                continue;
            if (!opened) {
                opened = true;
                proc = ProcessHandle::open(pid);
            }
            if (!proc)
                break; // ended while it was examined
            const platform::CreationTime created = proc->creation_time().value_or(0);
            auto& slot = best[static_cast<size_t>(k)];
            if (!slot || created > best_time[static_cast<size_t>(k)]) {
                slot = proc;
                best_time[static_cast<size_t>(k)] = created;
            }
        }
    }
    return best;
}

std::optional<ProcessHandle> find_server_proc(const QString& server_dir)
{
    return find_server_procs(QStringList{server_dir}).front();
}

void terminate_proc(const ProcessHandle& proc, double timeout)
{
    if (!proc.terminate())
        return;
    const auto wait = std::chrono::milliseconds(static_cast<long long>(timeout * 1000.0));
    if (!proc.wait(wait))
        proc.kill();
}

namespace {

QString full_path(const QString& dir, const QString& name)
{
    return QDir::toNativeSeparators(QFileInfo(QDir(dir), name).absoluteFilePath());
}

} // namespace

QStringList _vanilla_command(const QString& server_dir, int ram_gb, const PlatformProfile& profile)
{
    if (!QFileInfo(QDir(server_dir), QStringLiteral("server.jar")).isFile())
        throw Error(i18n::tr("launch", "server.jar not found. Is it installed?"));
    return _jar_command(server_dir, QStringLiteral("server.jar"), ram_gb, profile);
}

QStringList _jar_command(const QString& server_dir, const QString& jar, int ram_gb, const PlatformProfile& profile)
{
    QString java = QStringLiteral("java");
    if (const auto found = server_folder::find_java_exe(server_dir, profile); found && QFileInfo(*found).isFile())
        java = QDir::toNativeSeparators(QFileInfo(*found).absoluteFilePath());
    ram_gb = memory_limit::clamp_gb(ram_gb); // the JVM refuses a maximum below the initial size
    return {java,
            QStringLiteral("-Xms%1G").arg(server_folder::initial_heap_gb(ram_gb)),
            QStringLiteral("-Xmx%1G").arg(ram_gb),
            QStringLiteral("-jar"),
            full_path(server_dir, jar),
            QStringLiteral("nogui")};
}

QStringList _modpack_command(const QString& server_dir, int ram_gb, const PlatformProfile& profile)
{
    const pack_start::Plan plan = pack_start::plan(server_dir, profile);
    if (plan.kind == pack_start::Plan::Kind::Jar)
        return _jar_command(server_dir, plan.file, ram_gb, profile);
    if (plan.kind == pack_start::Plan::Kind::Nothing) {
        throw Error(i18n::tr("launch", "No encuentro %1 en el server pack")
                        .arg(server_folder::start_script_names(profile).join(QLatin1Char('/'))));
    }
    QStringList cmd;
    for (const auto& part : profile.script_runner)
        cmd.append(QString::fromStdString(part));
    // Systems without bash still have the POSIX shell.
    if (!profile.is_windows() && QDir::isAbsolutePath(cmd.front()) && !QFileInfo::exists(cmd.front()))
        cmd = QStringList{QStringLiteral("sh")};
    cmd.append(full_path(server_dir, plan.file));
    return cmd;
}

processes::Variables runtime_environment(const QString& server_dir, const PlatformProfile& profile)
{
    const auto java = server_folder::find_java_exe(server_dir, profile);
    if (!java)
        return {};
    const QFileInfo exe(*java);
    const QString bin = QDir::toNativeSeparators(exe.absolutePath());
    const QString home = QDir::toNativeSeparators(QFileInfo(exe.absolutePath()).absolutePath());
    const QString path = qEnvironmentVariable("PATH");
    const QChar separator = profile.is_windows() ? QLatin1Char(';') : QLatin1Char(':');
    return {{QStringLiteral("PATH"), path.isEmpty() ? bin : bin + separator + path},
            {QStringLiteral("JAVA_HOME"), home}};
}

processes::ChildHandle start_vanilla_server(const QString& server_dir, int ram_gb)
{
    auto child =
        processes::start_hidden(_vanilla_command(server_dir, ram_gb), server_dir, runtime_environment(server_dir));
    remember_launcher(server_dir, child->pid());
    return child;
}

processes::ChildHandle start_modpack_server(const QString& server_dir, int ram_gb)
{
    server_folder::patch_variables_txt(server_dir, ram_gb);
    user_jvm_args::patch_memory(server_dir, ram_gb);
    // A script replaced since the installation (or made on Windows) runs all the same.
    pack_scripts::use_lf_line_ends(server_dir);
    auto child =
        processes::start_hidden(_modpack_command(server_dir, ram_gb), server_dir, runtime_environment(server_dir));
    remember_launcher(server_dir, child->pid());
    return child;
}

} // namespace hy::launch
