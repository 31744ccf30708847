#include "core/installers/loader_installer.h"

#include "core/base/error.h"
#include "core/base/fs_utils.h"
#include "core/base/i18n.h"
#include "core/base/log.h"
#include "core/installers/download.h"
#include "core/installers/java_runtime.h"
#include "core/installers/ready_folder.h"
#include "core/installers/versions/game_version.h"
#include "core/net/http.h"
#include "core/platform/child_process.h"
#include "core/server/pack_start.h"
#include "core/server/user_jvm_args.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace hy::installers::loader_installer {

using namespace std::chrono_literals;

namespace {

// A checksum file holds one digest and perhaps a file name: a few hundred bytes.
constexpr qint64 CHECKSUM_LIMIT = 4096;
// The output lines a failure message quotes.
constexpr int TAIL_LINES = 8;
// How long an ended installer's last output and exit status are waited for.
constexpr auto END_WAIT = 5s;

int hex_length(QCryptographicHash::Algorithm algorithm) { return QCryptographicHash::hashLength(algorithm) * 2; }

// The installer's output as lines, handed from the reader thread to the installer's
// thread. A line end is LF or CR LF; the last line without one comes at the end.
class OutputQueue {
public:
    void feed(const char* data, std::ptrdiff_t size)
    {
        const std::lock_guard lock(m_mutex);
        m_partial.append(data, size);
        qsizetype start = 0;
        for (qsizetype end; (end = m_partial.indexOf('\n', start)) >= 0; start = end + 1)
            push_locked(m_partial.mid(start, end - start));
        m_partial.remove(0, start);
        m_changed.notify_all();
    }

    void finish()
    {
        const std::lock_guard lock(m_mutex);
        if (!m_partial.isEmpty())
            push_locked(m_partial);
        m_partial.clear();
        m_ended = true;
        m_changed.notify_all();
    }

    // Waits up to `wait` for lines or the end; returns the lines that came.
    QStringList take(std::chrono::milliseconds wait, bool& ended)
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait_for(lock, wait, [this] { return !m_lines.empty() || m_ended; });
        QStringList out(m_lines.begin(), m_lines.end());
        m_lines.clear();
        ended = m_ended;
        return out;
    }

private:
    void push_locked(QByteArray line)
    {
        if (line.endsWith('\r'))
            line.chop(1);
        m_lines.push_back(QString::fromUtf8(line));
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    QByteArray m_partial;
    std::deque<QString> m_lines;
    bool m_ended = false;
};

void end_child(platform::ChildProcess& child)
{
    if (child.exit_code())
        return;
    child.terminate();
    if (!child.wait(2s)) {
        child.kill();
        child.wait(2s);
    }
}

} // namespace

QString _checksum_of(const QByteArray& body, QCryptographicHash::Algorithm algorithm)
{
    const QByteArray word = body.trimmed().split(' ').value(0).split('\t').value(0).trimmed().toLower();
    if (word.size() != hex_length(algorithm))
        return {};
    for (const char c : word) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return {};
    }
    return QString::fromLatin1(word);
}

QString file_name_of(const QString& url) { return QUrl(url).fileName(); }

void fetch_checked(http::Client& client, const Download& download, const QString& path, const Reporter& report,
                   double base, double span)
{
    const QString name = file_name_of(download.url);
    report(QStringLiteral("checksum"), base, i18n::tr("loader_installer", "Reading the checksum of %1").arg(name));
    Expected expected{name, QCryptographicHash::Sha256, {}, std::nullopt};
    QStringList tried;
    for (const auto& [url, algorithm] : {std::pair{download.sha256_url, QCryptographicHash::Sha256},
                                         std::pair{download.sha1_url, QCryptographicHash::Sha1}}) {
        if (url.isEmpty())
            continue;
        tried << url;
        try {
            const QString digest = _checksum_of(client.get_body(url, CHECKSUM_LIMIT), algorithm);
            if (digest.isEmpty())
                continue;
            expected.algorithm = algorithm;
            expected.digest = digest;
            break;
        } catch (const Error& e) {
            // The other checksum file may still be there.
            qCInfo(log::installers) << "no checksum at" << url << ":" << e.message();
        }
    }
    if (expected.digest.isEmpty()) {
        throw Error(i18n::tr("loader_installer",
                             "%1 was not installed: its repository publishes no readable checksum beside it (%2)")
                        .arg(name, tried.isEmpty() ? i18n::tr("loader_installer", "no address given")
                                                   : tried.join(QStringLiteral(", "))));
    }
    fetch_verified(client, download.url, path, expected, report, QStringLiteral("installer"), base, span);
}

