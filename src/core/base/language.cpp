/*
 * Turns the stored setting into an installed translation: the setting is resolved against the
 * system's preferred languages, and the result is installed and returned.
 */
#include "core/base/language.h"

#include "core/base/i18n.h"
#include "core/base/settings.h"

#include <QLocale>

namespace hy::language {

namespace {

const QString SYSTEM = QStringLiteral("system");

} // namespace

QString stored_language()
{
    const QString value = settings::text("language", SYSTEM);
    // A code that is not on the list reads as "system", so a hand-edited setting falls back to the
    // system's languages.
    return i18n::available_languages().contains(value) ? value : SYSTEM;
}

void store_language(const QString& setting) { settings::set_text("language", setting); }

QString init_language()
{
    const QString language = i18n::resolve_language(stored_language(), QLocale::system().uiLanguages());
    i18n::install_language(language);
    return language;
}

} // namespace hy::language
