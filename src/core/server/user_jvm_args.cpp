#include "core/server/user_jvm_args.h"

#include "core/base/text_io.h"
#include "core/server/memory_limit.h"
#include "core/server/server_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace hy::user_jvm_args {

namespace {

bool sets_heap(const QString& line)
{
    const QString t = line.trimmed();
    return t.startsWith(QLatin1String("-Xmx")) || t.startsWith(QLatin1String("-Xms"));
}

} // namespace

QString args_path(const QString& server_dir) { return QDir(server_dir).filePath(QStringLiteral("user_jvm_args.txt")); }

QString apply_memory(const QString& text, int ram_gb)
{
    const int gb = memory_limit::clamp_gb(ram_gb);
    QStringList kept;
    for (const QString& line : text_io::split_lines(text)) {
        if (!sets_heap(line))
            kept.append(line);
    }
    while (!kept.isEmpty() && kept.last().trimmed().isEmpty())
        kept.removeLast();
    kept.append(QStringLiteral("-Xms%1G").arg(server_folder::initial_heap_gb(gb)));
    kept.append(QStringLiteral("-Xmx%1G").arg(gb));
    return kept.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void patch_memory(const QString& server_dir, int ram_gb)
{
    const QString path = args_path(server_dir);
    if (!QFileInfo(path).isFile())
        return;
    const QString raw = text_io::read_text_lossy(path);
    const QString eol = raw.contains(QLatin1String("\r\n")) ? QStringLiteral("\r\n") : QStringLiteral("\n");
    const QString patched = apply_memory(text_io::normalize_line_breaks(raw), ram_gb);
    if (patched != text_io::normalize_line_breaks(raw))
        text_io::write_text(path, patched, text_io::Access::Default, eol);
}

} // namespace hy::user_jvm_args
