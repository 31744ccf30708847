#include "core/server/server_properties.h"

#include "core/base/text_io.h"

#include <QDir>
#include <QFileInfo>
#include <QList>

namespace hy::server_properties {

namespace {

// The lines of the raw file, split at LF, CR LF and lone CR; a final line break
// makes no empty last line. Working on bytes keeps lines in other encodings intact.
QList<QByteArray> raw_lines(const QByteArray& bytes)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = bytes.at(i);
        if (c != '\n' && c != '\r')
            continue;
        lines.append(bytes.mid(start, i - start));
        if (c == '\r' && i + 1 < n && bytes.at(i + 1) == '\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.append(bytes.mid(start));
    return lines;
}

// Whether the line, read as UTF-8 without its undecodable bytes, is a line of `key`.
bool is_key_line(const QByteArray& line, const QString& prefix)
{
    return text_io::decode_utf8_lossy(line).startsWith(prefix);
}

} // namespace

QString props_path(const QString& server_dir) { return QDir(server_dir).filePath(QStringLiteral("server.properties")); }

bool read_prop_bool(const QString& path, const QString& key, bool fallback)
{
    if (!QFileInfo::exists(path))
        return fallback;
    const QString prefix = key + QLatin1Char('=');
    for (const QString& line : text_io::split_lines(text_io::read_text_lossy(path))) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().toLower() == QLatin1String("true");
    }
    return fallback;
}

void set_prop(const QString& path, const QString& key, const QString& value, const platform::PlatformProfile& profile)
{
    if (!QFileInfo::exists(path))
        return;
    const QString prefix = key + QLatin1Char('=');
    const QByteArray replacement = (prefix + value).toUtf8();
    QList<QByteArray> lines = raw_lines(text_io::read_bytes(path));
    bool replaced = false;
    for (QByteArray& line : lines) {
        if (is_key_line(line, prefix)) {
            line = replacement;
            replaced = true;
        }
    }
    if (!replaced)
        lines.append(replacement);

    const QByteArray eol = QByteArray::fromStdString(profile.eol);
    QByteArray out;
    for (const QByteArray& line : lines)
        out += line + eol;
    text_io::write_bytes(path, out, text_io::Access::OwnerOnly);
}

} // namespace hy::server_properties
