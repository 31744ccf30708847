#pragma once

#include <QString>

#include <optional>

// The game version a server jar holds, from the version.json that server jars carry
// since 1.14: "world_version" (the data version of the worlds it writes), "id" and
// "java_version". Jars from 1.18 on are a launcher around the real server jar, kept
// inside as META-INF/versions/<path> and listed in META-INF/versions.list
// ("<sha256>\t<id>\t<path>" lines); Paper's launcher carries only a patch and writes
// the real jar into the server's versions/ folder at its first start. Blocking (reads
// archives): for a worker thread.
namespace hy::jar_version {

// The largest inner jar read into memory.
inline constexpr qint64 MAX_INNER_JAR_BYTES = 256LL * 1024 * 1024;

struct JarVersion {
    std::optional<int> world_version; // none: the jar does not say
    QString id;                       // "1.21.4"; empty when not found
    std::optional<int> java_major;
};

// What `jar_path` holds, looking in order at its own version.json, at the inner jar
// its versions.list names, and (when `unpacked_dir` is given: the server's versions/
// folder) at that inner jar where the launcher unpacks it. A launcher whose inner jar
// is nowhere to be read gives the id its versions.list names, without a world version.
// None when the jar has neither a version.json nor a versions.list. A version.json
// that is not JSON, or members of another type, count as not found. Throws hy::Error
// when an archive cannot be read.
std::optional<JarVersion> read(const QString& jar_path, const QString& unpacked_dir = {});

} // namespace hy::jar_version
