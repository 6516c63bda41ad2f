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
    return value.is_boolean() ? value.get<bool>() : fallback;
}

int KeyValueStore::GetInt(const std::string& key, int fallback) {
    const std::int64_t value = GetLong(key, fallback);
    return std::in_range<int>(value) ? static_cast<int>(value) : fallback;
}

std::int64_t KeyValueStore::GetLong(const std::string& key, std::int64_t fallback) {
    const Json& value = Find(key);
    return value.is_number_integer() ? value.get<std::int64_t>() : fallback;
}

float KeyValueStore::GetFloat(const std::string& key, float fallback) {
    const Json& value = Find(key);
    return value.is_number() ? value.get<float>() : fallback;
}

std::string KeyValueStore::GetString(const std::string& key, const std::string& fallback) {
    const Json& value = Find(key);
    return value.is_string() ? value.get<std::string>() : fallback;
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

void KeyValueStore::Set(const std::string& key, Json value) {
    Json& stored = Values()[key];
    if (stored == value && stored.is_number_float() == value.is_number_float())
        return;
    stored = std::move(value);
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

} // namespace pw
