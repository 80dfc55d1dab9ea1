/*
 * Checks how an application object stores its settings, in two forms: registry mode, one file per
 * profile under the XDG configuration folder, and profile mode, a single named settings file. The
 * fixture gives each test a fresh temporary folder and a new application object, then a helper
 * picks the mode by setting the object's key and profile name pointers. Tests write through the
 * profile functions and compare the raw file bytes, or plant raw bytes and read them back, so both
 * directions are pinned separately. Two further tests cover the read-only system registry lookup
 * and the number format after start-up.
 */
#include "testing/FileSizeLimit.h"
#include "IniFile.h"
#include "MessageService.h"
#include "WinApp.h"
#include "Wnd.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the \r\n pairs and the non-ASCII bytes exactly as stored. A file that cannot
// be opened gives an empty string.
std::string ReadRaw(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The temporary stream closes at the end of the statement, so the bytes are in the file before the
// next call reads it. Existing content is replaced, and the folder must already exist.
void WriteRaw(const fs::path& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary) << bytes;
}

// An empty result can mean a missing entry or a stored block of length zero; pass found to tell
// them apart.
std::vector<BYTE> ReadBinary(CWinApp& app, const char* section, const char* entry, BOOL* found = nullptr)
{
    // Neither start value is a plausible answer, so the checks below prove that a failed call
    // itself resets both to null and 0.
    BYTE* data = reinterpret_cast<BYTE*>(1);
    UINT bytes = 99;
    BOOL result = app.GetProfileBinary(section, entry, &data, &bytes);
    if (found) *found = result;
    if (!result) {
        EXPECT_EQ(data, nullptr);
        EXPECT_EQ(bytes, 0u);
        return {};
    }
    // On success the caller owns the array, so it is copied and then freed with delete[].
    std::vector<BYTE> block(data, data + bytes);
    delete[] data;
    return block;
}

// An application object with its settings under a temporary XDG_CONFIG_HOME.
class WinAppTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the final name over the X's, so this has to be a writable array.
        char pattern[] = "/tmp/kiravel-app-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_folder = pattern;
        const char* previous = std::getenv("XDG_CONFIG_HOME");
        m_hadConfigHome = previous != nullptr;
        // Copied at once, because the setenv below may invalidate the pointer getenv returned.
        if (previous) m_previousConfigHome = previous;
        setenv("XDG_CONFIG_HOME", (m_folder / "config").c_str(), 1);
        m_profileFile = (m_folder / "settings.cfg").string();
        m_app = std::make_unique<CWinApp>("Kiravel");
    }
    void TearDown() override
    {
        // The application object goes first, while its folder and environment are still in place.
        m_app.reset();
        if (m_hadConfigHome) {
            setenv("XDG_CONFIG_HOME", m_previousConfigHome.c_str(), 1);
        } else {
            unsetenv("XDG_CONFIG_HOME");
        }
        fs::remove_all(m_folder);
    }

    // The order matters: SetRegistryKey sets the profile name to the application name, so the
    // versioned name has to be assigned after it.
    void UseRegistry()
    {
        m_app->SetRegistryKey("VANTREL");
        m_app->m_pszProfileName = m_versionProfile.c_str();
    }
    void UseProfileFile()
    {
        // A null registry key is what selects the profile file.
        m_app->m_pszRegistryKey = nullptr;
        m_app->m_pszProfileName = m_profileFile.c_str();
    }
    // The backslash in the profile name becomes a folder level: "Kiravel\5.0" is stored as
    // Kiravel/5.0.ini. The registry key's text does not appear in the path.
    fs::path RegistryFile() const { return m_folder / "config" / "kiravel" / "Kiravel" / "5.0.ini"; }

    fs::path m_folder;
    // Separates a variable that was unset from one set to an empty string, so TearDown can restore
    // either state.
    bool m_hadConfigHome = false;
    std::string m_previousConfigHome;
    // The application object is handed bare pointers into this string and m_profileFile, so both
    // must stay alive and unchanged while it uses them.
    std::string m_versionProfile = "Kiravel\\5.0";
    std::string m_profileFile;
    std::unique_ptr<CWinApp> m_app;
};

