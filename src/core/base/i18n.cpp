#include "core/base/i18n.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace hy::i18n {

namespace {

const QString ENGLISH = QStringLiteral("en");

} // namespace

QString tr(const char* context, const char* source, const char* disambiguation, int n)
{
    return QCoreApplication::translate(context, source, disambiguation, n);
}

QStringList available_languages() { return {ENGLISH, QStringLiteral("es")}; }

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
        if (qt->load(name, QStringLiteral(":/i18n/qt")) ||
            qt->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(qt);
        else
            delete qt;
    }
    return ours;
}

} // namespace hy::i18n
