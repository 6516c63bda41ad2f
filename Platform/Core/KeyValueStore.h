#pragma once

#include "Platform/Core/Json.h"
#include "Platform/Core/Lifetime.h"

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>

namespace pw {

/// Typed values under keys, in one file of the data folder. A value of another type reads as missing, and is logged
/// once, except that a whole number may be read as a float. A damaged file is logged and reads as empty.
class KeyValueStore : public Mortal {
public:
    explicit KeyValueStore(std::string fileName);

    bool HasKey(const std::string& key);
    bool GetBool(const std::string& key, bool fallback = false);
    int GetInt(const std::string& key, int fallback = 0);
    std::int64_t GetLong(const std::string& key, std::int64_t fallback = 0);
    float GetFloat(const std::string& key, float fallback = 0);
    std::string GetString(const std::string& key, const std::string& fallback = {});

    void SetBool(const std::string& key, bool value) { Set(key, value); }
    void SetInt(const std::string& key, int value) { Set(key, value); }
    void SetLong(const std::string& key, std::int64_t value) { Set(key, value); }
    void SetFloat(const std::string& key, float value) { Set(key, ToJson(value)); }
    void SetString(const std::string& key, const std::string& value) { Set(key, value); }
    void DeleteKey(const std::string& key);
    void DeleteAll();

    /// Writes any changes now, atomically; they are otherwise written at the end of the frame. A failure is logged, and
    /// the next save tries again.
    void Save();

private:
    void Close();
    Json& Values();
    const Json& Find(const std::string& key);
    /// For a value that is there but is not what the caller reads.
    void ReportMistyped(const std::string& key, const char* expected);
    void Set(const std::string& key, Json value);
    void MarkChanged();

    std::string _fileName;
    /// Where `_values` came from; empty until first use.
    std::filesystem::path _file;
    Json _values;
    bool _hasChanges = false;
    std::set<std::string> _reportedKeys;
};

/// The store of settings, markers and counters.
KeyValueStore& PlayerPrefs();
/// The store of the account and of what belongs with it.
KeyValueStore& PreferencesStore();
/// The second copy of the sign-in ids and secrets, which `Credentials` keeps.
KeyValueStore& CredentialStore();

/// Sign-in ids and secrets, without which the account on the server is out of reach. Each is kept in
/// `PreferencesStore` and again in a file that changes only when they do, so that damage to either file leaves the
/// account within reach. A copy that is missing or damaged is written again from the other. Changes are saved at once.
namespace Credentials {

/// Empty if neither file has it.
std::string Get(const std::string& key);
void Set(const std::string& key, const std::string& value);
void Delete(const std::string& key);

} // namespace Credentials

} // namespace pw
