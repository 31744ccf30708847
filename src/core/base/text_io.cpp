/*
 * Reads and writes whole files, and cleans up text from outside. Writing goes to a temporary file
 * that replaces the target only on commit, so a failure before that leaves the earlier content in
 * place. The text functions build on read_bytes() and write_bytes(), which turn failures of
 * opening, reading and writing into Error with the path in the message.
 */
#include "core/base/text_io.h"

#include "core/base/error.h"
#include "core/base/fs_paths.h"
#include "core/base/i18n.h"
#include "core/platform/platform_profile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace hy::text_io {

QString native_eol() { return QString::fromStdString(platform::PlatformProfile::host().eol); }

void write_bytes(const QString& path, const QByteArray& data, Access access)
{
    fs_paths::make_dirs(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    // Unbuffered: a buffered QSaveFile takes a short write (full disk, size limit) for
    // success at commit and would replace the file with a truncated one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw Error(i18n::tr("text_io", "Cannot write %1: %2").arg(path, file.errorString()));
    const auto fail = [&] {
        // Taken before cancelWriting(), so the message tells the original failure.
        const QString why = file.errorString();
        file.cancelWriting();
        throw Error(i18n::tr("text_io", "Cannot write %1: %2").arg(path, why));
    };
    // Permissions are set while the file is still empty, so private content is not readable by
    // others even for a moment.
    if (access == Access::OwnerOnly && !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        fail();
    if (access == Access::Executable &&
        !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                             QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                             QFileDevice::ExeOther))
        fail();
    // An unbuffered write may take only part of the data, so the rest is offered again. Zero
    // counts as failure, or the loop might never end. Empty data skips the loop and commits an
    // empty file.
    for (qsizetype done = 0; done < data.size();) {
        const qint64 n = file.write(data.constData() + done, data.size() - done);
        if (n <= 0)
            fail();
        done += n;
    }
    if (!file.commit())
        throw Error(i18n::tr("text_io", "Cannot write %1: %2").arg(path, file.errorString()));
}

void write_text(const QString& path, const QString& text, Access access, const QString& eol)
{
    QString body = text;
    // Expects "\n" alone in the text: with "\r\n" as eol, a "\r\n" already there would become
    // "\r\r\n".
    if (eol != QLatin1String("\n"))
        body.replace(QLatin1Char('\n'), eol);
    write_bytes(path, body.toUtf8(), access);
}

QByteArray read_bytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(i18n::tr("text_io", "Cannot read %1: %2").arg(path, file.errorString()));
    QByteArray data = file.readAll();
    // readAll() returns what it got before an error, so only this check tells a partial read from
    // a complete one.
    if (file.error() != QFileDevice::NoError)
        throw Error(i18n::tr("text_io", "Cannot read %1: %2").arg(path, file.errorString()));
    return data;
}

QString decode_utf8_lossy(const QByteArray& bytes)
{
    // Keeps every well-formed UTF-8 sequence and drops every byte that is not part of
    // one (overlong forms, surrogates and values above U+10FFFF included).
    QByteArray clean;
    clean.reserve(bytes.size());
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        const unsigned char c = p[i];
        int len = 0;
        // The range allowed for the second byte. Some lead bytes narrow it below: E0 and F0 to
        // shut out overlong forms, ED surrogates, F4 values above U+10FFFF.
        unsigned char lo = 0x80, hi = 0xBF;
        if (c < 0x80) {
            clean.append(char(c));
            ++i;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            len = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            len = 3;
            if (c == 0xE0)
                lo = 0xA0;
            if (c == 0xED)
                hi = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
            if (c == 0xF0)
                lo = 0x90;
            if (c == 0xF4)
                hi = 0x8F;
        } else {
            ++i;
            continue;
        }
        // A sequence cut off by the end fails here, before any byte past the end is read.
        bool ok = i + len <= n;
        for (int k = 1; ok && k < len; ++k) {
            const unsigned char b = p[i + k];
            ok = k == 1 ? (b >= lo && b <= hi) : (b >= 0x80 && b <= 0xBF);
        }
        if (!ok) {
            // For E2 82 41, the third byte does not fit: E2 goes, 82 then goes as a stray byte,
            // and the 41 ("A") is kept.
            ++i; // drop the lead byte; what follows is examined on its own
            continue;
        }
        clean.append(reinterpret_cast<const char*>(p + i), len);
        i += len;
    }
    return QString::fromUtf8(clean);
}

QString read_text_lossy(const QString& path) { return decode_utf8_lossy(read_bytes(path)); }

QString read_ascii(const QString& path)
{
    const QByteArray raw = read_bytes(path);
    QByteArray ascii;
    ascii.reserve(raw.size());
    for (const char c : raw) {
        // Each byte of a multi-byte UTF-8 character is 0x80 or above, so such a character vanishes
        // whole.
        if (static_cast<unsigned char>(c) < 0x80)
            ascii.append(c);
    }
    return QString::fromLatin1(ascii);
}

QString normalize_line_breaks(const QString& text)
{
    QString s = text;
    // Pairs go first; otherwise "\r\n" would end up as two line breaks.
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

QStringList split_lines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            lines.append(text.mid(start, i - start));
            // Steps over the second half of a "\r\n", which would otherwise add an empty line.
            if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            start = i + 1;
        }
    }
    // A final line break adds no empty line: "a\r\nb\n" gives "a" and "b", "\n\n" gives two empty
    // lines, and empty text gives no lines.
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

} // namespace hy::text_io
