#include "Platform/Ui/GlyphPreparer.h"

#include "Platform/Ui/Drawing/GlyphAtlas.h"
#include "Platform/Ui/Drawing/TextBlock.h"

#include <chrono>

namespace pw {

PW_QML_TYPE(GlyphPreparer)

namespace {

/// Printable ASCII: what names, numbers and most words on the HUD are made of.
QString CommonCharacters() {
    QString characters;
    for (char16_t character = u'!'; character <= u'~'; ++character)
        characters += QChar(character);
    return characters;
}

} // namespace

Routine GlyphPreparer::Prepare() {
    TextBlock block;
    block.SetText(StyledText::Plain(_characters.isEmpty() ? CommonCharacters() : _characters));
    // Lines are of no matter here, only which glyphs they hold.
    block.Wrap(100 * GlyphAtlas::EmSize);
    const std::vector<TextBlock::Glyph> glyphs = block.Glyphs();
    _preparedCount = 0;
    while (_preparedCount < std::ssize(glyphs)) {
        co_await NextFrame();
        using Clock = std::chrono::steady_clock;
        const Clock::time_point end =
            Clock::now() + std::chrono::duration_cast<Clock::duration>(
                               std::chrono::duration<float, std::milli>(_millisecondsPerFrame));
        do {
            const TextBlock::Glyph& glyph = glyphs[_preparedCount++];
            GlyphAtlas::Find(glyph.Font, glyph.Index);
        } while (_preparedCount < std::ssize(glyphs) && Clock::now() < end);
    }
}

} // namespace pw

#include "moc_GlyphPreparer.cpp"
