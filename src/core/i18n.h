#pragma once

#include <QString>

// The translation hook. The application shows English texts; every user-visible text
// may pass through tr(), and texts that exist in two variants through t().
namespace hy::i18n {

// Decides the application's language. Always English for now.
QString init_language();

// Returns the text unchanged.
QString tr(const QString& text);

// Takes the Spanish and the English variant of a text; returns the English one.
QString t(const QString& es, const QString& en);

} // namespace hy::i18n
