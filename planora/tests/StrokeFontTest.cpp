/*
 * Writes small stroke fonts to disk and reads them back through CkvFile, checking the header
 * values, the strokes sent to a device, the turning and shifting of single points, and the lookup
 * of the default font. The fixture gives each test its own folder and a device that logs its
 * calls, from which the polylines are taken. Glyphs can be drawn only between VfOpen and VfClose.
 */
#include "Gdi.h"
#include "ScreenEnvironment.h"
#include "kvFile.h"

#include "testing/StrokeFontBytes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using strokefont::FontBytes;
using strokefont::Word;

namespace {

// A font the test writes (cell top 37, baseline 6: a cell of 31 units) in a folder of its own.
class StrokeFont : public ::testing::Test {
protected:
    // The folder is named after the running test, so tests run side by side do not overwrite each
    // other's fonts. The log must be on before anything is drawn, since Polylines reads from it.
    StrokeFont()
        : m_folder(fs::path(testing::TempDir()) /
                   ("stroke-font-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name())))
    {
        fs::create_directories(m_folder);
        dc.EnableCallLog(TRUE);
    }
    ~StrokeFont() override { fs::remove_all(m_folder); }

    CString Write(const FontBytes& font, const char* name = "test.jvf")
    {
        const fs::path path = m_folder / name;
        // The temporary stream is closed at the end of this statement, so the file is complete
        // when the path is handed to a reader.
        std::ofstream(path, std::ios::binary) << font.AsString();
        return path.string();
    }

    std::vector<CDrawCall> Polylines() const
    {
        std::vector<CDrawCall> polylines;
        for (const CDrawCall& call : dc.GetCallLog())
            if (call.kind == CDrawCall::polyline) polylines.push_back(call);
        return polylines;
    }

    fs::path m_folder;
    CDC dc;
    CScreenEnvironment screen;
};

}  // namespace

TEST_F(StrokeFont, ReadsTheCellFromTheHeader)
{
    CkvFile font(Write(FontBytes(37, 6)));
    EXPECT_EQ(font.IsUseVFont(), 1);
    EXPECT_EQ(font.CellSize(), 31);
    EXPECT_EQ(font.Baseline(), 6);

    // An empty file and one of 100 zero bytes are both refused as fonts, yet the cell and baseline
    // still hold the usable values 31 and 6.
    for (const std::string& bytes : {std::string(), std::string(100, '\0')}) {
        const fs::path path = m_folder / "short.jvf";
        std::ofstream(path, std::ios::binary) << bytes;
        CkvFile shortFont{CString(path.string())};
        EXPECT_EQ(shortFont.IsUseVFont(), 0);
        EXPECT_EQ(shortFont.CellSize(), 31);
        EXPECT_EQ(shortFont.Baseline(), 6);
    }
    CkvFile missing{CString((m_folder / "none.jvf").string())};
    EXPECT_EQ(missing.IsUseVFont(), 0);
}

TEST_F(StrokeFont, LongStrokesGoOutInRunsOf33Points)
{
    FontBytes bytes;
    std::vector<std::uint16_t> words;
    // The third argument of Word starts a stroke and the fourth ends the glyph, so this is one
    // stroke of 40 points.
    for (int i = 0; i < 40; ++i) words.push_back(Word(i % 30, 6 + i % 20, i == 0, i == 39));
    bytes.AddGlyph('A', words);
    CkvFile font(Write(bytes));
    ASSERT_TRUE(font.VfOpen());
    // Height and width of one cell unit a pixel: device points are the glyph's own.
    EXPECT_EQ(font.DrawVectString(31, 31, 0, 0, 0, 0, 0, 100, 100, "A", dc, screen), 0);   // no image, no success
    font.VfClose();
    const std::vector<CDrawCall> polylines = Polylines();
    ASSERT_EQ(polylines.size(), 2u);
    EXPECT_EQ(polylines[0].points.size(), 33u);
    EXPECT_EQ(polylines[1].points.size(), 8u);
    // The second run repeats the last point of the first, or a gap would show between them: 33 + 8
    // - 1 = 40.
    EXPECT_EQ(polylines[1].points.front(), polylines[0].points.back());
    // The glyph lies left of the given corner: x = 100 + (x - 31), y = 100 - y.
    EXPECT_EQ(polylines[0].points.front(), CPoint(69, 100));
}

TEST_F(StrokeFont, StrokesStartWhereThePenIsLifted)
{
    FontBytes bytes;
    bytes.AddGlyph('B', {Word(0, 6, true), Word(10, 6), Word(10, 16), Word(20, 6, true), Word(20, 16, false, true)});
    bytes.AddGlyph('C', {Word(5, 6, true), Word(5, 10, true), Word(9, 10, false, true)});
    CkvFile font(Write(bytes));
    CDC image;
    // Drawing answers a value other than 0 only with an image behind the device, so a memory
    // bitmap is used here.
    ASSERT_TRUE(image.CreateMemoryDC(200, 200));
    image.EnableCallLog(TRUE);
    ASSERT_TRUE(font.VfOpen());
    EXPECT_NE(font.DrawVectString(31, 31, 0, 0, 0, 0, 0, 100, 100, "B", image, screen), 0);
    EXPECT_NE(font.DrawVectString(31, 31, 0, 0, 0, 0, 0, 100, 100, "C", image, screen), 0);
    EXPECT_EQ(font.DrawVectString(31, 31, 0, 0, 0, 0, 0, 100, 100, "Z", image, screen), 0);   // no glyph
    font.VfClose();
    const std::vector<CDrawCall>& log = image.GetCallLog();
    // Two strokes of "B", one of "C" and none for the missing "Z" make three calls.
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].points.size(), 3u);
    EXPECT_EQ(log[1].points.size(), 2u);
    // A lifted pen after a single point joins it.
    EXPECT_EQ(log[2].points.size(), 3u);
}

