// The search mode sheet: the words its check boxes, radio groups and all-on and all-off buttons make, the
// aperture's range and the Apply button beside it, the files its pages load and save, and what the command keeps.
#include "CommandFixture.h"
#include "DialogResponder.h"
#include "FileDialog.h"
#include "korven/ModelerApp.h"
#include "shell/SheetSearch.h"
#include "shell/SystemSettings.h"

namespace {

// Keeps the search settings and pick filters around each test, since both the sheet and the
// command write to globals. The tests either drive a sheet of their own through Run or let command
// 36000 create it.
class SearchModeTest : public CommandFixture {
protected:
    void SetUp() override
    {
        CommandFixture::SetUp();
        // TearDown reads these back by index, so the order here and there must stay the same: 2D
        // word, 3D word, aperture, then the pick filters 2 and 1.
        m_saved = {g_cSystemSettings.m_nSearchMode2D, g_cSystemSettings.m_nSearchMode3D, g_cSystemSettings.m_nPickPixel,
                   GetModelerApp()->GetPickFilter(2), GetModelerApp()->GetPickFilter(1)};
    }
    void TearDown() override
    {
        g_cSystemSettings.m_nSearchMode2D = m_saved[0];
        g_cSystemSettings.m_nSearchMode3D = m_saved[1];
        g_cSystemSettings.m_nPickPixel = m_saved[2];
        GetModelerApp()->SetPickFilter(m_saved[3], 2);
        GetModelerApp()->SetPickFilter(m_saved[4], 1);
        CommandFixture::TearDown();
    }
    // Runs a sheet on the page with the words given; the answer acts in it.
    INT_PTR Run(CSheetSearch& sheet, int page, const CDialogResponder::Answer& answer)
    {
        // Queued first, because DoModalOnPage returns only after the sheet has ended and the
        // answer is what ends it.
        responder.Then(36000, answer);
        return sheet.DoModalOnPage(page);
    }
    // Drives the page that is active at the moment of the call. After SetActivePage a driver taken
    // earlier still points at the old page, so the tests call this again.
    static CDialogDriver PageOf(CSheetSearch& sheet) { return CDialogDriver(*sheet.GetActivePage()); }

