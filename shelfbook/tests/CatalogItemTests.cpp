// Part items on disk: adding, renaming, moving and deleting a part with its bitmap, the questions asked and the
// refusals told, the files left as they were at a refusal.
#include "FileAttributes.h"
#include "FolderDialog.h"
#include "ShelfbookFixture.h"
#include "ShelfbookResource.h"

namespace {

// Runs the catalogue's delete, add, rename and move calls on real files in a temporary folder,
// then checks which files exist, what they hold and which messages were shown. Answers to question
// boxes and scripts for dialogs are queued before the call, since the boxes and dialogs open
// inside it. Part and bitmap get different contents, so a check can tell which file ended up
// where. The message recorder keeps its texts from one call to the next, so tests clear it between
// steps that count messages.
class CatalogItemTest : public CatalogRootTest {
protected:
    void SetUp() override
    {
        // The base set-up has to come first: it makes the temporary folder and sets m_root and
        // m_trash, which the next lines use.
        CatalogRootTest::SetUp();
        m_base = m_root / "基礎";
        fs::create_directories(m_base);
        m_catalogue.m_strGomibakoPath = m_trash.string();
    }
    static void MakeReadOnly(const fs::path& path)
    {
        // Takes the write bit from owner, group and others and leaves the read bits. The fixture's
        // tear-down gives the owner's bit back to whatever is left.
        fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
    }

