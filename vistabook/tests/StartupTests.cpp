// Start-up: the settings' defaults in file order, the install folder, the templates and one running copy.
#include "Cp932.h"
#include "MessageService.h"
#include "SettingsFile.h"
#include "Startup.h"
#include "VistabookFixture.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

class StartupTests : public VistabookFixture {
protected:
    void SetUp() override
    {
        // Must run first, as it makes the m_base folder that the lines below build on.
        VistabookFixture::SetUp();
        const char* config = std::getenv("XDG_CONFIG_HOME");
        // Copied at once, because the pointer from getenv may no longer be valid after setenv.
        m_savedConfig = config ? config : "";
        // Keeps the registry file and the user's settings inside the temporary folder, away from
        // the real ones of whoever runs the tests.
        setenv("XDG_CONFIG_HOME", (m_base / "config").c_str(), 1);
        std::filesystem::create_directories(m_base / "config" / "kiravel");
        // Start-up passes with one byte in each, so these files only have to exist.
        for (const char* name : {"korven", "base.xlsx", "base1.BMP", "base2.BMP", "base3.BMP", "base4.BMP"})
            WriteFile(ProgramFolder() / name, "x");
    }

    void TearDown() override
    {
        // An empty value and an unset variable mean the same under the XDG rules, so one saved
        // string covers both.
        if (m_savedConfig.empty()) unsetenv("XDG_CONFIG_HOME");
        else setenv("XDG_CONFIG_HOME", m_savedConfig.c_str(), 1);
        VistabookFixture::TearDown();
    }

    // None of the tests that pass this path to start-up puts a file there; the folder part is what
    // counts.
    CString Program() const { return (ProgramFolder() / "vistabook").string(); }
    // The settings file is in CP932, so it is decoded before it is compared with the UTF-8
    // literals.
    std::string Settings() const { return Utf8FromCp932(ReadFile(ProgramFolder() / "vistabook.ini")); }

    std::string m_savedConfig;
};

TEST_F(StartupTests, EmptySettingsGetEveryDefaultInOrder)
{
    // ThumbWidth is there but empty. It gets its default in place and stays the first key, while
    // the missing keys follow after it.
    WriteFile(ProgramFolder() / "vistabook.ini", "[Vistabook]\r\nThumbWidth=\r\n");
    CMessageRecorder recorder;
    ASSERT_TRUE(InitializeStartup(Program()));
    EXPECT_TRUE(recorder.Messages().empty());
    const std::string text = Settings();
    const std::string expected =
        "[Vistabook]\r\nThumbWidth=1920\r\nSearchRoot=" + ProgramFolder().string() +
        "/DATA/\r\nDispEx=.wjl (Kiravelファイル)/.qdw (2D図面ファイル)/.png (PNG画像)/.jpg (JPEG画像)/.bmp "
        "(ビットマップ画像)/.xlsx (Microsoft Excelファイル)/.doc (Word文書)/その他\r\nDispExValue=255\r\n"
        "ThumbHeight=1920\r\nDivBaseSize=393216\r\nUseDivMode=1\r\n[PresenItem0]\r\nImage=base1.BMP\r\n"
        "Book=base.xlsx\r\nSheet=Sheet1\r\nCap0=レンダリング画像\r\nDir0=1\r\n"
        "Alt0=※画像はイメージであり実物とは異なる場合があります。\r\nCap1=図面\r\nDir1=2\r\nCap2=材質１\r\n"
        "Cap3=材質２\r\nCmb0=材質１\r\nCmb1=材質２\r\n[PresenItem1]\r\n";
    // Only the beginning is compared in full; the later sections are sampled below.
    EXPECT_EQ(text.substr(0, expected.size()), expected);
    EXPECT_NE(text.find("[PresenItem3]\r\nImage=base4.BMP\r\nBook=base.xlsx\r\nSheet=Sheet4\r\n"), std::string::npos);
    // The search runs from the third section to the end of the text, so it covers [PresenItem3] as
    // well.
    EXPECT_EQ(text.find("Dir1=2", text.find("[PresenItem2]")), std::string::npos);
    EXPECT_EQ(AppState().InstallFolder, ProgramFolder().string() + "/");
    EXPECT_EQ(AppState().SearchRoot, ProgramFolder().string() + "/DATA/");
    EXPECT_TRUE(AppState().UseDivMode);
    // The test did not make this file; it appears during start-up.
    EXPECT_TRUE(std::filesystem::exists(ProgramFolder() / "schema.def"));
}

TEST_F(StartupTests, FoldersFromTheRegistry)
{
    // "@" is the key's unnamed default value, here the install folder. Both paths are given
    // without a final slash and come back with one.
    WriteFile(m_base / "config" / "kiravel" / "registry.ini",
              "[HKLM\\SOFTWARE\\VANTREL\\Kiravel\\5.0\\Install]\r\n@=/opt/kiravel\r\nUserPath=/srv/user\r\n");
    // "01" reads as off although its number would be 1.
    WriteFile(ProgramFolder() / "vistabook.ini", "[Vistabook]\r\nUseDivMode=01\r\n");
    ASSERT_TRUE(InitializeStartup(Program()));
    EXPECT_EQ(AppState().InstallFolder, "/opt/kiravel/");
    EXPECT_EQ(AppState().UserFolder, "/srv/user/");
    // With a user folder in the registry, DATA is placed below that folder and not below the
    // program's.
    EXPECT_EQ(AppState().SearchRoot, "/srv/user/DATA/");
    EXPECT_FALSE(AppState().UseDivMode);
}

