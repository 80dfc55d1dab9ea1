// The stroke font and the 3D text drawn with it: loading, glyphs placed, scaled, slanted, turned and
// shifted for vertical writing, the layout of a string in its plane, and the bitmap text that stands in
// when the stroke font is not there. The fonts are built in the test.
#include "Lib/KvFile.h"
#include "PrimitiveFixture.h"
#include "Lib/PrimitiveText.h"
#include "testing/StrokeFontBytes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <unistd.h>

using strokefont::FontBytes;
using strokefont::Word;

namespace {

namespace fs = std::filesystem;

struct Point2 {
    double x, y;
};

// A font of cell height 31 (top 37, baseline 6) whose glyphs are short strokes that start at the
// glyph's origin: 'A' a vertical stroke from (0, 0) to (0, 31), 'P' one point only, 'T' two strokes,
// "あ" (0x82A0) a horizontal stroke of the cell's width, "い" (0x82A2) a shorter one, 0x8142 ("。") a stroke from (0, 0) to (4, 0), 0x8169 ("（") from
// (0, 0) to (0, 10).
FontBytes TestFont()
{
    FontBytes font(37, 6);
    font.AddGlyph('A', {Word(0, 6, true), Word(0, 37, false, true)});
    font.AddGlyph('P', {Word(3, 10, true, true)});
    font.AddGlyph('T', {Word(0, 6, true), Word(10, 6), Word(20, 16, true), Word(20, 26, false, true)});
    font.AddGlyph(0x82A0, {Word(0, 6, true), Word(31, 6, false, true)});
    font.AddGlyph(0x82A2, {Word(0, 6, true), Word(20, 6, false, true)});
    font.AddGlyph(0x8142, {Word(0, 6, true), Word(4, 6, false, true)});
    font.AddGlyph(0x8169, {Word(0, 6, true), Word(0, 16, false, true)});
    return font;
}

class StrokeTextTest : public PrimitiveTest {
protected:
    void SetUp() override
    {
        PrimitiveTest::SetUp();
        m_folder = fs::temp_directory_path() / ("kiravel-stroke-" + std::to_string(::getpid()));
        fs::create_directories(m_folder);
        fontPath = (m_folder / "test.jvf").string();
        Write(TestFont(), fontPath);
        ASSERT_EQ(g_kvFile.VfInit(fontPath.c_str()), 1);
    }

    void TearDown() override
    {
        g_kvFile.Close();
        fs::remove_all(m_folder);
        PrimitiveTest::TearDown();
    }

    static void Write(const FontBytes& font, const std::string& path)
    {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(font.bytes.data()), std::streamsize(font.bytes.size()));
    }

    // The strokes of one character as model points in the text plane.
    static std::vector<std::vector<Point2>> Glyph(CkvGlyphRequest request, const char* character)
    {
        CPolylineArray output;
        request.character = character;
        request.output = &output;
        EXPECT_TRUE(g_kvFile.Open());
        g_kvFile.BuildGlyph(request);
        g_kvFile.Close();
        std::vector<std::vector<Point2>> strokes;
        for (int s = 0; s < output.GetSize(); ++s) {
            strokes.emplace_back();
            for (int p = 0; p < output[s].GetCount(); ++p)
                strokes.back().push_back({output[s].GetPoint(p).x, output[s].GetPoint(p).y});
        }
        return strokes;
    }

    // A request whose scales make one font unit one model unit.
    static CkvGlyphRequest UnitRequest()
    {
        CkvGlyphRequest request;
        request.height = 31;
        request.width = 31;
        return request;
    }

    // The first point of each stroke the text drew (a line that does not go on from the one before),
    // in model units from the view centre.
    std::vector<Point2> StrokeStarts(CText& text)
    {
        std::vector<Point2> starts;
        GLVertex last{-1e9, -1e9};
        for (const GLItem& line : Lines(Feedback([&] { text.Draw(&view); }))) {
            if (line.vertices[0].x != last.x || line.vertices[0].y != last.y)
                starts.push_back({line.vertices[0].x - 100.0, line.vertices[0].y - 100.0});
            last = line.vertices[1];
        }
        return starts;
    }

