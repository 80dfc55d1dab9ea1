// The profile, the face name kept in the font record and the command line.
#include "Cp932.h"
#include "EditorCommandLineInfo.h"
#include "EditorSettings.h"
#include "GlyphForgeFixture.h"

#include <cstring>

namespace {

using SettingsTest = GlyphForgeTest;

TEST_F(SettingsTest, FirstExitWritesEveryValueInOrder)
{
    CGlyphForgeApp& app = GlyphForgeApp();
    // The key is set first, so saving and ProfileFilePath refer to the same profile.
    app.SetRegistryKey("VANTREL");
    SaveEditorSettings(app, DefaultEditorSettings());
    // The file is read as code page 932 and turned into UTF-8, so the Japanese face name can be
    // compared with the literal below.
    const std::string ini = Utf8FromCp932(ReadFile(app.ProfileFilePath().c_str()));
    const char* expected[] = {
        "[Image]", "Width=480", "Height=480", "[Letterpane]", "HorzPosition=0", "VertPosition=0", "Writing=1",
        "Color=0", "EdgeColor=16777215", "ShadowColor=2105376", "Edge=0", "Shadow=0", "Height=-48", "Width=-24",
        "HorzHeight=-48", "HorzWidth=-24", "Escapement=0", "Orientation=0", "Weight=400", "Italic=0", "CharSet=1",
        "FaceName=ＭＳ 明朝"};
    // Each search starts behind the last match, which checks the order and keeps repeated names
    // apart: Width=480 belongs to the picture, Width=-24 to the font. Height=-48 is also the tail
    // of HorzHeight=-48, and moving past the first match makes the longer line be found on its
    // own.
    size_t at = 0;
    for (const char* line : expected) {
        const size_t found = ini.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " after " << at << " in\n" << ini;
        at = found + std::strlen(line);
    }
}

TEST_F(SettingsTest, StoredValuesComeBackAndMissingOnesKeepTheirDefaults)
{
    CGlyphForgeApp& app = GlyphForgeApp();
    app.SetRegistryKey("VANTREL");
    // Three values are stored and the rest are absent; LoadEditorSettings gets a record already
    // holding the defaults, so a missing value shows up as the default left in place.
    app.WriteProfileInt("Image", "Width", 640);
    app.WriteProfileInt("Letterpane", "Weight", 700);
    app.WriteProfileString("Letterpane", "FaceName", "IPAexGothic");
    EditorSettings settings = DefaultEditorSettings();
    LoadEditorSettings(app, settings);
    EXPECT_EQ(settings.imageWidth, 640);
    EXPECT_EQ(settings.imageHeight, 480);
    EXPECT_EQ(settings.font.lf.lfWeight, 700);
    EXPECT_EQ(settings.font.lf.lfHeight, -48);
    EXPECT_EQ(settings.text.Writing, 1);
    EXPECT_STREQ(settings.font.lf.lfFaceName, "IPAexGothic");
}

TEST(FaceNameTest, LongNamesAreCutAtACharacterBoundary)
{
    const struct {
        const char* name;
        const char* kept;
    } cases[] = {
        {"ＭＳ 明朝", "ＭＳ 明朝"},
        {"abcdefghijklmnopqrstuvwxyz01234", "abcdefghijklmnopqrstuvwxyz01234"},   // 31 bytes fit
        {"abcdefghijklmnopqrstuvwxyz012345", "abcdefghijklmnopqrstuvwxyz01234"},
        // Ten three-byte characters are 30 bytes; the eleventh would split at byte 31.
        {"明明明明明明明明明明明朝", "明明明明明明明明明明"},
    };
    for (const auto& c : cases) {
        LOGFONT font{};
        // Filling the field first shows that StoreFaceName writes its own terminator. The field is
        // 32 bytes, so 31 are left for the name: the 32-byte name loses its last digit.
        std::memset(font.lfFaceName, 'x', sizeof(font.lfFaceName));
        StoreFaceName(font, c.name);
        EXPECT_STREQ(font.lfFaceName, c.kept) << c.name;
    }
}

TEST(CommandLineTest, TheMainProgramsFlagIsFoundEveryWayItIsWritten)
{
    const struct {
        std::vector<const char*> arguments;   // flag text after "/" or "-", or a file
        bool bitmapsOnly;
        const char* value;
        const char* file;
    } cases[] = {
        {{"3DCAD"}, true, "", ""},
        {{"3dcad"}, true, "", ""},
        {{"3DCADxyz"}, true, "xyz", ""},
        {{"3DCAD", "/tmp/a.jpg"}, true, "", "/tmp/a.jpg"},
        {{"/tmp/a.bmp"}, false, "", "/tmp/a.bmp"},
        {{"Embedding"}, false, "", ""},
    };
    for (const auto& c : cases) {
        CEditorCommandLineInfo info;
        for (size_t i = 0; i < c.arguments.size(); ++i) {
            // A leading slash marks a file path here, so flags are listed without their prefix.
            // For 3DCAD with /tmp/a.jpg, the first call passes a flag that is not last, the second
            // a file that is.
            const bool file = c.arguments[i][0] == '/';
            info.ParseParam(c.arguments[i], !file, i + 1 == c.arguments.size());
        }
        EXPECT_EQ(bool(info.Found(CEditorCommandLineInfo::kBitmapsOnly)), c.bitmapsOnly) << c.arguments[0];
        EXPECT_EQ(info.Value(CEditorCommandLineInfo::kBitmapsOnly), c.value) << c.arguments[0];
        EXPECT_EQ(info.m_strFileName, c.file) << c.arguments[0];
    }
    CEditorCommandLineInfo embedding;
    embedding.ParseParam("Embedding", TRUE, TRUE);
    EXPECT_EQ(embedding.LastMatched(), 5);
    EXPECT_TRUE(embedding.m_bRunEmbedded) << "the framework's flag handling still runs";
}

}  // namespace
