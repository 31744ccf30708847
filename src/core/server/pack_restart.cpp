/*
 * Moves a pack's RESTART value between variables.txt and the catalogue entry, by the entry's
 * restart switch. apply() works on text alone; apply_to_folder() reads the file, writes the result
 * and then updates the entry. Repeating a pass is harmless: RESTART=true becomes RESTART=false
 * with "true" remembered, and the next pass finds false and keeps "true".
 */
#include "core/server/pack_restart.h"

#include "core/base/text_io.h"
#include "core/platform/platform_profile.h"
#include "core/server/health_settings.h"

#include <QDir>
#include <QFileInfo>

namespace hy::pack_restart {

namespace {

// One pair of surrounding quotes and the spaces on either side of them are ignored, so "False" in
// quotes counts as false.
bool is_false(const QString& value)
{
    QString v = value.trimmed();
    if (v.size() >= 2 && v.startsWith(QLatin1Char('"')) && v.endsWith(QLatin1Char('"')))
        v = v.mid(1, v.size() - 2).trimmed();
    return v.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0;
}

} // namespace

Patched apply(const QString& text, bool ours_on, const std::optional<QString>& remembered)
{
    static const QLatin1String key("RESTART=");
    Patched out;
    out.remembered = remembered;
    QStringList lines = text.split(QLatin1Char('\n'));
    bool found = false;
    for (QString& line : lines) {
        if (!line.startsWith(key))
            continue;
        found = true;
        const QString value = line.mid(key.size());
        if (ours_on) {
            // A value already remembered is never overwritten, neither by a later RESTART line nor
            // by a later pass.
            if (!is_false(value) && !out.remembered)
                out.remembered = value;
            const bool quoted = value.trimmed().startsWith(QLatin1Char('"'));
            line = key + (quoted ? QStringLiteral("\"false\"") : QStringLiteral("false"));
        } else if (remembered) {
            // The value goes back with the quotes and spaces it was taken with, into every RESTART
            // line.
            line = key + *remembered;
        }
    }
    // With no RESTART line, a value remembered earlier stays while ours is on and is forgotten
    // once ours is off.
    if (!found)
        out.remembered = ours_on ? remembered : std::nullopt;
    else if (!ours_on)
        out.remembered.reset();
    out.text = lines.join(QLatin1Char('\n'));
    return out;
}

bool apply_to_folder(const QString& server_dir, server_manager::ServerEntry& entry)
{
    const QString path = QDir(server_dir).filePath(QStringLiteral("variables.txt"));
    if (server_dir.isEmpty() || !QFileInfo(path).isFile())
        return false;
    std::optional<QString> remembered;
    if (json_io::has(entry, "pack_restart") && entry["pack_restart"].is_string())
        remembered = json_io::text(entry, "pack_restart");

    // The comparison below uses normalized text, so a difference in line breaks alone doesn't
    // rewrite the file.
    const QString text = text_io::normalize_line_breaks(text_io::read_text_lossy(path));
    const Patched p = apply(text, health_settings::restart_on_crash(entry), remembered);
    if (p.text != text)
        text_io::write_text(path, p.text, text_io::Access::Default,
                            QString::fromStdString(platform::PlatformProfile::host().eol));
    // The file may have been rewritten even when this returns false; the result speaks only of the
    // entry.
    if (p.remembered == remembered)
        return false;
    if (p.remembered)
        entry["pack_restart"] = json_io::utf8(*p.remembered);
    else
        entry.erase("pack_restart");
    return true;
}

} // namespace hy::pack_restart
