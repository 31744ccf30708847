#include "core/backup/saving_off.h"

#include "core/base/app_folder.h"
#include "core/base/error.h"
#include "core/base/json_io.h"
#include "core/base/log.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace hy::saving_off {

namespace {

// Beside the catalogue: no folder of their own, which would stay once the last one went.
constexpr QLatin1String kPrefix("saving-off-");

Marker marker_of(const json_io::Json& j)
{
    Marker m;
    m.server_id = json_io::text(j, "id");
    m.server_dir = json_io::text(j, "path");
    m.rcon_port = json_io::integer(j, "rcon_port", 25575);
    if (json_io::has(j, "process_created") && j["process_created"].is_number_unsigned())
        m.process_created = j["process_created"].get<std::uint64_t>();
    return m;
}

} // namespace

QString marker_path(const QString& server_id)
{
    // Catalogue ids are short letters and digits; anything else (an entry edited by
    // hand) is named by its hash, so the id can never reach outside the folder.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_-]{1,64}$"));
    const QString name =
        plain.match(server_id).hasMatch()
            ? server_id
            : QString::fromLatin1(QCryptographicHash::hash(server_id.toUtf8(), QCryptographicHash::Sha1).toHex());
    return QDir(app_folder::APP_DIR()).filePath(kPrefix + name + QStringLiteral(".json"));
}

void mark(const Marker& marker)
{
    json_io::Json j = {{"id", json_io::utf8(marker.server_id)},
                       {"path", json_io::utf8(marker.server_dir)},
                       {"rcon_port", marker.rcon_port}};
    if (marker.process_created)
        j["process_created"] = *marker.process_created;
    json_io::write_json(marker_path(marker.server_id), j);
}

void clear(const QString& server_id) noexcept
{
    try {
        QFile f(marker_path(server_id));
        if (f.exists() && !f.remove())
            qCWarning(log::backup).noquote() << "cannot remove" << f.fileName() << ":" << f.errorString();
    } catch (...) {
        log::dropped(log::backup(), "removing a saving-off record");
    }
}

std::vector<Marker> list()
{
    std::vector<Marker> out;
    const QDir dir(app_folder::APP_DIR());
    for (const QString& name : dir.entryList({kPrefix + QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
        const QString path = dir.filePath(name);
        try {
            Marker m = marker_of(json_io::read_json(path));
            if (m.server_id.isEmpty() || m.server_dir.isEmpty())
                throw Error(QStringLiteral("no server"));
            out.push_back(std::move(m));
        } catch (const std::exception& e) {
            qCWarning(log::backup).noquote()
                << "removing an unreadable saving-off record" << path << ":" << error_text(e);
            QFile::remove(path);
        }
    }
    return out;
}

} // namespace hy::saving_off
