#include "core/installers/ready_folder.h"

#include "core/base/i18n.h"
#include "core/base/shell_quote.h"
#include "core/server/server_folder.h"

#include <QDir>
#include <QFile>

namespace hy::installers::ready_folder {

namespace {

QString server_properties(const QString& motd, const QString& password, bool allow_non_premium)
{
    return QStringLiteral("motd=%1\n"
                          "server-port=25565\n"
                          "enable-status=true\n"
                          "enable-rcon=true\n"
                          "rcon.port=25575\n"
                          "rcon.password=%2\n"
                          "online-mode=%3\n"
                          "white-list=false\n"
                          "op-permission-level=4\n"
                          "enable-command-block=true\n"
                          "view-distance=10\n"
                          "simulation-distance=10\n")
        .arg(motd, password, allow_non_premium ? QStringLiteral("false") : QStringLiteral("true"));
}

void write_script(const QString& path, const QString& text, const platform::PlatformProfile& profile)
{
    server_folder::_write_text(path, text, profile);
    if (!profile.is_windows()) {
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                        QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                        QFileDevice::ExeOther);
    }
}

} // namespace

QString _start_script(const QString& java_exe, int ram_gb, const platform::PlatformProfile& profile)
{
    // A batch file takes the path as it stands (unquoted after "set"); a shell script
    // has it inside double quotes, where $, `, " and \ would otherwise act.
    const QString java = profile.is_windows() ? java_exe : shell_quote::posix_double_quoted_body(java_exe);
    QString text = QString::fromStdString(profile.start_script_text);
    text.replace(QLatin1String("{xms}"), QString::number(server_folder::initial_heap_gb(ram_gb)));
    text.replace(QLatin1String("{xmx}"), QString::number(ram_gb));
    // Last, so that nothing in the path is taken for a placeholder.
    text.replace(QLatin1String("{java}"), java);
    return text;
}

void configure(const QString& server_dir, const Settings& settings, const Reporter& report,
               const platform::PlatformProfile& profile)
{
    const QDir dir(server_dir);
    report(QStringLiteral("config"), 0.74, i18n::tr("ready_folder", "Configurando eula y server.properties"));
    server_folder::write_eula(server_dir, profile);
    const QString password = server_folder::_rand_pw();
    server_folder::write_rcon_password(server_dir, password, profile);
    server_folder::_write_text(dir.filePath(QStringLiteral("server.properties")),
                               server_properties(settings.motd, password, settings.allow_non_premium), profile,
                               text_io::Access::OwnerOnly);
}

void finish(const QString& server_dir, const Settings& settings, const QString& java_exe, const Reporter& report,
            const platform::PlatformProfile& profile)
{
    configure(server_dir, settings, report, profile);
    const QDir dir(server_dir);
    report(QStringLiteral("scripts"), 0.82, i18n::tr("ready_folder", "Creando scripts"));
    write_script(dir.filePath(QString::fromStdString(profile.start_script)),
                 _start_script(java_exe, settings.ram_gb, profile), profile);
    write_script(dir.filePath(QString::fromStdString(profile.stop_script)),
                 QString::fromStdString(profile.stop_script_text), profile);

    report(QStringLiteral("done"), 1.0, i18n::tr("ready_folder", "Instalación completada"));
}

} // namespace hy::installers::ready_folder
