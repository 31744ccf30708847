#include "core/server/pack_start.h"

#include "core/base/text_io.h"
#include "core/server/server_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace hy::pack_start {

namespace {

// The jars at the top of the folder whose names match, newest name first.
QStringList jars_matching(const QDir& dir, const QRegularExpression& pattern)
{
    QStringList out;
    for (const QString& name : dir.entryList({QStringLiteral("*.jar")}, QDir::Files)) {
        if (pattern.match(name).hasMatch())
            out.append(name);
    }
    std::sort(out.begin(), out.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) > 0;
    });
    return out;
}

} // namespace

std::optional<QString> find_server_jar(const QString& server_dir)
{
    const QDir dir(server_dir);
    static const QRegularExpression forge(QStringLiteral("^forge-[0-9].*\\.jar$"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression installer(QStringLiteral("installer"), QRegularExpression::CaseInsensitiveOption);
    for (const QString& name : jars_matching(dir, forge)) {
        if (!installer.match(name).hasMatch())
            return name;
    }
    static const QRegularExpression launchers(
        QStringLiteral("^(fabric-server-launch|quilt-server-launch)\\.jar$|^fabric-server-mc\\..*\\.jar$"),
        QRegularExpression::CaseInsensitiveOption);
    if (const QStringList found = jars_matching(dir, launchers); !found.isEmpty())
        return found.front();
    static const QRegularExpression game(QStringLiteral("^minecraft_server\\..*\\.jar$|^server\\.jar$"),
                                         QRegularExpression::CaseInsensitiveOption);
    if (const QStringList found = jars_matching(dir, game); !found.isEmpty())
        return found.front();
    return std::nullopt;
}

Plan plan(const QString& server_dir, const platform::PlatformProfile& profile)
{
    if (const auto script = server_folder::find_start_script(server_dir, profile))
        return {Plan::Kind::Script, *script};
    if (const auto jar = find_server_jar(server_dir))
        return {Plan::Kind::Jar, *jar};
    return {};
}

std::optional<QString> script_from_bat(const QString& bat_text, const QString& bat_name)
{
    // The command that starts Java: java, java.exe, javaw, a path ending in one, or the
    // JAVA variables packs set ("%JAVA%", "%JAVA_HOME%\bin\java").
    static const QRegularExpression java_line(
        QStringLiteral(R"re(^@?\s*("[^"]*"|\S+)\s+(.*)$)re"));
    static const QRegularExpression java_name(QStringLiteral(R"re((^|[\\/])javaw?(\.exe)?$|^%java%$)re"),
                                              QRegularExpression::CaseInsensitiveOption);
    for (const QString& raw : text_io::split_lines(bat_text)) {
        const QString line = raw.trimmed();
        const auto m = java_line.match(line);
        if (!m.hasMatch())
            continue;
        QString program = m.captured(1);
        program.remove(QLatin1Char('"'));
        if (!java_name.match(program).hasMatch())
            continue;
        // The script runs in its own folder, as %~dp0 (the batch file's) names it.
        QString args = m.captured(2).trimmed();
        args.remove(QLatin1String("%~dp0"), Qt::CaseInsensitive);
        // Anything the shell would read otherwise than cmd.exe does is not taken over.
        static const QRegularExpression unsafe(QStringLiteral(R"re([%$`;&|<>!^])re"));
        if (QString(args).remove(QLatin1String("%*")).contains(unsafe))
            return std::nullopt;
        args.replace(QLatin1String("%*"), QLatin1String("\"$@\""));
        args.replace(QLatin1Char('\\'), QLatin1Char('/'));
        args.replace(QLatin1String("win_args.txt"), QLatin1String("unix_args.txt"));
        return QStringLiteral("#!/bin/sh\n"
                              "# Written by Hearthyard from %1: the pack came with start files for Windows only.\n"
                              "cd \"$(dirname \"$0\")\"\n"
                              "exec java %2\n")
            .arg(bat_name, args);
    }
    return std::nullopt;
}

bool refuses_blank_path(const QString& script_text)
{
    static const QRegularExpression test(QStringLiteral(R"re(\*" "\*|=~ *" "|contains? (a )?spaces?)re"),
                                         QRegularExpression::CaseInsensitiveOption);
    return test.match(script_text).hasMatch();
}

} // namespace hy::pack_start
