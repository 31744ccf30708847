#pragma once

#include <nlohmann/json.hpp>

#include <stdexcept>

// Parsing JSON that comes from outside (status replies, downloaded documents, files a
// person may have edited) within bounds, so that no input can exhaust the stack or
// the memory: nesting is limited (copying or printing a value recurses once per
// level), so is the memory the parsed value may take relative to the text, and so is
// the number of members of one object (each new member is compared with every
// earlier one, so a huge object would take quadratic time).
namespace hy::json_bounds {

inline constexpr int MAX_DEPTH = 64;
inline constexpr int MAX_MEMBERS = 1024;

// The parsed value may take about this many times the text's size (and 1 MiB in any case).
inline constexpr long long MEMORY_FACTOR = 8;

class Exceeded : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Parses UTF-8 JSON. Throws nlohmann's parse errors as Json::parse does, and Exceeded
// when the text goes past a bound.
nlohmann::ordered_json parse(const char* begin, const char* end);

} // namespace hy::json_bounds