TEST_F(WinAppTest, OneApplicationObjectWithItsNames)
{
    EXPECT_EQ(AfxGetApp(), m_app.get());
    EXPECT_STREQ(m_app->m_pszAppName, "Kiravel");
    EXPECT_EQ(m_app->m_pszRegistryKey, nullptr);

    m_app->SetRegistryKey("VANTREL");
    EXPECT_STREQ(m_app->m_pszRegistryKey, "VANTREL");
    EXPECT_STREQ(m_app->m_pszProfileName, "Kiravel");

    m_app.reset();
    EXPECT_EQ(AfxGetApp(), nullptr);
}

TEST_F(WinAppTest, RegistryModeKeepsOneFilePerProfile)
{
    UseRegistry();
    const BYTE bytes[] = {0x01, 0x2C, 0xFF, 0x00};
    ASSERT_TRUE(m_app->WriteProfileInt("Settings", "Count", -7));
    ASSERT_TRUE(m_app->WriteProfileString("Tools\\Command-7531", "Name", "ブロック"));
    ASSERT_TRUE(m_app->WriteProfileBinary("Settings", "Block", bytes, sizeof bytes));
    ASSERT_TRUE(m_app->WriteProfileBinary("Settings", "Empty", bytes, 0));

    // Block joins the existing Settings section although Tools was written before it. Binary data
    // is two hex digits per byte, high digit first, and the UTF-8 name is stored as Shift-JIS, two
    // bytes per character here.
    EXPECT_EQ(ReadRaw(RegistryFile()),
              "[Settings]\r\nCount=-7\r\nBlock=012CFF00\r\nEmpty=\r\n[Tools\\Command-7531]\r\nName=" +
                  std::string("\x83\x75\x83\x8D\x83\x62\x83\x4E") + "\r\n");

    // GetProfileInt returns an unsigned value, so the cast is needed to see -7 again. Section and
    // entry names match regardless of case.
    EXPECT_EQ(int(m_app->GetProfileInt("settings", "count", 5)), -7);
    EXPECT_EQ(m_app->GetProfileString("TOOLS\\command-7531", "name"), "ブロック");
    EXPECT_EQ(ReadBinary(*m_app, "Settings", "Block"), std::vector<BYTE>(bytes, bytes + 4));
    BOOL found = FALSE;
    EXPECT_TRUE(ReadBinary(*m_app, "Settings", "Empty", &found).empty());
    EXPECT_TRUE(found);

    // Another profile name is another file.
    const std::string other = "Other";
    m_app->m_pszProfileName = other.c_str();
    EXPECT_EQ(m_app->GetProfileString("Settings", "Count", "none"), "none");
    ASSERT_TRUE(m_app->WriteProfileInt("Settings", "Count", 1));
    EXPECT_TRUE(fs::exists(m_folder / "config" / "kiravel" / "Other.ini"));
}

TEST_F(WinAppTest, RegistryStringsKeepBlanksAndQuotes)
{
    UseRegistry();
    // Blanks at the ends and quotes, even a lone one, must survive the round trip; the empty
    // string must come back as stored, not as the default.
    const char* values[] = {"plain", " lead", "trail ", "\tboth ", "\"quoted\"", "\"", "a \"b\" c", ""};
    for (const char* value : values) {
        ASSERT_TRUE(m_app->WriteProfileString("Strings", "Value", value));
        EXPECT_EQ(m_app->GetProfileString("Strings", "Value", "default"), value) << '[' << value << ']';
    }
}

TEST_F(WinAppTest, RegistryValuesOfTheWrongFormGiveDefaults)
{
    UseRegistry();
    fs::create_directories(RegistryFile().parent_path());
    // A number must be valid as a whole: 12abc gives the default, not 12. For binary data, ABC has
    // an odd digit count and XY are not hex digits.
    WriteRaw(RegistryFile(), "[s]\r\nword=abc\r\npartly=12abc\r\nodd=ABC\r\nletters=XY\r\nhuge=5000000000\r\n");
    EXPECT_EQ(m_app->GetProfileInt("s", "word", 3), 3u);
    EXPECT_EQ(m_app->GetProfileInt("s", "huge", 3), 3u) << "past 32 bits";
    EXPECT_EQ(m_app->GetProfileInt("s", "partly", 3), 3u);
    EXPECT_EQ(m_app->GetProfileInt("s", "missing", 3), 3u);
    for (const char* entry : {"odd", "letters", "missing"}) {
        BOOL found = TRUE;
        ReadBinary(*m_app, "s", entry, &found);
        EXPECT_FALSE(found) << entry;
    }
}

