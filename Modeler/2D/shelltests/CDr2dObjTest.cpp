/*
 * Drives CDr2dObj against a real settings file on disk and checks what it reads, falls back to and
 * writes. A fixture points the global template path at a file in a temporary folder, and Load
 * replaces that file and makes the settings object read it again. The read tests then compare
 * fields or the results of the on-demand readers, while the write tests call the writers and
 * inspect the raw bytes or read them back through a second object. The last tests cover unit
 * conversion, placement flags and decimal limits. Text is UTF-8 in this source but CP932 on disk,
 * so column widths and searches for Japanese text have to work on converted bytes.
 */
#include "2D/CDR2D_Layer.h"
#include "2D/CDr2dObj.h"
#include "Cp932.h"
#include "MessageService.h"
#include "shell/SystemSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

constexpr double kPi = 3.141592653589793;

// A settings object over a file of the test's own.
class Dr2dSettingsTest : public ::testing::Test {
protected:
    // Runs after m_settings has been constructed, so the object exists before the path points at
    // the temporary file; a test that depends on file contents has to call Load or
    // RefreshProfilePath first.
    void SetUp() override
    {
        // mkdtemp replaces the six X characters in place, so this must be a writable array and not
        // a pointer to a literal.
        char pattern[] = "/tmp/kiravel-2dsettings-XXXXXX";
        m_folder = mkdtemp(pattern);
        m_previousPath = g_cSystemSettings.m_strTemplateFile;
        g_cSystemSettings.m_strTemplateFile = (m_folder / "settings.wjx").string();
    }
    // The path is global to the process, so it is put back for whatever test runs next. remove_all
    // also copes with the test that makes settings.wjx a folder.
    void TearDown() override
    {
        g_cSystemSettings.m_strTemplateFile = m_previousPath;
        std::filesystem::remove_all(m_folder);
    }

