#pragma once

// What the installer tests share: the endpoint settings pointed at the HTTP fake,
// the profiles by name, and progress reports as comparable lines.

#include "core/platform/platform_profile.h"
#include "fakes/http_fake.h"

#include <QString>
#include <QStringList>

namespace hy::test {

// Sets every endpoint variable to the fake. Endpoints are read once per process, so
// this runs before the first installation and the fake lives as long as the test.
void point_endpoints_at(const HttpFake& fake);

platform::PlatformProfile profile_named(const QString& name); // "linux" or "windows"

// One report as "step | fraction | detail", the fraction to six places.
QString report_line(const QString& step, double fraction, const QString& detail);

// The reports a download makes: one per 524288 bytes delivered and one for the
// shorter rest, at base + span * received / announced; none without an announced length.
QStringList download_lines(const QString& step, double base, double span, const QString& detail, qint64 delivered,
                           qint64 announced);

// File permission bits.
int mode_of(const QString& path);

} // namespace hy::test
