#include "core/server/pack_scripts.h"

#include "core/base/text_io.h"

#include <QDir>
#include <QFileInfo>

namespace hy::pack_scripts {

QByteArray lf_line_ends(const QByteArray& script)
{
    QByteArray out = script;
    out.replace("\r\n", "\n");
    return out;
}

void use_lf_line_ends(const QString& server_dir, const platform::PlatformProfile& profile)
{
    if (profile.is_windows())
        return;
    for (const auto& script : profile.pack_scripts) {
        const QString path = QDir(server_dir).filePath(QString::fromStdString(script));
        if (!QFileInfo(path).isFile())
            continue;
        const QByteArray bytes = text_io::read_bytes(path);
        if (!bytes.contains("\r\n"))
            continue;
        // The replaced file keeps the script's permissions (its execute bits).
        text_io::write_bytes(path, lf_line_ends(bytes));
    }
}

} // namespace hy::pack_scripts
