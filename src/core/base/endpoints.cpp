#include "core/base/endpoints.h"

namespace hy::endpoints {

namespace {

QString setting(const char* variable, const char* fallback)
{
    const QString value = qEnvironmentVariable(variable).trimmed();
    return value.isEmpty() ? QString::fromLatin1(fallback) : value;
}

QString without_final_slash(QString s)
{
    while (s.endsWith(QLatin1Char('/')))
        s.chop(1);
    return s;
}

} // namespace

QString manifest_url()
{
    static const QString v =
        setting("HEARTHYARD_MANIFEST_URL", "https://piston-meta.mojang.com/mc/game/version_manifest_v2.json");
    return v;
}

QString paper_api()
{
    static const QString v = without_final_slash(setting("HEARTHYARD_PAPER_API", "https://fill.papermc.io"));
    return v;
}

QString purpur_api()
{
    static const QString v = without_final_slash(setting("HEARTHYARD_PURPUR_API", "https://api.purpurmc.org"));
    return v;
}

QString fabric_meta()
{
    static const QString v = without_final_slash(setting("HEARTHYARD_FABRIC_META", "https://meta.fabricmc.net"));
    return v;
}

QString quilt_meta()
{
    static const QString v = without_final_slash(setting("HEARTHYARD_QUILT_META", "https://meta.quiltmc.org"));
    return v;
}

QString quilt_maven()
{
    static const QString v =
        without_final_slash(setting("HEARTHYARD_QUILT_MAVEN", "https://maven.quiltmc.org/repository/release"));
    return v;
}

QString forge_promotions_url()
{
    static const QString v = setting("HEARTHYARD_FORGE_PROMOTIONS_URL",
                                     "https://files.minecraftforge.net/net/minecraftforge/forge/promotions_slim.json");
    return v;
}

QString forge_maven()
{
    static const QString v = without_final_slash(setting("HEARTHYARD_FORGE_MAVEN", "https://maven.minecraftforge.net"));
    return v;
}

QString neoforge_maven()
{
    static const QString v =
        without_final_slash(setting("HEARTHYARD_NEOFORGE_MAVEN", "https://maven.neoforged.net/releases"));
    return v;
}

QString adoptium_api()
{
    static const QString v = without_final_slash(setting("HEARTHYARD_ADOPTIUM_API", "https://api.adoptium.net"));
    return v;
}

QString jre_url(int major, const platform::PlatformProfile& profile)
{
    return QStringLiteral("%1/v3/binary/latest/%2/ga/%3/%4/jre/hotspot/normal/eclipse?project=jdk")
        .arg(adoptium_api())
        .arg(major)
        .arg(QString::fromStdString(profile.runtime_os), QString::fromStdString(profile.runtime_arch));
}

QString playit_exe_url(const platform::PlatformProfile& profile)
{
    static const QString v =
        setting("HEARTHYARD_PLAYIT_EXE_URL", "https://github.com/playit-cloud/playit-agent/releases/latest/download/");
    return v.endsWith(QLatin1Char('/')) ? v + QString::fromStdString(profile.playit_asset) : v;
}

QString playit_release_api()
{
    static const QString v = setting("HEARTHYARD_PLAYIT_RELEASE_API",
                                     "https://api.github.com/repos/playit-cloud/playit-agent/releases/latest");
    return v;
}

QString playit_dashboard_url()
{
    static const QString v = setting("HEARTHYARD_PLAYIT_DASHBOARD_URL", "https://playit.gg/account/tunnels");
    return v;
}

QStringList public_ip_services()
{
    static const QStringList v = [] {
        QStringList list;
        const QString raw = setting("HEARTHYARD_PUBLIC_IP_SERVICES",
                                    "https://api.ipify.org,https://ifconfig.me/ip,https://ipinfo.io/ip");
        for (const QString& part : raw.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            if (const QString s = part.trimmed(); !s.isEmpty())
                list.append(s);
        }
        return list;
    }();
    return v;
}

QString local_ip_probe_addr()
{
    static const QString v = setting("HEARTHYARD_LOCAL_IP_PROBE_ADDR", "8.8.8.8");
    return v;
}

QString upnp_discovery()
{
    static const QString v = setting("HEARTHYARD_UPNP_DISCOVERY", "ssdp");
    return v;
}

QString ssdp_interface()
{
    static const QString v = qEnvironmentVariable("HEARTHYARD_SSDP_INTERFACE").trimmed();
    return v;
}

QString natpmp_gateway()
{
    static const QString v = qEnvironmentVariable("HEARTHYARD_NATPMP_GATEWAY").trimmed();
    return v;
}

bool nat_loopback_check()
{
    static const bool v = qEnvironmentVariable("HEARTHYARD_NAT_LOOPBACK_CHECK").trimmed() != QLatin1String("off");
    return v;
}

} // namespace hy::endpoints
