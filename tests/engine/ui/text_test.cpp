/*
 * Checks how text becomes styled letters, lines and label sizes. ReadMarkup and ReadPlain give one
 * Letter for each character of these samples, BreakLines divides the letters by width, and Label
 * puts both to use inside a rectangle. Spelled turns letters back into a string, so most results
 * can be compared as plain text.
 */
#include "base/text.h"

#include <gtest/gtest.h>

#include "engine/ui/graphics/label.h"
#include "engine/ui/text/line_breaks.h"
#include "engine/ui/ui.h"
#include "ui_fixture.h"

namespace brimbo {
namespace {

std::string Spelled(std::span<const Letter> letters) {
    std::u32string text;
    for (const Letter& letter : letters) text += letter.code;
    return Text::ToUtf8(text);
}

TEST(UiText, TagsStyleTheirLettersAndNest) {
    const auto letters = ReadMarkup("a<b>b<color='#330033ff'>c<color=red>d</color>e</color></b>f");
    // The checks below index into the letters, so a wrong count has to end the test here.
    ASSERT_EQ(Spelled(letters), "abcdef");
    EXPECT_TRUE(!letters[0].heavy && letters[1].heavy && letters[4].heavy && !letters[5].heavy);
    EXPECT_EQ(letters[2].color, Color::Parse("#330033"));
    EXPECT_NE(letters[3].color, letters[2].color);
    // Closing the inner colour brings back the outer one, and after the last closing tag there is
    // no colour at all.
    EXPECT_EQ(letters[4].color, letters[2].color);
    EXPECT_FALSE(letters[5].color);
}

TEST(UiText, WhatIsNoTagStaysText) {
    for (const char* text :
         {"1 < 2 => 3", "<i>x</i>", "<color='nope'>x</color>", "<color=>", "<color='>", "<b", "<<>>"}) {
        EXPECT_EQ(Spelled(ReadMarkup(text)), text);
    }
}

TEST(UiText, BreaksLinesAsEachScriptExpects) {
    // A bar marks a line break, and five letters fit on a line. Spaces at a break vanish, and a
    // final newline opens an empty line. The 五 moves down with its full stop, which may not begin
    // a line, and an opening bracket may not end one. A word is cut only when it is longer than a
    // line.
    const std::pair<const char*, const char*> cases[] = {
        {"one two three", "one|two|three"},
        {"ab cd  ef", "ab cd|ef"},
        {"a\n\nb\n", "a||b|"},
        {"kick-off", "kick-|off"},
        {"goalkeeper", "goalk|eeper"},
        {"ゴールを決めよう", "ゴールを決|めよう"},
        {"空中でタックル", "空中で|タックル"},
        {"一二三四五。六", "一二三四|五。六"},
        {"一二三四「五」", "一二三四|「五」"},
        {"골을 넣으세요", "골을|넣으세요"},
    };
    for (const auto& [text, expected] : cases) {
        const auto letters = ReadPlain(text);
        std::string shown;
        // Every letter is given a width of 1, so the limit of 5 counts letters.
        for (const TextLine& line : BreakLines(letters, std::vector(letters.size(), 1.0f), 5).lines) {
            shown += "|" + Spelled(std::span(letters).subspan(line.begin, line.end - line.begin));
        }
        // Drops the bar put before the first line. On an empty string substr would throw, so each
        // text must yield at least one line.
        EXPECT_EQ(shown.substr(1), expected);
    }
}

TEST(UiText, ALabelShrinksRatherThanCutAWord) {
    Label& label = *ShowCanvas(R"("It": {"Rect": {"size": [150, 200]}, "Label": {"size": 40}})").GetInChildren<Label>();
    // These words can wrap within the 150 by 200 box at full size. The single long word below
    // can't, so the label has to get smaller.
    label.Text("go go go go");
    EXPECT_EQ(label.FittedSize(), 40);
    label.Text("Championship");
    EXPECT_LT(label.FittedSize(), 28);
    EXPECT_GT(label.FittedSize(), 20);
}

TEST(UiText, APlayersTextKeepsItsTags) {
    Label& label = *ShowCanvas(R"("It": {"Label": {}})").GetInChildren<Label>();
    label.Text("<color='clear'>Kim</color>");
    const float styled = label.PreferredSize({})->x;
    label.PlainText("<color='clear'>Kim</color>");
    // As markup only "Kim" takes up room; as plain text all 26 letters do.
    EXPECT_GT(label.PreferredSize({})->x, 4 * styled);
}

TEST(UiText, AKeyIsTranslatedLateAndGivesWayToCode) {
    const auto labels = ShowCanvas(R"("L${i}": {"each": 2, "Label": {"key": "ok"}})").GetAllInChildren<Label>();
    // Set after the labels exist, so the key must be looked up when the text is read and not when
    // the label is made.
    Ui::Translator([](std::string_view key) { return Text::ToUpper(key); });
    labels[1]->Text("");
    EXPECT_EQ(labels[0]->Text(), "OK");
    EXPECT_EQ(labels[1]->Text(), "");
}

}  // namespace
}  // namespace brimbo
