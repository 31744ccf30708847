#include "core/installers/modpack_zip.h"

#include "core/archive.h"
#include "core/error.h"
#include "core/fs_utils.h"
#include "core/installers/java_runtime.h"
#include "core/installers/pack_layout.h"
#include "core/installers/pack_scripts.h"
#include "core/installers/server_files.h"
#include "core/shell_quote.h"
#include "core/text_io.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>


namespace hy::installers::modpack_zip {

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
    QString out = replace_literal(text, java_args,
                                  QStringLiteral("JAVA_ARGS=\"-Xmx%1G -Xms%2G\"").arg(ram_gb).arg(initial));
    if (java_exe)
        out = replace_literal(out, java, QStringLiteral("JAVA=\"%1\"").arg(_java_value_for_variables(*java_exe, profile)));
    out = replace_literal(out, wait, QStringLiteral("WAIT_FOR_USER_INPUT=false"));
    out = replace_literal(out, skip, QStringLiteral("SKIP_JAVA_CHECK=true"));
    return out;
}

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

InstallResult install_modpack_from_zip(const QString& server_dir, const QString& zip_path, bool allow_non_premium,
                                       int ram_gb,
                                       const std::function<void(const QString& step, double fraction,
                                                                const QString& detail)>& progress_cb,
                                       const platform::PlatformProfile& profile)
{
    const auto report = [&](const QString& step, double fraction, const QString& detail) {
        if (progress_cb)
            progress_cb(step, fraction, detail);
    };
    const QDir dir(server_dir);
    const QString zip_native = QDir::toNativeSeparators(zip_path);

    fs_utils::make_dirs(server_dir);
    if (!QFileInfo::exists(zip_path))
        throw Error(QStringLiteral("ZIP no encontrado: ") + zip_native);

    report(QStringLiteral("zip"), 0.05, QStringLiteral("Extrayendo server pack"));
    // A pack whose files all lie in one top folder is unpacked as if they did not.
    const std::optional<QString> root = pack_layout::single_top_folder(archive::list_entries(zip_path));
    archive::extract(zip_path, server_dir, root.value_or(QString()));
    pack_scripts::use_lf_line_ends(server_dir, profile);

    const QString variables = dir.filePath(QStringLiteral("variables.txt"));
    const bool has_variables = QFileInfo(variables).isFile();
    const std::optional<int> recommended =
        has_variables ? _recommended_java_version(text_io::read_text_lossy(variables)) : std::nullopt;
    const QString java_exe = java_runtime::_ensure_java_runtime(
        server_dir, report, recommended.value_or(java_runtime::DEFAULT_MAJOR), profile);

    report(QStringLiteral("config"), 0.55, QStringLiteral("Configurando EULA/RCON"));
    write_eula(server_dir, profile);
    const QString password = _rand_pw();
    write_rcon_password(server_dir, password, profile);
    const QString properties = dir.filePath(QStringLiteral("server.properties"));
    const std::optional<QString> existing =
        QFileInfo(properties).isFile() ? std::optional<QString>(text_io::read_text_lossy(properties)) : std::nullopt;
    _write_text(properties, _merge_properties(existing, allow_non_premium, password), profile, text_io::Access::OwnerOnly);

    if (has_variables) {
        report(QStringLiteral("config"), 0.7, QStringLiteral("Aplicando variables.txt (RAM/Java)"));
        const QString text = text_io::normalize_line_breaks(text_io::read_text_lossy(variables));
        _write_text(variables, apply_variables_patch(text, ram_gb, java_exe, profile), profile);
    }

    report(QStringLiteral("done"), 1.0, QStringLiteral("Instalación de modpack completada"));
    return {{QStringLiteral("zip"), zip_native}, {QStringLiteral("java"), java_exe}};
}

} // namespace hy::installers::modpack_zip