    fs::path m_base;
};

TEST_F(CatalogItemTest, DeletingMovesToTheTrashOrDeletesInsideIt)
{
    WriteFile(m_base / "台石.wjf", "part");
    // The extension is in capitals here but is looked for as ".bmp" in the trash below: the bitmap
    // is found whatever its case and arrives in lower case.
    WriteFile(m_base / "台石.BMP", "picture");
    // The trash already holds a part of this name, so the deletion has to replace it; the content
    // check below tells "part" from "older".
    WriteFile(m_trash / "台石.wjf", "older");
    // A read-only part must still leave its folder once the question is answered with yes.
    MakeReadOnly(m_base / "台石.wjf");
    m_messages.QueueAnswer(IDYES);
    m_catalogue.RemoveItem((m_base / "台石.wjf").string().c_str());
    EXPECT_FALSE(fs::exists(m_base / "台石.wjf"));
    EXPECT_FALSE(fs::exists(m_base / "台石.BMP"));
    EXPECT_EQ(ReadFile(m_trash / "台石.wjf"), "part");
    EXPECT_EQ(ReadFile(m_trash / "台石.bmp"), "picture");
    // Stops the test here if there is no message, because the next line reads element 0.
    ASSERT_EQ(m_messages.Texts().size(), 1u);
    EXPECT_NE(m_messages.Texts()[0].Find("削除した部品は 『ごみ箱』 に保管されます。"), -1);

    // The same call on a part that already lies in the trash: another question is asked, and both
    // files are gone for good.
    m_messages.Clear();
    m_messages.QueueAnswer(IDYES);
    m_catalogue.RemoveItem((m_trash / "台石.wjf").string().c_str());
    EXPECT_FALSE(fs::exists(m_trash / "台石.wjf"));
    EXPECT_FALSE(fs::exists(m_trash / "台石.bmp"));
    ASSERT_EQ(m_messages.Texts().size(), 1u);
    EXPECT_NE(m_messages.Texts()[0].Find("本当に削除してもよろしいですか？"), -1);
}

TEST_F(CatalogItemTest, DeletingAsksAndAVanishedPartDoesNothing)
{
    WriteFile(m_base / "柱.wjf", "part");
    m_messages.QueueAnswer(IDNO);
    m_catalogue.RemoveItem((m_base / "柱.wjf").string().c_str());
    EXPECT_EQ(ReadFile(m_base / "柱.wjf"), "part");

    // The part does not exist in either pass, first with a trash path and then without one. The
    // yes is taken and nothing more is said, not even a failure.
    for (const std::string& trash : {m_trash.string(), std::string()}) {
        m_catalogue.m_strGomibakoPath = trash.c_str();
        m_messages.Clear();
        m_messages.QueueAnswer(IDYES);
        m_catalogue.RemoveItem((m_base / "消えた.wjf").string().c_str());
        EXPECT_EQ(m_messages.Texts().size(), 1u) << "only the question";
    }
}

TEST_F(CatalogItemTest, AddingCopiesPartAndBitmapAndAsksBeforeReplacing)
{
    const fs::path source = m_folder / "elsewhere";
    WriteFile(source / "灯籠.wjp", "new part");
    // Mixed case again: "灯籠.Bmp" is found beside the part and is stored as "灯籠.bmp".
    WriteFile(source / "灯籠.Bmp", "new picture");
    // The target folder is given with a closing separator.
    m_catalogue.m_strItemFolder = (m_base.string() + "/").c_str();
    m_catalogue.AppendItem2((source / "灯籠.wjp").string().c_str());
    EXPECT_EQ(ReadFile(m_base / "灯籠.wjp"), "new part");
    EXPECT_EQ(ReadFile(m_base / "灯籠.bmp"), "new picture");
    EXPECT_TRUE(m_messages.Texts().empty());

    const struct {
        int answer;
        const char* kept;
    } cases[] = {{IDNO, "old part"}, {IDYES, "new part"}};
    // The part in the target is set back to "old part" for each answer; without that the first
    // pass would find the "new part" copied above. No keeps the old content, yes takes the
    // source's.
    for (const auto& c : cases) {
        WriteFile(m_base / "灯籠.wjp", "old part");
        m_messages.Clear();
        m_messages.QueueAnswer(c.answer);
        m_catalogue.AppendItem2((source / "灯籠.wjp").string().c_str());
        EXPECT_EQ(ReadFile(m_base / "灯籠.wjp"), c.kept);
        ASSERT_EQ(m_messages.Texts().size(), 1u);
        EXPECT_NE(m_messages.Texts()[0].Find("上書きして登録しますか？"), -1);
    }

    m_messages.Clear();
    // With a target folder that does not exist there is one failure message and no question, so no
    // answer is queued.
    m_catalogue.m_strItemFolder = (m_folder / "missing").string().c_str();
    m_catalogue.AppendItem2((source / "灯籠.wjp").string().c_str());
    EXPECT_EQ(m_messages.Texts(), (std::vector<CString>{"部品の登録に失敗しました。"}));
}

TEST_F(CatalogItemTest, RenamingTakesTheBitmapAlongAndRefusesATakenName)
{
    WriteFile(m_base / "台石.wjf", "part");
    WriteFile(m_base / "台石.bmp", "picture");
    WriteFile(m_base / "柱.wjf", "other");
    const struct {
        const char* typed;
        const char* message;
        bool moved;
    } cases[] = {
        {"柱", "既に同じ名前の部品が存在しています。", false},
        {"新台石", nullptr, true},
    };
    // The files are written once, so the order of the cases matters: the refused name leaves "台石"
    // in place for the second case, which moves it away.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        m_messages.Clear();
        m_responder.Then(IDD_SHELFBOOK_RENAME, [&](CDialogDriver& d) {
            // The name is typed without an extension. "新台石" becomes "新台石.wjf" and "新台石.bmp", so
            // the part keeps its own extension and the bitmap follows.
            d.Type(IDC_SHELFBOOK_NEW_NAME, c.typed);
            d.Click(IDOK);
        });
        m_catalogue.RenameItem((m_base / "台石.wjf").string().c_str());
        EXPECT_EQ(fs::exists(m_base / "台石.wjf"), !c.moved);
        EXPECT_EQ(fs::exists(m_base / "新台石.wjf"), c.moved);
        EXPECT_EQ(fs::exists(m_base / "新台石.bmp"), c.moved);
        EXPECT_EQ(ReadFile(m_base / "柱.wjf"), "other");
        // Comparing the whole list also proves that nothing else was said.
        if (c.message) EXPECT_EQ(m_messages.Texts(), (std::vector<CString>{c.message}));
        else EXPECT_TRUE(m_messages.Texts().empty());
    }
}

