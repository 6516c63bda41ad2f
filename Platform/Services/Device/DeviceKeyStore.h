#pragma once

#include "Platform/Core/Task.h"

#include <optional>
#include <string>

/// Encrypts small secrets with a key that never leaves the device. The key is in the system's keyring or, where none
/// answers, in a file of the data folder that only its owner can read.
namespace pw::DeviceKeyStore {

inline constexpr const char* KeyFileName = "DeviceKey";

/// Off unless the game runs on the user's own data folder: any other folder is to be complete in itself.
inline bool UsesKeyring = false;

/// Yields printable text. Makes the key if there is none, and fails if that cannot be kept.
Task<std::string> Encrypt(std::string plainText);
/// None if the key is gone or the text was changed.
Task<std::optional<std::string>> Decrypt(std::string cipherText);

} // namespace pw::DeviceKeyStore
