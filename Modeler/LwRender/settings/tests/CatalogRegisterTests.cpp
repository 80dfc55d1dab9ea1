// The catalogue registration dialog on folders the tests build: leaf groups named by their path, OK
// only with a free name, an existing picture and a group, the chosen group's own folder for nested
// groups, a picture chosen in the file dialog, and a name the renderer's tree types use refused.
#include "LwRender/settings/CatalogRegisterDialog.h"
#include "DialogResponder.h"
#include "panels/DlgEngraveText.h"
#include "FileDialog.h"
#include "ImageBitmap.h"
#include "LwRender/LwStartup.h"
#include "MessageService.h"
#include "renderdata/TreeTypes.h"
#include "SettingsFixture.h"
#include "WinApp.h"

#include "lw/li.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Builds a small tree of groups and one real picture for each test and removes them afterwards. A
// test fills in the dialog's public members, queues answers by template number and calls DoModal;
// nested dialogs take their answers from the same responder. The picture lies beside the group
// root and not in it, so it does not take part in the listing.
class CatalogRegisterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(AfxWinInit());
        m_root = FreshTestFolder("catalog-register");
        // "A" has subfolders and so is no group itself; the groups are the three leaves A/A1, A/A2
        // and B.
        for (const char* folder : {"A/A1", "A/A2", "B"}) fs::create_directories(m_root / "root" / folder);
        CImageBitmap picture;
        // Four pixels of three bytes make rows of 12 bytes, already a multiple of four, so 4 * 12
        // = 48 bytes fill the picture without padding.
        ASSERT_TRUE(picture.SetDib(4, 4, std::vector<BYTE>(4 * 12, 0x40)));
        ASSERT_TRUE(picture.SaveBmp((m_root / "pine.bmp").string().c_str()));
    }
    void TearDown() override { fs::remove_all(m_root); }

    CString Root() const { return (m_root / "root").string().c_str(); }
    CString Picture() const { return (m_root / "pine.bmp").string().c_str(); }

    fs::path m_root;
    CDialogResponder responder;
    CMessageRecorder messages;
};

