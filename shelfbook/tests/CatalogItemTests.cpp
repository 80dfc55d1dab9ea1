// Part items on disk: adding, renaming and deleting a part with its bitmap, the questions asked and the
// refusals told, the files left as they were at a refusal.
#include "FileAttributes.h"
#include "ShelfbookFixture.h"
#include "ShelfbookResource.h"

namespace {

class CatalogItemTest : public CatalogRootTest {
protected:
    void SetUp() override
    {
        CatalogRootTest::SetUp();
        m_base = m_root / "基礎";
        fs::create_directories(m_base);
        m_catalogue.m_strGomibakoPath = m_trash.string();
    }
    static void MakeReadOnly(const fs::path& path)
    {
        fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
    }

    fs::path m_base;
};

TEST_F(CatalogItemTest, DeletingMovesToTheTrashOrDeletesInsideIt)
{
    WriteFile(m_base / "台石.wjf", "part");
    WriteFile(m_base / "台石.BMP", "picture");
    WriteFile(m_trash / "台石.wjf", "older");
    MakeReadOnly(m_base / "台石.wjf");
    m_messages.QueueAnswer(IDYES);
    m_catalogue.RemoveItem((m_base / "台石.wjf").string().c_str());
    EXPECT_FALSE(fs::exists(m_base / "台石.wjf"));
    EXPECT_FALSE(fs::exists(m_base / "台石.BMP"));
    EXPECT_EQ(ReadFile(m_trash / "台石.wjf"), "part");
    EXPECT_EQ(ReadFile(m_trash / "台石.bmp"), "picture");
    ASSERT_EQ(m_messages.Texts().size(), 1u);
    EXPECT_NE(m_messages.Texts()[0].Find("削除した部品は 『ごみ箱』 に保管されます。"), -1);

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
    WriteFile(source / "灯籠.Bmp", "new picture");
    m_catalogue.m_strItemFolder = (m_base.string() + "/").c_str();
    m_catalogue.AppendItem2((source / "灯籠.wjp").string().c_str());
    EXPECT_EQ(ReadFile(m_base / "灯籠.wjp"), "new part");
    EXPECT_EQ(ReadFile(m_base / "灯籠.bmp"), "new picture");
    EXPECT_TRUE(m_messages.Texts().empty());

    const struct {
        int answer;
        const char* kept;
    } cases[] = {{IDNO, "old part"}, {IDYES, "new part"}};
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
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        m_messages.Clear();
        m_responder.Then(IDD_SHELFBOOK_RENAME, [&](CDialogDriver& d) {
            d.Type(IDC_SHELFBOOK_NEW_NAME, c.typed);
            d.Click(IDOK);
        });
        m_catalogue.RenameItem((m_base / "台石.wjf").string().c_str());
        EXPECT_EQ(fs::exists(m_base / "台石.wjf"), !c.moved);
        EXPECT_EQ(fs::exists(m_base / "新台石.wjf"), c.moved);
        EXPECT_EQ(fs::exists(m_base / "新台石.bmp"), c.moved);
        EXPECT_EQ(ReadFile(m_base / "柱.wjf"), "other");
        if (c.message) EXPECT_EQ(m_messages.Texts(), (std::vector<CString>{c.message}));
        else EXPECT_TRUE(m_messages.Texts().empty());
    }
}

}  // namespace
