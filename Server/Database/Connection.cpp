/*
 * Opens a SQLite or PostgreSQL session through SOCI and runs every statement of a `Connection`
 * through `Run`. `Run` prepares a statement on first use, keeps it with its bound buffers, and
 * afterwards only moves new parameter texts into those buffers. Values travel as text both ways,
 * and the templates in the header convert them. SOCI's errors leave as `DatabaseError`, cut to
 * their first line. The cached statements belong to the session, so a new connection prepares its
 * own.
 */
#include "Server/Database/Connection.h"

#include <fmt/format.h>
#include <libpq-fe.h>
#include <soci/postgresql/soci-postgresql.h>
#include <soci/soci.h>
#include <soci/sqlite3/soci-sqlite3.h>

#include <map>

namespace pw::server {
namespace {

/// SOCI's own text adds the parameters, and PostgreSQL's further lines quote rows.
DatabaseError WithoutValues(const soci::soci_error& error) {
    const std::string message = error.get_error_message();
    return DatabaseError(message.substr(0, message.find('\n')));
}

/// SOCI takes key=value pairs only. It strips the double quotes, and libpq then the single ones.
std::string PostgresSettings(const std::string& url) {
    const std::unique_ptr<PQconninfoOption, decltype(&PQconninfoFree)> options(PQconninfoParse(url.c_str(), nullptr),
                                                                               PQconninfoFree);
    if (!options)
        throw DatabaseError("The PostgreSQL URL is malformed");

    std::string settings = "connect_timeout=10 client_encoding=UTF8";
    for (const PQconninfoOption* option = options.get(); option->keyword; ++option) {
        // Options that the URL does not mention have no value, and are left to libpq's defaults.
        if (!option->val)
            continue;
        std::string escaped;
        for (const char c : std::string_view(option->val)) {
            if (c == '"')
                throw DatabaseError("The PostgreSQL URL cannot hold a double quote; use PGPASSWORD or ~/.pgpass");
            if (c == '\'' || c == '\\')
                escaped += '\\';
            escaped += c;
        }
        // A database named `it's` becomes ` dbname="'it\'s'"`. The single quotes keep spaces in a
        // value from ending it.
        settings += fmt::format(" {}=\"'{}'\"", option->keyword, escaped);
    }
    return settings;
}

/// A statement with the buffers that it is bound to.
struct Prepared {
    // SOCI keeps references to the elements of these vectors, so they get their final size here
    // and must never grow or shrink. The statement is declared last, so it is made after its
    // buffers and destroyed before them.
    Prepared(soci::session& session, const std::string& sql, size_t parameters, size_t columns)
        : Parameters(parameters), Columns(columns), Nulls(columns), Statement(session) {
        for (std::string& parameter : Parameters)
            Statement.exchange(soci::use(parameter));
        for (size_t column = 0; column < columns; ++column)
            Statement.exchange(soci::into(Columns[column], Nulls[column]));
        Statement.alloc();
        Statement.prepare(sql);
        Statement.define_and_bind();
    }

    std::vector<std::string> TakeRow() {
        std::vector<std::string> row;
        // Moving the text out is fine because the next fetch assigns the buffer anew. The
        // indicator decides about NULL, as the buffer may then hold anything.
        for (size_t column = 0; column < Columns.size(); ++column)
            row.push_back(Nulls[column] == soci::i_null ? std::string() : std::move(Columns[column]));
        return row;
    }

    std::vector<std::string> Parameters;
    std::vector<std::string> Columns;
    std::vector<soci::indicator> Nulls;
    soci::statement Statement;
};

} // namespace

struct Connection::State {
    bool IsPostgres = false;
    soci::session Session;
    // The key is the address of the SQL constant, not its content, which makes lookups cheap. Such
    // constants last as long as the program. The flag keeps the locking form of a statement apart
    // from the plain one. Declared after the session, the statements are destroyed before it
    // closes.
    std::map<std::pair<const char*, bool>, Prepared> Statements;
};

Connection::Connection(const std::string& location) : _state(std::make_unique<State>()) {
    _state->IsPostgres = IsPostgresUrl(location);
    soci::session& session = _state->Session;
    try {
        if (IsPostgres()) {
            session.open(soci::postgresql, PostgresSettings(location));
            session << "SET client_min_messages = warning";
            session << "SET default_transaction_isolation = 'read committed'";
            // A server that hangs or vanishes in mid-transaction must not hold an account's lock for ever.
            session << "SET idle_in_transaction_session_timeout = '60s'";
        } else {
            // The timeout is in seconds, and is how long SQLite waits for another connection's
            // lock before it fails.
            session.open(soci::sqlite3, fmt::format("db=\"{}\" timeout=30", location));
            SelectOne<std::string>("PRAGMA journal_mode = WAL");
            // In WAL mode a lower setting could lose the latest commits in a power cut.
            session << "PRAGMA synchronous = FULL";
            // SQLite leaves foreign keys off for each new connection. Without this, ON DELETE
            // CASCADE would do nothing.
            session << "PRAGMA foreign_keys = ON";
            session << "PRAGMA temp_store = MEMORY";
            // A negative size counts KiB, so this is 64 MiB.
            session << "PRAGMA cache_size = -65536";
        }
    } catch (const soci::soci_error& error) {
        throw WithoutValues(error);
    }
}

Connection::~Connection() = default;

bool Connection::IsPostgresUrl(std::string_view location) {
    return location.starts_with("postgresql://") || location.starts_with("postgres://");
}

bool Connection::IsPostgres() const {
    return _state->IsPostgres;
}

// IMMEDIATE takes SQLite's write lock at once. A plain BEGIN would take it at the first write,
// which can fail after the transaction has already read.
void Connection::Begin() {
    if (IsPostgres())
        Execute("BEGIN");
    else
        Execute("BEGIN IMMEDIATE");
}

std::vector<Connection::Texts> Connection::Run(Sql sql, bool lock, Texts parameters, size_t columns) try {
    auto entry = _state->Statements.find({sql.Text, lock});
    if (entry == _state->Statements.end()) {
        // On SQLite a writing transaction has the whole database to itself already.
        const std::string text = std::string(sql.Text) + (lock && IsPostgres() ? " FOR UPDATE" : "");
        entry =
            _state->Statements.try_emplace({sql.Text, lock}, _state->Session, text, parameters.size(), columns).first;
    }
    Prepared& prepared = entry->second;
    // The buffers were sized by the first use of this statement, and the move below would run past
    // their end if given more parameters.
    if (parameters.size() != prepared.Parameters.size() || columns != prepared.Columns.size())
        throw std::logic_error(fmt::format("'{}' is used with differing parameters or columns", sql.Text));
    std::ranges::move(parameters, prepared.Parameters.begin());

    std::vector<Texts> rows;
    // `execute(true)` also fetches the first row. With no columns the loop ends at once, but the
    // statement has run.
    for (bool found = prepared.Statement.execute(true); found && columns > 0; found = prepared.Statement.fetch())
        rows.push_back(prepared.TakeRow());
    return rows;
} catch (const soci::soci_error& error) {
    throw WithoutValues(error);
}

} // namespace pw::server
