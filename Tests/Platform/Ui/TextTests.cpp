/*
 * Covers text from markup to typing: labels that follow the language, glyphs made ahead of use,
 * and input fields with their limits, masks and filters. Where characters are counted, they are
 * whole ones, not bytes.
 */
#include "Platform/Localization/Localization.h"
#include "Platform/Ui/Drawing/Markup.h"
#include "Platform/Ui/GlyphPreparer.h"
#include "Platform/Ui/Input.h"
#include "Platform/Ui/InputField.h"
#include "Tests/ScreenSupport/ScreenTest.h"

namespace pw {
namespace {

using Text = ScreenTest;

TEST(Markup, KnownTagsBecomeStylesAndAllElseStays) {
    const StyledText text =
        StyledText::FromMarkup("a<color=red>b<color=#0000ff>c</color>d</color></color><img src=x>&amp;lt;");
    // The spare closing tag is dropped, the unknown tag stays as text, and the entity is decoded
    // once, not twice.
    EXPECT_EQ(text.Text.toStdString(), "abcd<img src=x>&lt;");
    std::vector<QColor> tints;
    for (const StyledText::Span& span : text.Spans)
        tints.push_back(span.Tint);
    // Closing the inner colour goes back to the outer red; an invalid QColor stands for no tint.
    EXPECT_EQ(tints, (std::vector<QColor>{{}, Qt::red, Qt::blue, Qt::red, {}}));
}

TEST_F(Text, ALabelFollowsTheLanguageAndAPlayersNameCannotBringALink) {
    WriteAsset("Strings/Main/test.json", R"({"HI": {"en": "{0}", "de": "<link=rules>{0}</link>"}})");
    Localization::SetSelectedLocale("en");
    Show("Label { objectName: 'a'; localized: 'HI'; markup: true }");
    auto& label = Find<Label>("a");

    // Markup in an argument must stay plain text, while a link in the translation itself works.
    label.SetArguments("<link=evil>MMMM</link>");
    EXPECT_EQ(label.LinkAt(CenterOf("a")), std::nullopt);
    Localization::SetSelectedLocale("de");
    EXPECT_EQ(label.LinkAt(CenterOf("a")), "rules");
    EXPECT_EQ(label.LinkAt(CenterOf("a") + Vec2(0, 100)), std::nullopt);

    // Text set by hand cuts the label off from its key, so a change of language no longer replaces
    // it.
    label.SetText("mine");
    Localization::SetSelectedLocale("en");
    EXPECT_EQ(label.Text(), "mine");
}

TEST_F(Text, LettersAreMadeAheadOfUseOneFrameAtATimeWhenTheFrameHasNoTimeToSpare) {
    Show("WorldObject { objectName: 'p'; GlyphPreparer { characters: 'a b'; millisecondsPerFrame: 0 } }");
    const GlyphPreparer& preparer = Find<GlyphPreparer>("p");
    const int first = preparer.PreparedCount();

    Step();
    // Even with no time allowed a frame makes one letter, or the work would never end. The space
    // counts too, hence 3 at the end.
    EXPECT_EQ(preparer.PreparedCount(), first + 1);
    Step(5);
    EXPECT_EQ(preparer.PreparedCount(), 3);
}

TEST_F(Text, AFieldEditsWholeCharactersUpToItsLimitAndHasTheKeyboardOnlyWhileSelected) {
    Show("TextBox { objectName: 'a'; characterLimit: 5 }");
    auto& field = Find<InputField>("a");
    std::string submitted;
    field.Submitted.Subscribe(this, [&](const std::string& text) { submitted += text; });

    Type("no");
    Tap("a");
    // The tab is dropped and the bird counts as one character, so the limit of 5 is reached at the
    // e.
    Type("a\U0001F426c\tdefg");
    EXPECT_EQ(field.Text(), "a\U0001F426cde");
    // Puts the cursor behind the bird, then removes the bird before it and the c after it.
    for (const Qt::Key key : {Qt::Key_Home, Qt::Key_Right, Qt::Key_Right, Qt::Key_Backspace, Qt::Key_Delete})
        PressKey(key);
    Type("é");
    PressKey(Qt::Key_Return);
    EXPECT_EQ(submitted, "aéde");
    EXPECT_FALSE(Input::IsTyping());

    Tap("a");
    Tap(Vec2(10, 10));
    EXPECT_FALSE(Input::IsTyping());
    Tap("a");
    Find("a").DestroyImmediate();
    EXPECT_FALSE(Input::IsTyping());
}

TEST_F(Text, PasswordsAreMaskedAndCodesFiltered) {
    Show("TextBox { objectName: 'a'; contentType: InputField.Password }");
    auto& field = Find<InputField>("a");
    field.SetText("ab 3-é");
    EXPECT_EQ(Find<Label>("Text").Text(), "••••••");
    // The new type applies to text already there: space, hyphen and é go, and the letters become
    // capitals.
    field.SetContentType(InputField::ContentType::Code);
    EXPECT_EQ(Find<Label>("Text").Text(), "AB3");
}

} // namespace
} // namespace pw
