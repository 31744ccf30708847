#include "installer_fixture.h"

#include "core/net/http.h"

#include <QFile>

#include <sys/stat.h>

namespace hy::test {

void point_endpoints_at(const HttpFake& fake)
{
    qputenv("HEARTHYARD_MANIFEST_URL", fake.url(QStringLiteral("/mc/game/version_manifest.json")).toUtf8());
    qputenv("HEARTHYARD_ADOPTIUM_API", fake.base().toUtf8());
}

platform::PlatformProfile profile_named(const QString& name)
{
    return name == QLatin1String("windows") ? platform::PlatformProfile::windows() : platform::PlatformProfile::linux();
}

QString report_line(const QString& step, double fraction, const QString& detail)
{
    return QStringLiteral("%1 | %2 | %3").arg(step).arg(fraction, 0, 'f', 6).arg(detail);
}

QStringList download_lines(const QString& step, double base, double span, const QString& detail, qint64 delivered,
                           qint64 announced)
{
    QStringList lines;
    if (announced <= 0)
        return lines;
    for (qint64 received = 0; received < delivered;) {
        received = std::min(received + http::CHUNK_SIZE, delivered);
        lines << report_line(step, base + span * double(received) / double(announced), detail);
    }
    return lines;
}

int mode_of(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return int(st.st_mode & 07777);
}

} // namespace hy::test
