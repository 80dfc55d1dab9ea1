/*
 * Checks the private profile calls against the exact bytes of INI files. The fixture gives each
 * test an empty temporary folder; a test writes raw bytes there, goes through the profile calls,
 * and compares the values returned or the bytes left on disk. Strings passed to the calls are
 * UTF-8 while the files hold CP932, so expected file contents with Japanese text are spelled out
 * byte by byte. Later tests force writes to fail with a file size limit and count renames to see
 * when a file is replaced. The last one uses the parser class in memory, without a file.
 */
#include "testing/FileSizeLimit.h"
#include "testing/RenameWatch.h"
#include "IniFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Spells out CP932 text, which a string literal in this UTF-8 source could not hold. Values above
// 127 keep their bit pattern when narrowed to char.
std::string Bytes(std::initializer_list<int> values)
{
    std::string bytes;
    for (int value : values) bytes.push_back(char(value));
    return bytes;
}

class IniFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A writable array, because mkdtemp replaces the X characters in place.
        char pattern[] = "/tmp/kiravel-ini-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_folder = pattern;
        // Just a name at this point: a test starts without the file until it writes one.
        m_file = (m_folder / "test.ini").string();
    }
    void TearDown() override { fs::remove_all(m_folder); }

    void WriteRaw(const std::string& bytes) const
    {
        // Replaces the whole content. The temporary stream is closed at the end of the statement,
        // so the bytes are in the file before the next call reads it.
        std::ofstream(m_file, std::ios::binary) << bytes;
    }
    // Reads past the profile calls, to show what is really on disk. A missing file gives an empty
    // string.
    std::string ReadRaw() const
    {
        std::ifstream in(m_file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::string Get(const char* section, const char* key, DWORD size = 1024) const
    {
        // Filled with '#' so that the terminator check below can pass only if the call wrote one
        // within the buffer. The size must be at least 1; a size of 0 is tested separately,
        // without this helper.
        std::string buffer(size, '#');
        // The odd default tells a missing entry from one with an empty value.
        DWORD length = GetPrivateProfileString(section, key, "<default>", buffer.data(), size, m_file.c_str());
        EXPECT_EQ(buffer[length], '\0');
        return buffer.substr(0, length);
    }

    fs::path m_folder;
    std::string m_file;
};

TEST_F(IniFileTest, ReadsValuesAsPrivateProfilesDo)
{
    struct Case {
        const char* what;
        std::string file;
        const char* section;
        const char* key;
        const char* expected;
    };
    // Each row isolates one rule. Blanks are trimmed before quotes are removed, so blanks inside
    // the quotes survive. Where a name occurs twice the first wins, even if the two differ in
    // case. A "[b" without its bracket is no header, so the entry after it still belongs to [a].
    const Case cases[] = {
        {"names fold case", "[OnLine]\r\nMode=1\r\n", "online", "MODE", "1"},
        {"names trimmed", "[ Sec ]\r\n  Key  = v\r\n", "Sec", " key ", "v"},
        {"value trimmed", "[s]\r\nk=  a b \t\r\n", "s", "k", "a b"},
        {"one pair of quotes removed", "[s]\r\nk=\"  a \"\r\n", "s", "k", "  a "},
        {"only one pair", "[s]\r\nk=\"\"x\"\"\r\n", "s", "k", "\"x\""},
        {"unpaired quote kept", "[s]\r\nk=\"abc\r\n", "s", "k", "\"abc"},
        {"equals sign in the value", "[s]\r\nk=a=b\r\n", "s", "k", "a=b"},
        {"empty value is not missing", "[s]\r\nk=\r\n", "s", "k", ""},
        {"missing section", "[s]\r\nk=1\r\n", "t", "k", "<default>"},
        {"missing key", "[s]\r\nk=1\r\n", "s", "j", "<default>"},
        {"key of the next section", "[a]\r\nx=1\r\n[b]\r\nk=2\r\n", "a", "k", "<default>"},
        {"entry before any section", "k=1\r\n[s]\r\n", "s", "k", "<default>"},
        {"first of two sections", "[s]\r\nk=1\r\n[S]\r\nk=2\r\n", "s", "k", "1"},
        {"first of two keys", "[s]\r\nk=1\r\nK=2\r\n", "s", "k", "1"},
        {"LF line ends", "[s]\nk=1\n", "s", "k", "1"},
        {"CR line ends", "[s]\rk=1\r", "s", "k", "1"},
        {"no final line end", "[s]\r\nk=1", "s", "k", "1"},
        {"text after the header", "[s] ; note\r\nk=1\r\n", "s", "k", "1"},
        {"empty section name", "[]\r\nk=1\r\n", "", "k", "1"},
        {"line without equals ignored", "[s]\r\njunk\r\nk=2\r\n", "s", "junk", "<default>"},
        {"header without bracket ignored", "[a]\r\n[b\r\nk=1\r\n", "a", "k", "1"},
        {"header without bracket names nothing", "[a]\r\n[b\r\nk=1\r\n", "b", "k", "<default>"},
        // 0x83 0x41 and 0x83 0x61 differ only in a trail byte that looks like 'A' and 'a'.
        {"trail bytes are not folded", "[s]\r\n" + Bytes({0x83, 0x61}) + "=1\r\n", "s", "ア", "<default>"},
        {"Japanese names", Bytes({'[', 0x90, 0xDD, 0x92, 0xE8, ']', '\r', '\n', 0x96, 0xBC, 0x91, 0x4F, '=', 0x92,
                                  0x6C, '\r', '\n'}),
         "設定", "名前", "値"},
    };
    for (const Case& c : cases) {
        // Overwrites the file of the previous case, so the cases do not affect one another.
        WriteRaw(c.file);
        EXPECT_EQ(Get(c.section, c.key), c.expected) << c.what;
    }
}

TEST_F(IniFileTest, CutsResultsToTheBufferWithoutSplittingCharacters)
{
    struct Case {
        std::string value;
        DWORD size;
        std::string expected;
    };
    // The size includes the terminator, and two limits apply: the CP932 form must fit, and then
    // the UTF-8 form returned. With size 8, seven bytes are free: "aあいう" is 1 + 6 = 7 in CP932 but
    // 1 + 9 = 10 in UTF-8, so it is cut to "aあい", which is 7.
    const Case cases[] = {
        {std::string(2000, 'a'), 1024, std::string(1023, 'a')},
        {"abc", 3, "ab"},
        {"abc", 1, ""},
        {"aあ", 3, "a"},            // CP932 "a" + two bytes: the character does not fit in two
        {"aあいう", 8, "aあい"},    // CP932 fits in seven bytes, UTF-8 needs ten: cut again
        {"ｱｲｳ", 4, "ｱ"},           // one CP932 byte each, three UTF-8 bytes each
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(WritePrivateProfileString("s", "k", c.value.c_str(), m_file.c_str()));
        EXPECT_EQ(Get("s", "k", c.size), c.expected) << c.value.substr(0, 20) << " in " << c.size;
    }
    std::string buffer = "unchanged";
    // With size 0 there is no room even for a terminator, so the buffer must stay untouched.
    EXPECT_EQ(GetPrivateProfileString("s", "k", "", buffer.data(), 0, m_file.c_str()), 0u);
    EXPECT_EQ(buffer, "unchanged");
}

TEST_F(IniFileTest, ReadsWholeNumbers)
{
    struct Case {
        const char* text;
        UINT expected;
    };
    // A missing key or an empty value gives the default 99, but text without a leading number
    // gives 0. Digits are read up to the first character that is none, so "12abc" is 12. Negative
    // numbers come back as their unsigned bit pattern: -5 is 4294967291. The accepted range runs
    // from -2147483648 to 4294967295.
    const Case cases[] = {
        {"k=12", 12},        {"k= 7 ", 7},       {"k=-5", UINT(-5)}, {"k=+3", 3},     {"k=0x1F", 31},
        {"k=0X1f", 31},      {"k=12abc", 12},    {"k=abc", 0},       {"k=", 99},      {"j=1", 99},
        {"k=\"42\"", 42},
        // 32 bits, signed or not; past them the default.
        {"k=4294967295", 0xFFFFFFFFu}, {"k=-2147483648", 0x80000000u}, {"k=0xFFFFFFFF", 0xFFFFFFFFu},
        {"k=4294967296", 99},  {"k=-2147483649", 99}, {"k=0x100000000", 99},
        {"k=99999999999999999999", 99}, {"k=-99999999999999999999", 99},
    };
    for (const Case& c : cases) {
        WriteRaw(std::string("[s]\r\n") + c.text + "\r\n");
        // Asked for in capitals while the file has small letters, so name folding is covered here
        // too.
        EXPECT_EQ(GetPrivateProfileInt("S", "K", 99, m_file.c_str()), c.expected) << c.text;
    }
}

TEST_F(IniFileTest, WritesKeepTheRestOfTheFile)
{
    struct Case {
        const char* what;
        const char* before;   // null: no file
        const char* section;
        const char* key;
        const char* value;
        const char* after;    // null: still no file
    };
    // Compared byte for byte. An unterminated last line is ended before a new section is added,
    // and a new key goes before the blank lines that close its section. In the line break case CR
    // and LF each become one blank, so the text "[t]" stays part of the value and starts no
    // section.
    const Case cases[] = {
        {"new file", nullptr, "s", "k", "v", "[s]\r\nk=v\r\n"},
        {"new section at the end", "[a]\r\nx=1", "b", "y", "2", "[a]\r\nx=1\r\n[b]\r\ny=2\r\n"},
        {"written case kept", "[Sec]\r\nOnLine=1\r\n", "sec", "Online", "2", "[Sec]\r\nOnLine=2\r\n"},
        {"new key after the last entry", "[a]\r\nx=1\r\n\r\n[b]\r\ny=2\r\n", "A", "z", "3",
         "[a]\r\nx=1\r\nz=3\r\n\r\n[b]\r\ny=2\r\n"},
        {"new key in an empty section", "[a]\r\n[b]\r\n", "a", "z", "3", "[a]\r\nz=3\r\n[b]\r\n"},
        {"unknown lines kept", ";note\r\n[a]\r\njunk\r\nx=1\r\n", "a", "x", "2", ";note\r\n[a]\r\njunk\r\nx=2\r\n"},
        {"LF file rewritten with CR LF", "[a]\nx=1\n", "a", "y", "2", "[a]\r\nx=1\r\ny=2\r\n"},
        {"null value deletes the key", "[a]\r\nx=1\r\ny=2\r\n", "a", "X", nullptr, "[a]\r\ny=2\r\n"},
        {"null key deletes the section", "[a]\r\nx=1\r\njunk\r\n[b]\r\ny=2\r\n", "A", nullptr, nullptr,
         "[b]\r\ny=2\r\n"},
        {"every copy of the section deleted", "[a]\r\nx=1\r\n[b]\r\n[A]\r\nx=2\r\n", "a", nullptr, nullptr,
         "[b]\r\n"},
        {"line breaks in a value become blanks", nullptr, "s", "k", "1\r\n[t]\r\nj=2", "[s]\r\nk=1  [t]  j=2\r\n"},
        {"deleting from no file makes none", nullptr, "s", "k", nullptr, nullptr},
        {"deleting a missing section makes none", nullptr, "s", nullptr, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        // The file of the previous case has to go first, or a case meant to start without one
        // would find it.
        fs::remove(m_file);
        if (c.before) WriteRaw(c.before);
        // Succeeds for deletions that find nothing to delete as well.
        EXPECT_TRUE(WritePrivateProfileString(c.section, c.key, c.value, m_file.c_str())) << c.what;
        if (c.after) {
            EXPECT_EQ(ReadRaw(), c.after) << c.what;
        } else {
            EXPECT_FALSE(fs::exists(m_file)) << c.what;
        }
    }
}

TEST_F(IniFileTest, JapaneseNamesAndValuesAreStoredInCp932)
{
    // "表" and "ソ" end in 0x5C, the backslash, and "ア" in 0x41, the letter A.
    ASSERT_TRUE(WritePrivateProfileString("設定", "名前", "値ソ表ア", m_file.c_str()));
    // The bytes 0x5C and 0x41 are second halves of characters here and must be stored as they are,
    // neither escaped as a backslash nor folded as a letter.
    EXPECT_EQ(ReadRaw(), Bytes({'[', 0x90, 0xDD, 0x92, 0xE8, ']', '\r', '\n', 0x96, 0xBC, 0x91, 0x4F, '=', 0x92,
                                0x6C, 0x83, 0x5C, 0x95, 0x5C, 0x83, 0x41, '\r', '\n'}));
    EXPECT_EQ(Get("設定", "名前"), "値ソ表ア");

    ASSERT_TRUE(WritePrivateProfileString("設定", "名前", "新", m_file.c_str()));
    // Reading returns the first of two equal keys, so getting the new value shows that the entry
    // was replaced and not a second one appended.
    EXPECT_EQ(Get("設定", "名前"), "新");
}

TEST_F(IniFileTest, MalformedFilesReadWithoutHarm)
{
    std::string everyByte;
    for (int b = 0; b < 256; ++b) everyByte.push_back(char(b));
    // The second string is given its length because it contains zero bytes, at which a plain
    // literal would end. The one of 1 << 20 characters is a single line of a mebibyte.
    const std::string junk[] = {
        everyByte,
        std::string("\0\0[s\0]=\0", 9),
        "[",
        "]]]",
        "=",
        "[=]",
        "===\r\n[\r\n]\r\n",
        std::string(1 << 20, 'x'),
        Bytes({0x82}),   // a lone lead byte before the line end
    };
    for (const std::string& text : junk) {
        // A good section follows each piece of junk, so the test shows that parsing recovers at
        // the next line and still finds it.
        WriteRaw(text + "\r\n[ok]\r\nk=v");
        EXPECT_EQ(Get("ok", "k"), "v") << text.size();
        EXPECT_EQ(Get("s", "k"), "<default>") << text.size();
    }

    // A value of a mebibyte with no line end is cut to the 1024 byte buffer, less the terminator.
    WriteRaw("[s]\r\nk=" + std::string(1 << 20, 'y'));
    EXPECT_EQ(Get("s", "k"), std::string(1023, 'y'));
}

TEST_F(IniFileTest, UnreadableOrUnwritableTargetsFail)
{
    // A folder where the file should be: reads give defaults; writes fail.
    fs::create_directory(m_file);
    EXPECT_EQ(Get("s", "k"), "<default>");
    EXPECT_FALSE(WritePrivateProfileString("s", "k", "v", m_file.c_str()));
    // The errors are errno values, read straight after the failed call before another call can
    // change them.
    EXPECT_EQ(AfxGetLastError(), DWORD(EISDIR));
    // The failed write must not have put a file in the folder's place.
    EXPECT_TRUE(fs::is_directory(m_file));

    // A folder that does not exist: nothing to read, nothing written.
    const std::string lost = (m_folder / "missing" / "test.ini").string();
    std::string buffer(16, '\0');
    EXPECT_EQ(GetPrivateProfileString("s", "k", "", buffer.data(), 16, lost.c_str()), 0u);
    EXPECT_FALSE(WritePrivateProfileString("s", "k", "v", lost.c_str()));
    // Missing parent folders are not created by a write.
    EXPECT_EQ(AfxGetLastError(), DWORD(ENOENT));
}

TEST_F(IniFileTest, FailedWriteKeepsTheOldFile)
{
    const std::string old = "[s]\r\nk=old\r\nother=1\r\n";
    WriteRaw(old);

    // Preset to success, so the check below fails if the call is not made or does not report the
    // failure.
    BOOL written = TRUE;
    DWORD error = 0;
    // The old file has 21 bytes and fits the limit. The new one would have 5 + 104 + 9 = 118, so
    // writing it breaks off at 64.
    WithFileSizeLimit(64, [&] {
        written = WritePrivateProfileString("s", "k", std::string(100, 'n').c_str(), m_file.c_str());
        // Read while still inside the limit, before restoring it can disturb the last error.
        error = AfxGetLastError();
    });

    EXPECT_FALSE(written);
    EXPECT_EQ(error, DWORD(EFBIG));
    EXPECT_EQ(ReadRaw(), old);
    EXPECT_EQ(std::distance(fs::directory_iterator(m_folder), fs::directory_iterator()), 1);   // no temporary left
}

TEST_F(IniFileTest, WriteBatchWritesEachFileOnceWhenTheOutermostCloses)
{
    WriteRaw("[s]\r\nkept=1\r\nk=old\r\n");
    const std::string second = (m_folder / "second.ini").string();
    // The watches are set up before the first batched write, so that no replacement of either file
    // is missed.
    RenameWatch watch(m_folder.string(), "test.ini");
    RenameWatch watchSecond(m_folder.string(), "second.ini");
    {
        CProfileWriteBatch outer;
        {
            // Closing this inner batch must write nothing, as the outer one is still open.
            CProfileWriteBatch inner;
            for (int i = 0; i < 50; ++i)
                ASSERT_TRUE(WritePrivateProfileString("s", ("n" + std::to_string(i)).c_str(), "v", m_file.c_str()));
            ASSERT_TRUE(WritePrivateProfileString("s", "k", "new", m_file.c_str()));
            ASSERT_TRUE(WritePrivateProfileString("t", "x", "1", second.c_str()));
            ASSERT_TRUE(WritePrivateProfileString("t", "x", "2", second.c_str()));
        }
        // Checked between the two closings: the profile calls already return the pending values
        // while the file on disk is still the old one.
        EXPECT_EQ(Get("s", "k"), "new") << "reads see the batch";
        EXPECT_EQ(GetPrivateProfileInt("t", "x", 0, second.c_str()), 2u);
        EXPECT_EQ(ReadRaw().find("new"), std::string::npos) << "nothing written before the outermost closes";
        EXPECT_EQ(watch.Renames(), 0);
    }
    // The 51 writes to this file end in one replacement.
    EXPECT_EQ(watch.Renames(), 1);
    EXPECT_EQ(watchSecond.Renames(), 1);
    EXPECT_EQ(Get("s", "kept"), "1");
    EXPECT_EQ(Get("s", "k"), "new");
    EXPECT_EQ(Get("s", "n49"), "v");

    {
        CProfileWriteBatch unchanged;
        ASSERT_TRUE(WritePrivateProfileString("s", "k", "new", m_file.c_str()));
    }
    // Zero here after the one seen above, so Renames counts from its previous call.
    EXPECT_EQ(watch.Renames(), 0) << "a file left as it was is not rewritten";
}

TEST_F(IniFileTest, WriteBatchFailuresAreThoseOfSingleWrites)
{
    const std::string old = "[s]\r\nk=old\r\n";
    WriteRaw(old);
    // Cleared first, because a batch closing has no return value and a failure then shows up in
    // the last error alone.
    AfxSetLastError(0);
    WithFileSizeLimit(64, [&] {
        CProfileWriteBatch batch;
        // Succeeds since it is merely recorded. The batch closes at the end of this block, still
        // under the limit, and the 109 bytes it then writes exceed 64.
        EXPECT_TRUE(WritePrivateProfileString("s", "k", std::string(100, 'n').c_str(), m_file.c_str()));
    });
    EXPECT_EQ(AfxGetLastError(), DWORD(EFBIG));
    EXPECT_EQ(ReadRaw(), old);

    const std::string folder = (m_folder / "folder.ini").string();
    fs::create_directory(folder);
    {
        CProfileWriteBatch batch;
        // A target that cannot be read as a file fails at once, without waiting for the batch to
        // close.
        EXPECT_FALSE(WritePrivateProfileString("s", "k", "v", folder.c_str()));
        EXPECT_EQ(AfxGetLastError(), DWORD(EISDIR));
    }
    EXPECT_TRUE(fs::is_directory(folder));
}

TEST_F(IniFileTest, ProfileObjectParsesFromMemory)
{
    CIniFile ini;
    ini.Parse("[a]\r\nx= \"1\" \r\n");
    CString value;
    EXPECT_TRUE(ini.GetString("A", "X", value));
    EXPECT_EQ(value, "1");
    // Parsing alone does not count as a modification, although the text holds blanks and quotes
    // that a rewritten entry would lose.
    EXPECT_FALSE(ini.IsModified());

    ini.SetString("a", "x", "2");
    EXPECT_TRUE(ini.IsModified());
    // The changed entry is written in plain form, without the blank and the quotes it had before.
    EXPECT_EQ(ini.Text(), "[a]\r\nx=2\r\n");

    // Writing the value a file already holds leaves it as it is: nothing to rewrite.
    CIniFile same;
    same.Parse("[a]\r\nx=1\r\n");
    // An equal value under names in another case, the deletion of an absent key and that of an
    // absent section each leave the object unmodified.
    same.SetString("A", "X", "1");
    same.SetString("b", "y", nullptr);
    same.DeleteSection("c");
    EXPECT_FALSE(same.IsModified());
}

}  // namespace
