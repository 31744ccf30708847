#include "core/launch.h"

#include <QDir>
#include <QStringList>

#include <chrono>

namespace hy::launch {

std::optional<ProcessHandle> find_server_proc(const QString& server_dir)
{
    const QString key = QDir::toNativeSeparators(QDir::cleanPath(server_dir)).toLower();
    // An empty key would be found in every command line.
    if (key.isEmpty())
        return std::nullopt;

    std::optional<ProcessHandle> best;
    platform::CreationTime best_time = 0;
    for (const platform::Pid pid : platform::list_pids()) {
        // The name is one short read; only Java processes have their command line read.
        const auto name = platform::process_name(pid);
        if (!name || !QString::fromUtf8(*name).toLower().contains(QLatin1String("java")))
            continue;
        const auto args = platform::process_cmdline(pid);
        if (!args)
            continue;
        QStringList parts;
        parts.reserve(static_cast<qsizetype>(args->size()));
        for (const auto& a : *args)
            parts.append(QString::fromUtf8(a));
        if (!parts.join(QLatin1Char(' ')).toLower().contains(key))
            continue;
        auto proc = ProcessHandle::open(pid);
        if (!proc)
            continue; // ended while it was examined
        const platform::CreationTime created = proc->creation_time().value_or(0);
        if (!best || created > best_time) {
            best = std::move(proc);
            best_time = created;
        }
    }
    return best;
}

void terminate_proc(const ProcessHandle& proc, double timeout)
{
    if (!proc.terminate())
        return;
    const auto wait = std::chrono::milliseconds(static_cast<long long>(timeout * 1000.0));
    if (!proc.wait(wait))
        proc.kill();
}

} // namespace hy::launch
