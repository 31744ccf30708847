/*
 * Copies the text with a backslash before each of four characters, so a$b becomes a\$b; the
 * surrounding quotes are not added.
 */
#include "core/base/shell_quote.h"

namespace hy::shell_quote {

QString posix_double_quoted_body(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('"') || c == QLatin1Char('$') || c == QLatin1Char('`') || c == QLatin1Char('\\'))
            out += QLatin1Char('\\');
        out += c;
    }
    return out;
}

} // namespace hy::shell_quote
