#include "core/installers/install_result.h"

namespace hy::installers {

server_kind::Versions versions_of(const InstallResult& result)
{
    server_kind::Versions v;
    for (const auto& [key, value] : result) {
        if (key == QLatin1String("mc_version") || key == QLatin1String("game_version"))
            v.game = value;
        else if (key == QLatin1String("loader"))
            v.loader = value;
        else if (key == QLatin1String("loader_version"))
            v.loader_version = value;
        else if (key == QLatin1String("build"))
            v.build = value;
    }
    return v;
}

} // namespace hy::installers
