#!/usr/bin/env bash
# Brings the translation files up to date with the texts of the code: new texts are
# added as unfinished (the build stops until they are translated), texts the code no
# longer holds are dropped.
#   scripts/update-translations.sh                 every source file, translations/hearthyard_{en,es}.ts
#   scripts/update-translations.sh STEM FILES...   only FILES, translations/STEM_{en,es}.ts
set -euo pipefail
cd "$(dirname "$0")/.."
LUPDATE=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
stem=${1:-hearthyard}
shift || true
sources=("$@")
[ ${#sources[@]} -eq 0 ] && sources=(src)
# hy::i18n::tr(context, text) is read as QCoreApplication::translate.
for language in en es; do
  "$LUPDATE" -silent -locations none -no-obsolete -tr-function-alias translate+=tr \
    -source-language en -target-language "$language" "${sources[@]}" -ts "translations/${stem}_${language}.ts"
done
