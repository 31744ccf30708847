#include "core/run/processes.h"

#include "core/base/error.h"

#include <string>
#include <vector>

namespace hy::processes {

namespace {

std::vector<std::string> utf8_args(const QStringList& cmd)
{
    std::vector<std::string> args;
    args.reserve(static_cast<size_t>(cmd.size()));
    for (const auto& a : cmd)
        args.push_back(a.toStdString());
    return args;
}

} // namespace

ChildHandle start_hidden(const QStringList& cmd, const QString& cwd, const Variables& env)
{
    try {
        platform::Environment changes;
        for (auto it = env.cbegin(); it != env.cend(); ++it)
            changes.emplace_back(it->first.toStdString(), it->second.toStdString());
        return platform::ChildProcess::start(utf8_args(cmd), cwd.toStdString(), changes);
    } catch (const platform::StartError& e) {
        throw Error(QString::fromUtf8(e.what()));
    }
}

void start_detached(const QStringList& cmd, const QString& cwd, const QString& output_file)
{
    try {
        platform::start_detached(utf8_args(cmd), cwd.toStdString(), output_file.toStdString());
    } catch (const platform::StartError& e) {
        throw Error(QString::fromUtf8(e.what()));
    }
}

void start_attended(const QStringList& cmd, const QString& cwd, const QString& output_file)
{
    try {
        platform::start_attended(utf8_args(cmd), cwd.toStdString(), output_file.toStdString());
    } catch (const platform::StartError& e) {
        throw Error(QString::fromUtf8(e.what()));
    }
}

} // namespace hy::processes
