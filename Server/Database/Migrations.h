#pragma once

namespace pw::server {

class Connection;

/// Brings the schema up to date in one transaction. Several servers may do so at once.
/// Throws for a database that a newer server has migrated further.
void Migrate(Connection& db);

} // namespace pw::server
