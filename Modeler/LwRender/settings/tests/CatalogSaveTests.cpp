// The catalogue save dialog and its new group dialog on folders the tests build: groups from the leaf
// folders, the name check, no OK without a group to store into, new groups made directly below the
// kind folder (an existing leaf name refused, a folder that cannot be made told), a fixed group.
#include "CatalogSaveDialog.h"
#include "DialogResponder.h"
#include "MessageService.h"
#include "SettingsFixture.h"
#include "WinApp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Compared as a whole, so line break and spaces count. The forbidden characters are those between
// the indent and the closing blank.
const CString kBadName = "名称には次の文字は使えません。\n   \\ / : , ; * ? \" < > | ";

// Starts each test with an empty folder that serves as the kind folder itself, so every test makes
// the groups it needs before it opens the dialog. Answers for the save dialog 1408 and the new
// group dialog 1409 are queued before DoModal, and the second is used when the first dialog's
// button opens it.
class CatalogSaveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(AfxWinInit());
        m_root = FreshTestFolder("catalog-save");
    }
    void TearDown() override { fs::remove_all(m_root); }

    CString Root() const { return m_root.string().c_str(); }

    fs::path m_root;
    CDialogResponder responder;
    CMessageRecorder messages;
};

// The group given beforehand is found without regard to case: "A-C" selects a-c. Row 0 is then
// chosen by hand, so the result has to follow the combo box and not the name passed in.
TEST_F(CatalogSaveTest, LeafFoldersAreTheGroupsAndOkGivesTheChosenOnesFolder)
{
    fs::create_directories(m_root / "a" / "b");
    fs::create_directories(m_root / "a" / "c");
    CDlgCatalogSave dialog;
    dialog.m_strRootFolder = Root();
    dialog.m_strName = "slab";
    dialog.m_strGroupName = "A-C";
    responder.Then(1408, [&](CDialogDriver& d) {
        EXPECT_EQ(d.Text(6039), "a-c");
        EXPECT_TRUE(d.IsEnabled(IDOK));
        d.Choose(6039, 0);
        d.Click(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_strGroupName, "a-b");
    EXPECT_EQ(dialog.m_strChosenFolder, Root() + "/a/b");
    EXPECT_TRUE(messages.Texts().empty());
}

// A bad character is told, while an empty name or a missing group only turns OK off.
TEST_F(CatalogSaveTest, OkNeedsAFreeNameAndAGroupToStoreInto)
{
    struct Case {
        const char* name;
        bool group;
        bool ok;
        std::vector<CString> told;
    };
    const Case cases[] = {
        {"slab", true, true, {}},
        {"", true, false, {}},
        {"a*b", true, false, {kBadName}},
        {"slab", false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.group ? " with a group" : " without a group"));
        // The folder is made anew because a group from an earlier case would be offered in the one
        // that must have none.
        fs::remove_all(m_root);
        fs::create_directories(m_root);
        if (c.group) fs::create_directories(m_root / "g");
        messages.Clear();
        CDlgCatalogSave dialog;
        dialog.m_strRootFolder = Root();
        responder.Then(1408, [&](CDialogDriver& d) {
            d.Type(6038, c.name);
            EXPECT_EQ(d.IsEnabled(IDOK), c.ok);
            EXPECT_EQ(messages.Texts(), c.told);
            // Clicked even when disabled: it must then do nothing, and the cancel that follows
            // decides the result. Had it closed the dialog, DoModal would return IDOK.
            d.Click(IDOK);
            if (!c.ok) d.Click(IDCANCEL);
        });
        EXPECT_EQ(dialog.DoModal(), c.ok ? IDOK : IDCANCEL);
        EXPECT_EQ(dialog.m_strChosenFolder.IsEmpty(), !c.ok);
    }
}

// A new name is compared with the last part of the existing groups, so "b" is taken although the
// group is shown as a-b. The folder is made as soon as the inner dialog is accepted, which is why
// it remains after the outer one is cancelled.
TEST_F(CatalogSaveTest, ANewGroupIsMadeBelowTheKindFolderUnlessItsNameIsTaken)
{
    fs::create_directories(m_root / "a" / "b");
    // A plain file of that name lets the name pass the check and makes the creation of the folder
    // fail.
    std::ofstream((m_root / "blocked").string()) << "a file where the folder would go";
    struct Case {
        const char* name;
        const char* shown;   // the group chosen afterwards
        std::vector<CString> told;
    };
    const Case cases[] = {
        {"new", "new", {}},
        {"blocked", "a-b", {"グループ「blocked」を作成できませんでした。"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.Clear();
        CDlgCatalogSave dialog;
        dialog.m_strRootFolder = Root();
        dialog.m_strName = "slab";
        responder.Then(1408, [&](CDialogDriver& d) {
            d.Click(6040);
            // After a failure the group chosen before stays chosen; after a success the new one
            // is.
            EXPECT_EQ(d.Text(6039), c.shown);
            EXPECT_EQ(messages.Texts(), c.told);
            d.Click(IDCANCEL);
        });
        responder.Then(1409, [&](CDialogDriver& d) {
            EXPECT_FALSE(d.IsEnabled(IDOK));
            d.Type(6041, "b");   // the leaf of a-b is taken: refused without a word
            d.Click(IDOK);
            EXPECT_TRUE(messages.Texts().empty());
            d.Type(6041, c.name);
            d.Click(IDOK);
        });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    }
    EXPECT_TRUE(fs::is_directory(m_root / "new"));
}

// "h" is the second group, so the result shows that the fixed name was used and not the first row.
// The name still allows OK; only the choice of group and the button for a new one are off.
TEST_F(CatalogSaveTest, AFixedGroupCannotBeChangedNorANewOneMade)
{
    fs::create_directories(m_root / "g");
    fs::create_directories(m_root / "h");
    CDlgCatalogSave dialog;
    dialog.m_strRootFolder = Root();
    dialog.m_strName = "slab";
    dialog.m_strGroupName = "h";
    dialog.m_bFixedGroup = 1;
    responder.Then(1408, [&](CDialogDriver& d) {
        EXPECT_FALSE(d.IsEnabled(6039));
        EXPECT_FALSE(d.IsEnabled(6040));
        d.Click(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_strChosenFolder, Root() + "/h");
}

}  // namespace
