#include "support/small_fs.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <sched.h>
#include <sys/mount.h>

namespace hy::test {

SmallFs::SmallFs(qint64 bytes)
{
    // A namespace of this thread's own, so the mount neither propagates to the host
    // nor outlives the process.
    static thread_local bool own_namespace = false;
    if (!own_namespace) {
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            m_why =
                QStringLiteral("cannot make a mount namespace: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
            return;
        }
        own_namespace = true;
    }
    const QByteArray options = "size=" + QByteArray::number(bytes);
    if (::mount("hy-small-fs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                options.constData()) != 0) {
        m_why = QStringLiteral("cannot mount a tmpfs: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    m_mounted = true;
}

SmallFs::~SmallFs()
{
    if (m_mounted)
        ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
}

} // namespace hy::test
