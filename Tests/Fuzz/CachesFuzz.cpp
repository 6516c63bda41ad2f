// The game's files in the data folder are its own, but a full disk, a crash halfway or a curious player can leave
// anything in them. Each is read by the code that reads it at start-up. The first byte picks the file.

#include "Platform/Core/KeyValueStore.h"
#include "Platform/Services/Store/OpenTransactions.h"
#include "Scripts/DataManagement/Account/SkimmoAccountDetails.h"
#include "Scripts/DataManagement/Account/SkimmoTutorialProgress.h"
#include "Scripts/DataManagement/Birds/Aviary.h"
#include "Scripts/DataManagement/Birds/BirdPartCatalog.h"
#include "Scripts/DataManagement/DataFiles.h"
#include "Scripts/DataManagement/Items/UserItemInventory.h"
#include "Scripts/Framework/Session/TarvoKey.h"
#include "Tests/Fuzz/Fuzz.h"
#include "Tests/Fuzz/FuzzEngine.h"

#include <fstream>

using namespace pw;
using pw::fuzz::FuzzEngine;
using pw::fuzz::FuzzExpect;

namespace {

/// Whatever a reader accepts, the game writes back in a form that reads the same.
template <class T>
void ExpectToReadBack(const T& value) {
    const Json written = ToJson(value, WithNulls);
    FuzzExpect(ToJson(FromJson<T>(written, WithNulls), WithNulls) == written, "a record reads back as it was written");
}

template <class T>
void ReadRecord(std::string_view text) {
    try {
        ExpectToReadBack(FromJson<T>(ParseJson(text), WithNulls));
    } catch (const JsonException&) {
    }
}

void Finish(const Task<>& loading) {
    FuzzExpect(loading.IsCompletedSuccessfully(), "a damaged cache is ignored");
}

/// The store is read again whenever the data folder changes, so the folders take turns.
std::filesystem::path NextDataFolder() {
    static bool isFirst = false;
    isFirst = !isFirst;
    return FuzzEngine::Instance().UseDataFolder(isFirst ? "First" : "Second");
}

void Write(const std::filesystem::path& file, std::string_view content) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << content;
}

void ReadPreferences(std::string_view content) {
    const std::filesystem::path folder = NextDataFolder();
    Write(folder / "Preferences.json", content);

    KeyValueStore& store = PreferencesStore();
    for (const std::string key : {"store a p transaction", "store a p due", "REMOTE-CONFIG-A", "B"}) {
        store.GetBool(key);
        store.GetInt(key);
        store.GetLong(key);
        store.GetFloat(key);
        store.GetString(key);
    }
    OpenTransactions("a").Find("p");
    SkimmoTutorialProgress().LoadLocalProgress();
    ReadRecord<SkimmoAccountDetails>(store.GetString(TarvoKey::AccountPayload, "{}"));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzEngine::Instance();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pw::fuzz::FuzzInput input(data, size);
    const std::uint8_t kind = input.Byte();
    const std::string_view content = pw::fuzz::AsText(input.Rest());

    const auto cache = [&](const char* fileName) {
        const std::filesystem::path folder = FuzzEngine::Instance().UseDataFolder("Caches");
        Write(folder / fileName, content);
    };
    switch (kind % 7) {
    case 0:
        cache(ItemCatalog::LocalItemCatalogCacheFileName);
        Finish(ItemCatalog::LoadCachedItemCatalogAsync());
        ExpectToReadBack(ItemCatalog::Singleton());
        break;
    case 1:
        cache(Aviary::LocalAviaryCacheFileName);
        Finish(Aviary::LoadCachedAviaryAsync());
        ExpectToReadBack(*Aviary::Instance);
        break;
    case 2:
        cache(UserItemInventory::LocalInventoryCacheFileName);
        Finish(UserItemInventory::LoadCachedInventoryAsync());
        ExpectToReadBack(UserItemInventory::Singleton());
        break;
    case 3:
        cache(BirdPartCatalog::LocalPartsCatalogCacheFileName);
        Finish(BirdPartCatalog::LoadCachedPartsCatalogAsync());
        break;
    case 4:
        cache(BirdPartCatalog::LocalPartsPoolCacheFileName);
        Finish(BirdPartCatalog::LoadCachedPartsPoolAsync());
        break;
    case 5: ReadPreferences(content); break;
    case 6: ReadRecord<SkimmoAccountDetails>(content); break;
    }
    return 0;
}