void run(const QString& java_exe, const QString& installer, const QStringList& args, const QString& server_dir,
         const Reporter& report, const RunLimits& limits)
{
    const QString name = QFileInfo(installer).fileName();
    std::vector<std::string> argv{java_exe.toStdString(), "-jar", installer.toStdString()};
    for (const QString& a : args)
        argv.push_back(a.toStdString());
    report(QStringLiteral("installer"), 0.34, i18n::tr("loader_installer", "Running %1").arg(name));

    std::shared_ptr<platform::ChildProcess> child;
    try {
        child = platform::ChildProcess::start(argv, QDir::toNativeSeparators(server_dir).toStdString());
    } catch (const platform::StartError& e) {
        throw Error(i18n::tr("loader_installer", "%1 could not be started: %2").arg(name, QString::fromUtf8(e.what())));
    }

    OutputQueue queue;
    std::thread reader([child, &queue] {
        std::vector<char> buffer(16 * 1024);
        for (;;) {
            const auto n = child->read_output(buffer.data(), buffer.size());
            if (n <= 0)
                break;
            queue.feed(buffer.data(), n);
        }
        queue.finish();
    });
    // Whatever ends the wait below, the child is ended and the reader joined first.
    struct Cleanup {
        platform::ChildProcess& child;
        std::thread& reader;
        ~Cleanup()
        {
            end_child(child);
            if (reader.joinable())
                reader.join();
        }
    } cleanup{*child, reader};

    const auto deadline = std::chrono::steady_clock::now() + limits.timeout;
    QStringList tail;
    int lines = 0;
    for (bool ended = false; !ended;) {
        for (const QString& line : queue.take(250ms, ended)) {
            tail << line;
            if (tail.size() > TAIL_LINES)
                tail.removeFirst();
            // Creeps towards 0.70: how many lines an installer prints is not known.
            ++lines;
            report(QStringLiteral("installer"), 0.34 + 0.36 * lines / (lines + 200.0), line);
        }
        if (limits.should_stop && limits.should_stop()) {
            end_child(*child);
            report(QStringLiteral("installer"), 0.34, i18n::tr("loader_installer", "Stopping %1").arg(name));
            throw Error(i18n::tr("loader_installer", "%1 was stopped before it had finished").arg(name));
        }
        if (std::chrono::steady_clock::now() > deadline) {
            const auto minutes = std::chrono::ceil<std::chrono::minutes>(limits.timeout).count();
            throw Error(i18n::tr("loader_installer", "%1 was still running after %2 minutes and was stopped")
                            .arg(name)
                            .arg(minutes));
        }
    }
    std::optional<int> code = child->exit_code();
    if (!code && child->wait(END_WAIT))
        code = child->exit_code();
    if (code == 0)
        return;
    const QString last =
        tail.isEmpty() ? i18n::tr("loader_installer", "(it printed nothing)") : tail.join(QLatin1Char('\n'));
    if (!code)
        throw Error(
            i18n::tr("loader_installer", "%1 closed its output but did not end. Its last lines:\n%2").arg(name, last));
    throw Error(
        i18n::tr("loader_installer", "%1 failed (exit code %2). Its last lines:\n%3").arg(name).arg(*code).arg(last));
}

void remove_start_files(const QString& server_dir)
{
    const QDir dir(server_dir);
    for (const char* name : {"run.sh", "run.bat", "user_jvm_args.txt"})
        QFile::remove(dir.filePath(QString::fromLatin1(name)));
    // Forge's launcher shim (from 1.20.3) runs the server with java -jar too.
    for (const QString& shim : dir.entryList({QStringLiteral("forge-*-shim.jar")}, QDir::Files))
        QFile::remove(dir.filePath(shim));
    // Each removal lets the next jar in the pack start's order be found.
    for (int i = 0; i < 64; ++i) {
        const std::optional<QString> jar = pack_start::find_server_jar(server_dir);
        if (!jar || !QFile::remove(dir.filePath(*jar)))
            break;
    }
}

void remove_installer(const QString& installer)
{
    QFile::remove(installer);
    QFile::remove(installer + QStringLiteral(".log"));
}

void finish(const QString& server_dir, int ram_gb, bool allow_non_premium, const QString& motd, const Reporter& report,
            const platform::PlatformProfile& profile)
{
    ready_folder::configure(server_dir, {ram_gb, allow_non_premium, motd}, report, profile);
    // The pack start writes it again at every start; here so that the folder is right
    // as soon as it is installed.
    user_jvm_args::patch_memory(server_dir, ram_gb);
    report(QStringLiteral("done"), 1.0, i18n::tr("loader_installer", "Installation complete"));
}

InstallResult install_server(const QString& server_dir, int ram_gb, bool allow_non_premium, const ServerInstall& install,
                             const ProgressFn& progress_cb, const RunLimits& limits,
                             const platform::PlatformProfile& profile)
{
    const Reporter report(progress_cb);
    const int major =
        install.java_major > 0 ? install.java_major : game_version::java_major_by_table(install.game_version).value_or(0);
    if (major <= 0) {
        throw Error(i18n::tr("loader_installer", "No Java version is known for Minecraft %1; nothing was installed")
                        .arg(install.game_version));
    }
    fs_utils::make_dirs(server_dir);
    const QDir dir(server_dir);
    const QString installer = dir.filePath(file_name_of(install.installer.url));
    const QString name = QFileInfo(installer).fileName();
    QString java_exe;
    QString start;
    try {
        {
            http::Client client;
            fetch_checked(client, install.installer, installer, report, 0.02, 0.05);
            java_exe = java_runtime::provision_for_vanilla(client, server_dir, major, report.fn(), profile);
        }
        run(java_exe, installer, install.args, server_dir, report, limits);
        for (const QString& file : install.required) {
            if (!QFileInfo(dir.filePath(file)).isFile()) {
                throw Error(
                    i18n::tr("loader_installer", "%1 ended without writing %2; nothing was installed").arg(name, file));
            }
        }
        const pack_start::Plan plan = pack_start::plan(server_dir, profile);
        if (plan.kind == pack_start::Plan::Kind::Nothing || !plan.file.startsWith(install.start_prefix)) {
            throw Error(i18n::tr("loader_installer", "%1 ended without writing %2; nothing was installed")
                            .arg(name, install.start_description));
        }
        start = plan.file;
    } catch (...) {
        remove_start_files(server_dir);
        remove_installer(installer);
        throw;
    }
    remove_installer(installer);
    finish(server_dir, ram_gb, allow_non_premium, QStringLiteral("%1 %2").arg(install.loader, install.game_version), report,
           profile);
    return {{QStringLiteral("mc_version"), install.game_version},
            {QStringLiteral("loader_version"), install.loader_version},
            {QStringLiteral("java_exe"), java_exe},
            {QStringLiteral("start"), start}};
}

} // namespace hy::installers::loader_installer
