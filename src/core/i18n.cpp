#include "core/i18n.h"

#include "core/config.h"
#include "core/error.h"
#include "core/json_io.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace hy::i18n {

namespace {

const QString SYSTEM = QStringLiteral("system");
const QString ENGLISH = QStringLiteral("en");

} // namespace

QString settings_path() { return QDir(config::APP_DIR()).filePath(QStringLiteral("settings.json")); }

QString tr(const char* context, const char* source, const char* disambiguation, int n)
{
    return QCoreApplication::translate(context, source, disambiguation, n);
}

QStringList available_languages() { return {ENGLISH, QStringLiteral("es")}; }

QString stored_language()
{
    const QString path = settings_path();
    if (!QFile::exists(path))
        return SYSTEM;
    try {
        const json_io::Json settings = json_io::read_json(path);
        const QString value = json_io::text(settings, "language", SYSTEM);
        return available_languages().contains(value) ? value : SYSTEM;
    } catch (const Error&) {
        return SYSTEM;
    }
}

void store_language(const QString& setting)
{
    const QString path = settings_path();
    json_io::Json settings = json_io::Json::object();
    if (QFile::exists(path)) {
        try {
            const json_io::Json old = json_io::read_json(path);
            if (old.is_object())
                settings = old; // other settings a later version wrote stay
        } catch (const Error&) {
        }
    }
    settings["language"] = json_io::utf8(setting);
    json_io::write_json(path, settings);
}

QString resolve_language(const QString& setting, const QStringList& ui_languages)
{
    const QStringList available = available_languages();
    if (available.contains(setting))
        return setting;
    for (const QString& preferred : ui_languages) {
        // "es-ES", "es_MX", "es" all ask for Spanish.
        const QString code = preferred.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (available.contains(code))
            return code;
    }
    return ENGLISH;
}

bool install_language(const QString& language)
{
    auto* app = QCoreApplication::instance();
    bool ours = false;
    // Each file of :/i18n ending in _<language>.qm holds part of our translation.
    const QDir dir(QStringLiteral(":/i18n"));
    for (const QString& name : dir.entryList({QStringLiteral("*_%1.qm").arg(language)}, QDir::Files)) {
        auto* translator = new QTranslator(app);
        if (translator->load(dir.filePath(name))) {
            QCoreApplication::installTranslator(translator);
            ours = true;
        } else {
            delete translator;
        }
    }
    if (language != ENGLISH) {
        auto* qt = new QTranslator(app);
        const QString name = QStringLiteral("qtbase_") + language;
        if (qt->load(name, QStringLiteral(":/i18n/qt"))
            || qt->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(qt);
        else
            delete qt;
    }
    return ours;
}

QString init_language()
{
    const QString language = resolve_language(stored_language(), QLocale::system().uiLanguages());
    install_language(language);
    return language;
}

} // namespace hy::i18n