TEST_F(StrokeFont, QuarterTurnsAreExactAndOtherAnglesRounded)
{
    CkvFile font(Write(FontBytes()));
    struct Case {
        int tenths;
        CPoint turned;
    };
    // Angles are in tenths of a degree. At 450, x = (10 - 3) x 0.7071 = 4.95 and y = (10 + 3) x
    // 0.7071 = 9.19, which round to 5 and 9.
    const Case cases[] = {{0, CPoint(10, 3)}, {900, CPoint(-3, 10)}, {1800, CPoint(-10, -3)}, {2700, CPoint(3, -10)},
                          {450, CPoint(5, 9)}};
    for (const Case& c : cases) {
        CPoint p(10, 3);
        font.FontRot(p, c.tenths);
        EXPECT_EQ(p, c.turned) << c.tenths;
    }
}

TEST_F(StrokeFont, VerticalPunctuationMovesAndBarsTurn)
{
    CkvFile font(Write(FontBytes()));
    CPoint mark(2, 3);
    font.FaceShift(mark, 0x8142);   // 。
    // The full stop moves by (7, 20) within its cell. The bar is turned instead, (x, y) becoming
    // (y, 31 - x), and other characters stay as they are.
    EXPECT_EQ(mark, CPoint(2 + 7, 3 + 20));
    CPoint bar(4, 5);
    font.FaceShift(bar, 0x815B);   // ー
    EXPECT_EQ(bar, CPoint(5, 31 - 4));
    CPoint letter(4, 5);
    font.FaceShift(letter, 0x8250);
    EXPECT_EQ(letter, CPoint(4, 5));
}

TEST_F(StrokeFont, DoubleByteCharactersAreTwiceAsWideAndItalicsLean)
{
    FontBytes bytes;
    // The stroke runs along the baseline and then up to the cell top, so it shows both the full
    // width and the full height.
    const std::vector<std::uint16_t> stroke = {Word(0, 6, true), Word(31, 6), Word(31, 37, false, true)};
    bytes.AddGlyph('D', stroke);
    bytes.AddGlyph(0x8250, stroke);
    CkvFile font(Write(bytes));
    ASSERT_TRUE(font.VfOpen());
    font.DrawVectString(31, 31, 0, 0, 0, 0, 0, 100, 100, "D", dc, screen);
    font.DrawVectString(31, 31, 0, 0, 0, 0, 0, 100, 100, "\x82\x50", dc, screen);
    font.DrawVectString(31, 31, 0, 0, 1, 0, 0, 100, 100, "D", dc, screen);
    font.VfClose();
    const std::vector<CDrawCall> polylines = Polylines();
    ASSERT_EQ(polylines.size(), 3u);
    EXPECT_EQ(polylines[0].points[0], CPoint(69, 100));
    // A double-byte cell is 62 wide, so its left edge lies at 100 - 62 = 38.
    EXPECT_EQ(polylines[1].points[0], CPoint(38, 100));   // twice the width left of the corner
    // Italic: the top point (31 up) leans right by 31 x tan 15 degrees, truncated.
    EXPECT_EQ(polylines[2].points[2].x, polylines[0].points[2].x + 8);
}

TEST_F(StrokeFont, DefaultFontComesFromTheRegistryFolder)
{
    const char* previous = std::getenv("XDG_CONFIG_HOME");
    // The value is copied because setenv may invalidate the pointer from getenv. The environment
    // belongs to the whole process, so it is restored at the end for the tests that follow.
    const std::string saved = previous ? previous : "";
    const fs::path config = m_folder / "config";
    fs::create_directories(config / "kiravel");
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);

    CString folder = "untouched";
    // Without a registry file the call reports 0 and must not touch the caller's string.
    EXPECT_EQ(GetVectorFontPath(folder), 0);
    EXPECT_EQ(folder, "untouched");

    // The cell of 40 - 8 = 32 differs from the fallback of 31, so the check below proves that this
    // file was read.
    Write(FontBytes(40, 8), "jvfm032.jvf");
    std::ofstream(config / "kiravel" / "registry.ini")
        << "[HKCU\\Software\\Vantrel\\VectorFont]\nVectorFontPath=" << m_folder.string() << "\n";
    EXPECT_EQ(GetVectorFontPath(folder), 1);
    EXPECT_EQ(folder, m_folder.string() + "\\");
    const CkvFile font;
    EXPECT_EQ(font.IsUseVFont(), 1);
    EXPECT_EQ(font.CellSize(), 32);

    std::ofstream(config / "kiravel" / "registry.ini")
        << "[HKCU\\Software\\Vantrel\\VectorFont]\nVectorFontPath=C:\\Fonts\\\n";
    GetVectorFontPath(folder);
    // A path that already ends in a backslash does not get a second one, unlike the folder above.
    EXPECT_EQ(folder, "C:\\Fonts\\");

    if (previous)
        setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
}
