/*
 * Makes and checks the server's random values, digests, signatures and password hashes with
 * libsodium. `InitializeSecrets` has to succeed first, since the other functions here call the
 * library without checking. Random bytes and hashes mostly leave through `Hex`, which doubles
 * their length, so callers store and compare text. The functions share no state of their own.
 */
#include "Server/Common/Secrets.h"

#include <fmt/format.h>
#include <sodium.h>

#include <array>
#include <span>

namespace pw::server {
namespace {

std::string Hex(std::span<const unsigned char> bytes) {
    // `sodium_bin2hex` also writes a closing zero, which lands on the string's own terminator. So
    // 16 bytes need room for 33 characters, but the string's size is 32.
    std::string text(bytes.size() * 2, '\0');
    sodium_bin2hex(text.data(), text.size() + 1, bytes.data(), bytes.size());
    return text;
}

template <size_t Count>
std::array<unsigned char, Count> RandomBytes() {
    std::array<unsigned char, Count> bytes;
    randombytes_buf(bytes.data(), Count);
    return bytes;
}

} // namespace

void InitializeSecrets() {
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium cannot start");
}

std::string NewId() {
    auto bytes = RandomBytes<16>();
    bytes[6] = (bytes[6] & 0x0f) | 0x40; // version 4
    bytes[8] = (bytes[8] & 0x3f) | 0x80; // the standard variant
    std::string id = Hex(bytes);
    // The positions must ascend, because each one counts the dashes already inserted. The 32
    // digits become 36 characters in groups of 8, 4, 4, 4 and 12.
    for (const size_t position : {8, 13, 18, 23})
        id.insert(position, 1, '-');
    return id;
}

std::string NewToken() {
    return Hex(RandomBytes<32>());
}

std::string NewCode(std::string_view alphabet, std::size_t length) {
    std::string code;
    // `randombytes_uniform` favours no letter, as a plain remainder would. The alphabet must not
    // be empty unless `length` is 0.
    while (code.size() < length)
        code += alphabet[randombytes_uniform(static_cast<std::uint32_t>(alphabet.size()))];
    return code;
}

void FillAtRandom(std::span<std::uint8_t> bytes) {
    randombytes_buf(bytes.data(), bytes.size());
}

std::span<const std::uint8_t> BytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string ToBase64(std::span<const std::uint8_t> bytes) {
    // The library's length includes the closing zero, hence the `- 1`: 3 bytes give 5 - 1 = 4
    // characters.
    std::string text(sodium_base64_encoded_len(bytes.size(), sodium_base64_VARIANT_ORIGINAL) - 1, '\0');
    sodium_bin2base64(text.data(), text.size() + 1, bytes.data(), bytes.size(), sodium_base64_VARIANT_ORIGINAL);
    return text;
}

void FromBase64(std::string_view text, std::span<std::uint8_t> bytes) {
    size_t size = 0;
    // With no characters to ignore and no end pointer, a space or trailing text is an error, as is
    // text too long for `bytes`. Text that is too short decodes without one, so the size is
    // compared as well.
    const int result = sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr, &size, nullptr,
                                         sodium_base64_VARIANT_ORIGINAL);
    if (result != 0 || size != bytes.size())
        throw std::runtime_error("Not the Base64 of that many bytes");
}

std::string Digest(std::string_view text) {
    std::array<unsigned char, crypto_generichash_BYTES> hash;
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                       nullptr, 0);
    return Hex(hash);
}

std::string Sign(std::string_view text, std::string_view key) {
    crypto_auth_hmacsha256_state state;
    crypto_auth_hmacsha256_init(&state, BytesOf(key).data(), key.size());
    crypto_auth_hmacsha256_update(&state, BytesOf(text).data(), text.size());
    std::array<unsigned char, crypto_auth_hmacsha256_BYTES> signature;
    crypto_auth_hmacsha256_final(&state, signature.data());
    return Hex(signature);
}

bool IsSigned(std::string_view text, std::string_view key, std::string_view signature) {
    const std::string expected = Sign(text, key);
    // The sizes come first because `sodium_memcmp` reads `expected.size()` bytes from both sides.
    // The hexadecimal must be lower case to match.
    return signature.size() == expected.size() &&
           sodium_memcmp(signature.data(), expected.data(), expected.size()) == 0;
}

std::string HashPassword(std::string_view password) {
    // The text holds the salt and the cost settings besides the hash, so `VerifyPassword` needs
    // nothing else. Hashing the same password twice gives different texts, which cannot be
    // compared directly.
    char hash[crypto_pwhash_argon2id_STRBYTES];
    if (crypto_pwhash_argon2id_str(hash, password.data(), password.size(), crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE,
                                   crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE) != 0)
        throw std::runtime_error("Out of memory while hashing a password");
    return hash;
}

bool VerifyPassword(std::string_view password, const std::string& hash) {
    return crypto_pwhash_argon2id_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

} // namespace pw::server
