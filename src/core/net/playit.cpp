#include "core/net/playit.h"

#include "core/base/endpoints.h"
#include "core/base/error.h"
#include "core/base/fs_utils.h"
#include "core/base/i18n.h"
#include "core/base/text_io.h"
#include "core/net/http.h"
#include "core/run/processes.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace hy::playit {

namespace {

const QString TOOLS_DIR = QStringLiteral("tools");
const QString LOG_FILE = QStringLiteral("playit.log");

bool is_sha256_hex(const QString& s)
{
    if (s.size() != 64)
        return false;
    for (const QChar c : s) {
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))))
            return false;
    }
    return true;
}

// The lower-case hex SHA-256 that the latest release publishes for `asset`, from the
// release document's assets[] entry of that name ("digest": "sha256:<hex>").
QString published_sha256(http::Client& client, const QString& asset)
{
    const QString api = endpoints::playit_release_api();
    const json_io::Json release = client.get_json_checked(api);
    const auto assets = release.is_object() ? release.find("assets") : release.end();
    if (assets != release.end() && assets->is_array()) {
        for (const auto& entry : *assets) {
            if (json_io::text(entry, "name") != asset)
                continue;
            const QString digest = json_io::text(entry, "digest").trimmed();
            const QString prefix = QStringLiteral("sha256:");
            const QString hex =
                digest.startsWith(prefix, Qt::CaseInsensitive) ? digest.mid(prefix.size()).toLower() : QString();
            if (!is_sha256_hex(hex)) {
                throw Error(i18n::tr("playit", "Cannot check the Playit agent: the release at %1 publishes no SHA-256 "
                                               "digest for %2. Nothing was downloaded.")
                                .arg(api, asset));
            }
            return hex;
        }
    }
    throw Error(i18n::tr("playit", "Cannot check the Playit agent: the release at %1 lists no file named %2. "
                                   "Nothing was downloaded.")
                    .arg(api, asset));
}

} // namespace

QString agent_path(const QString& server_dir, const platform::PlatformProfile& profile)
{
    return QDir(QDir(server_dir).filePath(TOOLS_DIR)).filePath(QString::fromStdString(profile.playit_file));
}

QString ensure_playit(const QString& server_dir, const platform::PlatformProfile& profile)
{
    const QString path = agent_path(server_dir, profile);
    fs_utils::make_dirs(QFileInfo(path).absolutePath());

    const QFileInfo existing(path);
    if (existing.isFile() && existing.size() > MIN_AGENT_SIZE)
        return path;

    // The digest is asked for first: without one there is no point in fetching the
    // agent at all. Nothing touches the file before the body has matched it.
    http::Client client(http::BODY_TIMEOUT);
    const QString asset = QString::fromStdString(profile.playit_asset);
    const QString expected = published_sha256(client, asset);
    const QString url = endpoints::playit_exe_url(profile);
    const QByteArray body = client.get_body(url);
    const QString actual = QString::fromLatin1(QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex());
    if (actual != expected) {
        throw Error(i18n::tr("playit", "The Playit agent downloaded from %1 does not match the SHA-256 digest that "
                                       "its release publishes. Nothing was written.")
                        .arg(url));
    }
    text_io::write_bytes(path, body, profile.is_windows() ? text_io::Access::Default : text_io::Access::Executable);
    return path;
}

void start_agent(const QString& agent)
{
    const QString log = QFileInfo(agent).dir().filePath(LOG_FILE);
    processes::start_attended({agent}, QString(), log);
}

QString log_path(const QString& server_dir)
{
    return QDir::toNativeSeparators(QDir(server_dir).filePath(TOOLS_DIR + QLatin1Char('/') + LOG_FILE));
}

std::optional<QString> claim_link(const QString& log)
{
    static const QRegularExpression escapes(QStringLiteral(R"(\x1b\[[0-9;?]*[A-Za-z])"));
    static const QRegularExpression link(
        QStringLiteral(R"(https://[A-Za-z0-9.-]+(?::[0-9]+)?/(?:[^\s/]+/)*claim/[^\s"'<>]+)"));
    QString text = log;
    text.remove(escapes);
    std::optional<QString> last;
    auto it = link.globalMatch(text);
    while (it.hasNext())
        last = it.next().captured(0);
    if (!last)
        return std::nullopt;
    while (!last->isEmpty() && QStringLiteral(".,;:!?)]}").contains(last->back()))
        last->chop(1);
    return last;
}

std::optional<QString> read_claim_link(const QString& server_dir)
{
    // The end of the file is enough: a link printed long ago has been replaced.
    constexpr qint64 kTail = 256 * 1024;
    QFile file(QDir::fromNativeSeparators(log_path(server_dir)));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    if (file.size() > kTail)
        file.seek(file.size() - kTail);
    return claim_link(text_io::decode_utf8_lossy(file.readAll()));
}

} // namespace hy::playit
