#pragma once

#include "Server/Api/Arguments.h"
#include "Server/Game/Account.h"
#include "Server/Game/Content.h"

namespace pw::server {

/// Makes the key that signs receipts, unless the database has one.
void MakeReceiptKey(Connection& db);

// The three steps of a purchase. Each throws an `ApiError` to refuse.

/// Sets aside the goods as they are offered now, and returns the transaction's id. `sessionToken` tells the player's
/// devices apart. A product that is sold once has one open order at a time; see docs/store.md.
std::string PlaceOrder(Account& player, const Content& content, const std::string& storeId,
                       const std::string& sessionToken);
/// Returns the signed receipt, which is the same every time.
std::string PayOrder(Account& player, const std::string& transactionId);
/// Hands over the goods, the first time only. Returns the transaction as the game reads it.
Json RedeemReceipt(Account& player, const Content& content, const Arguments& receipt);

} // namespace pw::server
