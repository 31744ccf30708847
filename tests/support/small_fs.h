#pragma once

// A small file system of its own (tmpfs) for tests that need a disk that is nearly
// full, mounted in a mount namespace private to the calling thread, so nothing of it
// is seen outside the test and the real disk is never filled. Needs the right to
// mount (root with CAP_SYS_ADMIN, as in CI); where that is missing, ok() is false and
// why() says so, for the test to skip.

#include <QString>
#include <QTemporaryDir>

namespace hy::test {

class SmallFs {
public:
    explicit SmallFs(qint64 bytes);
    ~SmallFs();
    SmallFs(const SmallFs&) = delete;
    SmallFs& operator=(const SmallFs&) = delete;

    bool ok() const { return m_mounted; }
    QString why() const { return m_why; }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    QString m_why;
};

} // namespace hy::test