TEST_F(StartupTests, MissingInstallationOrTemplateEndsTheStart)
{
    struct Case {
        const char* removed;
        std::string message;
    };
    // The first two messages name the missing file by its full path. Without "korven", and with no
    // registry entry to name a folder, the installation itself counts as missing.
    const Case cases[] = {
        {"base3.BMP", ProgramFolder().string() + "/base3.BMP\r\nファイルが見つかりません。"},
        {"base.xlsx", ProgramFolder().string() + "/base.xlsx\r\nファイルが見つかりません。"},
        {"korven", "Kiravelがインストールされているフォルダが見つかりません。\r\nKiravelをインストールしてからご使用ください。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.removed);
        std::filesystem::remove(ProgramFolder() / c.removed);
        // A new recorder for each case, so the count of one message is for this start alone.
        CMessageRecorder recorder;
        EXPECT_FALSE(InitializeStartup(Program()));
        ASSERT_EQ(recorder.Messages().size(), 1u);
        EXPECT_EQ(recorder.Messages()[0].text, c.message);
        EXPECT_EQ(recorder.Messages()[0].caption, "Vistabook");
        // Put back so that the next case lacks one file only.
        WriteFile(ProgramFolder() / c.removed, "x");
    }
}

TEST_F(StartupTests, OneRunningCopy)
{
    // Held until the test ends, since the program started further down must find the folder's lock
    // taken.
    const CSingleInstance first(ProgramFolder().string());
    EXPECT_TRUE(first.IsFirst());
    {
        // The lock belongs to the object, not to the process: a second one in this same process is
        // refused too.
        const CSingleInstance second(ProgramFolder().string());
        EXPECT_FALSE(second.IsFirst());
    }
    // The second copy of the program ends silently with its lock untaken.
    const std::filesystem::path copy = ProgramFolder() / "vistabook";
    std::filesystem::copy_file(VISTABOOK_PROGRAM, copy);
    // The offscreen platform lets Qt start without a display. Both output streams go to a file so
    // that the next check can look for a message in it.
    EXPECT_EQ(std::system(("QT_QPA_PLATFORM=offscreen KIRAVEL_BATCH=1 " + copy.string() + " > " +
                           (m_base / "out.txt").string() + " 2>&1").c_str()),
              0);
    EXPECT_EQ(ReadFile(m_base / "out.txt").find("Vistabook"), std::string::npos);
    // The copy ends before it writes any settings.
    EXPECT_FALSE(std::filesystem::exists(ProgramFolder() / "vistabook.ini"));
}

// An installed program's folder takes no file for its user: the settings, made from the file beside the
// program, live in the user's settings folder, where a changed setting stays, and the lock goes there too.
TEST_F(StartupTests, SettingsOfAProgramWhoseFolderTakesNoFile)
{
    // 2400 differs from the default of 1920, so finding it later proves that the value came from
    // this file.
    WriteFile(ProgramFolder() / "vistabook.ini", "[Vistabook]\r\nThumbWidth=2400\r\n");
    const std::string beside = ReadFile(ProgramFolder() / "vistabook.ini");
    const std::filesystem::path own = m_base / "config" / "kiravel" / "vistabook.ini";
    namespace fs = std::filesystem;
    // Read by every user, written only by its owner; the user's settings folder the user's.
    for (const fs::path& folder : {m_base, m_base / "config", m_base / "config" / "kiravel"})
        fs::permissions(folder, fs::perms::all, fs::perm_options::replace);
    // Others may read and enter the folder but not write there. The folders above were opened to
    // everyone because mkdtemp makes its folder for the owner alone, and another user could not
    // even pass through it.
    fs::permissions(ProgramFolder(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                         fs::perms::others_read | fs::perms::others_exec,
                    fs::perm_options::replace);
    // Runs in the child process of the EXPECT_EXIT below, so the change of user, which cannot be
    // undone, and the changed AppState() end with it. Root becomes user 65534 and exits with 2 if
    // that fails; any other user just takes away the folder's write permission, and the comma
    // expression then yields false so that the checks go on.
    const auto asUser = [&] {
        // Another user than the program's owner, as an installed program is run.
        if (geteuid() == 0 ? setuid(65534) != 0 : (fs::permissions(ProgramFolder(), fs::perms::owner_write,
                                                                   fs::perm_options::remove),
                                                  false))
            std::exit(2);
        // Failed checks are gathered as text, because a gtest failure recorded in the child would
        // not reach the parent's result.
        std::string wrong;
        if (!InitializeStartup(Program())) wrong += "no start; ";
        if (AppState().IniFilePath != own.string()) wrong += "settings at " + AppState().IniFilePath + "; ";
        CString value;
        ReadIniValue("Vistabook", "ThumbWidth", value);
        if (value != "2400") wrong += "the program's settings not taken; ";
        WriteIniValue("Vistabook", "DispExValue", "3");
        ReadIniValue("Vistabook", "DispExValue", value);
        if (value != "3" || Utf8FromCp932(ReadFile(own)).find("DispExValue=3") == std::string::npos)
            wrong += "the changed setting lost; ";
        if (ReadFile(ProgramFolder() / "vistabook.ini") != beside) wrong += "the program's file changed; ";
        if (SettingsFilePath(Program()) != own.string()) wrong += "the lock's folder not the settings'; ";
        // The lock is taken in the settings' folder, the one this user can write to.
        const CSingleInstance lock(own.parent_path().string());
        if (!lock.IsFirst()) wrong += "no lock; ";
        std::fprintf(stderr, "%s", wrong.c_str());
        std::exit(wrong.empty() ? 0 : 1);
    };
    // Passes only with exit code 0 and nothing on stderr. If a check fails, its text breaks the
    // "^$" match and so appears in the report.
    EXPECT_EXIT(asUser(), ::testing::ExitedWithCode(0), "^$");
}

}  // namespace
