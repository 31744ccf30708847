#pragma once

#include <QString>

// Quoting for the POSIX shell, for values the application writes into shell scripts
// and into files that shell scripts source.
namespace hy::shell_quote {

// The body of a double-quoted shell string that stands for `text` literally: a
// backslash before every ", $, ` and \ (the only characters that act inside double
// quotes in a script).
QString posix_double_quoted_body(const QString& text);

} // namespace hy::shell_quote