    CDialogResponder responder;
    std::array<int, 5> m_saved{};
};

// Follows one 2D word through a series of clicks. Bit 0x80000000 belongs to none of the boxes
// clicked and has to survive each step, the all-on and all-off buttons included.
TEST_F(SearchModeTest, TheTwoDPageSetsTheBitsOfEachBox)
{
    CSheetSearch sheet{36000};
    sheet.m_dwSearch2D = 0x80000000u | 0x1000 | 0x110;
    Run(sheet, 0, [&](CDialogDriver&) {
        CDialogDriver page = PageOf(sheet);
        EXPECT_TRUE(page.IsEnabled(5603));
        // Box 5602 stands for the two bits 0x110 and clears both at once: 0x80001110 becomes
        // 0x80001000. Boxes 5603 and 5604 depend on it and go grey.
        page.Click(5602);
        EXPECT_EQ(sheet.m_dwSearch2D, 0x80000000u | 0x1000) << "the crossings keep their own bit";
        EXPECT_FALSE(page.IsEnabled(5603));
        EXPECT_FALSE(page.IsEnabled(5604));
        // All-on sets the bits 0x377b, which include 0x110, so the dependent boxes come back.
        page.Click(5608);
        EXPECT_EQ(sheet.m_dwSearch2D, 0x80000000u | 0x377b);
        EXPECT_TRUE(page.IsEnabled(5604));
        // 0x377b contains 0x220, so this single click has two bits to clear.
        page.Click(5601);
        EXPECT_EQ(sheet.m_dwSearch2D & 0x220u, 0u);
        page.Click(5609);
        EXPECT_EQ(sheet.m_dwSearch2D, 0x80000000u);
        sheet.EndDialog(IDCANCEL);
    });
}

// Two questions: which radio a given word shows, and that the all-on and all-off buttons change
// the check boxes' bits without touching the radios' bits.
TEST_F(SearchModeTest, TheThreeDPageKeepsItsRadioGroupsApartFromAllOn)
{
    const struct {
        DWORD word;
        int shownEdge, shownFace;   // the radio shown checked in each group, 0 for none
    } shown[] = {{0x400 | 0x40, 5617, 5613}, {0x100 | 0x200, 5618, 0}, {0x20, 0, 5615}};
    for (const auto& c : shown) {
        CSheetSearch sheet{36000};
        sheet.m_dwSearch3D = c.word;
        Run(sheet, 1, [&](CDialogDriver&) {
            CDialogDriver page = PageOf(sheet);
            // A shown value of 0 equals none of the ids, so the three radios are then expected to
            // be off.
            for (UINT id : {5617u, 5618u, 5619u}) EXPECT_EQ(page.Check(int(id)), id == UINT(c.shownEdge)) << std::hex << c.word;
            for (UINT id : {5613u, 5614u, 5615u}) EXPECT_EQ(page.Check(int(id)), id == UINT(c.shownFace)) << std::hex << c.word;
            sheet.EndDialog(IDCANCEL);
        });
    }
    CSheetSearch sheet{36000};
    sheet.m_dwSearch3D = 0x400 | 0x10;
    Run(sheet, 1, [&](CDialogDriver&) {
        CDialogDriver page = PageOf(sheet);
        // All-on adds 0xff0003 and keeps 0x400 and 0x10. Radio 5619 then trades 0x400 for 0x200,
        // and all-off takes away 0xff0003 alone, which leaves 0x210.
        page.Click(5624);
        EXPECT_EQ(sheet.m_dwSearch3D, 0xff0003u | 0x400 | 0x10);
        EXPECT_EQ(page.Check(5611), 1);
        page.Click(5619);
        EXPECT_EQ(sheet.m_dwSearch3D, 0xff0003u | 0x200 | 0x10);
        page.Click(5625);
        EXPECT_EQ(sheet.m_dwSearch3D, 0x200u | 0x10);
        sheet.EndDialog(IDCANCEL);
    });
}

// Goes through the pages in one run: a change on page 1 turns Apply on, page 2 with the aperture
// turns it off, and leaving that page restores it.
TEST_F(SearchModeTest, TheApertureKeepsOkWithinItsRangeAndApplyOffWhileShown)
{
    CSheetSearch sheet{36000};
    sheet.m_nPickPixel = 14;
    Run(sheet, 1, [&](CDialogDriver& d) {
        EXPECT_FALSE(d.IsEnabled(ID_APPLY_NOW)) << "no change yet";
        PageOf(sheet).Click(5622);
        EXPECT_TRUE(d.IsEnabled(ID_APPLY_NOW));
        sheet.SetActivePage(2);
        EXPECT_FALSE(d.IsEnabled(ID_APPLY_NOW));
        const struct {
            const char* typed;
            bool valid;
        } cases[] = {{"0", false}, {"5", true}, {"x", false}, {"99", true}};
        // The field accepts 5 and 99 and refuses 0 and a text that is no number. Button 5142,
        // which saves, follows the same rule as OK. The last case must be a valid one, as its
        // value is checked after the sheet has closed.
        for (const auto& c : cases) {
            PageOf(sheet).Type(8021, c.typed);
            EXPECT_EQ(d.IsEnabled(IDOK) != FALSE, c.valid) << c.typed;
            EXPECT_EQ(PageOf(sheet).IsEnabled(5142) != FALSE, c.valid) << c.typed;
        }
        sheet.SetActivePage(0);
        EXPECT_TRUE(d.IsEnabled(ID_APPLY_NOW)) << "back as it was";
        sheet.EndDialog(IDCANCEL);
    });
    // The sheet's own member follows the typing even though the sheet was cancelled. Keeping a
    // cancelled value out of the settings is therefore up to the command, which the next test
    // checks.
    EXPECT_EQ(sheet.m_nPickPixel, 99);
}

// Makes the same edits three times and leaves by a different button each time. Clicking 5622 turns
// the 3D filter 0x1 into 0x3 and the aperture goes from 14 to 20; only OK may carry the two into
// the application.
TEST_F(SearchModeTest, OkKeepsTheFiltersAndApertureApplyAndCancelDoNot)
{
    GetModelerApp()->SetPickFilter(0x8, 2);
    GetModelerApp()->SetPickFilter(0x1, 1);
    g_cSystemSettings.m_nPickPixel = 14;
    const struct {
        UINT button;
        int filter3D, pixel;
    } cases[] = {{IDCANCEL, 0x1, 14}, {ID_APPLY_NOW, 0x1, 14}, {IDOK, 0x3, 20}};
    for (const auto& c : cases) {
        responder.Then(36000, [&](CDialogDriver& d) {
            // The command creates the sheet itself, so the answer reaches it through the dialog it
            // is handed.
            auto& sheet = static_cast<CSheetSearch&>(d.Dialog());
            EXPECT_EQ(sheet.GetActiveIndex(), 1) << "no 2D command runs: the 3D page";
            EXPECT_EQ(sheet.m_dwSearch3D, 0x1u);
            PageOf(sheet).Click(5622);
            sheet.SetActivePage(2);
            PageOf(sheet).Type(8021, "20");
            // Apply is off while the aperture page is shown, so the sheet has to be on another
            // page before the button is clicked.
            sheet.SetActivePage(1);
            d.Click(int(c.button));
        });
        CCommandManager::Execute(36000);
        EXPECT_EQ(responder.Pending(), 0);
        EXPECT_EQ(CCommandManager::GetCurrentId(), 0u);
        EXPECT_EQ(GetModelerApp()->GetPickFilter(1), c.filter3D) << c.button;
        // No box of the 2D page was touched, so this filter stays the same for each button, OK
        // included.
        EXPECT_EQ(GetModelerApp()->GetPickFilter(2), 0x8);
        EXPECT_EQ(g_cSystemSettings.m_nPickPixel, c.pixel) << c.button;
        // Undoes what the OK case stores, so that each case starts from 0x1 and 14 whatever their
        // order.
        GetModelerApp()->SetPickFilter(0x1, 1);
        g_cSystemSettings.m_nPickPixel = 14;
    }
}

// The file carries both words, from two places: the 2D word of the sheet and the 3D word of the
// system settings.
TEST_F(SearchModeTest, ASavedTwoDWordLoadsBackWithTheFilesThreeDWord)
{
    const std::string path = PathOf("search.cfg");
    g_cSystemSettings.m_nSearchMode3D = 0x123;
    CSheetSearch saving{36000};
    saving.m_dwSearch2D = 0x1008;
    Run(saving, 0, [&](CDialogDriver&) {
        // Queued inside the sheet's answer and before the click on 5142, because that click opens
        // the file dialog and does not return until it is closed.
        responder.Then(IDD_FILE_SAVE, [&](CDialogDriver& d) {
            d.Type(IDC_FILE_NAME, path.c_str());
            d.Click(IDOK);
        });
        PageOf(saving).Click(5142);
        saving.EndDialog(IDCANCEL);
    });
    // Cleared so that the values found after loading can only have come from the file.
    g_cSystemSettings.m_nSearchMode2D = 0;
    g_cSystemSettings.m_nSearchMode3D = 0;
    CSheetSearch loading{36000};
    Run(loading, 0, [&](CDialogDriver&) {
        responder.Then(IDD_FILE_OPEN, [&](CDialogDriver& d) {
            d.Type(IDC_FILE_NAME, path.c_str());
            d.Click(IDOK);
        });
        PageOf(loading).Click(5141);
        EXPECT_EQ(PageOf(loading).Check(5603), 1);
        loading.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(responder.Pending(), 0);
    EXPECT_EQ(loading.m_dwSearch2D, 0x1008u);
    // Loading writes the 3D word straight into the settings, so it holds although the sheet was
    // cancelled. The 2D word goes into the sheet's own member.
    EXPECT_EQ(g_cSystemSettings.m_nSearchMode3D, 0x123);
}

}  // namespace
