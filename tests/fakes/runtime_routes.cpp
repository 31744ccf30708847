#include "fakes/runtime_routes.h"

#include <QCryptographicHash>

namespace hy::test {

RuntimeRoutes serve_runtime(HttpFake& fake, const platform::PlatformProfile& profile, int major,
                            const QByteArray& archive, const RuntimeServing& how)
{
    const QString os = QString::fromStdString(profile.runtime_os);
    const QString arch = QString::fromStdString(profile.runtime_arch);
    const QString ext = QString::fromStdString(profile.runtime_archive_ext);
    RuntimeRoutes r;
    r.api_path = QStringLiteral("/v3/binary/latest/%1/ga/%2/%3/jre/hotspot/normal/eclipse").arg(major).arg(os, arch);
    const QString file = QStringLiteral("OpenJDK%1U-jre_%2_%3_hotspot_%1.0.5_11.%4").arg(major).arg(arch, os, ext);
    r.release_path = QStringLiteral("/releases/download/jdk-%1/%2").arg(major).arg(file);
    r.storage_path = QStringLiteral("/storage/asset-%1-%2").arg(major).arg(os);

    fake.redirect(r.api_path, r.release_path, 307);
    fake.redirect(r.release_path, r.storage_path + QStringLiteral("?sig=abc&name=") + file, 302);
    if (how.gzip) {
        r.announced = fake.gzip_body(r.storage_path, archive);
    } else {
        HttpFake::Body body{archive};
        body.framing = how.framing;
        fake.body(r.storage_path, body);
        r.announced = how.framing == HttpFake::Framing::Length ? archive.size() : 0;
    }
    const Checksum checksum = how.checksum;

    const QByteArray good = QCryptographicHash::hash(archive, QCryptographicHash::Sha256).toHex();
    const QByteArray line = (checksum == Checksum::Wrong ? QByteArray(64, 'a') : good) + "  " + file.toUtf8() + "\n";
    const QString sum_path = r.release_path + QStringLiteral(".sha256.txt");
    fake.remove(sum_path);
    fake.remove(r.storage_path + QStringLiteral(".sha256.txt"));
    if (checksum == Checksum::Good || checksum == Checksum::Wrong)
        fake.body(sum_path, line);
    else if (checksum == Checksum::AtFinalAddress)
        fake.body(r.storage_path + QStringLiteral(".sha256.txt"), line);
    return r;
}

} // namespace hy::test
