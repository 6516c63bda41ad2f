/*
 * Holds the schema as a numbered list of SQL statements and applies to a database those that it
 * lacks. The `migrations` table in the database records which numbers have run. `Migrate` locks
 * out other servers, reads that table, refuses a database that is ahead of this list, then runs
 * what is missing in list order. All of it is one transaction, so a failure leaves the database as
 * it was.
 */
#include "Server/Database/Migrations.h"

#include "Server/Common/Log.h"
#include "Server/Database/Connection.h"

#include <set>

namespace pw::server {
namespace {

// Only the number is recorded, never the text. Changing the statements of a number that has run
// somewhere therefore has no effect there, and leaves that database different from a new one. A
// new NOT NULL column needs a default, as in number 7, because the table may already hold rows.
struct Migration {
    // Must be unique, and the highest must stand last in the list, because `Migrate` takes the
    // last entry for the newest.
    int Number;
    // Run in order, so a table comes before its indexes and before the tables that reference it.
    std::vector<Sql> Statements;
};

/// Append only, in SQL that both databases understand. Times are Unix seconds unless their name says otherwise.
/// Whatever belongs to an account references it with ON DELETE CASCADE.
const Migration Migrations[] = {
    {1,
     {R"(CREATE TABLE accounts (
            id TEXT PRIMARY KEY,
            created_at_ms BIGINT NOT NULL,
            name TEXT NOT NULL DEFAULT '',
            bux BIGINT NOT NULL DEFAULT 0 CHECK (bux >= 0),
            xp BIGINT NOT NULL DEFAULT 0,
            rewarded_level INTEGER NOT NULL DEFAULT 1,
            has_premium INTEGER NOT NULL DEFAULT 0,
            next_video_at BIGINT NOT NULL DEFAULT 0))",
      R"(CREATE TABLE identities (
            type TEXT NOT NULL,
            external_id TEXT NOT NULL,
            account_id TEXT NOT NULL REFERENCES accounts (id) ON DELETE CASCADE,
            password_hash TEXT NOT NULL,
            PRIMARY KEY (type, external_id),
            UNIQUE (account_id, type)))",
      R"(CREATE TABLE sessions (
            token_digest TEXT PRIMARY KEY,
            account_id TEXT NOT NULL REFERENCES accounts (id) ON DELETE CASCADE,
            created_at_ms BIGINT NOT NULL))",
      "CREATE INDEX sessions_by_account ON sessions (account_id, created_at_ms)",
      R"(CREATE TABLE attempts (
            subject_digest TEXT PRIMARY KEY,
            count INTEGER NOT NULL,
            expires_at BIGINT NOT NULL))",
      R"(CREATE TABLE entities (
            account_id TEXT NOT NULL REFERENCES accounts (id) ON DELETE CASCADE,
            type TEXT NOT NULL,
            data TEXT NOT NULL,
            PRIMARY KEY (account_id, type)))",
      R"(CREATE TABLE items (
            account_id TEXT NOT NULL REFERENCES accounts (id) ON DELETE CASCADE,
            sequence BIGINT NOT NULL,
            id TEXT NOT NULL,
            definition_id TEXT NOT NULL,
            data TEXT NOT NULL,
            PRIMARY KEY (account_id, sequence)))"}},
    {2, {R"(CREATE TABLE lobbies (
            code TEXT PRIMARY KEY,
            allocation_id TEXT NOT NULL UNIQUE,
            secret TEXT NOT NULL,
            account_id TEXT NOT NULL REFERENCES accounts (id) ON DELETE CASCADE,
            relay_address TEXT NOT NULL,
            relay_port INTEGER NOT NULL,
            expires_at BIGINT NOT NULL))"}},
    {3,
     {"CREATE TABLE server_keys (name TEXT PRIMARY KEY, secret TEXT NOT NULL)",
      R"(CREATE TABLE orders (
            id TEXT PRIMARY KEY,
            account_id TEXT NOT NULL REFERENCES accounts (id) ON DELETE CASCADE,
            product_id TEXT NOT NULL,
            goods TEXT NOT NULL,
            created_at_ms BIGINT NOT NULL,
            paid_at_ms BIGINT NOT NULL DEFAULT 0,
            rewards TEXT NOT NULL DEFAULT 'null'))",
      "CREATE INDEX orders_by_account ON orders (account_id, created_at_ms)"}},
    {4, {R"(CREATE TABLE statistics (
            account_id TEXT NOT NULL REFERENCES accounts (id) ON DELETE CASCADE,
            name TEXT NOT NULL,
            thousandths BIGINT NOT NULL CHECK (thousandths >= 0),
            PRIMARY KEY (account_id, name)))"}},
    // Analytics belong to an install, which no account refers to.
    {5,
     {R"(CREATE TABLE analytics_batches (
            id TEXT PRIMARY KEY,
            install_id TEXT NOT NULL,
            attributes TEXT NOT NULL,
            received_at_ms BIGINT NOT NULL))",
      "CREATE INDEX analytics_batches_by_install ON analytics_batches (install_id, received_at_ms)",
      R"(CREATE TABLE analytics_events (
            batch_id TEXT NOT NULL REFERENCES analytics_batches (id) ON DELETE CASCADE,
            sequence INTEGER NOT NULL,
            type TEXT NOT NULL,
            name TEXT NOT NULL,
            occurred_at_ms BIGINT NOT NULL,
            data TEXT NOT NULL,
            PRIMARY KEY (batch_id, sequence)))"}},
    // Replaces the entity that held only an account's last call.
    {6,
     {R"(CREATE TABLE answered_requests (
            account_id TEXT NOT NULL REFERENCES accounts (id) ON DELETE CASCADE,
            operation TEXT NOT NULL,
            request_id TEXT NOT NULL,
            reply TEXT NOT NULL,
            answered_at_ms BIGINT NOT NULL,
            PRIMARY KEY (account_id, operation, request_id)))",
      "CREATE INDEX answered_requests_by_age ON answered_requests (answered_at_ms)",
      "DELETE FROM entities WHERE type = 'last_call'"}},
    // Which session placed an order, to tell the account's devices apart.
    {7, {"ALTER TABLE orders ADD COLUMN session_digest TEXT NOT NULL DEFAULT ''"}},
};

} // namespace

