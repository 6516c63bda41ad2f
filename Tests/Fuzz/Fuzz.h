#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string_view>
#include <utility>

// What every harness shares. A harness takes any bytes at all; it fails only by crashing, by tripping a sanitizer, or
// through `FuzzExpect`.

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace pw::fuzz {

/// Aborts, so that the fuzzer keeps the input, if a property of the code under test does not hold.
inline void FuzzExpect(bool holds, const char* property) {
    if (holds)
        return;
    std::fprintf(stderr, "Broken: %s\n", property);
    std::abort();
}

inline std::string_view AsText(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// Takes bytes off the front of the input.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : _rest(data, size) {}

    bool Empty() const { return _rest.empty(); }
    std::uint8_t Byte() {
        if (_rest.empty())
            return 0;
        const std::uint8_t byte = _rest.front();
        _rest = _rest.subspan(1);
        return byte;
    }
    /// Up to the next `separator`, which is dropped, or else everything.
    std::span<const std::uint8_t> Until(std::uint8_t separator) {
        std::size_t length = 0;
        while (length < _rest.size() && _rest[length] != separator)
            ++length;
        const auto piece = _rest.first(length);
        _rest = _rest.subspan(length < _rest.size() ? length + 1 : length);
        return piece;
    }
    std::span<const std::uint8_t> Rest() { return std::exchange(_rest, {}); }

private:
    std::span<const std::uint8_t> _rest;
};

} // namespace pw::fuzz
