// The files a session opens: a file named on the command line by a relative path, and the recent-file
// list, which keeps what was opened in the per-version store while the session still runs.
#include "DocumentFixture.h"

#include "IniFile.h"
#include "RecentFileList.h"

namespace {

namespace fs = std::filesystem;

class OpenedFiles : public DocumentFixture {
protected:
    // A saved document at Files()/name, the program ended and started anew on a fresh recent list.
    void SaveAndRestart(const char* name, const fs::path& workingFolder, std::vector<std::string> arguments)
    {
        ASSERT_TRUE(m_document->DoSave(PathOf(name).c_str(), TRUE));
        Finish();
        WritePrivateProfileString("Recent File List", nullptr, nullptr, Store().c_str());
        m_messages.Clear();
        m_app = std::make_unique<TestModelerApp>();
        const fs::path before = fs::current_path();
        fs::current_path(workingFolder);
        const BOOL started = Start(std::move(arguments));
        fs::current_path(before);
        ASSERT_TRUE(started);
    }

    // The store the program reads its recent list from at start-up, not its configuration file.
    std::string Store() const { return (m_root / "config" / "kiravel" / "Kiravel" / "5.0.ini").string(); }
    std::string StoredRecent(const char* entry) const
    {
        char text[512] = {};
        GetPrivateProfileString("Recent File List", entry, "", text, sizeof text, Store().c_str());
        return text;
    }
};

TEST_F(OpenedFiles, ARelativeCommandLinePathNamesAFileOfTheFolderTheProgramStartedIn)
{
    SaveAndRestart("model.wjl", Files(), {"model.wjl"});
    EXPECT_EQ(m_messages.Texts(), std::vector<CString>{});
    CModelerDoc* opened = m_app->GetActiveModelerDoc();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->GetPathName(), PathOf("model.wjl"));
}

TEST_F(OpenedFiles, AnOpenedFileIsInTheRecentListsStoreBeforeTheProgramEnds)
{
    SaveAndRestart("model.wjl", m_root, {});
    ASSERT_EQ(StoredRecent("File1"), "");
    ASSERT_NE(m_app->OpenDocumentFile(PathOf("model.wjl").c_str()), nullptr);
    EXPECT_EQ(StoredRecent("File1"), PathOf("model.wjl"));
    // The configuration file, where every other setting goes meanwhile, holds no list.
    char text[512] = {};
    GetPrivateProfileString("Recent File List", "File1", "", text, sizeof text, g_cSystemSettings.m_szConfigurationFile);
    EXPECT_STREQ(text, "");
}

}  // namespace
