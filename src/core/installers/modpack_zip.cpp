#include "core/installers/modpack_zip.h"

#include "core/archive/archive.h"
#include "core/archive/staged_extract.h"
#include "core/base/disk_space.h"
#include "core/base/error.h"
#include "core/base/fs_utils.h"
#include "core/base/i18n.h"
#include "core/base/text_io.h"
#include "core/installers/java_runtime.h"
#include "core/installers/pack_detect.h"
#include "core/installers/pack_layout.h"
#include "core/server/pack_scripts.h"
#include "core/server/pack_start.h"
#include "core/server/server_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace hy::installers::modpack_zip {

namespace {

// A pack with neither a start script nor a server jar: said at its creation.
[[noreturn]] void refuse(const platform::PlatformProfile& profile)
{
    throw Error(i18n::tr("modpack_zip", "This server pack has no start script (%1) and no server jar, so it cannot be "
                                        "started. Check that the ZIP holds the pack's server files.")
                    .arg(server_folder::start_script_names(profile).join(QStringLiteral(", "))));
}

} // namespace

QString _merge_properties(const std::optional<QString>& existing, bool allow_non_premium, const QString& password)
{
    QList<QPair<QString, QString>> table;
    const auto find = [&](const QString& key) -> qsizetype {
        for (qsizetype i = 0; i < table.size(); ++i) {
            if (table[i].first == key)
                return i;
        }
        return -1;
    };
    const auto set = [&](const QString& key, const QString& value) {
        if (const qsizetype i = find(key); i >= 0)
            table[i].second = value;
        else
            table.append({key, value});
    };

    if (existing) {
        for (const QString& line : text_io::split_lines(*existing)) {
            if (line.isEmpty() || line.trimmed().startsWith(QLatin1Char('#')))
                continue;
            const qsizetype eq = line.indexOf(QLatin1Char('='));
            if (eq < 0)
                continue;
            set(line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
        }
    }
    set(QStringLiteral("online-mode"), allow_non_premium ? QStringLiteral("false") : QStringLiteral("true"));
    set(QStringLiteral("enable-rcon"), QStringLiteral("true"));
    if (find(QStringLiteral("rcon.port")) < 0)
        set(QStringLiteral("rcon.port"), QStringLiteral("25575"));
    set(QStringLiteral("rcon.password"), password);
    if (find(QStringLiteral("server-port")) < 0)
        set(QStringLiteral("server-port"), QStringLiteral("25565"));
    if (find(QStringLiteral("enable-command-block")) < 0)
        set(QStringLiteral("enable-command-block"), QStringLiteral("true"));

    QString out;
    for (const auto& [key, value] : table)
        out += key + QLatin1Char('=') + value + QLatin1Char('\n');
    return out;
}

std::optional<int> _recommended_java_version(const QString& variables_text)
{
    static const QLatin1String key("RECOMMENDED_JAVA_VERSION=");
    for (const QString& line : text_io::split_lines(variables_text)) {
        if (!line.startsWith(key))
            continue;
        QString value = line.mid(key.size()).trimmed();
        if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
            value = value.mid(1, value.size() - 2).trimmed();
        bool ok = false;
        const int major = value.toInt(&ok);
        if (ok && major >= 1 && major <= 999)
            return major;
        return std::nullopt;
    }
    return std::nullopt;
}

pack_start::Plan _start_plan(const QString& server_dir, const platform::PlatformProfile& profile, QString& written_from)
{
    const pack_start::Plan plan = pack_start::plan(server_dir, profile);
    if (plan.kind != pack_start::Plan::Kind::Nothing)
        return plan;
    if (profile.is_windows())
        refuse(profile);
    // Start files for Windows only: the same java line as a script of this system.
    const QDir dir(server_dir);
    for (const auto& name : platform::PlatformProfile::windows().pack_scripts) {
        const QString bat = QString::fromStdString(name);
        if (!QFileInfo(dir.filePath(bat)).isFile())
            continue;
        const auto script = pack_start::script_from_bat(text_io::read_text_lossy(dir.filePath(bat)), bat);
        if (!script) {
            throw Error(i18n::tr("modpack_zip", "This server pack only has start files for Windows, and the java line "
                                                "of its %1 cannot be run on this computer as it stands. Use the "
                                                "pack's server files for Linux, or start it on Windows.")
                            .arg(bat));
        }
        const QString target = QString::fromStdString(profile.pack_scripts.front());
        text_io::write_text(dir.filePath(target), *script, text_io::Access::Executable, QStringLiteral("\n"));
        written_from = bat;
        return pack_start::plan(server_dir, profile);
    }
    refuse(profile);
}

bool pack_refuses_blank_path(const QString& zip_path, const platform::PlatformProfile& profile)
{
    const std::optional<QString> root = pack_layout::single_top_folder(archive::entry_names(zip_path));
    QStringList scripts;
    for (const auto& name : profile.pack_scripts)
        scripts.append((root ? *root + QLatin1Char('/') : QString()) + QString::fromStdString(name));
    const auto found = archive::read_entries(zip_path, scripts, 256 * 1024);
    for (const QString& name : scripts) {
        // The first script the launcher would run is the one that counts.
        if (found.contains(name))
            return pack_start::refuses_blank_path(text_io::decode_utf8_lossy(found.value(name)));
    }
    return false;
}

InstallResult install_modpack_from_zip(const QString& server_dir, const QString& zip_path, bool allow_non_premium,
                                       int ram_gb, const ProgressFn& progress_cb,
                                       const platform::PlatformProfile& profile)
{
    const Reporter report(progress_cb);
    const QDir dir(server_dir);
    const QString zip_native = QDir::toNativeSeparators(zip_path);

    fs_utils::make_dirs(server_dir);
    if (!QFileInfo::exists(zip_path))
        throw Error(i18n::tr("modpack_zip", "ZIP no encontrado: %1").arg(zip_native));

    report(QStringLiteral("zip"), 0.05, i18n::tr("modpack_zip", "Extrayendo server pack"));
    // A pack whose files all lie in one top folder is unpacked as if they did not. The
    // names come from the headers: the extraction reads and checks every entry's data.
    const std::optional<QString> root = pack_layout::single_top_folder(archive::entry_names(zip_path));
    // Unpacked aside and moved in only when whole: a pack that fails half-way leaves
    // nothing of itself in the server folder to be taken for an installed one.
    try {
        staged_extract::move_contents(staged_extract::extract_aside(zip_path, server_dir, root.value_or(QString())),
                                      server_dir);
    } catch (const disk_space::Shortage& s) {
        throw Error(s.installer_message());
    }
    pack_scripts::use_lf_line_ends(server_dir, profile);

    // How it starts is settled now, so that a pack that cannot start here is refused
    // before anything is downloaded for it, never at its first start.
    QString written_from;
    const pack_start::Plan plan = _start_plan(server_dir, profile, written_from);
    const pack_detect::Found found = pack_detect::detect(server_dir);
    report(QStringLiteral("pack"), 0.1, pack_detect::summary(found, plan, written_from));

    const QString variables = dir.filePath(QStringLiteral("variables.txt"));
    const bool has_variables = QFileInfo(variables).isFile();
    const std::optional<int> recommended =
        has_variables ? _recommended_java_version(text_io::read_text_lossy(variables)) : std::nullopt;
    const int major =
        recommended.value_or(pack_detect::java_for_game(found.game_version).value_or(java_runtime::DEFAULT_MAJOR));
    const QString java_exe = java_runtime::_ensure_java_runtime(server_dir, report.fn(), major, profile);

    report(QStringLiteral("config"), 0.55, i18n::tr("modpack_zip", "Configurando EULA/RCON"));
    server_folder::write_eula(server_dir, profile);
    const QString password = server_folder::_rand_pw();
    server_folder::write_rcon_password(server_dir, password, profile);
    const QString properties = dir.filePath(QStringLiteral("server.properties"));
    const std::optional<QString> existing =
        QFileInfo(properties).isFile() ? std::optional<QString>(text_io::read_text_lossy(properties)) : std::nullopt;
    server_folder::_write_text(properties, _merge_properties(existing, allow_non_premium, password), profile,
                               text_io::Access::OwnerOnly);

    if (has_variables) {
        report(QStringLiteral("config"), 0.7, i18n::tr("modpack_zip", "Aplicando variables.txt (RAM/Java)"));
        const QString text = text_io::normalize_line_breaks(text_io::read_text_lossy(variables));
        server_folder::_write_text(variables, server_folder::apply_variables_patch(text, ram_gb, java_exe, profile),
                                   profile);
    }

    report(QStringLiteral("done"), 1.0, i18n::tr("modpack_zip", "Instalación de modpack completada"));
    InstallResult result{{QStringLiteral("zip"), zip_native}, {QStringLiteral("java"), java_exe}};
    for (const auto& [key, value] : {std::pair{"game_version", found.game_version}, std::pair{"loader", found.loader},
                                     std::pair{"loader_version", found.loader_version}}) {
        if (!value.isEmpty())
            result.append({QString::fromLatin1(key), value});
    }
    return result;
}

} // namespace hy::installers::modpack_zip
