// User toolbars of a set, their keeping in the customisation profile, and the customisation dialog.
#include "BCGCustomize.h"
#include "BarhavenFixture.h"
#include "DialogResponder.h"
#include "IniFile.h"
#include "MessageService.h"
#include "ToolbarManager.h"

#include <fstream>

using namespace barhaven_test;

namespace {

// The commands have names in the fixture's string table, by which the dialog lists them.
constexpr int kOpen = 1001;
constexpr int kSave = 1002;
constexpr int kPrint = 1003;
constexpr int kCut = 1004;

// Adds an active set with one ordinary bar, 39301, docked at the top, and room for user toolbars
// in the same frame.
class CustomizeTest : public BarhavenTest {
protected:
    void SetUp() override
    {
        BarhavenTest::SetUp();
        m_manager = std::make_unique<CToolbarManager>();
        // The range has two ids, so two user toolbars fill it.
        m_manager->InitContext("Bars\\", "Bars User", 39160, 39161);
        m_row = MakeToolBar({39301, "Row", TRUE, {kOpen, kSave}});
        m_manager->AddToolbar(m_row);
        m_frame->DockControlBar(m_row, AFX_IDW_DOCKBAR_TOP);
        m_manager->EnableUserToolbars(m_frame, m_frame);
        m_manager->Activate();
    }
    void TearDown() override
    {
        // The set goes before the frame and m_row, which the base teardown destroys: it owns user
        // toolbars in that frame and holds a pointer to m_row.
        m_manager.reset();
        BarhavenTest::TearDown();
    }

    static CString Title(const CBCGToolBar* bar)
    {
        CString title;
        if (bar) bar->GetWindowText(title);
        return title;
    }

    std::unique_ptr<CToolbarManager> m_manager;
    CBCGToolBar* m_row = nullptr;
};

TEST_F(CustomizeTest, UserToolbarsTakeTheFreeIdsOfTheRangeAndOnlyTheyAreRenamedOrDeleted)
{
    CBCGToolBar* first = m_manager->CreateUserToolbar("Mine");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetDlgCtrlID(), 39160);
    EXPECT_TRUE(first->IsVisible()) << "a new bar of the active set shows";
    EXPECT_EQ(m_manager->CreateUserToolbar("Taken", 39160), nullptr);
    EXPECT_EQ(m_manager->CreateUserToolbar("Outside", 39162), nullptr);
    EXPECT_EQ(m_manager->CreateUserToolbar(""), nullptr) << "a bar needs a name";
    ASSERT_NE(m_manager->CreateUserToolbar("Second"), nullptr);
    EXPECT_EQ(m_manager->CreateUserToolbar("Third"), nullptr) << "the range is full";
    EXPECT_EQ(m_manager->GetUserBarCount(), 2);

    // 39301 is in the set but was not made by it, so both calls must refuse it and leave the bar
    // in place.
    EXPECT_FALSE(m_manager->RenameUserToolbar(39301, "Row bar"));
    EXPECT_FALSE(m_manager->DeleteUserToolbar(39301));
    EXPECT_EQ(m_manager->GetToolBar(39301), m_row);
    EXPECT_FALSE(m_manager->RenameUserToolbar(39160, ""));
    EXPECT_TRUE(m_manager->RenameUserToolbar(39160, "Stones"));
    EXPECT_EQ(Title(m_manager->GetToolBar(39160)), "Stones");
    EXPECT_TRUE(m_manager->DeleteUserToolbar(39160));
    EXPECT_EQ(m_manager->GetToolBar(39160), nullptr);
    EXPECT_EQ(m_manager->GetUserBarCount(), 1);
    // The search starts at the bottom of the range again, so the new bar gets 39160 although 39161
    // is still in use.
    EXPECT_EQ(m_manager->CreateUserToolbar("Again")->GetDlgCtrlID(), 39160) << "a deleted bar's id is free again";
}

TEST_F(CustomizeTest, TheProfileKeepsTheUserToolbarsAndItsReloadReplacesThem)
{
    CBCGToolBar* mine = m_manager->CreateUserToolbar("Mine");
    // In the list, 0 is a separator and the other numbers are command ids, each with its flags
    // after the colon.
    ASSERT_TRUE(mine->SetButtonList("1003:i,0,1004:it"));
    const std::string path = (m_folder / "user.uct").string();
    ASSERT_TRUE(SaveCustomizeProfile(path.c_str()));
    CIniFile profile;
    ASSERT_TRUE(profile.Load(path.c_str()));
    CString value;
    // The section is the user section "Bars User" followed directly by "Toolbar-" and the id.
    EXPECT_TRUE(profile.GetString("Bars UserToolbar-39160", "Name", value));
    EXPECT_EQ(value, "Mine");
    EXPECT_TRUE(profile.GetString("Bars UserToolbar-39160", "Buttons", value));
    EXPECT_EQ(value, "1003:i,0,1004:it");

    m_manager->RenameUserToolbar(39160, "Changed");
    // Takes 39161, which the profile does not have. The reload must therefore remove this bar as
    // well as undo the renaming, which a merge of the two would not do.
    m_manager->CreateUserToolbar("Made after the save");
    ASSERT_TRUE(LoadCustomizeProfile(path.c_str()));
    EXPECT_EQ(m_manager->GetUserBarCount(), 1) << "the profile's bars replace the set's";
    CBCGToolBar* loaded = m_manager->GetToolBar(39160);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(Title(loaded), "Mine");
    EXPECT_EQ(loaded->GetButtonList(), "1003:i,0,1004:it");

    // Sections that do not make a bar are skipped; the others are still read.
    std::ofstream(path, std::ios::binary | std::ios::app)
        << "[Bars UserToolbar-39161]\r\nName=Broken\r\nButtons=1003:x\r\n"
        << "[Bars UserToolbar-39175]\r\nName=Outside\r\nButtons=1003:i\r\n";
    // 39161 has a name, so its bar is made first and deleted when "1003:x" does not parse. 39175
    // lies beyond the range and is not looked up. Only 39160 remains.
    ASSERT_TRUE(LoadCustomizeProfile(path.c_str()));
    EXPECT_EQ(m_manager->GetUserBarCount(), 1);
    EXPECT_EQ(m_manager->GetToolBar(39161), nullptr);
    EXPECT_NE(m_manager->GetToolBar(39160), nullptr);
}

