/*
 * Checks and reads the members of a client's JSON. Parse bounds the nesting, parses and wraps the
 * root object. The typed getters then look their member up through Find, check its type and range,
 * and either return it or throw a 400 through Expected. Object and Objects return views into the
 * same document and share its ownership, while EmbeddedObject parses a new document out of a text
 * member.
 */
#include "Server/Api/Arguments.h"

#include "Server/Api/ApiError.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

namespace pw::server {
namespace {

constexpr int MostDepth = 16;
constexpr size_t MostTextBytes = 256;

[[noreturn]] void Fail(const std::string& message) {
    throw ApiError(400, ReasonCode::MalformedRequest, message);
}

[[noreturn]] void Expected(const char* key, std::string_view kind) {
    Fail(fmt::format("'{}' must be {}.", key, kind));
}

// Counts the open brackets in one pass and stops as soon as the limit is passed: 16 levels are
// accepted, a 17th is not. It does not check that brackets match, which is left to the parser.
bool IsNestedTooDeeply(std::string_view json) {
    int depth = 0;
    bool inString = false;
    for (size_t at = 0; at < json.size() && depth <= MostDepth; ++at) {
        const char c = json[at];
        // Within a string, brackets do not count, and a backslash skips the character after it, so
        // that an escaped quote does not end the string.
        if (c == '"')
            inString = !inString;
        else if (inString)
            at += c == '\\';
        else
            depth += (c == '{' || c == '[') - (c == '}' || c == ']');
    }
    return depth > MostDepth;
}

std::string ReadText(const nlohmann::json* value, const char* key) {
    // `get_ptr` gives null for a value that is not a string, so an absent member and one of the
    // wrong type fail alike.
    const auto* text = value ? value->get_ptr<const std::string*>() : nullptr;
    if (!text || text->size() > MostTextBytes || text->find('\0') != std::string::npos)
        Expected(key, fmt::format("text of at most {} bytes", MostTextBytes));
    return *text;
}

} // namespace

Arguments::Arguments() {
    // One empty document serves all default-constructed objects, so `_object` can be dereferenced
    // here too without an allocation each time.
    static const auto empty = std::make_shared<const Value>(Value::object());
    _object = empty;
}

Arguments Arguments::Parse(std::string_view text, std::string_view what) {
    if (text.empty())
        return {};
    if (IsNestedTooDeeply(text))
        Fail(fmt::format("{} is nested more than {} deep.", what, MostDepth));
    // The parser's own messages quote the input, which may hold a password.
    auto document = std::make_shared<const Value>(Value::parse(text, nullptr, false));
    // With exceptions turned off, a syntax error yields a discarded value. That is not an object
    // either, so it ends here as well.
    if (!document->is_object())
        Fail(fmt::format("{} is not a JSON object.", what));
    return Arguments(std::move(document));
}

std::string Arguments::Text(const char* key) const {
    return ReadText(Find(key), key);
}

std::vector<std::string> Arguments::Texts(const char* key) const {
    const Value* array = Find(key);
    if (array && *array == "")
        return {};
    // Unlike `Objects`, this fails when the member is absent.
    if (!array || !array->is_array())
        Expected(key, "an array of texts");
    std::vector<std::string> texts;
    // Elements do not pass through `Find`, so a null among them is an error and is not skipped.
    for (const Value& element : *array)
        texts.push_back(ReadText(&element, key));
    return texts;
}

// A number written as 3.0 or 3e0 is a floating-point value to the parser and is refused. A double
// holds every `int` exactly, so the ends of the range compare exactly.
int Arguments::Integer(const char* key, int least, int most) const {
    const Value* value = Find(key);
    // Compared as doubles, so that no huge number can wrap into the range.
    if (!value || !value->is_number_integer() || value->get<double>() < least || value->get<double>() > most)
        Expected(key, fmt::format("a whole number from {} to {}", least, most));
    return value->get<int>();
}

// The fallback stands in only for an absent member and is not checked against the range. A member
// that is present but wrong still throws.
int Arguments::IntegerOr(const char* key, int least, int most, int fallback) const {
    return Has(key) ? Integer(key, least, most) : fallback;
}

// Compares as 64-bit integers, because doubles skip whole numbers above 2^53. For example,
// 9223372036854775808 is parsed as unsigned and refused before a conversion could turn it
// negative.
std::int64_t Arguments::LongInteger(const char* key, std::int64_t least, std::int64_t most) const {
    const Value* value = Find(key);
    // An unsigned one above the signed range would wrap.
    const bool fits =
        value && value->is_number_integer() &&
        (!value->is_number_unsigned() ||
         value->get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()));
    // `fits` must be tested first, since it guards the null pointer and the conversions after it.
    if (!fits || value->get<std::int64_t>() < least || value->get<std::int64_t>() > most)
        Expected(key, fmt::format("a whole number from {} to {}", least, most));
    return value->get<std::int64_t>();
}

double Arguments::Number(const char* key, double least, double most) const {
    const Value* value = Find(key);
    // The parser gives no infinity nor NaN, but a literal too large for a double becomes infinite.
    if (!value || !value->is_number() || !std::isfinite(value->get<double>()) || value->get<double>() < least ||
        value->get<double>() > most)
        Expected(key, fmt::format("a number from {} to {}", least, most));
    return value->get<double>();
}

bool Arguments::Flag(const char* key) const {
    const Value* value = Find(key);
    if (value && !value->is_boolean())
        Expected(key, "true or false");
    return value && value->get<bool>();
}

Arguments Arguments::Object(const char* key) const {
    const Value* value = Find(key);
    if (value && !value->is_object())
        Expected(key, "an object");
    // The aliasing constructor points at the member but counts a reference to the whole document,
    // so the result may outlive this object.
    return value ? Arguments(std::shared_ptr<const Value>(_object, value)) : Arguments();
}

std::vector<std::string> Arguments::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(_object->size());
    for (const auto& member : _object->items())
        keys.push_back(member.key());
    return keys;
}

// The 256-byte limit of `Text` does not apply here. The inner text gets a nesting limit of its
// own, as the scan of the outer document saw it only as a string.
Arguments Arguments::EmbeddedObject(const char* key) const {
    const Value* value = Find(key);
    if (value && !value->is_string())
        Expected(key, "JSON text");
    return value ? Parse(value->get_ref<const std::string&>(), fmt::format("'{}'", key)) : Arguments();
}

std::vector<Arguments> Arguments::Objects(const char* key) const {
    const Value* array = Find(key);
    if (array && !array->is_array())
        Expected(key, "an array of objects");
    std::vector<Arguments> objects;
    if (!array)
        return objects;
    for (const Value& element : *array) {
        if (!element.is_object())
            Expected(key, "an array of objects");
        // Each element keeps the whole document alive, as in `Object`.
        objects.push_back(Arguments(std::shared_ptr<const Value>(_object, &element)));
    }
    return objects;
}

std::vector<std::pair<std::string, std::string>> Arguments::TextMembers(const char* key) const {
    std::vector<std::pair<std::string, std::string>> members;
    const Value* object = Find(key);
    if (!object)
        return members;
    if (!object->is_object())
        Expected(key, "an object of texts");
    // An error names `key`, the object, and not the member inside it that is wrong.
    for (const auto& [name, value] : object->items())
        members.emplace_back(name, ReadText(&value, key));
    return members;
}

// The pointer is good for as long as the document that `_object` holds.
const Arguments::Value* Arguments::Find(const char* key) const {
    const auto member = _object->find(key);
    return member == _object->end() || member->is_null() ? nullptr : &*member;
}

} // namespace pw::server
