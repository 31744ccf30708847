#include "server_page_fixture.h"

#include "core/server/config.h"
#include "core/server/server_manager.h"

#include <QLabel>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

namespace hy::test {

using json_io::Json;

PageHome::PageHome() { config::ensure_dirs(); }

FakeServerFolder PageHome::add_server(const QString& id, const Json& changes, const FakeServerOptions& options)
{
    auto srv = make_fake_server_folder(QDir(path()).filePath(QStringLiteral("srv/") + id), options);
    Json entry = {{"id", id.toStdString()},
                  {"name", "Server " + id.toStdString()},
                  {"kind", "vanilla"},
                  {"path", srv.dir.toStdString()},
                  {"port", srv.game_port},
                  {"rcon_port", srv.rcon_port},
                  {"exposure", "playit"},
                  {"allow_non_premium", true},
                  {"ram_gb", 2},
                  {"emoji", "🌲"}};
    for (const auto& [key, value] : changes.items()) {
        if (value.is_null())
            entry.erase(key);
        else
            entry[key] = value;
    }
    m_servers.push_back(entry);
    json_io::write_json(config::DB_PATH(), Json{{"servers", m_servers}});
    return srv;
}

Json PageHome::stored(const QString& id) const
{
    const auto found = server_manager::get_server(id);
    return found ? *found : Json();
}

Tree tree_of(const QString& root)
{
    Tree tree;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        tree[QDir(root).relativeFilePath(p)] = QFileInfo(p).isDir() ? QByteArray("/") : read_file(p);
    }
    return tree;
}

bool settled(const QWidget& page, int ms)
{
    const auto* config = page.findChild<QLabel*>(QStringLiteral("ConfigProgress"));
    const auto* backup = page.findChild<QLabel*>(QStringLiteral("BackupProgress"));
    if (!config || !backup)
        return false;
    return wait_until([&] { return config->isHidden() && backup->isHidden(); }, ms);
}

} // namespace hy::test
