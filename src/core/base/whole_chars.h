#pragma once

#include <QString>

// Text fields that limit their length count UTF-16 code units and cut wherever the limit
// falls, which can leave half of a character outside the basic plane (most emoji). Such
// a half is stored as "?" once the text is written as UTF-8.
namespace hy::whole_chars {

// The text without unpaired surrogate halves; whole characters are kept in order.
QString drop_halves(const QString& text);

} // namespace hy::whole_chars
