/*
 * Checks that settings written through one registry object come back intact in two storage modes,
 * a registry kept under the user's configuration folder and a single profile file, and that the
 * trace log writes, stays silent and rotates as expected. The fixture redirects XDG_CONFIG_HOME to
 * a fresh temporary folder before it builds the application object, and a test then selects a mode
 * by repointing two profile pointers of that object. Values go in through the registry object and
 * are often read back through the application or from the raw file, so the stored form is checked
 * apart from the reader. The log tests work on process-wide settings and real files inside the
 * same temporary folder.
 */
#include "Registry.h"

#include "WinApp.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Binary mode keeps "\r\n" as stored, which the tests compare byte for byte. A file that cannot be
// opened gives an empty string, and the rotation test uses this to see that no older copy exists.
std::string ReadRaw(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// An application object whose registry lives under a temporary XDG_CONFIG_HOME and whose
// configuration file is a temporary file; each test picks the mode.
class RegistryTest : public ::testing::Test {
protected:
    // The environment is changed before the application object is built, so the object never sees
    // the user's own configuration folder.
    void SetUp() override
    {
        // mkdtemp writes the chosen name over the six X characters, so the pattern has to be a
        // writable array and not a pointer to a literal.
        char pattern[] = "/tmp/kiravel-registry-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_folder = pattern;
        // The value is copied at once because the pointer from getenv may go stale when setenv
        // runs. The separate flag tells a variable that was unset from one that was set but empty,
        // and TearDown restores the two differently.
        const char* previous = std::getenv("XDG_CONFIG_HOME");
        m_hadConfigHome = previous != nullptr;
        if (previous) m_previousConfigHome = previous;
        setenv("XDG_CONFIG_HOME", (m_folder / "config").c_str(), 1);
        m_configurationFile = (m_folder / "Kiravel.cfg").string();
        m_app = std::make_unique<CWinApp>("Kiravel");
        m_app->SetRegistryKey("VANTREL");
    }
    // Undoes SetUp in reverse: the application object goes first, while its folder and the strings
    // its profile pointers refer to still exist, then the environment, then the files.
    void TearDown() override
    {
        m_app.reset();
        if (m_hadConfigHome) {
            setenv("XDG_CONFIG_HOME", m_previousConfigHome.c_str(), 1);
        } else {
            unsetenv("XDG_CONFIG_HOME");
        }
        fs::remove_all(m_folder);
    }

    // A non-null registry key together with a key path as profile name selects the registry. Both
    // pointers are borrowed: the profile name points into a fixture string, which must not be
    // changed while the application uses it.
    void UseRegistry()
    {
        m_app->m_pszRegistryKey = "VANTREL";
        m_app->m_pszProfileName = m_versionProfile.c_str();
    }
    // A null registry key makes the profile name count as the path of a file. Tests may switch
    // back and forth, as entries written in one mode stay where they were stored.
    void UseConfigurationFile()
    {
        m_app->m_pszRegistryKey = nullptr;
        m_app->m_pszProfileName = m_configurationFile.c_str();
    }
    // The backslash in the version profile becomes a folder level here, and its last part becomes
    // the name of the .ini file.
    fs::path RegistryFile() const { return m_folder / "config" / "kiravel" / "Kiravel" / "5.0.ini"; }
    // Reads through the application object and not through m_registry, so a mistake made alike in
    // writing and reading cannot cancel itself out. An empty vector means the entry was not found.
    std::vector<BYTE> StoredBytes(const char* section, const char* entry)
    {
        BYTE* data = nullptr;
        UINT length = 0;
        if (!m_app->GetProfileBinary(section, entry, &data, &length)) return {};
        std::vector<BYTE> bytes(data, data + length);
        // On success the buffer belongs to the caller and was allocated as an array, hence
        // delete[] after the bytes are copied.
        delete[] data;
        return bytes;
    }

    fs::path m_folder;
    bool m_hadConfigHome = false;
    std::string m_previousConfigHome;
    std::string m_versionProfile = "Kiravel\\5.0";
    std::string m_configurationFile;
    std::unique_ptr<CWinApp> m_app;
    // Built before SetUp creates the application object and never handed a pointer to it. It still
    // follows each mode change made on that object, so the mode must be set before the call it is
    // meant for.
    CRegistry m_registry;
};

TEST_F(RegistryTest, RectanglesInBothModes)
{
    const RECT rect {1, 2, 3, 4};

    UseRegistry();
    ASSERT_TRUE(m_registry.WriteRect("View", "Frame", &rect));
    // The registry form is 16 bytes: left, top, right and bottom, each as a 32-bit little-endian
    // number.
    EXPECT_EQ(StoredBytes("View", "Frame"),
              (std::vector<BYTE> {1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0}));
    // Starting from 9 in every edge makes a read that answers 1 without filling the rectangle fail
    // the comparison.
    RECT read {9, 9, 9, 9};
    EXPECT_EQ(m_registry.ReadRect("View", "Frame", &read), 1);
    EXPECT_EQ(CRect(read), CRect(rect));

    UseConfigurationFile();
    ASSERT_TRUE(m_registry.WriteRect("View", "Frame", &rect));
    // The same rectangle is stored as text here: four decimal numbers parted by single spaces.
    EXPECT_EQ(m_app->GetProfileString("View", "Frame"), "1 2 3 4");
    read = {9, 9, 9, 9};
    EXPECT_EQ(m_registry.ReadRect("View", "Frame", &read), 1);
    EXPECT_EQ(CRect(read), CRect(rect));
}

TEST_F(RegistryTest, RectanglesMissingOrShort)
{
    UseRegistry();
    // Four different start values show exactly which edges a read has touched.
    RECT read {9, 8, 7, 6};
    EXPECT_EQ(m_registry.ReadRect("View", "Missing", &read), 0);
    EXPECT_EQ(CRect(read), CRect(9, 8, 7, 6));

    // Eight bytes fill left and top only.
    const BYTE shortRect[] = {1, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF};
    // The bytes FE FF FF FF are -2 as a little-endian 32-bit number. The read answers 0 although
    // it has already overwritten two edges, so a caller cannot take 0 to mean that the rectangle
    // is unchanged.
    ASSERT_TRUE(m_registry.WriteBinary("View", "Short", shortRect, sizeof shortRect));
    EXPECT_EQ(m_registry.ReadRect("View", "Short", &read), 0);
    EXPECT_EQ(CRect(read), CRect(1, -2, 7, 6));

    // In a profile file a missing rectangle keeps its value; a partial one fills the leading fields.
    UseConfigurationFile();
    // The answer is 1 for a missing entry, where the registry mode above gave 0. In this mode the
    // result does not tell whether the entry exists.
    EXPECT_EQ(m_registry.ReadRect("View", "Missing", &read), 1);
    EXPECT_EQ(CRect(read), CRect(1, -2, 7, 6));
    // Two numbers replace left and top, 1 and -2 becoming 10 and -20, while right and bottom stay
    // 7 and 6.
    ASSERT_TRUE(m_registry.WriteString("View", "Partial", "10 -20"));
    EXPECT_EQ(m_registry.ReadRect("View", "Partial", &read), 1);
    EXPECT_EQ(CRect(read), CRect(10, -20, 7, 6));
    // 99999999999 is above the largest int, 2147483647. The first three numbers would fit, yet
    // none of them is taken, unlike the two of the partial entry.
    ASSERT_TRUE(m_registry.WriteString("View", "Huge", "1 2 3 99999999999"));
    EXPECT_EQ(m_registry.ReadRect("View", "Huge", &read), 0);
    EXPECT_EQ(CRect(read), CRect(10, -20, 7, 6)) << "an edge past the int range changes nothing";
}

// The limit is six significant digits, not six decimals: 5.1234567 keeps five decimals as 5.12346,
// and 1234567 becomes 1.23457e+06, which reads back as 1234570.
TEST_F(RegistryTest, RealsInAProfileFileHaveSixDigits)
{
    UseConfigurationFile();
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {0.1234567, "0.123457"}, {5.1234567, "5.12346"}, {-2.5, "-2.5"},
        {1e-7, "1e-07"},         {1234567.0, "1.23457e+06"}, {0.0, "0"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(m_registry.WriteDouble("Curve", "Length", c.value));
        EXPECT_EQ(m_app->GetProfileString("Curve", "Length"), c.text);
        // 99 is none of the values in the table, so a read that leaves the variable alone is
        // noticed.
        double read = 99.0;
        EXPECT_EQ(m_registry.ReadDouble("Curve", "Length", &read), 1);
        // The comparison is with the number in the text and not with the value written, since the
        // digits past the sixth are gone for good.
        EXPECT_DOUBLE_EQ(read, std::strtod(c.text, nullptr)) << c.text;
    }

    ASSERT_TRUE(m_registry.WriteFloat("Curve", "Angle", 0.1234567f));
    EXPECT_EQ(m_app->GetProfileString("Curve", "Angle"), "0.123457");

    // A missing entry leaves the value rounded to six digits; "%g" text of the value is the default.
    double missing = 5.1234567;
    EXPECT_EQ(m_registry.ReadDouble("Curve", "Missing", &missing), 1);
    EXPECT_DOUBLE_EQ(missing, 5.12346);
    float missingFloat = 0.1234567f;
    EXPECT_EQ(m_registry.ReadFloat("Curve", "Missing", &missingFloat), 1);
    EXPECT_FLOAT_EQ(missingFloat, 0.123457f);
}

TEST_F(RegistryTest, RealsInTheRegistryAreBinaryOfTheirOwnSize)
{
    UseRegistry();
    ASSERT_TRUE(m_registry.WriteFloat("Render", "Gamma", 2.2f));
    ASSERT_TRUE(m_registry.WriteDouble("Render", "Scale", 0.1234567));
    EXPECT_EQ(StoredBytes("Render", "Gamma").size(), 4u);
    EXPECT_EQ(StoredBytes("Render", "Scale").size(), 8u);

    float gamma = 0;
    double scale = 0;
    EXPECT_NE(m_registry.ReadFloat("Render", "Gamma", &gamma), 0);
    EXPECT_NE(m_registry.ReadDouble("Render", "Scale", &scale), 0);
    // Exact comparison is intended for both values: the stored bytes are the number's own, so not
    // even the last bit may differ.
    EXPECT_EQ(gamma, 2.2f);
    EXPECT_EQ(scale, 0.1234567);   // binary: no rounding

    // An entry of the wrong size exists (nonzero) but is not taken.
    float wrongFloat = 7.5f;
    // Scale holds 8 bytes where a float takes 4, and Gamma holds 4 where a double takes 8, so an
    // entry that is too long and one that is too short are both tried.
    EXPECT_NE(m_registry.ReadFloat("Render", "Scale", &wrongFloat), 0);
    EXPECT_EQ(wrongFloat, 7.5f);
    double wrongDouble = 7.5;
    EXPECT_NE(m_registry.ReadDouble("Render", "Gamma", &wrongDouble), 0);
    EXPECT_EQ(wrongDouble, 7.5);

    // A missing real answers 0 here and keeps its value exactly, while in a profile file it
    // answers 1 and comes back rounded.
    float missing = 3.25f;
    EXPECT_EQ(m_registry.ReadFloat("Render", "Missing", &missing), 0);
    EXPECT_EQ(missing, 3.25f);
}

TEST_F(RegistryTest, WholeNumbersAndStringsKeepTheirValueWhenMissing)
{
    // Whole numbers and strings answer 1 for a missing entry in both modes, unlike rectangles and
    // floats, which answer 0 in the registry.
    for (bool registry : {true, false}) {
        registry ? UseRegistry() : UseConfigurationFile();
        int number = 42;
        // 4000000000 is above the largest int, so it shows that an unsigned default keeps all of
        // its 32 bits on the way through.
        unsigned unsignedNumber = 4000000000u;
        long longNumber = -3;
        CString text = "default";
        EXPECT_EQ(m_registry.ReadInt("Settings", "Missing", &number), 1);
        EXPECT_EQ(m_registry.ReadInt("Settings", "Missing", &unsignedNumber), 1);
        EXPECT_EQ(m_registry.ReadInt("Settings", "Missing", &longNumber), 1);
        EXPECT_EQ(m_registry.ReadString("Settings", "Missing", &text), 1);
        EXPECT_EQ(number, 42);
        EXPECT_EQ(unsignedNumber, 4000000000u);
        EXPECT_EQ(longNumber, -3);
        EXPECT_EQ(text, "default");

        ASSERT_TRUE(m_registry.WriteInt("Settings", "Signed", -17));
        // 0xFFFFFFFE has the same bits as the signed number -2, so the unsigned overload must
        // bring it back as 4294967294.
        ASSERT_TRUE(m_registry.WriteInt("Settings", "Unsigned", 0xFFFFFFFEu));
        ASSERT_TRUE(m_registry.WriteInt("Settings", "Long", 123456L));
        ASSERT_TRUE(m_registry.WriteString("Settings", "Name", "御影石"));
        EXPECT_EQ(m_registry.ReadInt("Settings", "Signed", &number), 1);
        EXPECT_EQ(m_registry.ReadInt("Settings", "Unsigned", &unsignedNumber), 1);
        EXPECT_EQ(m_registry.ReadInt("Settings", "Long", &longNumber), 1);
        EXPECT_EQ(m_registry.ReadString("Settings", "Name", &text), 1);
        EXPECT_EQ(number, -17);
        EXPECT_EQ(unsignedNumber, 0xFFFFFFFEu);
        EXPECT_EQ(longNumber, 123456L);
        EXPECT_EQ(text, "御影石");
    }
    // Looks at the raw file for the stored form: a signed decimal, no blanks around the equals
    // sign and a "\r\n" line end.
    EXPECT_NE(ReadRaw(m_configurationFile).find("Signed=-17\r\n"), std::string::npos);
}

TEST_F(RegistryTest, CommandSectionsNestUnderTheVersionKey)
{
    UseRegistry();
    // 30001 is 7531 in hexadecimal: 7 * 4096 + 5 * 256 + 3 * 16 + 1.
    const CString section = FormatString("Tools\\Command-%04lx", 30001L);
    EXPECT_EQ(section, "Tools\\Command-7531");
    ASSERT_TRUE(m_registry.WriteString(section.c_str(), "Name", "Box"));
    // A backslash in a section name stays part of the heading inside the one version file, whereas
    // a backslash in the profile name makes a folder.
    EXPECT_EQ(ReadRaw(RegistryFile()), "[Tools\\Command-7531]\r\nName=Box\r\n");
}

TEST_F(RegistryTest, BinaryBlocksPassThrough)
{
    // The zero byte would end a C string, and 0x80 and 0xFF are negative as signed chars, so a
    // block handled as plain text would come back cut or altered.
    const BYTE block[] = {0x00, 0x7F, 0x80, 0xFF};
    for (bool registry : {true, false}) {
        registry ? UseRegistry() : UseConfigurationFile();
        ASSERT_TRUE(m_registry.WriteBinary("Bars", "State", block, sizeof block));
        BYTE* data = nullptr;
        UINT length = 0;
        ASSERT_TRUE(m_registry.ReadBinary("Bars", "State", &data, &length));
        EXPECT_EQ(std::vector<BYTE>(data, data + length), std::vector<BYTE>(block, block + 4));
        delete[] data;
        EXPECT_FALSE(m_registry.ReadBinary("Bars", "Missing", &data, &length));
    }
}

// The log's folder and tracing are process-wide and cannot be taken back, so their whole story is one
// test: nothing before a folder is set, then the lines given, and the settings accesses only once
// tracing is on.
TEST_F(RegistryTest, TraceLogIsSilentUntilAFolderIsSetAndHoldsSettingsAccessesOnlyWhileTracing)
{
    // A log opened by its bare name would appear in the working directory, so the test moves into
    // an empty folder and then looks whether anything was created there.
    const fs::path before = fs::current_path();
    fs::create_directory(m_folder / "cwd");
    fs::current_path(m_folder / "cwd");
    TraceLog("Registry.cpp", 7, "nothing\n");
    fs::current_path(before);
    EXPECT_TRUE(fs::is_empty(m_folder / "cwd"));

    const fs::path logFolder = m_folder / "log";
    fs::create_directory(logFolder);
    SetLogFolder((logFolder.string() + "/").c_str());
    // The text contains %s and %d but no arguments are passed. It has to reach the log as it
    // stands, because treating it as a format would read arguments that do not exist.
    TraceLog("View.cpp", 12, "100%s done %d\n");

    UseRegistry();
    int ignored = 0;
    m_registry.WriteInt("Settings", "Untraced", 1);
    m_registry.WriteDouble("Settings", "Untraced", 1.5);
    ASSERT_FALSE(IsTracing());
    StartTracing();
    m_registry.WriteInt("Settings", "A", 1);
    m_registry.ReadInt("Settings", "A", &ignored);   // not traced
    UseConfigurationFile();
    m_registry.WriteDouble("Settings", "B", 1.5);

    const std::string log = ReadRaw(logFolder / "log.txt");
    const std::string stamp = R"(\[\d\d:\d\d:\d\d \d\d/\d\d/\d\d\])";
    // The whole log must match, so a line for an untraced write or for the traced read would fail
    // the test. Just three lines are expected: the given text, one write in registry mode and one
    // in file mode. The final "\n" of the given text appears as "\r\n".
    const std::regex expected("^" + stamp + R"(\(\(View\.cpp:12\)\) 100%s done %d\r\n)" +   //
                              stamp + R"(\(\(.*Registry\.cpp:\d+\)\) RegKey : Kiravel\\5\.0\r\n)" +
                              stamp + R"(\(\(.*Registry\.cpp:\d+\)\) Prfile : )" + m_folder.string() +
                              R"(/Kiravel\.cfg\r\n$)");
    EXPECT_TRUE(std::regex_match(log, expected)) << log;
}

// A log that has reached its bound is kept as the one older copy and the line starts a new log.
TEST_F(RegistryTest, TraceLogKeepsOneOlderCopyOnceItReachesItsBound)
{
    struct Case {
        const char* name;
        std::uintmax_t size;
        bool olderBefore;
        bool rotated;
    };
    const Case cases[] = {
        {"empty", 0, false, false},
        {"just below the bound", kTraceLogLimit - 1, false, false},
        {"at the bound", kTraceLogLimit, false, true},
        {"past the bound", kTraceLogLimit + 100, false, true},
        {"at the bound, an older copy there", kTraceLogLimit, true, true},
        {"below the bound, an older copy there", 10, true, false},
    };
    const std::string line = "((Rotate.cpp:1)) line\r\n";
    for (const Case& c : cases) {
        // The folder is emptied for each case, or the older copy left by one case would be
        // mistaken for the result of the next.
        const fs::path folder = m_folder / "rotation";
        fs::remove_all(folder);
        fs::create_directories(folder);
        const std::string full(c.size, 'x');
        // The unnamed stream closes at the end of the statement, so the file has its full size
        // before TraceLog looks at it.
        std::ofstream(folder / kTraceLogName, std::ios::binary) << full;
        if (c.olderBefore) std::ofstream(folder / kOlderTraceLogName, std::ios::binary) << "previous";
        SetLogFolder((folder.string() + "/").c_str());

        TraceLog("Rotate.cpp", 1, "line\n");

        const std::string log = ReadRaw(folder / kTraceLogName);
        const std::string older = ReadRaw(folder / kOlderTraceLogName);
        if (c.rotated) {
            // Only the length of this sample stamp counts, 19 characters. With the 23 of the line,
            // a freshly started log must hold 42 bytes.
            const std::size_t stamp = std::string("[12:00:00 12/31/26]").size();
            EXPECT_TRUE(log.size() == stamp + line.size() && log.ends_with(line)) << c.name << ": " << log.substr(0, 40);
            // The full log takes the place of any earlier older copy, so the text "previous" is
            // gone in the case that had one.
            EXPECT_EQ(older, full) << c.name;
        } else {
            // The old content stays in front and the line is added behind it. The size is judged
            // before writing, so a log one byte below the bound ends up past it.
            EXPECT_EQ(log.substr(0, full.size()), full) << c.name;
            EXPECT_TRUE(log.ends_with(line)) << c.name;
            EXPECT_EQ(older, c.olderBefore ? "previous" : "") << c.name;
        }
    }
}

}  // namespace
