#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace pw::server {

/// Call once, before anything else here.
void InitializeSecrets();

/// A random UUID, for things that may be shown.
std::string NewId();

/// 256 random bits in hexadecimal.
std::string NewToken();

/// Random letters of that alphabet.
std::string NewCode(std::string_view alphabet, std::size_t length);

void FillAtRandom(std::span<std::uint8_t> bytes);

std::span<const std::uint8_t> BytesOf(std::string_view text);
std::string ToBase64(std::span<const std::uint8_t> bytes);
/// Throws unless the text fills `bytes` exactly.
void FromBase64(std::string_view text, std::span<std::uint8_t> bytes);

/// A fast hash in hexadecimal. It protects only what is too random to guess, so never a password.
std::string Digest(std::string_view text);

/// HMAC-SHA-256 in hexadecimal.
std::string Sign(std::string_view text, std::string_view key);
/// Compares in constant time.
bool IsSigned(std::string_view text, std::string_view key, std::string_view signature);

/// Argon2id. Each call takes tens of milliseconds and 64 MiB, so keep it off the network and database threads.
std::string HashPassword(std::string_view password);
bool VerifyPassword(std::string_view password, const std::string& hash);

} // namespace pw::server
