#pragma once

#include <QString>
#include <QStringList>

// Every text a person sees goes through tr(): the text as written in the code is the
// source text, looked up in the context named by its first argument (the stem of the
// source file it is written in). Tables of texts mark theirs with
// QT_TRANSLATE_NOOP(context, text) and translate them where they are shown.
//
// With no translation installed (as in the tests) tr() returns the source text, so
// the window shows the texts exactly as the code writes them; the application installs
// the English or the Spanish translation at start (install_language).
namespace hy::i18n {

QString tr(const char* context, const char* source, const char* disambiguation = nullptr, int n = -1);

// The languages the window can be shown in, by their codes: "en", "es".
QStringList available_languages();

// The language for a setting on a system whose preferred languages are
// `ui_languages` (most preferred first, as QLocale::uiLanguages gives them): the
// setting's own code, else the first preferred language that is available, else "en".
QString resolve_language(const QString& setting, const QStringList& ui_languages);

// Installs the translations of `language` (ours and Qt's own, for its dialogs'
// buttons and the editors' context menus) in the application. Returns false when our
// translation could not be loaded.
bool install_language(const QString& language);

} // namespace hy::i18n
