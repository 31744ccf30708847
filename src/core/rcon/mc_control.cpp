#include "core/rcon/mc_control.h"

#include "core/rcon/rcon.h"
#include "core/rcon/status_ping.h"

namespace hy::mc_control {

QString rcon_command(const QString& host, int port, const QString& password, const QString& cmd)
{
    return rcon::command(host, port, password, cmd);
}

namespace {

std::optional<int> count(const json_io::Json& players, const char* key)
{
    if (!players.is_object() || !players.contains(key))
        return std::nullopt;
    const auto& v = players[key];
    if (v.is_number_integer())
        return v.get<int>();
    return std::nullopt;
}

} // namespace

StatusResult query_status(const QString& host, int port)
{
    const json_io::Json doc = status_ping::query(host, port);
    StatusResult r;
    // Looked at in place: a reply is never copied.
    const json_io::Json none;
    const json_io::Json& players = doc.contains("players") ? doc["players"] : none;
    r.online = count(players, "online");
    r.max = count(players, "max");
    if (players.is_object() && players.contains("sample") && players["sample"].is_array()) {
        for (const auto& entry : players["sample"]) {
            if (entry.is_object() && entry.contains("name") && entry["name"].is_string())
                r.names.append(QString::fromStdString(entry["name"].get<std::string>()));
        }
    }
    return r;
}

QStringList parse_list_players(const QString& reply)
{
    // No static QString: polls may still run while the process exits.
    const QLatin1String marker("players online:");
    const qsizetype n = reply.size();
    for (qsizetype at = reply.indexOf(marker, 0, Qt::CaseInsensitive); at >= 0;
         at = reply.indexOf(marker, at + 1, Qt::CaseInsensitive)) {
        qsizetype start = at + marker.size();
        while (start < n && reply.at(start).isSpace())
            ++start;
        // The rest runs to the end of the text; one line feed may close it.
        qsizetype end = n;
        if (end > start && reply.at(end - 1) == QLatin1Char('\n'))
            --end;
        const QStringView rest = QStringView(reply).mid(start, end - start);
        if (rest.contains(QLatin1Char('\n')))
            continue;
        QStringList names;
        for (const QStringView piece : rest.split(QLatin1Char(','))) {
            const QStringView name = piece.trimmed();
            if (!name.isEmpty())
                names.append(name.toString());
        }
        return names;
    }
    return {};
}

} // namespace hy::mc_control
