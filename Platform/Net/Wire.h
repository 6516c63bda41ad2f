#pragma once

#include "Platform/Core/Exception.h"
#include "Platform/Core/Math.h"

#include <bit>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

// What `Write(value)` and `Read<T>()` understand:
//   bool              one byte
//   integers          packed, seven bits a byte; `WriteFixed` keeps the full width
//   float, double     little-endian; Vec2 is two floats
//   enumerations      four bytes, from 0 to the result of a `constexpr E LastValueOf(E)` declared beside E
//   std::string       a 32-bit count and that many UTF-16LE units
//   std::optional     a presence flag, then the value
//   std::vector       a packed count, then the elements
//   records           their own `void Write(ByteWriter&) const` and `static T Read(ByteReader&)`

namespace pw {

static_assert(std::endian::native == std::endian::little, "Fixed-width values are copied to the wire as they are.");

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

/// The bytes are not what they should be. The message that holds them is dropped.
class WireError : public Exception {
public:
    using Exception::Exception;
};

template <typename T>
concept FixedWidth = std::is_arithmetic_v<T> && !std::same_as<T, bool>;

class ByteWriter {
public:
    template <typename T>
    void Write(const T& value) {
        if constexpr (std::same_as<T, bool>)
            WriteFixed<std::uint8_t>(value);
        else if constexpr (std::signed_integral<T>)
            WritePackedSigned(value);
        else if constexpr (std::unsigned_integral<T>)
            WritePacked(value);
        else if constexpr (std::floating_point<T>)
            WriteFixed(value);
        else if constexpr (std::is_enum_v<T>)
            WriteFixed(static_cast<std::int32_t>(value));
        else
            value.Write(*this);
    }

    template <typename T>
    void Write(const std::optional<T>& value) {
        Write(value.has_value());
        if (value)
            Write(*value);
    }

    template <typename T>
    void Write(const std::vector<T>& values) {
        WritePacked(values.size());
        for (const T& value : values)
            Write(value);
    }

    void Write(const std::string& text);
    void Write(const Vec2& value);

    template <FixedWidth T>
    void WriteFixed(T value) {
        WriteBytes({reinterpret_cast<const std::uint8_t*>(&value), sizeof value});
    }

    void WriteBytes(ByteView bytes);
    /// A packed length, then the bytes.
    void WriteBlock(ByteView bytes);

    const Bytes& Data() const { return _bytes; }
    Bytes Take() { return std::exchange(_bytes, {}); }

private:
    void WritePacked(std::uint64_t value);
    void WritePackedSigned(std::int64_t value);

    Bytes _bytes;
};

/// Reads bytes that nobody vouches for: anything cut short or out of range throws `WireError`.
class ByteReader {
public:
    /// The bytes must outlive the reader.
    explicit ByteReader(ByteView bytes) : _rest(bytes) {}

    template <typename T>
    T Read() {
        if constexpr (std::same_as<T, bool>)
            return AtMost<std::uint8_t>(ReadFixed<std::uint8_t>(), 1) != 0;
        else if constexpr (std::signed_integral<T>)
            return Narrow<T>(ReadPackedSigned());
        else if constexpr (std::unsigned_integral<T>)
            return Narrow<T>(ReadPacked());
        else if constexpr (std::floating_point<T>)
            return ReadFixed<T>();
        else if constexpr (std::is_enum_v<T>)
            return ReadEnum(LastValueOf(T{}));
        else
            return ReadCompound(std::type_identity<T>{});
    }

    template <FixedWidth T>
    T ReadFixed() {
        T value;
        std::memcpy(&value, ReadBytes(sizeof value).data(), sizeof value);
        return value;
    }

    /// Four bytes, from 0 to `last`.
    template <typename E>
    E ReadEnum(E last) {
        return static_cast<E>(AtMost(ReadFixed<std::uint32_t>(), static_cast<std::uint32_t>(last)));
    }

    /// A 32-bit count of elements of at least `elementSize` bytes, all of which must fit in what is left.
    std::size_t ReadCount(std::size_t elementSize);

    ByteView ReadBytes(std::size_t count);
    ByteView ReadBlock();

    std::size_t Remaining() const { return _rest.size(); }
    void ExpectEnd() const;

private:
    template <typename T>
    T ReadCompound(std::type_identity<T>) {
        return T::Read(*this);
    }

    template <typename T>
    std::optional<T> ReadCompound(std::type_identity<std::optional<T>>) {
        return Read<bool>() ? std::optional<T>(Read<T>()) : std::nullopt;
    }

    template <typename T>
    std::vector<T> ReadCompound(std::type_identity<std::vector<T>>) {
        const auto count = Read<std::size_t>();
        std::vector<T> values;
        for (std::size_t left = AtMost(count, Remaining()); left > 0; --left)
            values.push_back(Read<T>());
        return values;
    }

    std::string ReadCompound(std::type_identity<std::string>);
    Vec2 ReadCompound(std::type_identity<Vec2>);

    template <typename T>
    static T AtMost(T value, T limit) {
        if (value > limit)
            ThrowOutOfRange();
        return value;
    }

    template <typename T, typename Wide>
    static T Narrow(Wide value) {
        if (!std::in_range<T>(value))
            ThrowOutOfRange();
        return static_cast<T>(value);
    }

    [[noreturn]] static void ThrowOutOfRange();
    std::uint64_t ReadPacked();
    std::int64_t ReadPackedSigned();

    ByteView _rest;
};

} // namespace pw
