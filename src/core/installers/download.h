#pragma once

#include "core/net/http.h"

#include <QCryptographicHash>
#include <QString>

#include <functional>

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

} // namespace hy::installers
