#include "Platform/Core/KeyValueStore.h"

#include "Platform/Core/Application.h"
#include "Platform/Core/Files.h"
#include "Platform/Core/Log.h"

namespace pw {

KeyValueStore::KeyValueStore(std::string fileName) : _fileName(std::move(fileName)) {
    Application::PauseChanged.Subscribe(this, &KeyValueStore::Save);
    Application::ShuttingDown.Subscribe(this, &KeyValueStore::Close);
}

bool KeyValueStore::HasKey(const std::string& key) {
    return Values().contains(key);
}

bool KeyValueStore::GetBool(const std::string& key, bool fallback) {
    const Json& value = Find(key);
    if (value.is_boolean())
        return value.get<bool>();
    ReportMistyped(key, "flag");
    return fallback;
}

int KeyValueStore::GetInt(const std::string& key, int fallback) {
    const Json& value = Find(key);
    if (value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>()))
        return value.get<int>();
    ReportMistyped(key, "whole number of 32 bits");
    return fallback;
}

std::int64_t KeyValueStore::GetLong(const std::string& key, std::int64_t fallback) {
    const Json& value = Find(key);
    if (value.is_number_integer())
        return value.get<std::int64_t>();
    ReportMistyped(key, "whole number");
    return fallback;
}

float KeyValueStore::GetFloat(const std::string& key, float fallback) {
    const Json& value = Find(key);
    if (value.is_number())
        return value.get<float>();
    ReportMistyped(key, "number");
    return fallback;
}

std::string KeyValueStore::GetString(const std::string& key, const std::string& fallback) {
    const Json& value = Find(key);
    if (value.is_string())
        return value.get<std::string>();
    ReportMistyped(key, "text");
    return fallback;
}

void KeyValueStore::DeleteKey(const std::string& key) {
    if (Values().erase(key) > 0)
        MarkChanged();
}

void KeyValueStore::DeleteAll() {
    Values().clear();
    MarkChanged();
}

void KeyValueStore::Save() {
    Application::FrameEnded.Unsubscribe(this);
    if (!_hasChanges)
        return;
    LogExceptions([this] {
        Files::WriteAtomically(_file, DumpJson(_values), Files::Access::OwnerOnly);
        _hasChanges = false;
    });
}

void KeyValueStore::Close() {
    Save();
    _hasChanges = false;
    _file.clear();
}

Json& KeyValueStore::Values() {
    std::filesystem::path file = Application::PersistentDataPath() / _fileName;
    if (file == _file)
        return _values;

    Close();
    _file = std::move(file);
    _values = Json::object();
    _reportedKeys.clear();
    try {
        Json stored = ParseJson(Files::Read(_file).value_or("{}"));
        if (!stored.is_object())
            throw JsonException("It holds no keys.");
        _values = std::move(stored);
    } catch (const std::exception& error) {
        Log::Error("{0} is damaged, so the defaults are used. {1}", _file.string(), error.what());
    }
    return _values;
}

const Json& KeyValueStore::Find(const std::string& key) {
    static const Json missing;
    const auto found = Values().find(key);
    return found != _values.end() ? *found : missing;
}

// The value itself is left out: it may be a secret.
void KeyValueStore::ReportMistyped(const std::string& key, const char* expected) {
    const auto found = Values().find(key);
    if (found != _values.end() && _reportedKeys.insert(key).second)
        Log::Error("{0} holds {1} under \"{2}\" where a {3} belongs, so it is ignored.", _file.string(),
                   found->type_name(), key, expected);
}

void KeyValueStore::Set(const std::string& key, Json value) {
    Json& stored = Values()[key];
    if (stored == value && stored.is_number_float() == value.is_number_float())
        return;
    stored = std::move(value);
    _reportedKeys.erase(key);
    MarkChanged();
}

void KeyValueStore::MarkChanged() {
    _hasChanges = true;
    Application::FrameEnded.Subscribe(this, &KeyValueStore::Save);
}

KeyValueStore& PlayerPrefs() {
    static KeyValueStore store("PlayerPrefs.json");
    return store;
}

KeyValueStore& PreferencesStore() {
    static KeyValueStore store("Preferences.json");
    return store;
}

KeyValueStore& CredentialStore() {
    static KeyValueStore store("Credentials.json");
    return store;
}

namespace Credentials {

namespace {

void Write(KeyValueStore& store, const std::string& key, const std::string& value) {
    store.SetString(key, value);
    store.Save();
}

} // namespace

// The copy apart comes first: the preferences change far more often, and so are likelier to be damaged. A store of
// the version before kept its ids in the preferences alone, and they are copied over here on first reading.
std::string Get(const std::string& key) {
    const std::string kept = CredentialStore().GetString(key);
    const std::string preferred = PreferencesStore().GetString(key);
    const std::string& value = kept.empty() ? preferred : kept;
    if (value.empty())
        return value;
    KeyValueStore& stale = kept != value ? CredentialStore() : PreferencesStore();
    if (stale.GetString(key) != value) {
        Log::Warning("One copy of \"{0}\" was missing or damaged, so it is written again from the other.", key);
        Write(stale, key, value);
    }
    return value;
}

void Set(const std::string& key, const std::string& value) {
    Write(PreferencesStore(), key, value);
    Write(CredentialStore(), key, value);
}

void Delete(const std::string& key) {
    for (KeyValueStore* store : {&PreferencesStore(), &CredentialStore()}) {
        store->DeleteKey(key);
        store->Save();
    }
}

} // namespace Credentials

} // namespace pw
