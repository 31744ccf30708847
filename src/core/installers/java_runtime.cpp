#include "core/installers/java_runtime.h"

#include "core/archive/staged_extract.h"
#include "core/base/disk_space.h"
#include "core/base/endpoints.h"
#include "core/base/error.h"
#include "core/base/fs_utils.h"
#include "core/base/i18n.h"
#include "core/base/log.h"
#include "core/base/text_io.h"
#include "core/installers/download.h"
#include "core/net/http.h"
#include "core/server/server_folder.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>

namespace hy::installers::java_runtime {

namespace {

// The checksum file published for the release file the download came from: the first
// address on the way (the one asked for, then every redirect) whose path ends with
// the archive type. The final address is a signed storage link that has none.
std::optional<QUrl> checksum_url(const QString& asked, const QList<QUrl>& redirects,
                                 const platform::PlatformProfile& profile)
{
    const QString suffix = QLatin1Char('.') + QString::fromStdString(profile.runtime_archive_ext);
    QList<QUrl> way{QUrl(asked)};
    way += redirects;
    for (const QUrl& hop : way) {
        if (hop.path().endsWith(suffix, Qt::CaseInsensitive)) {
            QUrl sum = hop;
            sum.setPath(hop.path() + QStringLiteral(".sha256.txt"));
            sum.setQuery(QString());
            sum.setFragment(QString());
            return sum;
        }
    }
    return std::nullopt;
}

// The published SHA-256: the first 64 hex digits of the checksum file.
std::optional<QString> parse_sha256(const QByteArray& body)
{
    static const QRegularExpression re(QStringLiteral("^\\s*([0-9A-Fa-f]{64})(?![0-9A-Fa-f])"));
    const auto m = re.match(QString::fromLatin1(body));
    if (!m.hasMatch())
        return std::nullopt;
    return m.captured(1).toLower();
}

} // namespace

QString archive_path(const QString& server_dir, int major, const platform::PlatformProfile& profile)
{
    return QDir(server_dir)
        .filePath(QStringLiteral("runtime/temurin-jre%1.%2")
                      .arg(major)
                      .arg(QString::fromStdString(profile.runtime_archive_ext)));
}

QString require_java_exe(const QString& server_dir, const platform::PlatformProfile& profile)
{
    if (auto exe = server_folder::find_java_exe(server_dir, profile))
        return *exe;
    throw Error(i18n::tr("java_runtime", "No encontré %1 dentro de runtime/java")
                    .arg(QString::fromStdString(profile.java_exe)));
}

void download_verified(http::Client& client, const QString& server_dir, int major,
                       const std::function<void(double)>& on_fraction, const platform::PlatformProfile& profile)
{
    const QString url = endpoints::jre_url(major, profile);
    const QString path = archive_path(server_dir, major, profile);
    const QString name = QFileInfo(path).fileName();
    const auto result = _download(client, url, path, on_fraction);

    const auto sum_url = checksum_url(url, result.redirects, profile);
    if (!sum_url) {
        reject_download(path, i18n::tr("java_runtime",
                                       "No encontré la suma SHA-256 publicada para %1 (ninguna dirección de la "
                                       "descarga nombra el archivo); lo he borrado")
                                  .arg(name));
    }
    std::optional<QString> expected;
    try {
        expected = parse_sha256(client.get_body(sum_url->toString(), 4096));
    } catch (const std::exception& e) {
        reject_download(
            path, i18n::tr("java_runtime", "No pude obtener la suma SHA-256 publicada para %1 (%2); lo he borrado")
                      .arg(name, error_text(e)));
    }
    if (!expected) {
        reject_download(
            path, i18n::tr("java_runtime", "La suma SHA-256 publicada para %1 en %2 no se puede leer; lo he borrado")
                      .arg(name, sum_url->toString()));
    }
    if (file_digest_hex(path, QCryptographicHash::Sha256) != *expected)
        reject_download(
            path, i18n::tr("java_runtime", "%1 no coincide con su suma SHA-256 publicada; lo he borrado").arg(name));
}

QString extract_runtime(const QString& server_dir, int major, const platform::PlatformProfile& profile)
{
    const QString dir = server_folder::java_dir(server_dir);
    // Unpacked beside runtime/java and moved in when whole, so that a failed extraction
    // leaves no half runtime that a later presence test would take for a whole one.
    try {
        const QString staging =
            staged_extract::extract_aside(archive_path(server_dir, major, profile), QFileInfo(dir).absolutePath());
        staged_extract::move_contents(staging, dir);
    } catch (const disk_space::Shortage& s) {
        throw Error(s.installer_message());
    }
    return require_java_exe(server_dir, profile);
}

std::optional<int> installed_major(const QString& server_dir, const platform::PlatformProfile& profile)
{
    const auto exe = server_folder::find_java_exe(server_dir, profile);
    if (!exe)
        return std::nullopt;
    const QString release = QDir(QFileInfo(QFileInfo(*exe).absolutePath()).absolutePath()).filePath(QStringLiteral("release"));
    static const QRegularExpression line(QStringLiteral(R"re(^JAVA_VERSION="?(1\.)?([0-9]+))re"),
                                         QRegularExpression::MultilineOption);
    if (!QFileInfo(release).isFile())
        return std::nullopt;
    try {
        if (const auto m = line.match(text_io::read_text_lossy(release)); m.hasMatch())
            return m.captured(2).toInt();
    } catch (const std::exception&) {
        log::dropped(log::installers(), "reading a runtime's release file");
    }
    return std::nullopt;
}

namespace {

// Downloads and verifies the runtime of `major`, with its reports.
void fetch(const QString& server_dir, const ProgressFn& progress_cb, int major, const platform::PlatformProfile& profile)
{
    progress_cb({QStringLiteral("java"), 0.2, i18n::tr("java_runtime", "Descargando Java (JRE %1)").arg(major)});
    fs_utils::make_dirs(QDir(server_dir).filePath(QStringLiteral("runtime")));
    http::Client client; // this download's own client, closed when it is done
    const QString downloading = i18n::tr("java_runtime", "Descargando Java");
    download_verified(
        client, server_dir, major, [&](double p) { progress_cb({QStringLiteral("java"), 0.2 + 0.25 * p, downloading}); },
        profile);
}

} // namespace

QString upgrade_runtime(const QString& server_dir, int major, const ProgressFn& progress_cb,
                        const platform::PlatformProfile& profile)
{
    fetch(server_dir, progress_cb, major, profile);
    const QString old = server_folder::java_dir(server_dir);
    if (QFileInfo::exists(old))
        fs_utils::safe_move(old, server_folder::deleted_dir(server_dir));
    progress_cb({QStringLiteral("java"), 0.46, i18n::tr("java_runtime", "Extrayendo Java")});
    return extract_runtime(server_dir, major, profile);
}

QString _ensure_java_runtime(const QString& server_dir, const ProgressFn& progress_cb, int major,
                             const platform::PlatformProfile& profile)
{
    if (auto exe = server_folder::find_java_exe(server_dir, profile))
        return *exe;
    fetch(server_dir, progress_cb, major, profile);
    progress_cb({QStringLiteral("java"), 0.46, i18n::tr("java_runtime", "Extrayendo Java")});
    return extract_runtime(server_dir, major, profile);
}

QString provision_for_vanilla(http::Client& client, const QString& server_dir, int major, const ProgressFn& progress_cb,
                              const platform::PlatformProfile& profile)
{
    progress_cb(
        {QStringLiteral("java"), 0.08, i18n::tr("java_runtime", "Descargando Java portable (JRE %1)").arg(major)});
    const QDir dir(server_folder::java_dir(server_dir));
    const bool present =
        dir.exists() && !dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System).isEmpty();
    if (present) {
        progress_cb({QStringLiteral("java"), 0.32, i18n::tr("java_runtime", "Java ya existe")});
        return require_java_exe(server_dir, profile);
    }
    const QString downloading = i18n::tr("java_runtime", "Descargando Java portable");
    download_verified(
        client, server_dir, major,
        [&](double p) {
            progress_cb({QStringLiteral("java"), 0.08 + 0.22 * p, downloading});
        },
        profile);
    progress_cb({QStringLiteral("java"), 0.32, i18n::tr("java_runtime", "Extrayendo Java")});
    return extract_runtime(server_dir, major, profile);
}

} // namespace hy::installers::java_runtime
