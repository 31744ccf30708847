#include "core/installers/modpack_zip.h"

#include <QRegularExpression>

#include <algorithm>

namespace hy::installers::modpack_zip {

namespace {

// Replaces every match with `replacement` taken literally (no group references).
QString replace_literal(const QString& text, const QRegularExpression& re, const QString& replacement)
{
    QString out;
    qsizetype last = 0;
    auto it = re.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        out += QStringView(text).mid(last, m.capturedStart() - last);
        out += replacement;
        last = m.capturedEnd();
    }
    out += QStringView(text).mid(last);
    return out;
}

QRegularExpression multiline(const char* pattern)
{
    return QRegularExpression(QString::fromLatin1(pattern), QRegularExpression::MultilineOption);
}

} // namespace

QString _escape_windows_path_for_variables(const QString& path)
{
    QString s = path;
    s.replace(QLatin1String("\\"), QLatin1String("\\\\"));
    s.replace(QLatin1String(":"), QLatin1String("\\:"));
    return s;
}

QString apply_variables_patch(const QString& text, int ram_gb, const std::optional<QString>& java_exe)
{
    static const QRegularExpression java_args = multiline(R"(^JAVA_ARGS="[^"]*")");
    static const QRegularExpression java = multiline(R"(^JAVA=".*")");
    static const QRegularExpression wait = multiline(R"(^WAIT_FOR_USER_INPUT=.*$)");
    static const QRegularExpression skip = multiline(R"(^SKIP_JAVA_CHECK=.*$)");

    const int initial = std::max(2, ram_gb / 2);
    QString out = replace_literal(text, java_args,
                                  QStringLiteral("JAVA_ARGS=\"-Xmx%1G -Xms%2G\"").arg(ram_gb).arg(initial));
    if (java_exe)
        out = replace_literal(out, java, QStringLiteral("JAVA=\"%1\"").arg(_escape_windows_path_for_variables(*java_exe)));
    out = replace_literal(out, wait, QStringLiteral("WAIT_FOR_USER_INPUT=false"));
    out = replace_literal(out, skip, QStringLiteral("SKIP_JAVA_CHECK=true"));
    return out;
}

} // namespace hy::installers::modpack_zip
