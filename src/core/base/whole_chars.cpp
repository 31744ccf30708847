/*
 * Copies a string one UTF-16 unit at a time, taking a high surrogate only together with the low
 * one right after it and skipping halves left alone.
 */
#include "core/base/whole_chars.h"

namespace hy::whole_chars {

QString drop_halves(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out.append(c);
            out.append(text.at(++i));
        } else if (!c.isSurrogate()) {
            out.append(c);
        }
    }
    return out;
}

} // namespace hy::whole_chars