TEST_F(CustomizeTest, TheDialogMakesAUserToolbarGivesItButtonsAndShowsHidesAndResetsBars)
{
    CMessageRecorder messages;
    CDialogResponder responder;
    // The scripts answer dialogs in the order they are queued, and the two for the name run inside
    // the clicks on 1003 and 1004 here. The numbers given to the driver are control ids of the
    // dialog; the same numbers in a button list are commands.
    responder.Then(IDD_BCGBARRES_CUSTOMIZE, [&](CDialogDriver& d) {
        EXPECT_FALSE(d.IsEnabled(1004)) << "a bar of the set is not renamed";
        EXPECT_FALSE(d.IsEnabled(1005));
        EXPECT_FALSE(d.IsEnabled(1010)) << "nothing to add before a command is chosen";
        EXPECT_EQ(d.Check(1002), 1);
        d.Click(1002);
        EXPECT_FALSE(m_row->IsVisible());
        // Chooses the bar's first button, Open, and the click takes it off, which leaves Save
        // alone.
        d.Choose(1007, 0);
        d.Click(1008);
        EXPECT_EQ(m_row->GetButtonList(), "1002:i");
        d.Click(1006);
        EXPECT_EQ(m_row->GetButtonList(), "1001:i,1002:i") << "reset gives the default buttons back";

        // Returns after the name dialog has been answered with "Stones", so the new bar can be
        // checked at once. It gets the first id of the range.
        d.Click(1003);
        CBCGToolBar* made = m_manager->GetToolBar(39160);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(Title(made), "Stones");
        EXPECT_TRUE(d.IsEnabled(1004));
        // The commands by name: Cut, Open, Print, Save.
        d.Choose(1009, 2);
        // Commands are appended in the order they are added, Print and then Cut, not in the order
        // of the sorted list.
        d.Click(1010);
        d.Choose(1009, 0);
        d.Click(1010);
        EXPECT_EQ(made->GetButtonList(), "1003:i,1004:i");
        d.Click(1004);
        EXPECT_EQ(Title(made), "Stones 2");
        // The question comes up inside the click, so its answer has to be queued beforehand.
        messages.QueueAnswer(IDNO);
        d.Click(1005);
        EXPECT_NE(m_manager->GetToolBar(39160), nullptr) << "No keeps the bar";
        messages.QueueAnswer(IDYES);
        d.Click(1005);
        EXPECT_EQ(m_manager->GetToolBar(39160), nullptr);
        // Both clicks on delete asked, the refused one too. The text names the bar by its present
        // title, which shows that the renaming had reached it.
        ASSERT_EQ(messages.Texts().size(), 2u);
        EXPECT_EQ(messages.Texts()[1], "ツールバー「Stones 2」を削除しますか?");
        d.Click(IDOK);
    });
    responder.Then(IDD_BCGBARRES_TOOLBAR_NAME, [](CDialogDriver& d) {
        d.Type(1001, "");
        EXPECT_FALSE(d.IsEnabled(IDOK)) << "a name is needed";
        d.Type(1001, "Stones");
        d.Click(IDOK);
    });
    // The second name dialog opens with the bar's current title filled in.
    responder.Then(IDD_BCGBARRES_TOOLBAR_NAME, [](CDialogDriver& d) {
        EXPECT_EQ(d.Text(1001), "Stones");
        d.Type(1001, "Stones 2");
        d.Click(IDOK);
    });
    // The commands are given out of order on purpose of the check above, which picks them by
    // sorted position. 4999 has no entry in the fixture's string table and is not among the four
    // names listed there.
    CBCGToolbarCustomize dialog(m_manager.get(), {kSave, kOpen, kPrint, kCut, 4999});
    dialog.DoModal();
    // Nothing left over means that the main dialog and both name dialogs really opened; otherwise
    // the checks inside a script would be skipped unnoticed.
    EXPECT_EQ(responder.Pending(), 0);
}

}  // namespace
