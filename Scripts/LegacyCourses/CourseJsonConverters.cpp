/*
 * Converts the loosely typed values of the course format into vectors, whole numbers, flags and
 * colours. The whole-number and flag converters first bring a value to text, so a quoted and a
 * bare one take the same path.
 */
#include "Scripts/LegacyCourses/CourseJsonConverters.h"

#include <QStringList>

namespace pw::legacy {
namespace {

/// The string itself, or a number or flag as it is written.
QString TextOf(const Json& json) {
    return QString::fromStdString(FromJson<std::string>(json));
}

} // namespace

Vec2 DataConversionUtils::Vec2FromString(std::string vec2string) {
    // Braces go wherever they stand: "{120,45.5}" becomes "120,45.5" and splits into two pieces,
    // while "{1,2,3}" gives three and throws.
    std::erase_if(vec2string, [](char sign) { return sign == '{' || sign == '}'; });
    const QStringList pieces = QString::fromStdString(vec2string).split(',');
    if (pieces.size() != 2)
        throw JsonException("Parsing a Vector2 requires exactly 2 elements separated by a comma.");
    const auto parse = [](const QString& piece) { return FromJson<float>(piece.trimmed().toStdString()); };
    return {parse(pieces[0]), parse(pieces[1])};
}

Color DataConversionUtils::Color32FromUint(std::uint32_t colorInt) {
    // For 0x3BA0FFFF the shift leaves the colour 0x3BA0FF, and the low byte gives the alpha 255 /
    // 255 = 1.
    return Color::Rgb(colorInt >> 8, (colorInt & 0xFF) / 255.0f);
}

Color DataConversionUtils::Color24FromUint(std::uint32_t colorInt) {
    return Color::Rgb(colorInt);
}

Vec2 StringToVector2Converter::Convert(const Json& json) {
    return DataConversionUtils::Vec2FromString(FromJson<std::string>(json));
}

std::int64_t StringToLongConverter::Convert(const Json& json) {
    bool isNumber = false;
    // A fraction such as "1.5" or a number too large for 64 bits also clears `isNumber`, and so
    // throws instead of being cut short.
    const std::int64_t number = TextOf(json).toLongLong(&isNumber);
    // The schema adds the keys that lead here.
    if (!isNumber)
        throw JsonException("Cannot parse '" + TextOf(json).toStdString() + "' as type long at this key");
    return number;
}

bool NumberToBoolConverter::Convert(const Json& json) {
    const QString text = TextOf(json).trimmed().toLower();
    if (text == "true" || text == "false")
        return text == "true";
    // Past the two words only a whole number will do: "2" and "-1" are true, "0" is false and
    // "yes" throws.
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    if (!isNumber)
        throw JsonException("Cannot unmarshal as type bool: " + TextOf(json).toStdString());
    return number != 0;
}

Color UIntToColor32Converter::Convert(const Json& json) {
    return DataConversionUtils::Color32FromUint(FromJson<std::uint32_t>(json));
}

} // namespace pw::legacy
