// The fonts the window draws its texts with cover every character those texts use:
// the characters are gathered from the string literals of the sources and from the
// translations, the fonts are the families the theme names (those installed) plus the
// colour emoji font.

#include "ui/theme.h"

#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QRawFont>
#include <QSet>
#include <QWidget>
#include <QtTest>

namespace {

// The text of every string literal in a C++ source (comments skipped; raw strings and
// \u escapes understood), as one string.
QString literal_text(const QString& src)
{
    QString out;
    qsizetype i = 0;
    const qsizetype n = src.size();
    while (i < n) {
        const QChar c = src[i];
        if (c == u'/' && i + 1 < n && src[i + 1] == u'/') {
            i = src.indexOf(u'\n', i);
            if (i < 0)
                break;
            continue;
        }
        if (c == u'/' && i + 1 < n && src[i + 1] == u'*') {
            i = src.indexOf(QStringLiteral("*/"), i + 2);
            if (i < 0)
                break;
            i += 2;
            continue;
        }
        if (c == u'\'') { // a character literal: skipped whole ('"' must not open a string)
            i += (i + 2 < n && src[i + 1] == u'\\') ? 4 : 3;
            continue;
        }
        if (c == u'R' && i + 1 < n && src[i + 1] == u'"') {
            const qsizetype open = src.indexOf(u'(', i + 2);
            const QString close = u')' + src.mid(i + 2, open - i - 2) + u'"';
            const qsizetype end = src.indexOf(close, open);
            out += src.mid(open + 1, end - open - 1);
            i = end + close.size();
            continue;
        }
        if (c == u'"') {
            ++i;
            while (i < n && src[i] != u'"') {
                if (src[i] == u'\\' && i + 1 < n) {
                    const QChar e = src[i + 1];
                    const int digits = e == u'u' ? 4 : e == u'U' ? 8 : 0;
                    if (digits) {
                        const char32_t code = src.mid(i + 2, digits).toUInt(nullptr, 16);
                        out += QString::fromUcs4(&code, 1);
                        i += 2 + digits;
                    } else {
                        i += 2;
                    }
                    continue;
                }
                out += src[i++];
            }
            ++i;
            continue;
        }
        ++i;
    }
    return out;
}

// Characters that are drawn (marks such as the emoji variation selector and joiners
// are not glyphs of their own).
bool is_drawn(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Other_Format:
    case QChar::Other_Control:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph: return false;
    default: return c >= 0x20;
    }
}

} // namespace

class TestFonts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void every_character_of_the_texts_is_covered()
    {
        // What the sources' literals use; also the Spanish variants and the texts of
        // core errors, which the window shows as they stand.
        QSet<char32_t> used;
        QDirIterator it(QStringLiteral(HY_SOURCE_DIR "/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                        QDir::Files, QDirIterator::Subdirectories);
        int files = 0;
        while (it.hasNext()) {
            QFile f(it.next());
            QVERIFY(f.open(QIODevice::ReadOnly));
            ++files;
            for (char32_t c : literal_text(QString::fromUtf8(f.readAll())).toUcs4())
                if (is_drawn(c))
                    used.insert(c);
        }
        QVERIFY2(files > 20, "the sources were not found");
        // The translations: every character of their files (the XML around them is
        // plain ASCII).
        QDirIterator ts(QStringLiteral(HY_SOURCE_DIR "/translations"), {QStringLiteral("*.ts")}, QDir::Files);
        int translations = 0;
        while (ts.hasNext()) {
            QFile f(ts.next());
            QVERIFY(f.open(QIODevice::ReadOnly));
            ++translations;
            for (char32_t c : QString::fromUtf8(f.readAll()).toUcs4())
                if (is_drawn(c))
                    used.insert(c);
        }
        QVERIFY2(translations >= 2, "the translations were not found");
        QVERIFY2(used.contains(U'＋') && used.contains(U'ó'), "the literals were not read");

        // The families the window's font falls back through, as the theme sets them.
        QWidget probe;
        probe.setStyleSheet(hy::theme::dark_qss());
        probe.ensurePolished();
        QStringList families = probe.font().families();
        families << QStringLiteral("Noto Color Emoji");
        const QStringList installed = QFontDatabase::families();
        QList<QRawFont> fonts;
        for (const QString& family : families) {
            if (!installed.contains(family))
                continue;
            QFont font(family);
            font.setPixelSize(13);
            fonts << QRawFont::fromFont(font);
        }
        QVERIFY2(installed.contains(QStringLiteral("Inter")), "the text font is not installed");

        QStringList missing;
        for (char32_t c : used) {
            const bool covered =
                std::any_of(fonts.cbegin(), fonts.cend(), [c](const QRawFont& f) { return f.supportsCharacter(c); });
            if (!covered)
                missing
                    << QStringLiteral("U+%1 %2").arg(uint(c), 4, 16, QLatin1Char('0')).arg(QString::fromUcs4(&c, 1));
        }
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("no font of %1 covers: %2")
                                                   .arg(families.join(QStringLiteral(", ")), missing.join(u' '))));
    }
};

QTEST_MAIN(TestFonts)
#include "test_fonts.moc"
