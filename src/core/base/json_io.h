#pragma once

#include "core/base/text_io.h"

#include <QString>

#include <nlohmann/json.hpp>

// JSON files in the application's layout: members in the order read or created,
// 2-space indentation, ": " after keys, "[]" for an empty array, text outside ASCII as
// UTF-8 rather than escapes, the platform's line breaks, no final line break.
namespace hy::json_io {

using Json = nlohmann::ordered_json;

// Parses UTF-8 JSON within json_bounds (nesting, memory, members per object); throws
// hy::Error "<what>: <parser message>" or "<what>: nested deeper than 64 levels", ...
Json parse(const QByteArray& bytes, const QString& what);

// Reads and parses a file; the error names the file.
Json read_json(const QString& path);

// The serialised form, with "\n" line breaks.
QByteArray dump(const Json& value);

// Writes atomically in the layout above.
void write_json(const QString& path, const Json& value, text_io::Access access = text_io::Access::Default,
                const QString& eol = text_io::native_eol());

// Tolerant reads of one member of an object: the default when the value is not an
// object, the member is absent or has another type.
QString text(const Json& object, const char* key, const QString& fallback = {});
int integer(const Json& object, const char* key, int fallback);
bool boolean(const Json& object, const char* key, bool fallback);
bool has(const Json& object, const char* key);

inline std::string utf8(const QString& s) { return s.toStdString(); }

} // namespace hy::json_io