    std::string fontPath;

private:
    fs::path m_folder;
};

void ExpectPoints(const std::vector<Point2>& actual, const std::vector<Point2>& expected, const char* name)
{
    ASSERT_EQ(actual.size(), expected.size()) << name;
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-9) << name << " point " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-9) << name << " point " << i;
    }
}

// ---- the font

TEST_F(StrokeTextTest, ASecondLoadOfAMissingFileKeepsTheFontAndStoresTheName)
{
    EXPECT_EQ(g_kvFile.CellHeight(), 31);
    EXPECT_EQ(g_kvFile.Baseline(), 6);
    const std::string missing = fontPath + ".missing";
    EXPECT_EQ(g_kvFile.Load(missing.c_str()), 1);
    EXPECT_EQ(g_kvFile.IsLoaded(), 1);
    EXPECT_EQ(g_kvFile.FileName(), missing);
    EXPECT_EQ(g_kvFile.CellHeight(), 31);
    EXPECT_FALSE(g_kvFile.Open());
    EXPECT_EQ(g_kvFile.VfFind('A'), 0) << "a closed file finds no glyph";
    int x = 5, y = 5;
    EXPECT_EQ(g_kvFile.VfRead(x, y), 0);
}

TEST_F(StrokeTextTest, GlyphsArePlacedScaledSlantedAndTurned)
{
    const double slant = std::tan(15 * std::numbers::pi / 180);
    struct Case {
        const char* name;
        const char* character;
        CkvGlyphRequest request;
        std::vector<std::vector<Point2>> strokes;
    };
    auto with = [](auto change) {
        CkvGlyphRequest request = UnitRequest();
        change(request);
        return request;
    };
    const Case cases[] = {
        {"unit scale", "A", UnitRequest(), {{{0, 0}, {0, 31}}}},
        {"origin", "A", with([](auto& r) { r.originX = 5; r.originY = -2; }), {{{5, -2}, {5, 29}}}},
        {"height scales y", "A", with([](auto& r) { r.height = 62; }), {{{0, 0}, {0, 62}}}},
        {"pen up starts a stroke", "T", UnitRequest(), {{{0, 0}, {10, 0}}, {{20, 10}, {20, 20}}}},
        {"one-point stroke", "P", UnitRequest(), {}},
        {"double-byte doubles the width", "\x82\xA0", UnitRequest(), {{{0, 0}, {62, 0}}}},
        {"half size", "T", with([](auto& r) { r.form = 1; }), {{{0, 0}, {5, 0}}, {{10, 5}, {10, 10}}}},
        {"form 2", "T", with([](auto& r) { r.form = 2; r.height = 62; }), {{{0, 0}, {10, 0}}, {{20, 20}, {20, 40}}}},
        {"form 3", "T", with([](auto& r) { r.form = 3; r.height = 124; }), {{{0, 0}, {10, 0}}, {{20, 10}, {20, 20}}}},
        {"slanted", "A", with([](auto& r) { r.slant = 1; }), {{{0, 0}, {31 * slant, 31}}}},
        {"turned", "A", with([](auto& r) { r.angle = std::numbers::pi / 2; }), {{{0, 0}, {-31, 0}}}},
        {"vertical turns a quarter more", "A", with([](auto& r) { r.vertical = 1; }), {{{0, 0}, {-31, 0}}}},
        {"vertical full stop moves up right", "\x81\x42", with([](auto& r) { r.vertical = 1; r.angle = -std::numbers::pi / 2; }),
         {{{7, 40}, {11, 40}}}},
        {"vertical bracket turns", "\x81\x69", with([](auto& r) { r.vertical = 1; r.angle = -std::numbers::pi / 2; }),
         {{{0, 62}, {10, 62}}}},
        {"vertical double-byte slants y", "\x81\x42", with([](auto& r) {
             r.vertical = 1;
             r.slant = 1;
             r.angle = -std::numbers::pi / 2;
         }),
         {{{7, 40 + 7 * slant}, {11, 40 + 11 * slant}}}},
    };
    for (const Case& c : cases) {
        const auto strokes = Glyph(c.request, c.character);
        ASSERT_EQ(strokes.size(), c.strokes.size()) << c.name;
        for (std::size_t s = 0; s < strokes.size(); ++s)
            ExpectPoints(strokes[s], c.strokes[s], c.name);
    }
}

