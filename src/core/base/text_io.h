#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Reading and writing the application's text files. Writes are atomic (a crash or a
// full disk leaves the previous file whole) and create missing parent folders.
// Failures throw hy::Error naming the file and the system's reason.
namespace hy::text_io {

// The host's line break: CR LF on Windows, LF elsewhere.
QString native_eol();

enum class Access {
    Default,    // the umask's permissions (or those of the file being replaced)
    OwnerOnly,  // 0600 before any byte is written: for files that hold a secret
    Executable, // 0755 before the file appears under its name: for programs the application runs
};

// Writes `text` as UTF-8, every "\n" in it written as `eol`.
void write_text(const QString& path, const QString& text, Access access = Access::Default,
                const QString& eol = native_eol());

// Writes bytes unchanged, atomically.
void write_bytes(const QString& path, const QByteArray& data, Access access = Access::Default);

QByteArray read_bytes(const QString& path);

// UTF-8 with every byte that does not decode dropped.
QString decode_utf8_lossy(const QByteArray& bytes);
QString read_text_lossy(const QString& path);

// ASCII with every other byte dropped.
QString read_ascii(const QString& path);

// CR LF and lone CR turned into LF, as text is handled in memory.
QString normalize_line_breaks(const QString& text);

// Splits at LF, CR LF and lone CR. A final line break does not make an empty last line.
QStringList split_lines(const QString& text);

} // namespace hy::text_io
