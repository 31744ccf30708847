#include "core/installers/install_job.h"

#include "core/base/error.h"
#include "core/base/i18n.h"
#include "core/base/log.h"
#include "core/installers/java_runtime.h"
#include "core/installers/modpack_zip.h"
#include "core/installers/vanilla.h"

#include <utility>

namespace hy::installers {

namespace {

// The build a kind's installation needs; its absence is a fault of the caller.
template <typename T>
const T& required(const std::optional<T>& build)
{
    if (!build)
        throw Error(i18n::tr("install_job", "The installation was started without the build to install"));
    return *build;
}

} // namespace

InstallerThread::InstallerThread(InstallParams params, QObject* parent) : QThread(parent), m_params(std::move(params))
{
}

QString InstallerThread::stopped_text()
{
    return i18n::tr("install_job", "Installation stopped: the installation window was closed");
}

// Runs on the worker thread, inside the installer's callback. Throwing here is how a
// stop request ends the installer: its own failure paths then unwind as for any error.
void InstallerThread::_report(const Progress& report)
{
    if (m_stop)
        throw Error(stopped_text());
    Q_EMIT progress(report);
}

void InstallerThread::run()
{
    std::optional<InstallResult> result;
    QString failure;
    const ProgressFn report = [this](const Progress& p) { _report(p); };
    loader_installer::RunLimits limits;
    limits.should_stop = [this] { return m_stop.load(); };
    try {
        if (m_params.kind == QLatin1String("runtime")) {
            const QString java = java_runtime::upgrade_runtime(m_params.server_dir, m_params.java_major, report);
            _report(
                {QStringLiteral("done"), 1.0, i18n::tr("install_job", "Java %1 is ready").arg(m_params.java_major)});
            result = InstallResult{{QStringLiteral("java"), java}};
        } else if (m_params.kind == QLatin1String("vanilla")) {
            result = vanilla::install_vanilla(m_params.server_dir, m_params.ram_gb, m_params.allow_non_premium,
                                              m_params.mc_version, report);
        } else if (m_params.kind == QLatin1String("paper")) {
            result = paper::install_paper(m_params.server_dir, m_params.ram_gb, m_params.allow_non_premium,
                                          required(m_params.paper), report);
        } else if (m_params.kind == QLatin1String("purpur")) {
            result = purpur::install_purpur(m_params.server_dir, m_params.ram_gb, m_params.allow_non_premium,
                                            required(m_params.purpur), report);
        } else if (m_params.kind == QLatin1String("fabric")) {
            result = fabric::install_fabric(m_params.server_dir, m_params.ram_gb, m_params.allow_non_premium,
                                            required(m_params.fabric), report);
        } else if (m_params.kind == QLatin1String("quilt")) {
            result = quilt::install_quilt(m_params.server_dir, m_params.ram_gb, m_params.allow_non_premium,
                                          required(m_params.quilt), report, limits);
        } else if (m_params.kind == QLatin1String("forge")) {
            result = forge::install_forge(m_params.server_dir, m_params.ram_gb, m_params.allow_non_premium,
                                          required(m_params.forge), report, limits);
        } else if (m_params.kind == QLatin1String("neoforge")) {
            result = neoforge::install_neoforge(m_params.server_dir, m_params.ram_gb, m_params.allow_non_premium,
                                                required(m_params.neoforge), report, limits);
        } else {
            if (!m_params.zip_path || m_params.zip_path->isEmpty())
                throw Error(i18n::tr("install_job", "Missing zip_path for modpack"));
            result = modpack_zip::install_modpack_from_zip(m_params.server_dir, *m_params.zip_path,
                                                           m_params.allow_non_premium, m_params.ram_gb, report);
        }
    } catch (const std::exception& e) {
        result.reset();
        failure = error_text(e);
    } catch (...) {
        log::dropped(log::installers(), "the installation");
        result.reset();
        failure = i18n::tr("install_job", "The installation ended with an unexpected error");
    }
    // Outside the try block, so that a run never emits both.
    if (result)
        Q_EMIT finished_ok(*result);
    else
        Q_EMIT failed(failure);
}

} // namespace hy::installers