// A move answered in the folder browser: where the part and its bitmap end, and what is said.
TEST_F(CatalogItemTest, MovingTakesTheBitmapAlongAsksBeforeReplacingAndRefusesItsOwnFolder)
{
    const fs::path fence = m_root / "外柵";
    const fs::path part = m_base / "台石.wjf";
    const struct {
        const char* name;
        fs::path chosen;       // empty: the browser is cancelled
        const char* present;   // what the target folder holds already, or none
        bool readOnlyTarget;
        int answer;
        bool moved;
        const char* message;   // the first message, or none
    } cases[] = {
        {"into another folder", fence, nullptr, false, 0, true, nullptr},
        {"into its own folder", m_base, nullptr, false, 0, false, "移動元と移動先が同じです。"},
        {"cancelled", fs::path(), nullptr, false, 0, false, nullptr},
        {"over a part, yes", fence, "older", false, IDYES, true,
         "移動しようとしているフォルダには同じ部品が存在しています。\n\n上書きしてもよろしいですか？"},
        {"over a part, no", fence, "older", false, IDNO, false,
         "移動しようとしているフォルダには同じ部品が存在しています。\n\n上書きしてもよろしいですか？"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the same files: the target folder is emptied, and part and bitmap
        // are written again because a move takes them out of m_base.
        fs::remove_all(fence);
        fs::create_directories(fence);
        WriteFile(part, "part");
        WriteFile(m_base / "台石.BMP", "picture");
        if (c.present) {
            WriteFile(fence / "台石.wjf", c.present);
            // Gives the bitmap already there its own content, "older picture", so the check below
            // can tell which of the two survived.
            WriteFile(fence / "台石.BMP", std::string(c.present) + " picture");
        }
        m_messages.Clear();
        // An answer of 0 stands for no question expected, so nothing is queued.
        if (c.answer) m_messages.QueueAnswer(c.answer);
        m_responder.Then(IDD_BROWSE_FOLDER, [&](CDialogDriver& d) {
            EXPECT_EQ(d.Text(IDC_FOLDER_PATH), m_base.string()) << "starts at the part's folder";
            if (c.chosen.empty()) {
                d.Click(IDCANCEL);
                return;
            }
            d.Type(IDC_FOLDER_PATH, c.chosen.string().c_str());
            d.Click(IDOK);
        });
        m_catalogue.MoveItem(part.string().c_str());
        // A script still pending would mean the browser never opened, which the file checks alone
        // would not show in the cancelled case.
        EXPECT_EQ(m_responder.Pending(), 0);
        EXPECT_EQ(fs::exists(part), !c.moved);
        EXPECT_EQ(fs::exists(m_base / "台石.BMP"), !c.moved);
        // ReadFile gives an empty string for a file that does not exist, so an unmoved part with
        // nothing in the target is expected to read as "".
        EXPECT_EQ(ReadFile(fence / "台石.wjf"), c.moved ? "part" : c.present ? c.present : "");
        // One bitmap for the part, whatever the case of its name: the one that came with it, else the one there.
        std::vector<std::string> bitmaps;
        // Where the file system tells case apart, "台石.BMP" and "台石.bmp" could lie side by side.
        // Collecting every match shows a leftover as a second entry: after "over a part, yes" the
        // list must be just "picture", after "no" just "older picture".
        for (const auto& entry : fs::directory_iterator(fence))
            if (CString(entry.path().filename().string()).CompareNoCase("台石.bmp") == 0)
                bitmaps.push_back(ReadFile(entry.path()));
        if (c.moved || c.present)
            EXPECT_EQ(bitmaps, std::vector<std::string>{c.moved ? "picture" : std::string(c.present) + " picture"});
        else
            EXPECT_TRUE(bitmaps.empty());
        if (c.message) {
            ASSERT_FALSE(m_messages.Texts().empty());
            EXPECT_EQ(m_messages.Texts()[0], c.message);
        } else {
            EXPECT_TRUE(m_messages.Texts().empty());
        }
    }
}

TEST_F(CatalogItemTest, MovingChoosesOnlyFoldersBelowTheRootAndAVanishedPartDoesNothing)
{
    // Lies beside the root, not below it, but exists, so only its place can make the browser
    // refuse it.
    const fs::path outside = m_folder / "outside";
    fs::create_directories(outside);
    WriteFile(m_base / "柱.wjf", "part");
    m_responder.Then(IDD_BROWSE_FOLDER, [&](CDialogDriver& d) {
        d.Type(IDC_FOLDER_PATH, outside.string().c_str());
        // OK is refused, so the script goes on: the typed path is still there, and the cancel is
        // what ends the dialog.
        d.Click(IDOK);
        EXPECT_EQ(d.Text(IDC_FOLDER_PATH), outside.string()) << "the browser stays open";
        d.Click(IDCANCEL);
    });
    m_catalogue.MoveItem((m_base / "柱.wjf").string().c_str());
    EXPECT_EQ(ReadFile(m_base / "柱.wjf"), "part");
    EXPECT_TRUE(fs::is_empty(outside));

    // The trash lies below the root, so this OK is accepted. The move then finds no part and ends
    // without a message or a file in the target.
    m_responder.Then(IDD_BROWSE_FOLDER, [&](CDialogDriver& d) {
        d.Type(IDC_FOLDER_PATH, m_trash.string().c_str());
        d.Click(IDOK);
    });
    m_catalogue.MoveItem((m_base / "消えた.wjf").string().c_str());
    // The recorder was not cleared in this test, so this also covers the refused folder above.
    EXPECT_TRUE(m_messages.Texts().empty());
    EXPECT_TRUE(fs::is_empty(m_trash));
}

}  // namespace
