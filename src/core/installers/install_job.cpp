#include "core/installers/install_job.h"

#include "core/base/error.h"
#include "core/base/i18n.h"
#include "core/base/log.h"
#include "core/installers/java_runtime.h"
#include "core/installers/kind_plan.h"
#include "core/installers/kinds.h"
#include "core/installers/modpack_zip.h"
#include "core/installers/vanilla.h"
#include "core/net/http.h"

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
    InstallParams params = m_params;
    loader_installer::RunLimits limits;
    limits.should_stop = [this] { return m_stop.load(); };
    try {
        if (kinds::is_download(params.kind) && params.kind != QLatin1String("vanilla") &&
            !(params.paper || params.purpur || params.fabric)) {
            _report({QStringLiteral("plan"), 0.01, i18n::tr("install_job", "Looking up the build to install")});
            http::Client client;
            kind_plan::resolve(client, params);
        }
        if (params.kind == QLatin1String("runtime")) {
            const QString java = java_runtime::upgrade_runtime(params.server_dir, params.java_major, report);
            _report({QStringLiteral("done"), 1.0, i18n::tr("install_job", "Java %1 is ready").arg(params.java_major)});
            result = InstallResult{{QStringLiteral("java"), java}};
        } else if (params.kind == QLatin1String("vanilla")) {
            result = vanilla::install_vanilla(params.server_dir, params.ram_gb, params.allow_non_premium,
                                              params.mc_version, report);
        } else if (params.kind == QLatin1String("paper")) {
            result = paper::install_paper(params.server_dir, params.ram_gb, params.allow_non_premium,
                                          required(params.paper), report);
        } else if (params.kind == QLatin1String("purpur")) {
            result = purpur::install_purpur(params.server_dir, params.ram_gb, params.allow_non_premium,
                                            required(params.purpur), report);
        } else if (params.kind == QLatin1String("fabric")) {
            result = fabric::install_fabric(params.server_dir, params.ram_gb, params.allow_non_premium,
                                            required(params.fabric), report);
        } else if (params.kind == QLatin1String("quilt")) {
            result = quilt::install_quilt(params.server_dir, params.ram_gb, params.allow_non_premium,
                                          required(params.quilt), report, limits);
        } else if (params.kind == QLatin1String("forge")) {
            result = forge::install_forge(params.server_dir, params.ram_gb, params.allow_non_premium,
                                          required(params.forge), report, limits);
        } else if (params.kind == QLatin1String("neoforge")) {
            result = neoforge::install_neoforge(params.server_dir, params.ram_gb, params.allow_non_premium,
                                                required(params.neoforge), report, limits);
        } else {
            if (!params.zip_path || params.zip_path->isEmpty())
                throw Error(i18n::tr("install_job", "Missing zip_path for modpack"));
            result = modpack_zip::install_modpack_from_zip(params.server_dir, *params.zip_path,
                                                           params.allow_non_premium, params.ram_gb, report);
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
