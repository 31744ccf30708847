#include "core/installers/download.h"

#include "core/base/error.h"
#include "core/base/i18n.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace hy::installers {

http::DownloadResult _download(http::Client& client, const QString& url, const QString& path,
                               const std::function<void(double)>& on_fraction)
{
    return client.download(url, path, [&](qint64 received, qint64 total) {
        if (on_fraction)
            on_fraction(double(received) / double(total));
    });
}

QString file_digest_hex(const QString& path, QCryptographicHash::Algorithm algorithm)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(i18n::tr("download", "Cannot read %1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
    QCryptographicHash hash(algorithm);
    if (!hash.addData(&file))
        throw Error(i18n::tr("download", "Cannot read %1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
    return QString::fromLatin1(hash.result().toHex());
}

void reject_download(const QString& path, const QString& message)
{
    QFile::remove(path);
    throw Error(message);
}

QString algorithm_name(QCryptographicHash::Algorithm algorithm)
{
    switch (algorithm) {
    case QCryptographicHash::Md5: return QStringLiteral("MD5");
    case QCryptographicHash::Sha1: return QStringLiteral("SHA-1");
    case QCryptographicHash::Sha256: return QStringLiteral("SHA-256");
    case QCryptographicHash::Sha512: return QStringLiteral("SHA-512");
    default: return QStringLiteral("?");
    }
}

void verify_download(const QString& path, const Expected& expected)
{
    const QString alg = algorithm_name(expected.algorithm);
    const QString digest = expected.digest.trimmed().toLower();
    if (digest.size() != 2 * QCryptographicHash::hashLength(expected.algorithm)) {
        reject_download(
            path,
            i18n::tr("download", "La versión no publica la suma %1 de %2; lo he borrado").arg(alg, expected.name));
    }
    if (expected.size && QFileInfo(path).size() != *expected.size) {
        reject_download(path, i18n::tr("download", "%1 no tiene el tamaño publicado (%2 bytes); lo he borrado")
                                  .arg(expected.name)
                                  .arg(*expected.size));
    }
    if (file_digest_hex(path, expected.algorithm) != digest) {
        reject_download(
            path,
            i18n::tr("download", "%1 no coincide con su suma %2 publicada; lo he borrado").arg(expected.name, alg));
    }
}

void fetch(http::Client& client, const QString& url, const QString& path, const QString& name, const Reporter& report,
           const QString& step, double base, double span)
{
    const QString downloading = i18n::tr("download", "Descargando %1").arg(name);
    report(step, base, downloading);
    _download(client, url, path, [&](double p) { report(step, base + span * p, downloading); });
}

void fetch_verified(http::Client& client, const QString& url, const QString& path, const Expected& expected,
                    const Reporter& report, const QString& step, double base, double span)
{
    fetch(client, url, path, expected.name, report, step, base, span);
    verify_download(path, expected);
}

} // namespace hy::installers
