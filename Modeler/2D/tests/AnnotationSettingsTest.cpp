// The readers of the annotation sections of the 2D settings file: built-in values, and each field's test deciding
// whether a value read replaces it.
#include "AnnotationSettings.h"

#include "IniFile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Feeds short INI texts held in memory to the three readers and compares the fields of the structs
// they return. Settings parses one text into a CIniFile, a reader takes that object, and the
// expected values show whether the value in the text was accepted or the built-in one stayed. The
// tables pair one line of text with a pointer to member, so a single loop serves many fields of
// one type. Cases share no state, since each parses its own text.
CIniFile Settings(const std::string& text)
{
    CIniFile settings;
    settings.Parse(text);
    return settings;
}

TEST(AnnotationSettings, BuiltInValues)
{
    // Nothing has been parsed into it, so the readers find neither section nor key and must answer
    // from their built-in values.
    const CIniFile none;
    const tagDimAttr dimension = ReadDimensionSettings(none);
    EXPECT_EQ(dimension.StrHeight, 4.0);
    EXPECT_EQ(dimension.Italic, 1);
    EXPECT_EQ(dimension.Font, "ＭＳ 明朝");
    EXPECT_EQ(dimension.MarkSlant, 1.414214) << "this decimal, not the square root of two";
    EXPECT_EQ(dimension.LeftLength, 8.0);
    EXPECT_EQ(dimension.AttrValid, 1);
    const tagLeaderAttr leader = ReadLeaderSettings(none);
    EXPECT_EQ(leader.PickUpFont, "ＭＳ ゴシック");
    EXPECT_EQ(leader.PickUpType, 5);
    EXPECT_EQ(leader.PickUpDecimal, 2);
    const Dr2dBalloonSettings balloon = ReadBalloonSettings(none);
    EXPECT_EQ(balloon.radius, 5.0);
    // Absence and refusal differ for this field: with no key the width is 0, while LineWidth=9 in
    // the balloon table below gives 2.
    EXPECT_EQ(balloon.lineWidth, 0) << "a missing line width reads as 0";
    EXPECT_EQ(balloon.color, 0xFF0000u);
    EXPECT_EQ(balloon.circle, 1);
}

TEST(AnnotationSettings, DimensionValuesPassTheirTests)
{
    // Zero is the dividing case: StrHeight=0 and the unreadable abc both leave 4.0, as
    // LeftLength=0 leaves 8.0, but TopDistance=0 is taken as 0.
    const struct {
        const char* line;
        double tagDimAttr::*real;
        double expected;
    } reals[] = {
        {"StrHeight=6", &tagDimAttr::StrHeight, 6.0},
        {"StrHeight=0", &tagDimAttr::StrHeight, 4.0},
        {"StrHeight=abc", &tagDimAttr::StrHeight, 4.0},
        {"StrPitch=0", &tagDimAttr::StrPitch, 0.0},
        {"StrPitch=-0.5", &tagDimAttr::StrPitch, 0.0},
        {"StrOffset=1.5", &tagDimAttr::StrOffset, 1.5},
        {"TopDistance=0", &tagDimAttr::TopDistance, 0.0},
        {"LegDistance=-1", &tagDimAttr::LegDistance, 2.0},
        {"MarkSlant=2.5", &tagDimAttr::MarkSlant, 2.5},
        {"LeftLength=0", &tagDimAttr::LeftLength, 8.0},
    };
    for (const auto& c : reals)
        EXPECT_EQ(ReadDimensionSettings(Settings(std::string("[Dimension]\n") + c.line)).*c.real, c.expected)
            << c.line;

    // Refused values go back to the built-in one rather than to the nearest allowed: Italic=-1
    // gives 1, not 0. ShiftJis accepts 0, AttrValid does not.
    const struct {
        const char* line;
        int tagDimAttr::*word;
        int expected;
    } words[] = {
        {"Bold=1", &tagDimAttr::Bold, 1},
        {"Italic=-1", &tagDimAttr::Italic, 1},
        {"StartMarkType=7", &tagDimAttr::StartMarkType, 7},
        {"ShiftJis=0", &tagDimAttr::ShiftJis, 0},
        {"ShiftJis=2", &tagDimAttr::ShiftJis, 1},
        {"AttrValid=0", &tagDimAttr::AttrValid, 1},
    };
    for (const auto& c : words)
        EXPECT_EQ(ReadDimensionSettings(Settings(std::string("[Dimension]\n") + c.line)).*c.word, c.expected)
            << c.line;
    EXPECT_EQ(ReadDimensionSettings(Settings("[Dimension]\nFont=IPA\x96\xBE\x92\xA9")).Font, "IPA明朝") << "CP932 in the file";
    // A key with nothing after the equals sign counts as no font name.
    EXPECT_EQ(ReadDimensionSettings(Settings("[Dimension]\nFont=")).Font, "ＭＳ 明朝");
}

TEST(AnnotationSettings, LeaderAndBalloonValuesPassTheirTests)
{
    // A refused value costs just its own field: PickUpArrow=-2 leaves 4.0 while the keys around it
    // are still taken.
    const tagLeaderAttr leader = ReadLeaderSettings(
        Settings("[PICKUP]\nPickUpStrHight=5\nPickUpStrPitch=0\nPickUpArrow=-2\nPickUpType=2\nPickUpShiftJis=3"));
    EXPECT_EQ(leader.PickUpStrHight, 5.0);
    EXPECT_EQ(leader.PickUpStrPitch, 0.0);
    EXPECT_EQ(leader.PickUpArrow, 4.0);
    EXPECT_EQ(leader.PickUpType, 2);
    EXPECT_EQ(leader.PickUpShiftJis, 1);

    // Widths 9 and -1 both fall back to 2, and a radius of 0 is refused like a negative one.
    // Colour digits are read as hexadecimal.
    const struct {
        const char* text;
        double radius;
        int lineWidth;
        COLORREF color;
    } balloons[] = {
        {"[Balloon]\nRadius=7.5\nLineWidth=4\nColor=00FF00", 7.5, 4, 0x00FF00},
        {"[Balloon]\nRadius=0\nLineWidth=9", 5.0, 2, 0xFF0000},
        {"[Balloon]\nRadius=-3\nLineWidth=-1", 5.0, 2, 0xFF0000},
    };
    for (const auto& c : balloons) {
        const Dr2dBalloonSettings balloon = ReadBalloonSettings(Settings(c.text));
        EXPECT_EQ(balloon.radius, c.radius) << c.text;
        EXPECT_EQ(balloon.lineWidth, c.lineWidth) << c.text;
        EXPECT_EQ(balloon.color, c.color) << c.text;
    }
}

}  // namespace
