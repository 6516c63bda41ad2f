#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace pw::server {

/// The text of a statement. Only a constant makes one, so a value can reach the database only as a parameter.
/// Parameters are written `:name` and bound by position, so a value used twice is passed twice.
struct Sql {
    consteval Sql(const char* text) : Text(text) {}
    const char* Text;
};

/// Never holds the values of parameters, so it may be logged.
class DatabaseError : public std::runtime_error {
    using runtime_error::runtime_error;
};

/// One connection to SQLite or PostgreSQL, for one thread at a time. It prepares each statement once.
/// Parameters and columns are `std::string` or integers; NULL reads as empty or 0.
class Connection {
public:
    /// `location` is a PostgreSQL URL, or else the path of an SQLite file, which is made if need be.
    explicit Connection(const std::string& location);
    ~Connection();

    static bool IsPostgresUrl(std::string_view location);
    bool IsPostgres() const;

    /// Starts a transaction that may write.
    void Begin();

    template <class... Parameters>
    void Execute(Sql sql, const Parameters&... parameters) {
        Run(sql, false, {ToText(parameters)...}, 0);
    }

    template <class... Columns, class... Parameters>
    std::vector<std::tuple<Columns...>> Select(Sql sql, const Parameters&... parameters) {
        std::vector<std::tuple<Columns...>> rows;
        for (Texts& row : Run(sql, false, {ToText(parameters)...}, sizeof...(Columns)))
            rows.push_back(Convert<Columns...>(row));
        return rows;
    }

    template <class... Columns, class... Parameters>
    std::optional<std::tuple<Columns...>> SelectOne(Sql sql, const Parameters&... parameters) {
        return First<Columns...>(Run(sql, false, {ToText(parameters)...}, sizeof...(Columns)));
    }

    /// As `SelectOne`, and any other transaction that asks for the row this way waits until this one ends.
    template <class... Columns, class... Parameters>
    std::optional<std::tuple<Columns...>> SelectAndLock(Sql sql, const Parameters&... parameters) {
        return First<Columns...>(Run(sql, true, {ToText(parameters)...}, sizeof...(Columns)));
    }

private:
    using Texts = std::vector<std::string>;

    std::vector<Texts> Run(Sql sql, bool lock, Texts parameters, size_t columns);

    static std::string ToText(std::string_view text) { return std::string(text); }
    static std::string ToText(std::int64_t number) { return std::to_string(number); }

    template <class Column>
    static Column FromText(std::string& text) {
        if constexpr (std::is_integral_v<Column>)
            return static_cast<Column>(text.empty() ? 0 : std::stoll(text));
        else
            return std::move(text);
    }

    template <class... Columns>
    static std::tuple<Columns...> Convert(Texts& row) {
        const auto convert = [&]<size_t... Index>(std::index_sequence<Index...>) {
            return std::tuple<Columns...>(FromText<Columns>(row[Index])...);
        };
        return convert(std::index_sequence_for<Columns...>());
    }

    template <class... Columns>
    static std::optional<std::tuple<Columns...>> First(std::vector<Texts> rows) {
        return rows.empty() ? std::nullopt : std::optional(Convert<Columns...>(rows.front()));
    }

    struct State;
    std::unique_ptr<State> _state;
};

} // namespace pw::server