TEST_F(WinAppTest, ProfileModeWritesTheFrameworkLetterForm)
{
    UseProfileFile();
    const BYTE bytes[] = {0x01, 0x2C};
    ASSERT_TRUE(m_app->WriteProfileBinary("Bar", "State", bytes, sizeof bytes));
    ASSERT_TRUE(m_app->WriteProfileInt("Bar", "Count", 12));
    ASSERT_TRUE(m_app->WriteProfileString("Bar", "Name", " text "));
    // Each byte becomes two letters counted from A, low half first: 0x01 gives B, A and 0x2C gives
    // M (12), C (2).
    EXPECT_EQ(ReadRaw(m_profileFile), "[Bar]\r\nState=BAMC\r\nCount=12\r\nName= text \r\n");

    EXPECT_EQ(ReadBinary(*m_app, "bar", "state"), std::vector<BYTE>(bytes, bytes + 2));
    EXPECT_EQ(m_app->GetProfileInt("Bar", "Count", 0), 12u);
    EXPECT_EQ(m_app->GetProfileString("Bar", "Name"), "text");   // a profile file trims

    // Here an empty block counts as not found, unlike in registry mode. BAM lacks its last letter,
    // Z lies beyond P (15), and PPAA decodes to 0xFF, 0x00.
    WriteRaw(m_profileFile, "[b]\r\nempty=\r\nodd=BAM\r\nbad=BZ\r\nall=PPAA\r\n");
    for (const char* entry : {"empty", "odd", "bad", "missing"}) {
        BOOL found = TRUE;
        ReadBinary(*m_app, "b", entry, &found);
        EXPECT_FALSE(found) << entry;
    }
    EXPECT_EQ(ReadBinary(*m_app, "b", "all"), (std::vector<BYTE> {0xFF, 0x00}));
}

TEST_F(WinAppTest, ModeIsTestedOnEveryCall)
{
    UseRegistry();
    ASSERT_TRUE(m_app->WriteProfileInt("s", "k", 1));
    UseProfileFile();
    // The 1 written in registry mode is invisible here, and the 2 written next leaves it intact:
    // the two stores share nothing.
    EXPECT_EQ(m_app->GetProfileInt("s", "k", 0), 0u);
    ASSERT_TRUE(m_app->WriteProfileInt("s", "k", 2));
    UseRegistry();
    EXPECT_EQ(m_app->GetProfileInt("s", "k", 0), 1u);

    // Without a profile name there is nowhere to look: reads give the default and writes fail.
    m_app->m_pszProfileName = nullptr;
    EXPECT_EQ(m_app->GetProfileString("s", "k", "none"), "none");
    EXPECT_FALSE(m_app->WriteProfileInt("s", "k", 3));
}

TEST_F(WinAppTest, NullEntryDeletesTheSectionAndNullValueTheEntry)
{
    for (bool registry : {true, false}) {
        registry ? UseRegistry() : UseProfileFile();
        ASSERT_TRUE(m_app->WriteProfileString("a", "x", "1"));
        ASSERT_TRUE(m_app->WriteProfileString("a", "y", "2"));
        ASSERT_TRUE(m_app->WriteProfileString("b", "z", "3"));

        // A null value removes x but leaves its neighbour y; the null entry further down removes
        // section a and leaves b.
        ASSERT_TRUE(m_app->WriteProfileString("a", "x", nullptr));
        EXPECT_EQ(m_app->GetProfileString("a", "x", "gone"), "gone");
        EXPECT_EQ(m_app->GetProfileString("a", "y"), "2");

        ASSERT_TRUE(m_app->WriteProfileString("a", nullptr, nullptr));
        EXPECT_EQ(m_app->GetProfileString("a", "y", "gone"), "gone");
        EXPECT_EQ(m_app->GetProfileString("b", "z"), "3");
    }
}

