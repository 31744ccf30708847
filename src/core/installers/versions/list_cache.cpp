#include "core/installers/versions/list_cache.h"

#include "core/base/error.h"
#include "core/base/i18n.h"
#include "core/net/http.h"

#include <exception>
#include <future>
#include <map>
#include <mutex>

namespace hy::installers::list_cache {

namespace {

struct Entry {
    std::shared_future<std::any> value;
    quint64 serial = 0; // tells this fetch's entry from a later one under the same key
};

struct Store {
    std::mutex mutex;
    std::map<QString, Entry> entries;
    std::map<QString, int> fetches;
    quint64 next_serial = 0;
};

// Never destroyed: worker threads may still ask while the application ends.
Store& store()
{
    static Store* s = new Store;
    return *s;
}

} // namespace

std::any cached_any(const QString& key, const std::function<std::any()>& fetch)
{
    Store& s = store();
    std::promise<std::any> promise;
    std::shared_future<std::any> future;
    quint64 serial = 0;
    bool mine = false;
    {
        std::lock_guard lock(s.mutex);
        const auto it = s.entries.find(key);
        if (it != s.entries.end()) {
            future = it->second.value;
        } else {
            future = promise.get_future().share();
            serial = ++s.next_serial;
            s.entries.emplace(key, Entry{future, serial});
            ++s.fetches[key];
            mine = true;
        }
    }
    if (mine) {
        try {
            promise.set_value(fetch());
        } catch (...) {
            {
                std::lock_guard lock(s.mutex);
                const auto it = s.entries.find(key);
                if (it != s.entries.end() && it->second.serial == serial)
                    s.entries.erase(it);
            }
            promise.set_exception(std::current_exception());
        }
    }
    return future.get(); // rethrows the fetch's failure to every thread that waited
}

QByteArray fetch_body(http::Client& client, const QString& url, const QString& project)
{
    try {
        return client.get_body(url, http::JSON_LIMIT);
    } catch (const Error& e) {
        throw Error(i18n::tr("list_cache", "Cannot get the list of %1 versions. Check that this computer is connected "
                                           "to the internet, then try again.\n(%2)")
                        .arg(project, e.message()));
    }
}

json_io::Json fetch_json(http::Client& client, const QString& url, const QString& project)
{
    const QByteArray bytes = fetch_body(client, url, project);
    try {
        return json_io::parse(bytes, url);
    } catch (const Error& e) {
        fail_unexpected(project, e.message());
    }
}

void fail_unexpected(const QString& project, const QString& detail)
{
    throw Error(i18n::tr("list_cache", "The list of %1 versions does not have the expected form, so it cannot be "
                                       "used. Try again later.\n(%2)")
                    .arg(project, detail));
}

void clear()
{
    Store& s = store();
    std::lock_guard lock(s.mutex);
    s.entries.clear();
    s.fetches.clear();
}

int fetch_count(const QString& key)
{
    Store& s = store();
    std::lock_guard lock(s.mutex);
    const auto it = s.fetches.find(key);
    return it == s.fetches.end() ? 0 : it->second;
}

} // namespace hy::installers::list_cache