// No group is chosen by hand, so the first one, A-A1, is taken. Its shown name joins the path with
// "-", and the folder handed back must be the nested root/A/A1 and not a new root/A-A1.
TEST_F(CatalogRegisterTest, ANestedGroupGoesIntoItsOwnFolder)
{
    CCatalogRegisterDialog dialog;
    dialog.m_strRootFolder = Root();
    dialog.m_strTitle = "樹木タイプ追加";
    responder.Then(1533, [&](CDialogDriver& d) {
        EXPECT_EQ(d.Caption(), "樹木タイプ追加");
        auto& groups = *static_cast<CComboBox*>(d.Dialog().GetDlgItem(6039));
        std::vector<std::string> names;
        for (int row = 0; row < groups.GetCount(); ++row) {
            CString text;
            groups.GetLBText(row, text);
            names.push_back(std::string(text));
        }
        EXPECT_EQ(names, (std::vector<std::string>{"A-A1", "A-A2", "B"}));
        d.Type(8220, "松");
        d.Type(8221, Picture().c_str());
        EXPECT_TRUE(d.IsEnabled(IDOK));
        d.Click(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_strGroup, "A-A1");
    EXPECT_EQ(fs::path(std::string(dialog.m_strResultFolder)), m_root / "root" / "A" / "A1");
}

// OK is kept up to date while typing. A forbidden character in the name is told at once; an empty
// name or a picture that does not exist turns OK off without a message.
TEST_F(CatalogRegisterTest, OkNeedsAFreeNameAndAPictureThatExists)
{
    struct Case {
        const char* name;
        std::string picture;
        bool ok;
        std::vector<CString> told;
    };
    const std::string picture(Picture());
    const Case cases[] = {
        {"松", picture, true, {}},
        {"a/b", picture, false, {"名称には次の文字は使えません。\n   \\ / : , ; * ? \" < > | "}},
        {"松", (m_root / "missing.bmp").string(), false, {}},
        {"松", picture + "|", false, {}},
        {"", picture, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.picture);
        messages.Clear();
        CCatalogRegisterDialog dialog;
        dialog.m_strRootFolder = Root();
        responder.Then(1533, [&](CDialogDriver& d) {
            // The picture goes in first, so that by the time the name is typed it alone decides
            // whether OK comes on.
            d.Type(8221, c.picture.c_str());
            d.Type(8220, c.name);
            EXPECT_EQ(d.IsEnabled(IDOK), c.ok);
            EXPECT_EQ(messages.Texts(), c.told);
            d.Click(IDCANCEL);
        });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    }
}

// Tree type names are known to the renderer and not to the folders, so a name can be free on disk
// and still be refused when OK is pressed. The dialog then stays open and takes another name.
TEST_F(CatalogRegisterTest, APictureChosenInTheFileDialogAndATakenTreeTypeName)
{
    // The renderer has to be running before a tree type can be registered with it, and it is ended
    // again at the close of the test.
    ASSERT_EQ(InitializeLightWorks(), 0);
    const CString taken = "杉";
    ASSERT_TRUE(RegisterTreeType(taken, Picture()));
    CCatalogRegisterDialog dialog;
    dialog.m_strRootFolder = Root();
    responder.Then(1533, [&](CDialogDriver& d) {
        d.Click(8222);
        EXPECT_EQ(d.Text(8221), Picture());
        d.Type(8220, taken.c_str());
        d.Click(IDOK);
        EXPECT_EQ(messages.Texts(), std::vector<CString>{taken + ": 名前が既に使用されています"});
        d.Type(8220, "松");
        d.Click(IDOK);
    });
    // Queued after the answer for 1533 but before DoModal: answers are matched by template, and
    // this one is used when button 8222 opens the file dialog.
    responder.Then(IDD_FILE_OPEN, [&](CDialogDriver& d) {
        d.Type(1152, Picture().c_str());
        d.Click(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_strImagePath, Picture());
    TerminateLightWorks();
}

// Three dialogs follow one another: the text button opens 1608, and its OK opens the save dialog.
// Cancelling the save keeps the earlier picture, yet the text settings are handed back in both
// cases.
TEST_F(CatalogRegisterTest, ATextPictureIsSavedAndShownAndItsSettingsComeBackEvenWithoutAFile)
{
    struct Case {
        const char* what;
        int saveAnswer;
        bool taken;
    };
    for (const Case& c : {Case{"a file chosen", IDOK, true}, Case{"the save dialog cancelled", IDCANCEL, false}}) {
        SCOPED_TRACE(c.what);
        EngraveTextSettings settings;
        CCatalogRegisterDialog dialog;
        dialog.m_strRootFolder = Root();
        // A picture is set from the start so that OK is still possible in the round where the save
        // is cancelled.
        dialog.m_strImagePath = Picture();
        dialog.m_bShowTextButton = 1;
        // The dialog writes through this pointer, so the settings have to live until DoModal has
        // returned.
        dialog.m_pTextSettings = &settings;
        const std::string saved = (m_root / "山田家.bmp").string();
        responder.Then(1533, [&](CDialogDriver& d) {
            ASSERT_TRUE(d.IsVisible(8122));
            d.Type(8220, "山田家");
            d.Click(8122);
            EXPECT_EQ(std::string(d.Text(8221)), c.taken ? saved : std::string(Picture()));
            d.Click(IDOK);
        });
        responder.Then(1608, [](CDialogDriver& d) {
            d.Type(4101, "山田家之墓");
            d.Click(IDOK);
        });
        responder.Then(IDD_FILE_SAVE, [&](CDialogDriver& d) {
            // The save dialog opens in the folder of the current picture, which is m_root.
            EXPECT_EQ(std::string(static_cast<CFileDialog&>(d.Dialog()).m_ofn.lpstrInitialDir), m_root.string());
            d.Type(IDC_FILE_NAME, saved.c_str());
            d.Click(c.saveAnswer);
        });
        ASSERT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(settings.text, "山田家之墓");
        EXPECT_EQ(fs::exists(saved), c.taken);
        // Both rounds use the same name; a file left from the first would make the second look as
        // if it had saved.
        fs::remove(saved);
    }
}

// The button is hidden unless m_bShowTextButton is set; here the member keeps its initial value.
TEST_F(CatalogRegisterTest, TheTextButtonShowsOnlyWhenAsked)
{
    CCatalogRegisterDialog dialog;
    dialog.m_strRootFolder = Root();
    responder.Then(1533, [](CDialogDriver& d) {
        EXPECT_FALSE(d.IsVisible(8122));
        d.Click(IDCANCEL);
    });
    dialog.DoModal();
}

}  // namespace
