#pragma once

#include <QList>
#include <QString>

#include <optional>

// The kinds of server a new server can be, in the order the create wizard offers them,
// with what each is for. A kind whose installer is not part of this build is listed
// but not installable, and the wizard leaves it out.
namespace hy::installers::kinds {

struct Kind {
    QString id;           // the entry's "kind": "vanilla", "paper", …, "modpack"
    QString name;         // "Paper"
    QString purpose;      // one line, translated: "Plugins (Bukkit/Spigot/Paper)"
    bool installable;     // its installer exists
    bool loader;          // a mod loader with versions of its own to choose
    bool download = true; // fetched from its project; false: brought by the user (a pack ZIP)
};

// Every kind, installable or not.
QList<Kind> all();

// The installable kinds, in the wizard's order.
QList<Kind> offered();

std::optional<Kind> find(const QString& id);

// A kind that is installed from its project's downloads (not from a pack the user brings).
bool is_download(const QString& id);

} // namespace hy::installers::kinds
