// The 3D document's autosave copies: after a number of commands, after a number of minutes of the
// main frame's timer, the question before, the folder, the copy's name, and what the copy leaves as
// it was.
#include "DocumentFixture.h"

#include "shell/MainFrame.h"
#include "shell/SystemSettings.h"

#include <sys/stat.h>

namespace {

// The autosave settings are global and outlive a test, so SetUp keeps the five it touches and
// TearDown puts them back. The question before a copy is turned off by default; a test that wants
// it turns it on.
class Autosave : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        CSystemSettings& settings = g_cSystemSettings;
        // The order is valid, command, time, request. TearDown reads the array by index and must
        // follow the same order.
        m_saved = {settings.m_nAutosaveValid, settings.m_nAutosaveCommand, settings.m_nAutosaveTime,
                   settings.m_nAutosaveRequest};
        m_savedFolder = settings.m_strAutosaveFolder;
        settings.m_strAutosaveFolder = (Files() / "ASAVE").string();
        settings.m_nAutosaveRequest = 0;
    }
    void TearDown() override
    {
        CSystemSettings& settings = g_cSystemSettings;
        settings.m_nAutosaveValid = m_saved[0];
        settings.m_nAutosaveCommand = m_saved[1];
        settings.m_nAutosaveTime = m_saved[2];
        settings.m_nAutosaveRequest = m_saved[3];
        settings.m_strAutosaveFolder = m_savedFolder;
        DocumentFixture::TearDown();
    }

    // As the first test shows, valid selects the triggers: 0 none, 1 commands, 2 minutes, 3 both.
    // A count for a trigger that is not selected has no effect.
    static void Configure(int valid, int commands, int minutes)
    {
        g_cSystemSettings.m_nAutosaveValid = valid;
        g_cSystemSettings.m_nAutosaveCommand = commands;
        g_cSystemSettings.m_nAutosaveTime = minutes;
    }
    std::string CopyPath(const char* name = "Kiravel1.WJK") const { return (Files() / "ASAVE" / name).string(); }
    // The commands (1-based) after which a copy was written.
    std::vector<int> WritesAfterCommands(int count)
    {
        std::vector<int> writes;
        // Only a return value of 1 counts as a written copy; a command that is merely counted, a
        // refused question or a folder error must return something else.
        for (int n = 1; n <= count; ++n)
            if (m_document->AutoSaveAfterCommand() == 1) writes.push_back(n);
        return writes;
    }
    // The ticks of the main frame's timer 1 (1-based) on which a copy was written.
    std::vector<int> WritesOnTicks(int count)
    {
        std::vector<int> writes;
        for (int n = 1; n <= count; ++n) {
            // Removing the copy before each tick means that a file found afterwards was written by
            // that very tick. The path is the one for the title Kiravel1, so this helper only
            // suits a document of that title.
            std::filesystem::remove(CopyPath());
            g_pMainFrame->SendMessage(WM_TIMER, 1);
            if (std::filesystem::exists(CopyPath())) writes.push_back(n);
        }
        return writes;
    }

    std::array<int, 4> m_saved {};
    CString m_savedFolder;
};

TEST_F(Autosave, CopiesAreWrittenEveryNCommandsAndEveryNMinutes)
{
    // With 5 commands the copies come after the 5th and the 10th, so the count starts again after
    // each copy.
    Configure(1, 5, 0);
    EXPECT_EQ(WritesAfterCommands(10), (std::vector<int>{5, 10}));
    // Must come before WritesOnTicks, which deletes the copy.
    EXPECT_TRUE(std::filesystem::exists(CopyPath()));
    EXPECT_TRUE(WritesOnTicks(12).empty()) << "the time trigger is off";

    Configure(2, 5, 1);
    // One minute corresponds to six ticks of the timer, hence copies on ticks 6 and 12.
    EXPECT_EQ(WritesOnTicks(12), (std::vector<int>{6, 12}));
    EXPECT_TRUE(WritesAfterCommands(10).empty()) << "the command trigger is off";

    // Both: a copy the commands wrote starts the minutes over.
    Configure(3, 5, 1);
    // Three ticks are half the interval. The copy written by the fifth command resets them, so the
    // next timed copy takes six full ticks; without the reset it would come on the third.
    EXPECT_TRUE(WritesOnTicks(3).empty());
    EXPECT_EQ(WritesAfterCommands(5), (std::vector<int>{5}));
    EXPECT_EQ(WritesOnTicks(6), (std::vector<int>{6}));

    Configure(0, 5, 1);
    EXPECT_TRUE(WritesAfterCommands(10).empty());
    EXPECT_TRUE(WritesOnTicks(12).empty());
}

