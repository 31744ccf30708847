#include "core/installers/pack_detect.h"

#include "core/base/i18n.h"
#include "core/base/text_io.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QVersionNumber>

namespace hy::installers::pack_detect {

namespace {

// The names of the folders in `path`, newest version first.
QStringList versions_in(const QString& path)
{
    QStringList names = QDir(path).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return QVersionNumber::fromString(a) > QVersionNumber::fromString(b);
    });
    return names;
}

// "1.20.1-47.3.0" -> {"1.20.1", "47.3.0"}.
std::pair<QString, QString> split_game_dash_loader(const QString& name)
{
    const qsizetype dash = name.indexOf(QLatin1Char('-'));
    if (dash <= 0)
        return {};
    return {name.left(dash), name.mid(dash + 1)};
}

// A value of a variables.txt line KEY=value (quotes dropped).
QString variable(const QString& text, const QString& key)
{
    for (const QString& line : text_io::split_lines(text)) {
        if (!line.startsWith(key + QLatin1Char('=')))
            continue;
        QString value = line.mid(key.size() + 1).trimmed();
        value.remove(QLatin1Char('"'));
        return value.trimmed();
    }
    return {};
}

bool plausible_version(const QString& v)
{
    static const QRegularExpression pattern(QStringLiteral("^[0-9]+(\\.[0-9]+)+([-.+][0-9A-Za-z.]+)?$"));
    return pattern.match(v).hasMatch();
}

} // namespace

QString game_of_neoforge(const QString& v)
{
    const QStringList parts = v.split(QLatin1Char('.'));
    bool ok_major = false, ok_minor = false;
    const int major = parts.value(0).toInt(&ok_major);
    const int minor = parts.value(1).toInt(&ok_minor);
    if (!ok_major || !ok_minor || parts.size() < 3)
        return {};
    if (major >= 26)
        return QStringLiteral("%1.%2").arg(major).arg(minor);
    if (major >= 20)
        return minor == 0 ? QStringLiteral("1.%1").arg(major) : QStringLiteral("1.%1.%2").arg(major).arg(minor);
    return {};
}

std::optional<int> java_for_game(const QString& game_version)
{
    const QVersionNumber v = QVersionNumber::fromString(game_version);
    if (v.isNull() || v.segmentCount() < 2)
        return std::nullopt;
    if (v.majorVersion() >= 26)
        return 25;
    if (v.majorVersion() != 1)
        return std::nullopt;
    const int minor = v.minorVersion();
    if (minor <= 16)
        return 8;
    if (minor == 17)
        return 16;
    if (minor < 20 || (minor == 20 && v.microVersion() <= 4))
        return 17;
    return 21;
}

