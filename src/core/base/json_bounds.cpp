#include "core/base/json_bounds.h"

#include "core/base/i18n.h"

#include <string>
#include <vector>

namespace hy::json_bounds {

namespace {

using Json = nlohmann::ordered_json;

// What the parsed form costs, counted on the generous side: a value in its container
// (16 bytes, with half again for the container's spare capacity), a container's own
// allocation, a member (its key and value, with spare capacity), and the heap buffer
// of a string too long to be kept inside the string object.
constexpr long long VALUE_COST = 24;
constexpr long long CONTAINER_COST = 48;
constexpr long long MEMBER_COST = 72;
constexpr std::size_t SHORT_STRING = 15;

long long string_cost(std::size_t size) { return size > SHORT_STRING ? static_cast<long long>(size) + 24 : 0; }

// The library's own tree builder with the bounds checked before each step. (Its
// filtering builder cannot serve: it scans the enclosing list at the end of every
// object, quadratic in the length of a list of objects.)
class BoundedBuilder : public nlohmann::detail::json_sax_dom_parser<Json> {
    using Base = nlohmann::detail::json_sax_dom_parser<Json>;

public:
    BoundedBuilder(Json& result, long long budget) : Base(result), m_budget(budget) {}

    bool null() { return spend(VALUE_COST) && Base::null(); }
    bool boolean(bool v) { return spend(VALUE_COST) && Base::boolean(v); }
    bool number_integer(Json::number_integer_t v) { return spend(VALUE_COST) && Base::number_integer(v); }
    bool number_unsigned(Json::number_unsigned_t v) { return spend(VALUE_COST) && Base::number_unsigned(v); }
    bool number_float(Json::number_float_t v, const Json::string_t& s)
    {
        return spend(VALUE_COST) && Base::number_float(v, s);
    }
    bool string(Json::string_t& v) { return spend(VALUE_COST + string_cost(v.size())) && Base::string(v); }
    bool binary(Json::binary_t& v) { return spend(VALUE_COST + static_cast<long long>(v.size())) && Base::binary(v); }

    bool start_object(std::size_t n)
    {
        enter();
        m_members.push_back(0);
        return Base::start_object(n);
    }
    bool end_object()
    {
        m_members.pop_back();
        return Base::end_object();
    }
    bool key(Json::string_t& k)
    {
        if (++m_members.back() > MAX_MEMBERS)
            throw Exceeded(
                i18n::tr("json_bounds", "an object has more than %1 members").arg(MAX_MEMBERS).toStdString());
        return spend(MEMBER_COST + string_cost(k.size())) && Base::key(k);
    }
    bool start_array(std::size_t n)
    {
        enter();
        m_members.push_back(-1);
        return Base::start_array(n);
    }
    bool end_array()
    {
        m_members.pop_back();
        return Base::end_array();
    }

private:
    void enter()
    {
        if (m_members.size() >= static_cast<std::size_t>(MAX_DEPTH))
            throw Exceeded(i18n::tr("json_bounds", "nested deeper than %1 levels").arg(MAX_DEPTH).toStdString());
        spend(VALUE_COST + CONTAINER_COST);
    }

    bool spend(long long n)
    {
        m_cost += n;
        if (m_cost > m_budget)
            throw Exceeded(
                i18n::tr("json_bounds", "the parsed value would take more than %1 times the size of the text")
                    .arg(MEMORY_FACTOR)
                    .toStdString());
        return true;
    }

    long long m_budget;
    long long m_cost = 0;
    std::vector<int> m_members; // per open container: members so far (-1 for a list)
};

} // namespace

Json parse(const char* begin, const char* end)
{
    const long long budget = std::max<long long>(1LL << 20, MEMORY_FACTOR * static_cast<long long>(end - begin));
    Json result;
    BoundedBuilder builder(result, budget);
    Json::sax_parse(begin, end, &builder);
    return result;
}

} // namespace hy::json_bounds
