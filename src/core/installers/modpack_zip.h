#pragma once

#include <QString>

#include <optional>

// Server packs: installation from a ZIP and the rewrite of a pack's variables.txt.
namespace hy::installers::modpack_zip {

// The path in the form variables.txt expects: every backslash doubled, then a
// backslash before every colon (C:\a becomes C\:\\a).
QString _escape_windows_path_for_variables(const QString& path);

// The one rewrite of a pack's variables.txt, with "\n" line breaks in and out:
// JAVA_ARGS gets "-Xmx<n>G -Xms<x>G", JAVA the escaped Java path (only when one is
// given), WAIT_FOR_USER_INPUT false and SKIP_JAVA_CHECK true. Only lines that begin
// with the key at their very start are touched; no line is ever added. Idempotent.
QString apply_variables_patch(const QString& text, int ram_gb, const std::optional<QString>& java_exe);

} // namespace hy::installers::modpack_zip
