#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace pw::server {

/// A JSON object that came from a client. Whatever is wrong with it throws an `ApiError` that names the member.
/// A member that is null counts as absent.
class Arguments {
public:
    /// The empty object.
    Arguments();

    /// An empty text is the empty object. `what` names the text in errors.
    static Arguments Parse(std::string_view text, std::string_view what);

    bool Has(const char* key) const { return Find(key) != nullptr; }
    /// The names of the members, null ones included.
    std::vector<std::string> Keys() const;

    /// At most 256 bytes, none of them NUL, so that it can go to either database.
    std::string Text(const char* key) const;
    std::string TextOr(const char* key, std::string fallback) const { return Has(key) ? Text(key) : fallback; }
    /// An array of such texts. The empty text stands for an empty array.
    std::vector<std::string> Texts(const char* key) const;

    int Integer(const char* key, int least, int most) const;
    int IntegerOr(const char* key, int least, int most, int fallback) const;
    /// For Unix milliseconds and the like.
    std::int64_t LongInteger(const char* key, std::int64_t least, std::int64_t most) const;
    /// Any finite number, whole or not, in that range.
    double Number(const char* key, double least, double most) const;
    /// False when absent.
    bool Flag(const char* key) const;

    /// Empty when absent.
    Arguments Object(const char* key) const;
    /// An object sent as JSON text. Empty when absent.
    Arguments EmbeddedObject(const char* key) const;
    /// An array of objects. Empty when absent.
    std::vector<Arguments> Objects(const char* key) const;
    /// An object whose members are all texts, as `Text` reads them; its keys in their order of sorting. Empty when
    /// absent.
    std::vector<std::pair<std::string, std::string>> TextMembers(const char* key) const;

private:
    // Not the ordered flavour, which would take quadratic time over an object with very many keys.
    using Value = nlohmann::json;

    explicit Arguments(std::shared_ptr<const Value> object) : _object(std::move(object)) {}
    const Value* Find(const char* key) const;

    /// Shares ownership of the whole document.
    std::shared_ptr<const Value> _object;
};

} // namespace pw::server
