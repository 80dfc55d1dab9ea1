// What a session that ended without saving leaves for the next start: its autosave copies, offered
// once and opened as documents without a path, and the temporary files of its unfinished saves.
#include "DocumentFixture.h"

#include "DocTemplate.h"
#include "shell/SystemSettings.h"

#include <array>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class StartupRecovery : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        m_saved = {g_cSystemSettings.m_nAutosaveValid, g_cSystemSettings.m_nAutosaveCommand,
                   g_cSystemSettings.m_nAutosaveRequest};
        g_cSystemSettings.m_nAutosaveValid = 1;
        g_cSystemSettings.m_nAutosaveCommand = 1;
        g_cSystemSettings.m_nAutosaveRequest = 0;
        m_savedFolder = g_cSystemSettings.m_strAutosaveFolder;
        g_cSystemSettings.m_strAutosaveFolder = Copies().string();
    }
    void TearDown() override
    {
        g_cSystemSettings.m_nAutosaveValid = m_saved[0];
        g_cSystemSettings.m_nAutosaveCommand = m_saved[1];
        g_cSystemSettings.m_nAutosaveRequest = m_saved[2];
        g_cSystemSettings.m_strAutosaveFolder = m_savedFolder;
        DocumentFixture::TearDown();
    }

    // The program ends as a crash would leave it (documents unsaved), and starts again.
    BOOL Restart(int answer = IDNO)
    {
        for (POSITION position = m_app->GetFirstDocTemplatePosition(); position;) {
            CDocTemplate* documentTemplate = m_app->GetNextDocTemplate(position);
            for (POSITION at = documentTemplate->GetFirstDocPosition(); at;)
                documentTemplate->GetNextDoc(at)->SetModifiedFlag(FALSE);
        }
        Finish();
        m_messages.Clear();
        m_messages.QueueAnswer(answer);
        m_app = std::make_unique<TestModelerApp>();
        return Start();
    }

    static int BodyCount(const CModelerDoc* document)
    {
        int bodies = 0;
        rbMBodyNumber(document->GetKernelModel(), &bodies);
        return bodies;
    }

    static void Age(const std::string& path, std::chrono::hours by)
    {
        fs::last_write_time(path, fs::last_write_time(path) - by);
    }

    fs::path Copies() const { return m_root / "ASAVE"; }

    std::array<int, 3> m_saved {};
    CString m_savedFolder;
};

TEST_F(StartupRecovery, CopiesNewerThanTheirDocumentsAreOfferedOnceAndOpenWithoutAPath)
{
    const fs::path copies = Copies();
    // "lost": saved, then changed and copied; the copy is what the user would lose.
    ASSERT_GT(AddStone(0), 0);
    ASSERT_TRUE(m_document->DoSave(PathOf("lost.wjl").c_str(), TRUE));
    ASSERT_GT(AddStone(1000), 0);
    ASSERT_EQ(m_document->AutoSaveAfterCommand(), 1);
    const int lostBodies = BodyCount(m_document);
    Age(PathOf("lost.wjl"), std::chrono::hours(1));
    // "kept": copied, then saved; the document holds everything.
    m_app->NewModelDocument();
    CModelerDoc* kept = m_app->GetActiveModelerDoc();
    ASSERT_NE(kept, m_document);
    ASSERT_TRUE(kept->DoSave(PathOf("kept.wjl").c_str(), TRUE));
    ASSERT_EQ(kept->AutoSaveAfterCommand(), 1);
    Age((copies / "kept.WJK").string(), std::chrono::hours(1));
    ASSERT_TRUE(fs::exists(copies / "lost.WJK"));

    ASSERT_TRUE(Restart(IDYES));
    const std::vector<CString> texts = m_messages.Texts();
    ASSERT_EQ(texts.size(), 1u) << "one question";
    EXPECT_NE(texts.front().find((copies / "lost.WJK").string()), CString::npos) << texts.front();
    EXPECT_EQ(texts.front().find("kept.WJK"), CString::npos) << texts.front();

    CModelerDoc* recovered = m_app->GetActiveModelerDoc();
    ASSERT_NE(recovered, nullptr);
    EXPECT_EQ(recovered->GetTitle(), "lost (自動保存)");
    EXPECT_TRUE(recovered->GetPathName().IsEmpty()) << "only a save under a new name writes it";
    EXPECT_TRUE(recovered->IsModified());
    EXPECT_EQ(BodyCount(recovered), lostBodies);

    // Answered no, the copies stay for the next start.
    ASSERT_TRUE(Restart(IDNO));
    EXPECT_EQ(m_messages.Texts().size(), 1u);
    EXPECT_TRUE(fs::exists(copies / "lost.WJK"));
    EXPECT_EQ(m_app->GetActiveModelerDoc()->GetTitle().find("自動保存"), CString::npos);
}

TEST_F(StartupRecovery, TemporaryFilesOfSavesByProcessesThatEndedAreRemoved)
{
    ASSERT_TRUE(m_document->DoSave(PathOf("x.wjl").c_str(), TRUE));
    const pid_t ended = fork();
    if (ended == 0) _exit(0);
    ASSERT_GT(ended, 0);
    waitpid(ended, nullptr, 0);
    const std::string dead = std::to_string(ended);
    const std::string alive = std::to_string(getpid());
    const struct {
        std::string name;
        bool removed;
    } cases[] = {
        {"x.wjl.tmp" + dead + "-1", true},
        {"x.d.tmp" + dead + "-7", true},
        {"other.wjl.tmp" + dead + "-1", true},   // a document's save of an ended session not on the list
        {"x.wjl.tmp" + alive + "-2", false},   // a save still running
        {"elsewhere/x.wjl.tmp" + dead + "-1", false},   // in no folder of the recent list
        {"x.wjl.tmp" + dead, false},
        {"x.wjl.tmpnotes", false},
    };
    fs::create_directory(PathOf("elsewhere"));
    for (const auto& c : cases) WriteFileBytes(PathOf(c.name.c_str()), {'x'});
    // A link of that name is no temporary file, nor is what it points at.
    fs::create_symlink(PathOf("x.wjl"), PathOf(("link.wjl.tmp" + dead + "-3").c_str()));
    ASSERT_TRUE(Restart());
    for (const auto& c : cases) EXPECT_EQ(fs::exists(PathOf(c.name.c_str())), !c.removed) << c.name;
    EXPECT_TRUE(fs::is_symlink(PathOf(("link.wjl.tmp" + dead + "-3").c_str())));
    EXPECT_TRUE(fs::exists(PathOf("x.wjl")));
}

}  // namespace
