#pragma once

#include <QString>

// The window's language: the setting the user chose (settings.json) and the language
// shown, with its translations installed.
namespace hy::language {

// The language setting: "system" (follow the system's locale) or one of
// i18n::available_languages(). Stored under "language" in settings.json; "system" when
// none is stored or the file cannot be read.
QString stored_language();

// Throws hy::Error naming the file when it cannot be written.
void store_language(const QString& setting);

// The stored setting resolved against the system's locale, installed. Returns the
// language shown.
QString init_language();

} // namespace hy::language
