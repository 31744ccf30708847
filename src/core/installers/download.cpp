#include "core/installers/download.h"

#include "core/base/error.h"
#include "core/base/i18n.h"

#include <QDir>
#include <QFile>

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

} // namespace hy::installers
