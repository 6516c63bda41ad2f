/*
 * Keeps one open transaction per account and product in the preferences store, as an id and a due
 * time under separate keys. Find reads the store afresh on each call, so objects made for the same
 * account see the same records.
 */
#include "Platform/Services/Store/OpenTransactions.h"

#include "Platform/Core/KeyValueStore.h"

#include <fmt/format.h>

namespace pw {

using std::chrono::milliseconds;

// Account "a1", product "gems" and field "due" give "store a1 gems due".
std::string OpenTransactions::Key(const std::string& productId, const char* field) const {
    return fmt::format("store {0} {1} {2}", _accountId, productId, field);
}

std::optional<OpenTransaction> OpenTransactions::Find(const std::string& productId) const {
    std::string id = PreferencesStore().GetString(Key(productId, "transaction"));
    if (id.empty())
        return std::nullopt;
    // A damaged file can hold any number. One beyond what the clock can show is due at once: the store decides.
    const milliseconds due(PreferencesStore().GetLong(Key(productId, "due")));
    // The bounds are converted to milliseconds, not the stored number to the clock's unit, since
    // that conversion could overflow.
    const bool isTime = due >= duration_cast<milliseconds>(DateTime::duration::min()) &&
                        due <= duration_cast<milliseconds>(DateTime::duration::max());
    return OpenTransaction{std::move(id), isTime ? DateTime(due) : DateTime()};
}

// A second call for the same product overwrites its record.
void OpenTransactions::Open(const std::string& productId, const OpenTransaction& transaction) {
    PreferencesStore().SetString(Key(productId, "transaction"), transaction.Id);
    PreferencesStore().SetLong(Key(productId, "due"),
                               duration_cast<milliseconds>(transaction.DueAt.time_since_epoch()).count());
    PreferencesStore().Save();
}

void OpenTransactions::Close(const std::string& productId) {
    PreferencesStore().DeleteKey(Key(productId, "transaction"));
    PreferencesStore().DeleteKey(Key(productId, "due"));
    PreferencesStore().Save();
}

} // namespace pw
