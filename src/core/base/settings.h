#pragma once

#include <QString>

// The application's settings: settings.json in the application folder, one JSON object
// whose members are the settings (the window's language is one of them). Members this
// version does not know are kept when another is changed, so a later version's settings
// survive a run of an earlier one.
namespace hy::settings {

// APP_DIR/settings.json
QString settings_path();

// The text value of `key`; `fallback` when the file is missing, cannot be read, is not
// a JSON object or holds no text under the key.
QString text(const char* key, const QString& fallback);

// Stores `value` under `key`, keeping every other member (a file that cannot be read
// is replaced). Throws hy::Error naming the file when it cannot be written.
void set_text(const char* key, const QString& value);

} // namespace hy::settings
