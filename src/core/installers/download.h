#pragma once

#include "core/installers/progress.h"
#include "core/net/http.h"

#include <QCryptographicHash>
#include <QString>

#include <functional>
#include <optional>

// Downloads for the installers and their verification before use.
namespace hy::installers {

// Streams `url` to `path` through the caller's client; `on_fraction` gets the share of
// the announced length received so far, once per chunk (not clamped: a body longer
// than announced goes past 1), and is not called when no length was announced.
http::DownloadResult _download(http::Client& client, const QString& url, const QString& path,
                               const std::function<void(double)>& on_fraction);

// The digest of a file's content as lower-case hex, read in pieces.
QString file_digest_hex(const QString& path, QCryptographicHash::Algorithm algorithm);

// Deletes a downloaded file that must not be used and fails with `message`.
[[noreturn]] void reject_download(const QString& path, const QString& message);

// What a download must be, as its publisher states it.
struct Expected {
    QString name; // the file as the messages name it ("server.jar", "paper-1.21.4-231.jar")
    QCryptographicHash::Algorithm algorithm = QCryptographicHash::Sha1;
    QString digest;             // hex in either case; empty when none is published
    std::optional<qint64> size; // none when no size is published
};

// The algorithm's name as messages give it: "SHA-1", "SHA-256", "MD5".
QString algorithm_name(QCryptographicHash::Algorithm algorithm);

// Checks a downloaded file against `expected`, in this order: a digest of the
// algorithm's length is published ("La versión no publica la suma <alg> de <name>"),
// the size when one is published ("<name> no tiene el tamaño publicado (<n> bytes)"),
// the digest ("<name> no coincide con su suma <alg> publicada"). The first that fails
// deletes the file (reject_download) with its message plus "; lo he borrado".
void verify_download(const QString& path, const Expected& expected);

// Downloads `url` to `path` through the caller's client. Reports (`step`, base,
// "Descargando <name>") first, then (`step`, base + span * p, the same text) per chunk
// as _download() counts them.
void fetch(http::Client& client, const QString& url, const QString& path, const QString& name, const Reporter& report,
           const QString& step, double base, double span);

// fetch(), then verify_download().
void fetch_verified(http::Client& client, const QString& url, const QString& path, const Expected& expected,
                    const Reporter& report, const QString& step, double base, double span);

} // namespace hy::installers