TEST_F(StrokeTextTest, ACharacterWithoutAGlyphAddsNothing)
{
    CPolylineArray output;
    CkvGlyphRequest request = UnitRequest();
    request.output = &output;
    ASSERT_TRUE(g_kvFile.Open());
    request.character = "B";
    EXPECT_EQ(g_kvFile.BuildGlyph(request), 0);
    request.character = "A";
    EXPECT_EQ(g_kvFile.BuildGlyph(request), 1);
    request.character = "B";
    EXPECT_EQ(g_kvFile.BuildGlyph(request), 0) << "though the output holds the earlier glyph";
    g_kvFile.Close();
    EXPECT_EQ(output.GetSize(), 1);
}

// ---- the text

TEST_F(StrokeTextTest, StringLayoutStepsAlongTheWritingDirection)
{
    struct Case {
        const char* name;
        const char* text;
        unsigned char alignment;
        double angle;
        std::vector<Point2> starts;
    };
    const Case cases[] = {
        {"defaults: 8 units a byte", "AAAA", 6, 0, {{0, 0}, {8, 0}, {16, 0}, {24, 0}}},
        {"centred", "AAAA", 7, 0, {{-16, 0}, {-8, 0}, {0, 0}, {8, 0}}},
        {"quarter turn steps across the line", "AA", 6, std::numbers::pi / 2, {{0, 0}, {0, 16}}},
        {"a double-byte character takes two steps", "いA", 6, 0, {{0, 0}, {16, 0}}},
        {"a lead byte without its trail ends the string", "A\x82", 6, 0, {{0, 0}}},
    };
    for (const Case& c : cases) {
        CText text;
        text.text = c.text;
        text.alignment = c.alignment;
        text.angle = c.angle;
        const auto starts = StrokeStarts(text);
        ExpectPoints(starts, c.starts, c.name);
    }
}

TEST_F(StrokeTextTest, ThePlacementMatrixCarriesTheStrokesAndTransformOnlyTheAnchor)
{
    CText text;
    text.text = "A";
    text.placement.m[3][0] = 30;   // moved 30 along x
    CFrameTransform frame;
    PlaceFrame(frame, CCoord(-50, 0, 0));
    text.Transform(&frame);
    EXPECT_NEAR(text.position.x, -50, 1e-12);
    ExpectPoints(StrokeStarts(text), {{30, 0}}, "placed");
}

TEST_F(StrokeTextTest, WithoutTheStrokeFontTextIsBitmapText)
{
    CText text;
    text.text = "A";
    text.useStrokeFont = 0;
    EXPECT_TRUE(Lines(Feedback([&] { text.Draw(&view); })).empty()) << "not wanted";
    text.useStrokeFont = 1;
    EXPECT_FALSE(Lines(Feedback([&] { text.Draw(&view); })).empty());
    // A later load naming a missing file keeps the font loaded, but its file no longer opens.
    g_kvFile.VfInit((fontPath + ".gone").c_str());
    EXPECT_TRUE(Lines(Feedback([&] { text.Draw(&view); })).empty()) << "the file does not open";
}

TEST_F(StrokeTextTest, BitmapTextIsPickedThroughItsScreenRectangle)
{
    CText text;
    text.text = "AB";
    text.useStrokeFont = 0;
    text.position = CCoord(10, 10, 0);
    text.number = 5;
    text.kind = PRIM_TEXT;
    // Two cells of 8 × 16 pixels (the text's own sizes without font lists) to the right of and above
    // the anchor at window pixel (110, 90).
    EXPECT_EQ(Pick(118, 90, [&] { text.DrawForPick(&view); }).size(), 1u);
    EXPECT_EQ(Pick(126, 74, [&] { text.DrawForPick(&view); }).size(), 1u);
    EXPECT_TRUE(Pick(150, 90, [&] { text.DrawForPick(&view); }).empty());
    text.text.clear();
    EXPECT_TRUE(Pick(118, 90, [&] { text.DrawForPick(&view); }).empty()) << "no width";
}

}  // namespace
