#include "core/json_bounds.h"

#include <algorithm>
#include <array>
#include <string>

namespace hy::json_bounds {

namespace {

using Json = nlohmann::ordered_json;

// What the parsed form costs, counted generously: a value in its container (with the
// container's spare capacity), a container's own allocation, a member's key, and a
// long string's own buffer.
constexpr long long VALUE_COST = 32;
constexpr long long CONTAINER_COST = 64;
constexpr long long MEMBER_COST = 96;
constexpr long long SHORT_STRING = 15; // kept inside the string object itself

long long string_cost(std::size_t size) { return size > SHORT_STRING ? static_cast<long long>(size) + 32 : 0; }

} // namespace

Json parse(const char* begin, const char* end)
{
    const long long budget = std::max<long long>(1LL << 20, MEMORY_FACTOR * static_cast<long long>(end - begin));
    long long cost = 0;
    std::array<int, MAX_DEPTH + 2> members{};

    const auto spend = [&](long long n) {
        cost += n;
        if (cost > budget)
            throw Exceeded("the parsed value would take more than " + std::to_string(MEMORY_FACTOR)
                           + " times the size of the text");
    };
    Json::parser_callback_t check = [&](int depth, Json::parse_event_t event, Json& parsed) {
        switch (event) {
        case Json::parse_event_t::object_start:
        case Json::parse_event_t::array_start:
            if (depth >= MAX_DEPTH)
                throw Exceeded("nested deeper than " + std::to_string(MAX_DEPTH) + " levels");
            if (event == Json::parse_event_t::object_start)
                members[static_cast<std::size_t>(depth) + 1] = 0;
            spend(VALUE_COST + CONTAINER_COST);
            break;
        case Json::parse_event_t::key:
            if (++members[static_cast<std::size_t>(depth)] > MAX_MEMBERS)
                throw Exceeded("an object has more than " + std::to_string(MAX_MEMBERS) + " members");
            spend(MEMBER_COST + string_cost(parsed.get_ref<const std::string&>().size()));
            break;
        case Json::parse_event_t::value:
            spend(VALUE_COST + (parsed.is_string() ? string_cost(parsed.get_ref<const std::string&>().size()) : 0));
            break;
        case Json::parse_event_t::object_end:
        case Json::parse_event_t::array_end:
            break;
        }
        return true;
    };
    return Json::parse(begin, end, check);
}

} // namespace hy::json_bounds