TEST_F(Autosave, TheCopyIsACompleteDocumentThatLeavesTheDocumentAsItWas)
{
    ASSERT_GT(AddStone(0), 0);
    const std::string path = PathOf("own.wjl");
    // TRUE makes the document take over this path, so the title and the copy's name become "own".
    ASSERT_TRUE(m_document->DoSave(path.c_str(), TRUE));
    // The second stone makes the document differ from its file. If the autosave wrote to that file
    // or cleared the modified flag, the checks below would notice.
    ASSERT_GT(AddStone(1000), 0);
    const std::vector<BYTE> own = ReadFileBytes(path);
    Configure(1, 1, 0);
    ASSERT_EQ(m_document->AutoSaveAfterCommand(), 1);
    const std::vector<BYTE> copy = ReadContentsStream(CopyPath("own.WJK"));
    // Ensures the bytes exist before the first 11 are read; "WJL.VANTREL" is 11 characters long.
    ASSERT_GT(copy.size(), 17u);
    EXPECT_EQ(std::string(copy.begin(), copy.begin() + 11), "WJL.VANTREL");
    EXPECT_TRUE(m_document->IsModified()) << "closing still offers to save the document";
    EXPECT_EQ(m_document->GetPathName(), path);
    EXPECT_EQ(ReadFileBytes(path), own);
    // The autosave makes no backup, neither beside the document nor in the autosave folder.
    EXPECT_FALSE(std::filesystem::exists(PathOf("own.BAK")));
    EXPECT_FALSE(std::filesystem::exists(CopyPath("own.BAK")));
    EXPECT_TRUE(m_messages.Texts().empty());
}

TEST_F(Autosave, TheCopyIsNamedAfterTheTitle)
{
    struct Case {
        const char* title;
        const char* copy;
    };
    // Only the last extension is replaced, so "a.b.wjl" keeps its "a.b"; a title without an
    // extension gets one appended.
    for (const Case& c : {Case{"Kiravel1", "Kiravel1.WJK"}, Case{"x.wjl", "x.WJK"}, Case{"a.b.wjl", "a.b.WJK"}}) {
        m_document->SetTitle(c.title);
        EXPECT_EQ(m_document->GetAutoSavePath("/f/"), CString("/f/") + c.copy) << c.title;
    }
}

TEST_F(Autosave, TwoDocumentsOfTheSameTitleKeepTheirOwnCopies)
{
    Configure(1, 1, 0);
    std::vector<CModelerDoc*> documents;
    for (const char* folder : {"one", "two"}) {
        std::filesystem::create_directories(Files() / folder);
        const std::string path = (Files() / folder / "x.wjl").string();
        // FALSE writes a file without making it the document's own, so the same untitled document
        // can supply both files. They are then opened as two documents whose paths differ but
        // whose titles are equal.
        ASSERT_TRUE(m_document->DoSave(path.c_str(), FALSE));
        documents.push_back(dynamic_cast<CModelerDoc*>(m_app->OpenDocumentFile(path.c_str())));
        ASSERT_NE(documents.back(), nullptr);
        ASSERT_EQ(documents.back()->GetTitle(), "x.wjl");
    }
    ASSERT_EQ(documents[0]->AutoSaveAfterCommand(), 1);
    ASSERT_EQ(documents[1]->AutoSaveAfterCommand(), 1);
    EXPECT_TRUE(std::filesystem::exists(CopyPath("x.WJK")));
    EXPECT_TRUE(std::filesystem::exists(CopyPath("x(2).WJK")));
    // Each keeps its name.
    std::filesystem::remove(CopyPath("x.WJK"));
    // Although x.WJK is free again, the second document goes on using x(2).WJK: the name is chosen
    // once per document, not anew for each copy.
    ASSERT_EQ(documents[1]->AutoSaveAfterCommand(), 1);
    EXPECT_FALSE(std::filesystem::exists(CopyPath("x.WJK")));
}

