#include "core/processes.h"

#include "core/error.h"

#include <string>
#include <vector>

namespace hy::processes {

ChildHandle start_hidden(const QStringList& cmd, const QString& cwd)
{
    std::vector<std::string> args;
    args.reserve(static_cast<size_t>(cmd.size()));
    for (const auto& a : cmd)
        args.push_back(a.toStdString());
    try {
        return platform::ChildProcess::start(args, cwd.toStdString());
    } catch (const platform::StartError& e) {
        throw Error(QString::fromUtf8(e.what()));
    }
}

} // namespace hy::processes
