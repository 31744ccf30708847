#pragma once

// Archives built in memory for tests: runtime downloads with a program of the test's
// choice as their Java, server packs, and hostile archives whose names or links try
// to leave the target folder.

#include "core/platform/platform_profile.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace hy::test {

struct ArchiveEntry {
    enum Type { File, Dir, Symlink, Hardlink };
    Type type = File;
    QByteArray name;   // stored as given (UTF-8), separators and ".." included
    QByteArray data;   // File
    QByteArray target; // Symlink, Hardlink
    int mode = 0644;
};

enum class ArchiveFormat { Zip, TarGz, Tar };

QByteArray build_archive(ArchiveFormat format, const QList<ArchiveEntry>& entries);

struct RuntimeShape {
    QByteArray top = "jdk-21.0.5+11-jre";
    qint64 modules_size = 4096; // size of the filler file lib/modules (zeros)
    bool with_java = true;      // false: an archive without bin/<java>
    bool plain_tar = false;     // uncompressed tar instead of the profile's form
    QByteArray version = "21.0.5"; // JAVA_VERSION in its release file
};

// The runtime archive form of the profile (ZIP for Windows, tar.gz otherwise) with
// <top>/bin/<java executable> = the bytes of `program` (mode 0755) and a few other files.
QByteArray runtime_archive(const platform::PlatformProfile& profile, const QString& program,
                           const RuntimeShape& shape = {});

// The little program that prints a few lines of the game server's log and exits.
QString fake_java_stub();

} // namespace hy::test