TEST_F(Autosave, ACopyAnEarlierSessionLeftIsNeverReplaced)
{
    Configure(1, 1, 0);
    std::filesystem::create_directories(Files() / "ASAVE");
    // Stands for a copy from an earlier run, under the very name this document would choose first.
    WriteFileBytes(CopyPath(), {'e', 'a', 'r', 'l', 'i', 'e', 'r'});
    ASSERT_EQ(m_document->AutoSaveAfterCommand(), 1);
    EXPECT_EQ(ReadFileBytes(CopyPath()), (std::vector<BYTE>{'e', 'a', 'r', 'l', 'i', 'e', 'r'}));
    EXPECT_FALSE(ReadContentsStream(CopyPath("Kiravel1(2).WJK")).empty()) << "the next free name";
    // The copy this session wrote is its own to replace.
    ASSERT_EQ(m_document->AutoSaveAfterCommand(), 1);
    EXPECT_FALSE(std::filesystem::exists(CopyPath("Kiravel1(3).WJK")));
}

TEST_F(Autosave, TheQuestionAndTheFolderMayStopTheCopy)
{
    Configure(1, 2, 0);
    g_cSystemSettings.m_nAutosaveRequest = 1;
    // Only one refusal is queued. The second question below is answered by the message fixture's
    // default, which lets the copy go ahead.
    m_messages.QueueAnswer(IDCANCEL);
    EXPECT_EQ(WritesAfterCommands(2), std::vector<int>{});
    ASSERT_EQ(m_messages.Texts(), std::vector<CString>{"自動記録を実行しますか？"});
    EXPECT_FALSE(std::filesystem::exists(CopyPath()));
    // The counts started over: the next question comes after two more commands.
    m_messages.Clear();
    EXPECT_EQ(WritesAfterCommands(2), (std::vector<int>{2}));
    EXPECT_EQ(m_messages.Texts().size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(CopyPath()));
    g_cSystemSettings.m_nAutosaveRequest = 0;

    struct Case {
        std::string folder;
        std::string message;
    };
    const std::string missing = (Files() / "no" / "such").string();
    const std::string readOnly = (Files() / "locked").string();
    std::filesystem::create_directories(readOnly);
    // Mode 0555 leaves the folder readable but not writable, so it exists and must give the second
    // message, not the first.
    chmod(readOnly.c_str(), 0555);
    const Case cases[] = {
        {missing, "自動記録先のフォルダ [ " + missing + " ] がありません。\n記録先のフォルダを確認してください。"},
        {readOnly, "自動記録先のフォルダ [ " + readOnly + " ] に書き込み権限がありません。\n記録先のフォルダを確認してください。"},
    };
    for (const Case& c : cases) {
        g_cSystemSettings.m_strAutosaveFolder = c.folder;
        m_messages.Clear();
        // The trigger is reached once in two commands, and exactly one message is expected. A
        // folder error must therefore restart the count too, or the second command would ask
        // again.
        EXPECT_TRUE(WritesAfterCommands(2).empty());
        EXPECT_EQ(m_messages.Texts(), std::vector<CString>{c.message});
    }
    // Write permission is restored so that the folder can be cleaned up normally. It must also be
    // empty: the failed attempt left no partial copy or test file behind.
    chmod(readOnly.c_str(), 0755);
    EXPECT_TRUE(std::filesystem::is_empty(readOnly));
}

}  // namespace