    // The file as the text given (UTF-8 here, CP932 in the file), then every section read.
    CDr2dObj& Load(const std::string& text)
    {
        // The stream is a temporary that closes at the end of this statement, so the bytes are on
        // disk before the refresh reads them. The previous contents are replaced, not added to.
        std::ofstream(g_cSystemSettings.m_strTemplateFile.c_str(), std::ios::binary) << Cp932FromUtf8(text);
        m_settings.RefreshProfilePath(TRUE);
        return m_settings;
    }
    std::string FileText() const
    {
        // Binary mode keeps the \r\n line ends the writer tests look for. The result is still
        // CP932 and must be compared with converted text.
        std::ifstream in(g_cSystemSettings.m_strTemplateFile.c_str(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::filesystem::path m_folder;
    CString m_previousPath;
    CDr2dObj m_settings;
};

TEST_F(Dr2dSettingsTest, BuiltInValuesAndTheReaderDefaultsOfAMissingFile)
{
    CDr2dObj& settings = Load("");
    // Load leaves an empty file behind; removing it makes the next refresh meet a file that is
    // absent. The two fields changed below hold values the reader would not give, so the expected
    // results prove that the refresh assigned them again.
    std::filesystem::remove(g_cSystemSettings.m_strTemplateFile.c_str());
    settings.m_snap.targets = 0;
    settings.m_balloon.lineWidth = 3;
    settings.RefreshProfilePath(TRUE);
    EXPECT_EQ(settings.m_snap.mode, 0x304);
    EXPECT_EQ(settings.m_snap.targets, 0x1C00) << "the reader defaults of the targets";
    EXPECT_EQ(settings.m_balloon.lineWidth, 0) << "a missing line width reads as 0";
    // The patterns lie one after another in a flat array, so this index is the first entry of the
    // fourth pattern.
    EXPECT_EQ(settings.m_dLinePatterns[3 * kLinePatternEntries], 17.4);
    EXPECT_EQ(settings.m_dPrintWidths[3], 0.75);
    EXPECT_EQ(settings.m_hatch.spacing1, 0.0) << "the remembered hatch values are not read from the file";
    EXPECT_EQ(settings.ReadDrawingDefaults().scaleDenominator, 50);
}

TEST_F(Dr2dSettingsTest, SectionsReadByTheirRules)
{
    // One row: the file text to load and a predicate over the settings that result. The name is
    // printed when the predicate fails.
    struct Case {
        const char* name;
        const char* file;
        std::function<bool(const CDr2dObj&)> holds;
    };
    const Case cases[] = {
        {"balloon without line width", "[Balloon]\nRadius=7\n",
         [](const CDr2dObj& s) { return s.m_balloon.lineWidth == 0 && s.m_balloon.radius == 7.0; }},
        {"balloon line width out of range", "[Balloon]\nLineWidth=9\n",
         [](const CDr2dObj& s) { return s.m_balloon.lineWidth == 2; }},
        {"string angle in degrees", "[StringAngleInfo]\nStringAngle=90\n",
         [](const CDr2dObj& s) { return std::fabs(s.m_text.angle - kPi / 2) < 1e-12; }},
        {"string angle 0 leaves it", "[StringAngleInfo]\nStringAngle=0\n",
         [](const CDr2dObj& s) { return s.m_text.angle == 0.25; }},
        {"pitch 0: the text keeps its own, the dimension takes it", "[StringFont]\nStrPitch=0\n[Dimension]\nStrPitch=0\n",
         [](const CDr2dObj& s) { return s.m_text.pitch == 1.5 && s.m_dimension.StrPitch == 0.0; }},
        {"the dimension record starts from the built-in values", "[Dimension]\nBold=1\n",
         [](const CDr2dObj& s) { return s.m_dimension.Bold == 1 && s.m_dimension.DimPitch == 10.0; }},
        {"snap keys in any case", "[Search]\noNlInE=0\nCROSS=0\ngrid=5\n",
         [](const CDr2dObj& s) { return s.m_snap.mode == (0x4 | 0x2); }},
        {"aperture and delay below 0 count as 0", "[Search]\nArea=-4\nSpeed=-1\n",
         [](const CDr2dObj& s) { return s.m_snap.aperture == 0 && s.m_snap.previewDelay == 0; }},
        {"dash entries above 1e-6 replace theirs", "[LineStyle]\nDOTLineStyle=0.9 0\nS1CLineStyle=20\n",
         [](const CDr2dObj& s) {
             // The second DOT entry is 0, not above 1e-6, so 1.4 stays while 0.9 replaces the
             // first. Index 18 is where the S1C pattern begins; its line gives one number, so the
             // entry after it stays 0.8.
             return s.m_dLinePatterns[0] == 0.9 && s.m_dLinePatterns[1] == 1.4 && s.m_dLinePatterns[18] == 20.0 &&
                    s.m_dLinePatterns[19] == 0.8;
         }},
        {"colours in hexadecimal", "[Color]\nGrid=00FF00\nBack=zz\n",
         [](const CDr2dObj& s) {
             // Back=zz has no hexadecimal digits and reads as 0, whereas the select colour, which
             // has no key in the file, has its default.
             return s.m_display.grid == 0x00FF00 && s.m_display.back == 0 && s.m_display.select == 0x0000FF;
         }},
        {"display values kept when they fail", "[DispData]\nGridPitch=0\nDecimal=-1\nDialogPos=7\n",
         [](const CDr2dObj& s) {
             // A pitch of 0 and a negative decimal count are refused and the earlier 10.0 and 2
             // remain, but a dialog position of 7 is accepted as it stands.
             return s.m_display.gridPitch == 10.0 && s.m_display.decimal == 2 && s.m_display.dialogPos == 7;
         }},
        {"hatch ranges", "[Hatch]\nType=4\nPattern2=15\nSize=-3\nVspace=0\n",
         [](const CDr2dObj& s) {
             // A refresh does not fill m_hatch, so the two hatch readers are called on a local
             // record. Type 4, pattern 15 and size -3 fall back to 0, 0 and 10.0, and a spacing of
             // 0 becomes 0.1.
             HatchSettings h;
             s.ReadHatchSettings(h);
             s.ReadPatternSettings(h);
             return h.anglePreset == 0 && h.spacing1 == 0.1 && h.patternIndex == 0 && h.patternSize == 10.0;
         }},
        {"exchange flags keep a bad value, ranges fall back", "[Exchange]\nnExcLayTop=5\nnExcHideType=9\nnExcHideEdiv=0\n",
         [](const CDr2dObj& s) {
             // The two rules differ: layTop=5 is ignored and the flag stays 1, while hide type 9
             // and edge division 0 are replaced by 0 and 8.
             return s.m_exchange.layTop == 1 && s.m_exchange.hideType == 0 && s.m_exchange.hideEdgeDivision == 8;
         }},
        {"tessellation any value", "[Polyline]\nDivide number=-2\n",
         [](const CDr2dObj& s) { return s.m_tessellation.divideNumber == -2; }},
    };
    for (const Case& c : cases) {
        // The same object serves every row, so settings are loaded anew before each one. Angle and
        // pitch are set after that and before Load, which lets the rows with a 0 in the file show
        // that 0.25 and 1.5 survive.
        m_settings.LoadSettings(0);
        m_settings.m_text.angle = 0.25;
        m_settings.m_text.pitch = 1.5;
        Load(c.file);
        EXPECT_TRUE(c.holds(m_settings)) << c.name;
    }
}

TEST_F(Dr2dSettingsTest, DrawingSheetDefaults)
{
    // A missing key and a bad value can give different results: no denominator gives 50 but a
    // denominator of 0 gives 1, and no paper form gives 4 but form 13 gives 0. A numerator of 101
    // falls back to 1, while a denominator of 100000 is accepted.
    const struct {
        const char* file;
        int numerator, denominator, paper;
        double width;
    } cases[] = {
        {"", 1, 50, 4, 297.0},
        {"[ZumenInfo]\nScaleDenominator=0\n", 1, 1, 4, 297.0},
        {"[ZumenInfo]\nScaleNumerator=101\nPaperForm=13\nPaperWidth=0\n", 1, 50, 0, 297.0},
        {"[ZumenInfo]\nScaleDenominator=100000\nPaperWidth=420\n", 1, 100000, 4, 420.0},
    };
    for (const auto& c : cases) {
        const Dr2dDrawingDefaults drawing = Load(c.file).ReadDrawingDefaults();
        EXPECT_EQ(drawing.scaleNumerator, c.numerator) << c.file;
        EXPECT_EQ(drawing.scaleDenominator, c.denominator) << c.file;
        EXPECT_EQ(drawing.paperCode, c.paper) << c.file;
        EXPECT_EQ(drawing.paperWidth, c.width) << c.file;
    }
}

TEST_F(Dr2dSettingsTest, LayerLinesReadByColumns)
{
    // Number, the name padded to 42 columns of the file's bytes, visible, colour, usable, scale.
    const auto padded = [](const std::string& name) { return name + std::string(42 - Cp932FromUtf8(name).size(), ' '); };
    const std::string drawLine = "000000005 " + padded("外形") + " 1 0000FF 1 000001 001000";
    ASSERT_EQ(Cp932FromUtf8(drawLine).size(), 77u);
    // Cutting the last digit leaves 76 bytes, with the scale columns nearly complete. The reader
    // goes by the line's length, so it ignores them and does not take 00100 as a denominator of
    // 100.
    const std::string drawLine76 = drawLine.substr(0, drawLine.size() - 1);
    // Layer4 is absent on purpose: Layer5 exists but must not be reached. Layer3 stops after the
    // name to test the missing columns.
    Load("[DrawLayerData]\nLayer1=" + drawLine76 + "\nLayer2=" + drawLine + "\nLayer3=000000009 short\nLayer5=000000011 gap\n"
         "[GuideLayerData]\nLayer1=000000003 " + padded("補助") + " 0 808080 1\n");
    CObList layers;
    m_settings.GetDrawLayerList(layers);
    ASSERT_EQ(layers.GetCount(), 3) << "reading stops at the first missing key";
    POSITION pos = layers.GetHeadPosition();
    auto* first = static_cast<CDR2D_Layer*>(layers.GetNext(pos));
    auto* second = static_cast<CDR2D_Layer*>(layers.GetNext(pos));
    auto* third = static_cast<CDR2D_Layer*>(layers.GetNext(pos));
    EXPECT_EQ(first->GetNumber(), 5);
    EXPECT_EQ(first->GetName(), "外形");
    EXPECT_EQ(first->IsVisible(), 1);
    EXPECT_EQ(first->GetColor(), COLORREF(0x0000FF));
    EXPECT_EQ(first->m_nScaleNumerator, 1) << "a line of 76 characters keeps 1/1";
    EXPECT_EQ(first->m_nScaleDenominator, 1);
    EXPECT_EQ(second->m_nScaleDenominator, 1000) << "one more character reads the scale";
    EXPECT_EQ(third->GetNumber(), 9);
    EXPECT_EQ(third->GetName(), "short");
    EXPECT_EQ(third->GetColor(), COLORREF(0)) << "missing columns read as 0";
    // The reader allocates the layers and the caller owns them; CObList does not delete its
    // elements. GetNext moves p on before the layer is deleted.
    for (POSITION p = layers.GetHeadPosition(); p;) delete layers.GetNext(p);

    CObList guides;
    m_settings.GetGuideLayerList(guides);
    ASSERT_EQ(guides.GetCount(), 1);
    auto* guide = static_cast<CDR2D_Layer*>(guides.GetHead());
    // The file holds plain 3, and the guide reader sets the top bit to mark the number. As an int
    // it is negative, hence the cast.
    EXPECT_EQ(unsigned(guide->GetNumber()), 0x80000003u);
    EXPECT_EQ(guide->IsVisible(), 0);
    EXPECT_EQ(guide->GetColor(), COLORREF(0x808080));
    delete guide;
}

TEST_F(Dr2dSettingsTest, LayerLinesWrittenInTheirColumns)
{
    // The old Layer9 line is there to show that writing replaces the section and does not merge
    // into it.
    Load("[DrawLayerData]\nLayer9=old\n");
    // These layers live on the stack and the lists merely point at them, so nothing is deleted
    // here.
    CDR2D_Layer used(21, "レイヤ128", 0x00FF00);
    used.m_nScaleDenominator = 50;
    CDR2D_Layer unused(3, "off", 0);
    unused.SetInUse(0);
    // The top bit marks a guide number and is dropped on writing: 0x80000002 appears in the file
    // as 000000002.
    CDR2D_Layer guide(int(0x80000002u), "補助", 0x808080);
    CObList draw;
    draw.AddTail(&used);
    draw.AddTail(&unused);
    CObList guides;
    guides.AddTail(&guide);
    ASSERT_TRUE(m_settings.WriteDrawLayerList(draw));
    ASSERT_TRUE(m_settings.WriteGuideLayerList(guides));
    const std::string text = FileText();
    char expected[128];
    // The width in %-42s counts bytes, so the name is converted first: レイヤ128 is 9 bytes in CP932
    // and gets 33 spaces.
    std::snprintf(expected, sizeof expected, "%09d %-42s %d %06lX %d %06d %06d", 21, Cp932FromUtf8("レイヤ128").c_str(), 1,
                  0x00FF00ul, 1, 1, 50);
    EXPECT_NE(text.find(std::string("Layer1=") + expected + "\r\n"), std::string::npos) << text;
    // A guide line ends after the usable flag; searching for the line end right behind it shows
    // that no scale columns follow.
    std::snprintf(expected, sizeof expected, "%09d %-42s %d %06lX %d", 2, Cp932FromUtf8("補助").c_str(), 1, 0x808080ul, 1);
    EXPECT_NE(text.find(std::string("Layer1=") + expected + "\r\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("Layer2="), std::string::npos) << "the unused layer is left out";
    EXPECT_EQ(text.find("Layer9="), std::string::npos) << "the section is rewritten whole";
}

TEST_F(Dr2dSettingsTest, WrittenSectionsReadBack)
{
    Load("");
    // The values set here differ from the defaults, so a section that was not written would show
    // up when read back.
    m_settings.m_snap.mode = 0x112;
    m_settings.m_snap.targets = 0x400;
    m_settings.m_display.gridPitch = 2.5;
    m_settings.m_text.angle = kPi / 4;
    m_settings.m_balloon.color = 0x123456;
    m_settings.m_hatch.patternIndex = 14;
    m_settings.m_exchange.layDx = 321.5;
    CDr2dObj& written = m_settings;
    ASSERT_TRUE(written.WriteSearchSettings(written.m_snap));
    ASSERT_TRUE(written.WriteDisplaySettings(written.m_display));
    ASSERT_TRUE(written.WriteTextSettings(written.m_text));
    ASSERT_TRUE(written.WriteBalloonSettings(written.m_balloon));
    ASSERT_TRUE(written.WritePatternSettings(written.m_hatch));
    // The exchange settings have no writer call of their own above, so layDx reaches the file
    // through this call.
    written.SaveOnExit();
    // A flag that is off is written as an explicit 0, since a key left out would be read as its
    // default.
    EXPECT_NE(FileText().find("Online=0\r\n"), std::string::npos);

    // A second object has none of the values set above, so what it holds after the refresh comes
    // from the file.
    CDr2dObj read;
    read.RefreshProfilePath(TRUE);
    EXPECT_EQ(read.m_snap.mode, 0x112);
    EXPECT_EQ(read.m_snap.targets, 0x400);
    EXPECT_EQ(read.m_display.gridPitch, 2.5);
    // The angle is in radians in memory and in degrees in the file, so pi/4 goes through text as
    // 45 and is compared with a tolerance.
    EXPECT_NEAR(read.m_text.angle, kPi / 4, 1e-6);
    EXPECT_EQ(read.m_balloon.color, COLORREF(0x123456));
    HatchSettings hatch;
    read.ReadPatternSettings(hatch);
    EXPECT_EQ(hatch.patternIndex, 14);
    EXPECT_EQ(read.m_exchange.layDx, 321.5);
}

TEST_F(Dr2dSettingsTest, AnUnwritableFileIsReportedByTheCheckingWriters)
{
    std::filesystem::create_directories(m_folder / "settings.wjx");   // a folder where the file should be
    // The recorder has to exist before the writers run in order to catch their messages. Both
    // writes fail, but one message is expected, from the hatch writer.
    CMessageRecorder messages;
    EXPECT_FALSE(m_settings.WriteHatchSettings(m_settings.m_hatch));
    EXPECT_FALSE(m_settings.WriteDisplaySettings(m_settings.m_display));
    ASSERT_EQ(messages.Texts().size(), 1u) << "only the hatch and sheet writers warn";
    EXPECT_EQ(messages.Texts()[0].find("設定値の登録に失敗しました。("), 0u);
}

TEST_F(Dr2dSettingsTest, InputUnitsKeepThePitchNumbers)
{
    const struct {
        int unit;
        double grid;
    } steps[] = {{2, 100.0}, {0, 10.0}, {3, 10000.0}, {1, 303.0}, {9, 10.0}};
    // The steps build on one another: each switch starts from the unit before it. The pitch stays
    // 10 units while its millimetre value follows the unit, so unit 2 gives 10 x 10 = 100 and unit
    // 3 gives 10 x 1000 = 10000. The unknown unit 9 behaves like unit 0.
    for (const auto& step : steps) {
        m_settings.SetInputUnit(step.unit);
        EXPECT_NEAR(m_settings.m_display.gridPitch, step.grid, 1e-9) << step.unit;
        EXPECT_NEAR(m_settings.m_display.scalePitch, step.grid * 10.0, 1e-9) << step.unit;
    }
    m_settings.SetInputUnit(2);
    double value = 3.0;
    m_settings.UnitToMillimetre(value);
    EXPECT_EQ(value, 30.0);
    m_settings.MillimetreToUnit(value);
    EXPECT_EQ(value, 3.0);

    // Layer 1/100 in a drawing of 1:50, shown in centimetres; scale words of 0 or below count as the
    // drawing's.
    const struct {
        // In centimetres 10 mm is 1.0; a 1/100 layer in a 1:50 drawing multiplies it by 100 / 50,
        // giving 2.0. In the other two rows the layer takes the drawing's scale, the factor is 1
        // and 1.0 remains.
        int numerator, denominator;
        double shown;
    } layers[] = {{1, 100, 2.0}, {0, 100, 1.0}, {1, -5, 1.0}};
    for (const auto& layer : layers) {
        // The conversion changes its argument in place, so the length is set afresh for each
        // layer.
        double length = 10.0;
        m_settings.LayerValueToUnit(length, layer.numerator, layer.denominator, 50.0);
        EXPECT_DOUBLE_EQ(length, layer.shown) << layer.numerator << "/" << layer.denominator;
    }
    m_settings.SetInputUnit(0);
}

TEST_F(Dr2dSettingsTest, DialogPlacesAndDecimals)
{
    // Positions 1 to 4 combine one flag of 2 or 4 with one of 8 or 16. Position 0 gives 1, and
    // both 5 and the larger 7 give 32.
    const struct {
        int dialogPos;
        int flags;
    } cases[] = {{0, 1}, {1, 2 | 8}, {2, 4 | 8}, {3, 2 | 16}, {4, 4 | 16}, {5, 32}, {7, 32}};
    for (const auto& c : cases) EXPECT_EQ(CDr2dObj::PlacementFlagsOf(c.dialogPos), c.flags) << c.dialogPos;

    // The limit of 15 is applied by the getters and not while reading, so code that needs a usable
    // digit count should call them and not take the field.
    Load("[DispData]\nDecimal=99\n[PICKUP]\nPickUpDecimal=40\n");
    EXPECT_EQ(m_settings.m_display.decimal, 99) << "the stored value stays";
    EXPECT_EQ(m_settings.GetDisplayDecimals(), 15);
    EXPECT_EQ(m_settings.GetPickupDecimals(), 15);
}

}  // namespace