Found detect(const QString& server_dir)
{
    const QDir dir(server_dir);
    Found f;
    const QString libs = dir.filePath(QStringLiteral("libraries"));
    if (const QStringList neo = versions_in(libs + QStringLiteral("/net/neoforged/neoforge")); !neo.isEmpty()) {
        f = {QStringLiteral("NeoForge"), neo.front(), game_of_neoforge(neo.front())};
    } else if (const QStringList old_neo = versions_in(libs + QStringLiteral("/net/neoforged/forge"));
               !old_neo.isEmpty()) {
        const auto [game, loader] = split_game_dash_loader(old_neo.front());
        f = {QStringLiteral("NeoForge"), loader, game};
    } else if (const QStringList forge = versions_in(libs + QStringLiteral("/net/minecraftforge/forge"));
               !forge.isEmpty()) {
        const auto [game, loader] = split_game_dash_loader(forge.front());
        f = {QStringLiteral("Forge"), loader, game};
    } else if (const auto jar = pack_start::find_server_jar(server_dir);
               jar && jar->startsWith(QLatin1String("forge-"), Qt::CaseInsensitive)) {
        // forge-1.12.2-14.23.5.2860-universal.jar, forge-1.16.5-36.2.39.jar
        static const QRegularExpression name(QStringLiteral("^forge-([0-9.]*[0-9])-([0-9.]*[0-9])"),
                                             QRegularExpression::CaseInsensitiveOption);
        if (const auto m = name.match(*jar); m.hasMatch())
            f = {QStringLiteral("Forge"), m.captured(2), m.captured(1)};
    }
    if (f.loader.isEmpty()) {
        static const QRegularExpression fabric_site(QStringLiteral("^fabric-server-mc\\.(.+)-loader\\.(.+)-launcher\\."),
                                                    QRegularExpression::CaseInsensitiveOption);
        for (const QString& name : dir.entryList({QStringLiteral("fabric-server-mc.*.jar")}, QDir::Files)) {
            if (const auto m = fabric_site.match(name); m.hasMatch())
                f = {QStringLiteral("Fabric"), m.captured(2), m.captured(1)};
        }
    }
    if (f.loader.isEmpty()) {
        if (const QStringList fabric = versions_in(libs + QStringLiteral("/net/fabricmc/fabric-loader"));
            !fabric.isEmpty())
            f = {QStringLiteral("Fabric"), fabric.front(), {}};
        else if (const QStringList quilt = versions_in(libs + QStringLiteral("/org/quiltmc/quilt-loader"));
                 !quilt.isEmpty())
            f = {QStringLiteral("Quilt"), quilt.front(), {}};
    }
    if (f.game_version.isEmpty()) {
        if (const QStringList game = versions_in(libs + QStringLiteral("/net/fabricmc/intermediary")); !game.isEmpty())
            f.game_version = game.front();
    }
    const QString variables_path = dir.filePath(QStringLiteral("variables.txt"));
    if (QFileInfo(variables_path).isFile()) {
        const QString text = text_io::read_text_lossy(variables_path);
        if (f.loader.isEmpty()) {
            const QString loader = variable(text, QStringLiteral("MODLOADER"));
            for (const QString& known :
                 {QStringLiteral("Forge"), QStringLiteral("NeoForge"), QStringLiteral("Fabric"), QStringLiteral("Quilt")}) {
                if (loader.compare(known, Qt::CaseInsensitive) == 0)
                    f.loader = known;
            }
            if (!f.loader.isEmpty()) {
                const QString version = variable(text, QStringLiteral("MODLOADER_VERSION"));
                f.loader_version = plausible_version(version) ? version : QString();
            }
        }
        if (f.game_version.isEmpty()) {
            const QString game = variable(text, QStringLiteral("MINECRAFT_VERSION"));
            f.game_version = plausible_version(game) ? game : QString();
        }
    }
    if (f.game_version.isEmpty()) {
        static const QRegularExpression vanilla(QStringLiteral("^minecraft_server\\.([0-9][0-9.]*[0-9])\\.jar$"));
        for (const QString& name : dir.entryList({QStringLiteral("minecraft_server.*.jar")}, QDir::Files)) {
            if (const auto m = vanilla.match(name); m.hasMatch())
                f.game_version = m.captured(1);
        }
    }
    if (f.game_version.isEmpty()) {
        if (const QStringList game = versions_in(libs + QStringLiteral("/net/minecraft/server")); !game.isEmpty())
            f.game_version = game.front();
    }
    if (!plausible_version(f.loader_version))
        f.loader_version.clear();
    if (!plausible_version(f.game_version))
        f.game_version.clear();
    return f;
}

QString summary(const Found& f, const pack_start::Plan& plan, const QString& written_from)
{
    QString what;
    if (!f.loader.isEmpty() && !f.loader_version.isEmpty() && !f.game_version.isEmpty())
        what = i18n::tr("pack_detect", "%1 %2 for %3").arg(f.loader, f.loader_version, f.game_version);
    else if (!f.loader.isEmpty() && !f.game_version.isEmpty())
        what = i18n::tr("pack_detect", "%1 for %2").arg(f.loader, f.game_version);
    else if (!f.loader.isEmpty())
        what = f.loader_version.isEmpty() ? f.loader : QStringLiteral("%1 %2").arg(f.loader, f.loader_version);
    else if (!f.game_version.isEmpty())
        what = i18n::tr("pack_detect", "a server pack for %1").arg(f.game_version);
    else
        what = i18n::tr("pack_detect", "a server pack");
    if (plan.kind == pack_start::Plan::Kind::Jar)
        return i18n::tr("pack_detect", "%1, started from %2").arg(what, plan.file);
    if (!written_from.isEmpty())
        return i18n::tr("pack_detect", "%1, started by %2 (written from %3)").arg(what, plan.file, written_from);
    return i18n::tr("pack_detect", "%1, started by %2").arg(what, plan.file);
}

} // namespace hy::installers::pack_detect
