/*
 * Turns values into the bytes of a message and back. The writer appends to one buffer; the reader
 * walks a view and throws a WireError for input that is short, too long or out of range. Reads
 * must mirror the writes in type and order, as the bytes carry no type marks.
 */
#include "Platform/Net/Wire.h"

#include <QString>

namespace pw {

namespace {

constexpr std::uint8_t MoreFollows = 0x80;
constexpr std::uint8_t PayloadBits = 0x7f;

} // namespace

void ByteWriter::Write(const std::string& text) {
    // The count is in UTF-16 units, not characters: a character outside the basic plane counts as
    // two.
    const QString units = QString::fromStdString(text);
    WriteFixed(static_cast<std::uint32_t>(units.size()));
    WriteBytes({reinterpret_cast<const std::uint8_t*>(units.constData()), units.size() * sizeof(QChar)});
}

void ByteWriter::Write(const Vec2& value) {
    WriteFixed(value.X);
    WriteFixed(value.Y);
}

void ByteWriter::WriteBytes(ByteView bytes) {
    _bytes.insert(_bytes.end(), bytes.begin(), bytes.end());
}

void ByteWriter::WriteBlock(ByteView bytes) {
    WritePacked(bytes.size());
    WriteBytes(bytes);
}

void ByteWriter::WritePacked(std::uint64_t value) {
    // The cast keeps the low seven bits plus the flag: 300 becomes the bytes AC 02, and 0 still
    // takes one byte.
    for (; value > PayloadBits; value >>= 7)
        _bytes.push_back(static_cast<std::uint8_t>(value | MoreFollows));
    _bytes.push_back(static_cast<std::uint8_t>(value));
}

// The sign moves to the lowest bit, so that small negative numbers stay short.
void ByteWriter::WritePackedSigned(std::int64_t value) {
    // -1 becomes 1, 1 becomes 2 and -3 becomes 5.
    WritePacked((static_cast<std::uint64_t>(value) << 1) ^ static_cast<std::uint64_t>(value >> 63));
}

std::size_t ByteReader::ReadCount(std::size_t elementSize) {
    const std::size_t count = ReadFixed<std::uint32_t>();
    // With 9 bytes left and elements of 2, the bound is 4, so a count cannot make the caller
    // allocate far beyond the message.
    return AtMost(count, Remaining() / elementSize);
}

ByteView ByteReader::ReadBytes(std::size_t count) {
    if (count > _rest.size())
        throw WireError("The message is cut short.");
    // The result is a view into the message and must not outlive it.
    return std::exchange(_rest, _rest.subspan(count)).first(count);
}

ByteView ByteReader::ReadBlock() {
    return ReadBytes(Read<std::size_t>());
}

void ByteReader::ExpectEnd() const {
    if (!_rest.empty())
        throw WireError("The message is longer than its contents.");
}

std::string ByteReader::ReadCompound(std::type_identity<std::string>) {
    const std::size_t count = ReadCount(sizeof(QChar));
    QString units(static_cast<qsizetype>(count), Qt::Uninitialized);
    std::ranges::copy(ReadBytes(count * sizeof(QChar)), reinterpret_cast<std::uint8_t*>(units.data()));
    if (!units.isValidUtf16())
        throw WireError("A text is not valid UTF-16.");
    return units.toStdString();
}

Vec2 ByteReader::ReadCompound(std::type_identity<Vec2>) {
    // The braces fix the order of the two reads; parentheses would leave it open.
    return {ReadFixed<float>(), ReadFixed<float>()};
}

void ByteReader::ThrowOutOfRange() {
    throw WireError("A value is out of range.");
}

std::uint64_t ByteReader::ReadPacked() {
    std::uint64_t value = 0;
    for (int shift = 0; shift < 64; shift += 7) {
        const auto byte = ReadFixed<std::uint8_t>();
        // The tenth byte has shift 63 and room for a single bit, so its payload is bounded by 1.
        value |= AtMost<std::uint64_t>(byte & PayloadBits, ~std::uint64_t{0} >> shift) << shift;
        if (!(byte & MoreFollows))
            return value;
    }
    ThrowOutOfRange();
}

std::int64_t ByteReader::ReadPackedSigned() {
    const std::uint64_t value = ReadPacked();
    // 5 gives 2 ^ -1, which is -3.
    return static_cast<std::int64_t>(value >> 1) ^ -static_cast<std::int64_t>(value & 1);
}

} // namespace pw
