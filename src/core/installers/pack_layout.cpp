#include "core/installers/pack_layout.h"

#include "core/archive/archive.h"

namespace hy::installers::pack_layout {

std::optional<QString> single_top_folder(const QStringList& entry_names)
{
    QString top;
    bool something_below = false;
    for (const QString& stored : entry_names) {
        const QString name = archive::_confined_name(stored);
        if (name.isEmpty())
            continue; // extracted nowhere, so it stands beside nothing
        const qsizetype slash = name.indexOf(QLatin1Char('/'));
        const QString first = slash < 0 ? name : name.left(slash);
        if (top.isEmpty())
            top = first;
        else if (first != top)
            return std::nullopt;
        if (slash >= 0)
            something_below = true;
    }
    if (!something_below)
        return std::nullopt; // a lone file, or a lone empty folder
    return top;
}

} // namespace hy::installers::pack_layout
