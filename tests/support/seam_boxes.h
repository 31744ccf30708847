#pragma once

// The message boxes a test's seam answered, in a form that compares in one line.

#include "ui/message_box.h"

#include <QStringList>

namespace hy::test {

// Every box shown, in order, as "kind | title | text".
inline QStringList boxes(const message_box::Seam& seam)
{
    QStringList out;
    for (const message_box::Shown& s : seam.shown())
        out << s.kind + QStringLiteral(" | ") + s.title + QStringLiteral(" | ") + s.text;
    return out;
}

} // namespace hy::test