// The callers decide what to tell the user: the profile functions only answer FALSE and leave
// the error code.
TEST_F(WinAppTest, UnwritableSettingsFileFailsSilently)
{
    CMessageRecorder recorder;
    // The registry key is still null from construction, so this is profile mode with a file whose
    // folder does not exist.
    const std::string lost = (m_folder / "missing" / "settings.cfg").string();
    m_app->m_pszProfileName = lost.c_str();

    EXPECT_FALSE(m_app->WriteProfileInt("s", "a", 1));
    EXPECT_EQ(AfxGetLastError(), DWORD(ENOENT));
    EXPECT_FALSE(m_app->WriteProfileBinary("s", "b", reinterpret_cast<const BYTE*>("x"), 1));
    EXPECT_TRUE(recorder.Messages().empty());

    // Profile mode does not create the folder itself; once it exists, the same write succeeds.
    fs::create_directory(m_folder / "missing");
    EXPECT_TRUE(m_app->WriteProfileInt("s", "a", 1));
    EXPECT_TRUE(recorder.Messages().empty());
}

TEST_F(WinAppTest, FailedWriteLosesNoOtherSetting)
{
    CMessageRecorder recorder;
    UseProfileFile();
    const std::string old = "[s]\r\nkeep=1\r\n";
    WriteRaw(m_profileFile, old);

    BOOL written = TRUE;
    // The 13 bytes already in the file fit the limit, but the 64 x's alone exceed it, so the write
    // fails partway. The old file must still be whole afterwards, which rules out truncating it in
    // place.
    WithFileSizeLimit(32, [&] { written = m_app->WriteProfileString("s", "long", std::string(64, 'x').c_str()); });

    EXPECT_FALSE(written);
    EXPECT_EQ(ReadRaw(m_profileFile), old);
    EXPECT_EQ(m_app->GetProfileInt("s", "keep", 0), 1u);
    EXPECT_TRUE(recorder.Messages().empty());
}

TEST_F(WinAppTest, SystemRegistryReadsKeyPaths)
{
    fs::create_directories(m_folder / "config" / "kiravel");
    WriteRaw(m_folder / "config" / "kiravel" / "registry.ini",
             "[HKLM\\SOFTWARE\\VANTREL\\Kiravel\\5.0\\INSTALL]\r\nUserPath=/srv/kiravel\r\n@=install\r\n"
             "[HKCU\\Software\\Vantrel\\VectorFont]\r\nVectorFontPath=/usr/share/fonts\r\n");
    struct Case {
        const char* key;
        const char* name;
        const char* expected;   // null: not found
    };
    // Long root names match the short ones in the file, case is ignored and a trailing backslash
    // is dropped. A null or empty name reads the key's default value, stored under @.
    const Case cases[] = {
        {"HKLM\\SOFTWARE\\VANTREL\\Kiravel\\5.0\\INSTALL", "UserPath", "/srv/kiravel"},
        {"HKEY_LOCAL_MACHINE\\SOFTWARE\\VANTREL\\Kiravel\\5.0\\INSTALL", "userpath", "/srv/kiravel"},
        {"HKLM\\SOFTWARE\\VANTREL\\Kiravel\\5.0\\INSTALL\\", nullptr, "install"},
        {"HKLM\\SOFTWARE\\VANTREL\\Kiravel\\5.0\\INSTALL", "", "install"},
        {"HKEY_CURRENT_USER\\Software\\VANTREL\\VectorFont", "VectorFontPath", "/usr/share/fonts"},
        {"HKLM\\SOFTWARE\\VANTREL\\Kiravel\\5.0\\Information", "Name", nullptr},
        {"HKLM\\SOFTWARE\\VANTREL\\Kiravel\\5.0\\INSTALL", "Missing", nullptr},
    };
    for (const Case& c : cases) {
        // A failed lookup must leave the caller's string as it was, so callers can preset a
        // default.
        CString value = "untouched";
        EXPECT_EQ(AfxReadSystemRegistryString(c.key, c.name, value) != FALSE, c.expected != nullptr) << c.key;
        EXPECT_EQ(value, c.expected ? c.expected : "untouched") << c.key;
    }
}

// Qt takes the user's locale when it starts; the numbers the system prints keep the decimal point.
TEST(AfxWinInitTest, KeepsTheCNumberFormat)
{
    ASSERT_TRUE(AfxWinInit());
    // With a null locale, setlocale only queries. Under a locale with a decimal comma, the
    // formatting below would give 1,5.
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    EXPECT_EQ(FormatString("%g", 1.5), "1.5");
}

}  // namespace
