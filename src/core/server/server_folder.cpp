#include "core/server/server_folder.h"

#include "core/base/log.h"
#include "core/base/shell_quote.h"
#include "core/server/memory_limit.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>

namespace hy::server_folder {

namespace {

// Replaces every match with `replacement` taken literally (no group references).
QString replace_literal(const QString& text, const QRegularExpression& re, const QString& replacement)
{
    QString out;
    qsizetype last = 0;
    auto it = re.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        out += QStringView(text).mid(last, m.capturedStart() - last);
        out += replacement;
        last = m.capturedEnd();
    }
    out += QStringView(text).mid(last);
    return out;
}

QRegularExpression multiline(const char* pattern)
{
    return QRegularExpression(QString::fromLatin1(pattern), QRegularExpression::MultilineOption);
}

} // namespace

WorldPaths world_paths(const QString& server_dir)
{
    const QString world = QDir(server_dir).filePath(QStringLiteral("world"));
    return {world, QDir(world).filePath(QStringLiteral("DIM-1"))};
}

QString backups_dir(const QString& server_dir) { return QDir(server_dir).filePath(QStringLiteral("backups")); }

QString deleted_dir(const QString& server_dir) { return QDir(server_dir).filePath(QStringLiteral("deleted")); }

QString java_dir(const QString& server_dir) { return QDir(server_dir).filePath(QStringLiteral("runtime/java")); }

std::optional<QString> find_java_exe(const QString& server_dir, const platform::PlatformProfile& profile)
{
    const QString dir = java_dir(server_dir);
    if (!QFileInfo(dir).isDir())
        return std::nullopt;
    const QString exe = QString::fromStdString(profile.java_exe);
    QDirIterator it(dir, {exe}, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo found(it.next());
        if (found.dir().dirName() == QLatin1String("bin"))
            return QDir::toNativeSeparators(found.filePath());
    }
    return std::nullopt;
}

QString _rand_pw(int n)
{
    static const QLatin1String alphabet("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    QString pw;
    pw.reserve(n);
    auto* rng = QRandomGenerator::system();
    for (int i = 0; i < n; ++i)
        pw.append(QChar(alphabet.at(qsizetype(rng->bounded(quint32(alphabet.size()))))));
    return pw;
}

void _write_text(const QString& path, const QString& content, const platform::PlatformProfile& profile,
                 text_io::Access access)
{
    text_io::write_text(path, content, access, QString::fromStdString(profile.eol));
}

void write_eula(const QString& server_dir, const platform::PlatformProfile& profile)
{
    _write_text(QDir(server_dir).filePath(QStringLiteral("eula.txt")),
                QStringLiteral("# https://aka.ms/MinecraftEULA\neula=true\n"), profile);
}

void write_rcon_password(const QString& server_dir, const QString& password, const platform::PlatformProfile& profile)
{
    log::add_secret(password);
    _write_text(QDir(server_dir).filePath(QStringLiteral("rcon_password.txt")), password, profile,
                text_io::Access::OwnerOnly);
}

std::optional<QString> read_rcon_password(const QString& server_dir)
{
    const QString path = QDir(server_dir).filePath(QStringLiteral("rcon_password.txt"));
    if (server_dir.isEmpty() || !QFileInfo(path).isFile())
        return std::nullopt;
    try {
        const QString pw = text_io::read_ascii(path).trimmed();
        if (pw.isEmpty())
            return std::nullopt;
        log::add_secret(pw); // never written to the log
        return pw;
    } catch (...) {
        log::dropped(log::server(), "reading rcon_password.txt");
        return std::nullopt; // unreadable: as if there were none
    }
}

int initial_heap_gb(int ram_gb) { return std::max(2, ram_gb / 2); }

QString _escape_windows_path_for_variables(const QString& path)
{
    QString s = path;
    s.replace(QLatin1String("\\"), QLatin1String("\\\\"));
    s.replace(QLatin1String(":"), QLatin1String("\\:"));
    return s;
}

QString _java_value_for_variables(const QString& java_exe, const platform::PlatformProfile& profile)
{
    return profile.is_windows() ? _escape_windows_path_for_variables(java_exe)
                                : shell_quote::posix_double_quoted_body(java_exe);
}

QString apply_variables_patch(const QString& text, int ram_gb, const std::optional<QString>& java_exe,
                              const platform::PlatformProfile& profile)
{
    static const QRegularExpression java_args = multiline(R"(^JAVA_ARGS="[^"]*")");
    static const QRegularExpression java = multiline(R"(^JAVA=".*")");
    static const QRegularExpression wait = multiline(R"(^WAIT_FOR_USER_INPUT=.*$)");
    static const QRegularExpression skip = multiline(R"(^SKIP_JAVA_CHECK=.*$)");

    const int initial = initial_heap_gb(ram_gb);
    QString out =
        replace_literal(text, java_args, QStringLiteral("JAVA_ARGS=\"-Xmx%1G -Xms%2G\"").arg(ram_gb).arg(initial));
    if (java_exe)
        out = replace_literal(out, java,
                              QStringLiteral("JAVA=\"%1\"").arg(_java_value_for_variables(*java_exe, profile)));
    out = replace_literal(out, wait, QStringLiteral("WAIT_FOR_USER_INPUT=false"));
    out = replace_literal(out, skip, QStringLiteral("SKIP_JAVA_CHECK=true"));
    return out;
}

void patch_variables_txt(const QString& server_dir, int ram_gb, const platform::PlatformProfile& profile)
{
    const QString path = QDir(server_dir).filePath(QStringLiteral("variables.txt"));
    if (!QFileInfo::exists(path))
        return;
    const QString text = text_io::normalize_line_breaks(text_io::read_text_lossy(path));
    const QString patched =
        apply_variables_patch(text, memory_limit::clamp_gb(ram_gb), find_java_exe(server_dir, profile), profile);
    text_io::write_text(path, patched, text_io::Access::Default, QString::fromStdString(profile.eol));
}

QStringList start_script_names(const platform::PlatformProfile& profile)
{
    QStringList names;
    for (const auto& s : profile.pack_scripts)
        names.append(QString::fromStdString(s));
    return names;
}

std::optional<QString> find_start_script(const QString& server_dir, const platform::PlatformProfile& profile)
{
    for (const auto& name : start_script_names(profile)) {
        if (QFileInfo(QDir(server_dir), name).isFile())
            return name;
    }
    return std::nullopt;
}

} // namespace hy::server_folder
