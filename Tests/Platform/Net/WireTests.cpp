/*
 * Checks the binary format by encoding values, decoding them again and feeding in damaged bytes.
 * Decode demands that the input is used up exactly, so both missing and surplus bytes count as
 * errors.
 */
#include "Platform/Net/Wire.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

enum class Suit { Clubs, Hearts };
// Tells the reader the highest valid value. The parameter only selects the overload, and a new
// last enumerator has to be returned here or it would be refused.
constexpr Suit LastValueOf(Suit) {
    return Suit::Hearts;
}

template <typename T>
Bytes Encode(const T& value) {
    ByteWriter writer;
    writer.Write(value);
    return writer.Take();
}

template <typename T>
T Decode(const Bytes& bytes) {
    ByteReader reader(bytes);
    T value = reader.Read<T>();
    reader.ExpectEnd();
    return value;
}

template <typename T>
void ExpectToSurviveOnlyWhole(const T& value) {
    Bytes bytes = Encode(value);
    EXPECT_EQ(Decode<T>(bytes), value);
    // Tries each shorter prefix, down to no bytes at all.
    while (!bytes.empty()) {
        bytes.pop_back();
        EXPECT_THROW(Decode<T>(bytes), WireError);
    }
}

TEST(Wire, ValuesComeBackAsTheyWereAndNoPartOfOneIsAccepted) {
    for (const std::int64_t value : {INT64_MIN, -65L, -1L, 0L, 64L, INT64_MAX})
        ExpectToSurviveOnlyWhole(value);
    ExpectToSurviveOnlyWhole(UINT64_MAX);
    ExpectToSurviveOnlyWhole(-0.375f);
    ExpectToSurviveOnlyWhole(Vec2{1.5f, -2});
    ExpectToSurviveOnlyWhole(Suit::Hearts);
    ExpectToSurviveOnlyWhole(std::vector<std::optional<std::string>>{"", std::nullopt, "Grüße 🐦"});
}

TEST(Wire, TextIsCountedUtf16AndSmallNumbersTakeOneByte) {
    // The count is 3 because the bird takes two UTF-16 units, 0xd83d and 0xdc26, stored low byte
    // first.
    EXPECT_EQ(Encode(std::string("a🐦")), (Bytes{3, 0, 0, 0, 'a', 0, 0x3d, 0xd8, 0x26, 0xdc}));
    EXPECT_EQ(Encode(-64).size(), 1u);
    EXPECT_EQ(Encode(std::uint64_t{127}).size(), 1u);
}

TEST(Wire, ValuesOutsideTheirTypeAreRefused) {
    EXPECT_THROW(Decode<bool>({2}), WireError);
    EXPECT_THROW(Decode<Suit>({2, 0, 0, 0}), WireError);
    EXPECT_THROW(Decode<Suit>({255, 255, 255, 255}), WireError);
    EXPECT_THROW(Decode<int>(Encode(std::int64_t{1} << 31)), WireError);
    // Nine bytes of seven bits carry 63 bits, so the tenth may add only one more; 2 would
    // overflow.
    EXPECT_THROW(Decode<std::uint64_t>({255, 255, 255, 255, 255, 255, 255, 255, 255, 2}), WireError);
    EXPECT_THROW(Decode<std::uint64_t>(Bytes(20, 0x80)), WireError);
    // The count promises over four billion units but one follows. It must not be believed before
    // the remaining bytes are checked.
    EXPECT_THROW(Decode<std::string>({255, 255, 255, 255, 'a', 0}), WireError);
    // Half of a surrogate pair is not valid text.
    EXPECT_THROW(Decode<std::string>({1, 0, 0, 0, 0x3d, 0xd8}), WireError);
    EXPECT_THROW(Decode<std::vector<int>>(Encode(UINT64_MAX)), WireError);
}

} // namespace
} // namespace pw
