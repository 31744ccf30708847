#pragma once

#include "core/base/json_io.h"

#include <QByteArray>
#include <QString>

#include <any>
#include <functional>
#include <type_traits>

namespace hy::http {
class Client;
}

// The version lists of the session: each list (named by the address it comes from) is
// fetched and read once per run of the application, whichever thread asks. Callers are
// worker threads, never the UI thread: a first fetch waits on the network. Threads
// asking for a list while it is being fetched wait for that fetch and share its
// outcome. A failure (no network, an error status, a body of another form) is not
// kept: the next request, a retry, fetches again.
namespace hy::installers::list_cache {

// The body of a 2xx answer for `url` (redirects followed), not cached. A failure throws
// hy::Error saying in plain words that the list of `project` versions ("Paper",
// "Fabric", ...) could not be had and that a retry may help, with the client's message.
QByteArray fetch_body(http::Client& client, const QString& url, const QString& project);

// fetch_body(), parsed as JSON; a body that is not JSON fails as fail_unexpected().
json_io::Json fetch_json(http::Client& client, const QString& url, const QString& project);

// The error for a list whose form is not the documented one (a member missing at the
// top or of another type, a body that does not parse).
[[noreturn]] void fail_unexpected(const QString& project, const QString& detail);

// The value kept under `key`, or the one `fetch` returns, kept when it returns.
template <class T>
T cached(const QString& key, const std::function<T()>& fetch);

// The list `parse` reads from the JSON (or the body) at `url`, kept under the address.
template <class Parse>
auto cached_json(http::Client& client, const QString& url, const QString& project, Parse parse);
template <class Parse>
auto cached_body(http::Client& client, const QString& url, const QString& project, Parse parse);

// Drops everything kept (tests, and a run that wants fresh lists).
void clear();

// How many fetches have been started under `key` in this session (tests).
int fetch_count(const QString& key);

std::any cached_any(const QString& key, const std::function<std::any()>& fetch);

template <class T>
T cached(const QString& key, const std::function<T()>& fetch)
{
    return std::any_cast<T>(cached_any(key, [&] { return std::any(fetch()); }));
}

template <class Parse>
auto cached_json(http::Client& client, const QString& url, const QString& project, Parse parse)
{
    using T = std::decay_t<std::invoke_result_t<Parse, const json_io::Json&>>;
    return cached<T>(url, [&] { return parse(fetch_json(client, url, project)); });
}

template <class Parse>
auto cached_body(http::Client& client, const QString& url, const QString& project, Parse parse)
{
    using T = std::decay_t<std::invoke_result_t<Parse, const QByteArray&>>;
    return cached<T>(url, [&] { return parse(fetch_body(client, url, project)); });
}

} // namespace hy::installers::list_cache