void Migrate(Connection& db) {
    // On SQLite this already keeps a second server out, as it takes the write lock. That server
    // then waits and finds the work done.
    db.Begin();
    // PostgreSQL lets transactions run side by side, so servers queue on this lock, which the end
    // of the transaction releases. Under read committed, the one that waited sees in its next
    // statements what the first has committed. The lock precedes CREATE TABLE because two of those
    // at once can collide even with IF NOT EXISTS.
    if (db.IsPostgres())
        db.SelectOne<std::string>("SELECT pg_advisory_xact_lock(hashtext('pellowick migrations'))");
    db.Execute("CREATE TABLE IF NOT EXISTS migrations (number INTEGER PRIMARY KEY)");

    // Sorted, so that the last element is the highest number applied. It is empty for a new
    // database, which then gets the whole list.
    std::set<int> applied;
    for (const auto& [number] : db.Select<int>("SELECT number FROM migrations"))
        applied.insert(number);
    // With 7 as the last entry here, a database that has run 8 is refused before anything changes.
    // One that has run 1 to 5 and 7 passes, and gets 6 below. The exception leaves the transaction
    // open, so the caller should drop the connection, which undoes it.
    if (!applied.empty() && *applied.rbegin() > std::rbegin(Migrations)->Number)
        throw DatabaseError(
            fmt::format("The database is at migration {}, which needs a newer server", *applied.rbegin()));
    // Each missing one, not only those past the last: numbers are taken in parallel work, so a database that has run
    // a later one may yet lack an earlier one.
    for (const Migration& migration : Migrations) {
        if (applied.contains(migration.Number))
            continue;
        Log("Applying migration {}", migration.Number);
        for (const Sql statement : migration.Statements)
            db.Execute(statement);
        // Recorded in the same transaction as the statements, so a number is present exactly when
        // its changes are. Both databases can roll back changes to tables.
        db.Execute("INSERT INTO migrations (number) VALUES (:number)", migration.Number);
    }
    // Until here other connections see none of the changes.
    db.Execute("COMMIT");
}

} // namespace pw::server
