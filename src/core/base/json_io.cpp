/*
 * Turns JSON text into values and back, and reads single members leniently. Parsing goes through
 * json_bounds, and both kinds of failure leave as Error with the caller's label in front, so
 * callers catch one type. The member readers share has() as their guard and return the fallback
 * instead of throwing on a missing or unsuitable member.
 */
#include "core/base/json_io.h"

#include "core/base/error.h"
#include "core/base/json_bounds.h"

#include <cmath>

namespace hy::json_io {

Json parse(const QByteArray& bytes, const QString& what)
{
    try {
        return json_bounds::parse(bytes.constData(), bytes.constData() + bytes.size());
    } catch (const Json::exception& e) {
        // Both texts go in through one arg() call, so a "%2" inside a file name is not taken for a
        // placeholder.
        throw Error(QStringLiteral("%1: %2").arg(what, QString::fromUtf8(e.what())));
    } catch (const json_bounds::Exceeded& e) {
        throw Error(QStringLiteral("%1: %2").arg(what, QString::fromUtf8(e.what())));
    }
}

Json read_json(const QString& path) { return parse(text_io::read_bytes(path), path); }

QByteArray dump(const Json& value)
{
    // Strings that came from our own parser or from QString are valid UTF-8; replace
    // rather than throw should anything else ever slip in.
    const std::string s = value.dump(2, ' ', false, Json::error_handler_t::replace);
    return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

void write_json(const QString& path, const Json& value, text_io::Access access, const QString& eol)
{
    QByteArray body = dump(value);
    // Serialised strings hold a line break only as the escape \n, so the raw '\n' bytes replaced
    // here are all layout and no value changes.
    if (eol != QLatin1String("\n"))
        body.replace('\n', eol.toUtf8());
    text_io::write_bytes(path, body, access);
}

bool has(const Json& object, const char* key) { return object.is_object() && object.contains(key); }

QString text(const Json& object, const char* key, const QString& fallback)
{
    if (!has(object, key))
        return fallback;
    // Indexing a const object requires the key to exist, which has() has just established.
    const Json& v = object[key];
    return v.is_string() ? QString::fromStdString(v.get<std::string>()) : fallback;
}

int integer(const Json& object, const char* key, int fallback)
{
    if (!has(object, key))
        return fallback;
    const Json& v = object[key];
    if (v.is_number_integer())
        return static_cast<int>(v.get<std::int64_t>());
    if (v.is_number_float()) {
        const double d = v.get<double>();
        return std::isfinite(d) ? static_cast<int>(d) : fallback;
    }
    if (v.is_string()) {
        bool ok = false;
        // " 42 " gives 42, while "4.5" and "" give the fallback.
        const int n = QString::fromStdString(v.get<std::string>()).trimmed().toInt(&ok);
        return ok ? n : fallback;
    }
    return fallback;
}

bool boolean(const Json& object, const char* key, bool fallback)
{
    if (!has(object, key))
        return fallback;
    const Json& v = object[key];
    if (v.is_boolean())
        return v.get<bool>();
    // Any number other than zero counts as true; the string "true" does not and yields the
    // fallback.
    if (v.is_number())
        return v.get<double>() != 0.0;
    return fallback;
}

} // namespace hy::json_io
