// The toolbar customisation (36006): a user toolbar made in the dialog is written to the customisation file when
// the dialog closes and is there again, with its buttons, when the program starts anew and reads the file back.
#include "BCGCustomize.h"
#include "CommandFixture.h"
#include "DialogResponder.h"
#include "IniFile.h"
#include "shell/ToolbarManagerEx.h"

namespace {

class CustomizeCommandTest : public CommandFixture {};

TEST_F(CustomizeCommandTest, AUserToolbarMadeInTheDialogComesBackAfterARestart)
{
    ASSERT_NE(g_pActiveToolbarManager, nullptr);
    const UINT first = g_pActiveToolbarManager->GetFirstUserId();
    EXPECT_EQ(first, 39160u) << "the 3D set is active";
    CDialogResponder responder;
    responder.Then(IDD_BCGBARRES_CUSTOMIZE, [&](CDialogDriver& d) {
        EXPECT_EQ(CCommandManager::GetCurrentId(), 36006u) << "the program customises while the dialog shows";
        d.Click(1003);
        d.Choose(1009, 0);
        d.Click(1010);
        d.Click(IDOK);
    });
    responder.Then(IDD_BCGBARRES_TOOLBAR_NAME, [](CDialogDriver& d) {
        d.Type(1001, "石材");
        d.Click(IDOK);
    });
    CCommandManager::Execute(36006);
    EXPECT_EQ(responder.Pending(), 0);
    EXPECT_EQ(CCommandManager::GetCurrentId(), 0u);
    CBCGToolBar* made = g_pActiveToolbarManager->GetToolBar(first);
    ASSERT_NE(made, nullptr);
    const CString buttons = made->GetButtonList();
    EXPECT_FALSE(buttons.empty());

    CIniFile file;
    ASSERT_TRUE(file.Load(g_cSystemSettings.m_strCustomizeFile.c_str()));
    CString name;
    EXPECT_TRUE(file.GetString("ToolBar\\3D UserToolbar-39160", "Name", name));
    EXPECT_EQ(name, "石材");

    Finish();
    m_app = std::make_unique<TestModelerApp>();
    ASSERT_TRUE(Start());
    ASSERT_NE(g_pActiveToolbarManager, nullptr);
    CBCGToolBar* again = g_pActiveToolbarManager->GetToolBar(first);
    ASSERT_NE(again, nullptr);
    CString title;
    again->GetWindowText(title);
    EXPECT_EQ(title, "石材");
    EXPECT_EQ(again->GetButtonList(), buttons);
    EXPECT_TRUE(g_pActiveToolbarManager->IsUserToolbar(first));
}

}  // namespace
