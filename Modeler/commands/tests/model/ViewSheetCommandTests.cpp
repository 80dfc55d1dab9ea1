// The view sheet on the fixture's view: the view-mode list and its extensions, when the model is tessellated
// again, the display switches and the grid's shown bit, the display attributes' radio groups, the display
// precision's hold on OK and Apply, the files the pages save and load, and the command's run.
#include "CommandFixture.h"
#include "DialogResponder.h"
#include "Lib/DisplayList.h"
#include "FileDialog.h"
#include "Lib/GLViewport.h"
#include "Helper.h"
#include "Lib/Loop.h"
#include "Lib/MirrorBody.h"
#include "Lib/MirrorModel.h"
#include "shell/ModelerView.h"
#include "Lib/PrimitivePolyline.h"
#include "shell/SheetView.h"
#include "shell/SystemSettings.h"

#include <fstream>
#include <sstream>

namespace {

// Runs the sheet modally and acts in it from queued answers. The sheet writes to system settings
// and static polyline values that outlive a test, so the fixture keeps their old values and puts
// them back.
class ViewSheetTest : public CommandFixture {
protected:
    void SetUp() override
    {
        CommandFixture::SetUp();
        m_placement = GetPlacementMode();
        m_precision = g_cSystemSettings.m_nDisplayPrecision;
        m_tessellation = {CPolyline::divisionMethod, CPolyline::divisionCount, CPolyline::divisionTolerance};
        m_grid = g_cSystemSettings.m_grid;
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp: the shared settings first, the base fixture last.
        SetPlacementMode(m_placement);
        g_cSystemSettings.m_nDisplayPrecision = m_precision;
        CPolyline::divisionMethod = m_tessellation.method;
        CPolyline::divisionCount = m_tessellation.count;
        CPolyline::divisionTolerance = m_tessellation.tolerance;
        g_cSystemSettings.m_grid = m_grid;
        CommandFixture::TearDown();
    }
    // Runs the sheet for the fixture's view from that page; the answer acts in it and ends it.
    INT_PTR Run(CSheetView& sheet, int page, const CDialogResponder::Answer& answer)
    {
        // The answer is queued before the sheet opens, because DoModalFor does not return until
        // the answer has ended the sheet.
        responder.Then(36003, answer);
        return sheet.DoModalFor(m_view, page);
    }
    static CDialogDriver PageOf(CSheetView& sheet, int index)
    {
        // A property page gets its window when it is first made active, so the page is activated
        // before a driver is put on it.
        sheet.SetActivePage(index);
        return CDialogDriver(*sheet.GetActivePage());
    }
    static CString ChosenText(CDialogDriver& page, UINT list)
    {
        auto* combo = static_cast<CComboBox*>(page.Dialog().GetDlgItem(list));
        CString text;
        // With nothing selected GetCurSel is negative, and the text stays empty.
        if (combo->GetCurSel() >= 0) combo->GetLBText(combo->GetCurSel(), text);
        return text;
    }
    static int IndexOf(CDialogDriver& page, UINT list, const char* text)
    {
        auto* combo = static_cast<CComboBox*>(page.Dialog().GetDlgItem(list));
        for (int i = 0; i < combo->GetCount(); ++i) {
            CString item;
            combo->GetLBText(i, item);
            if (item == text) return i;
        }
        // No entry has exactly this text.
        return -1;
    }
    // The face loops rebuilt since the last call.
    int RebuiltLoops()
    {
        // Counts and clears in one pass, so a call made just before an action throws away what
        // earlier building left in the counters.
        int rebuilt = 0;
        m_document->GetDisplayList()->GetModel()->bodies.ForEach([&](CElement* body) {
            static_cast<CBody*>(body)->loops.ForEach([&](CElement* e) {
                auto* loop = static_cast<CLoop*>(e);
                rebuilt += loop->rebuilt;
                loop->rebuilt = 0;
            });
        });
        return rebuilt;
    }
    void AnswerFile(UINT dialog, const std::string& path)
    {
        // The path is captured by value because the answer runs later, when the file dialog opens.
        responder.Then(dialog, [path](CDialogDriver& d) {
            d.Type(IDC_FILE_NAME, path.c_str());
            d.Click(IDOK);
        });
    }
    std::string FileText(const std::string& path)
    {
        // A file that cannot be opened gives an empty text, so a test looking for an entry in it
        // fails at that check.
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Serves the sheet and the file dialogs opened from its pages: an answer running in the sheet
    // can queue the next one.
    CDialogResponder responder;
    int m_placement = 0;
    int m_precision = 0;
    struct {
        int method, count;
        double tolerance;
    } m_tessellation{};
    CGrid m_grid;
};

TEST_F(ViewSheetTest, TheModeListShowsTheModeAndTheExtensionAndChoosingSetsThem)
{
    // Mode 1 stands in the list twice: with the 3D wire extension as the solid with shading,
    // without it as the plain wire. Box 4301 can be used in mode 1 and box 4302 in mode 2.
    const struct {
        int mode, wire3D;
        const char* shown;
        bool wire3DEnabled, wire2DEnabled;
    } cases[] = {
        {1, 1, "立体+ｼｪｰﾃﾞｨﾝｸﾞ", true, false},
        {1, 0, "3Dﾜｲﾔ", true, false},
        {2, 0, "2Dﾜｲﾔ", false, true},
        {8, 1, "隠線処理", false, false},
    };
    for (const auto& c : cases) {
        CSheetView sheet{36003};
        sheet.m_pageViewMode.m_nViewMode = c.mode;
        sheet.m_pageViewMode.m_n3DWireExtension = c.wire3D;
        responder.Then(36003, [&](CDialogDriver&) {
            CDialogDriver page = PageOf(sheet, 0);
            EXPECT_EQ(ChosenText(page, 8074), c.shown);
            EXPECT_EQ(bool(page.IsEnabled(4301)), c.wire3DEnabled) << c.shown;
            EXPECT_EQ(bool(page.IsEnabled(4302)), c.wire2DEnabled) << c.shown;
            sheet.EndDialog(IDCANCEL);
        });
        // The page's variables are set before this call, and the list is expected to show them
        // from the start.
        sheet.DoModal();
    }

    CSheetView sheet{36003};
    sheet.m_pageViewMode.m_n3DWireExtension = 1;
    responder.Then(36003, [&](CDialogDriver&) {
        CDialogDriver page = PageOf(sheet, 0);
        // Choosing an entry sets the mode and the extension together: the extension goes from 1 to
        // 0 here and back to 1 with the solid entry, while the mode stays 1.
        page.Choose(8074, IndexOf(page, 8074, "3Dﾜｲﾔ"));
        EXPECT_EQ(sheet.m_pageViewMode.m_n3DWireExtension, 0);
        EXPECT_EQ(sheet.m_pageViewMode.m_nViewMode, 1);
        page.Choose(8074, IndexOf(page, 8074, "立体+ｼｪｰﾃﾞｨﾝｸﾞ"));
        EXPECT_EQ(sheet.m_pageViewMode.m_n3DWireExtension, 1);
        page.Choose(8074, IndexOf(page, 8074, "ｼｪｰﾃﾞｨﾝｸﾞ"));
        EXPECT_EQ(sheet.m_pageViewMode.m_nViewMode, 4);
        EXPECT_FALSE(page.IsEnabled(4301));
        EXPECT_EQ(sheet.m_pageViewMode.m_n3DWireExtension, 1) << "kept while another mode is chosen";
        sheet.EndDialog(IDCANCEL);
    });
    sheet.DoModal();
}

TEST_F(ViewSheetTest, OnlyAChangedTessellationValueTessellatesTheModelAgain)
{
    ASSERT_NE(AddStone(0), 0);
    // A known start for the cases, which build on one another: the first two find 0.5 in force and
    // keep it, the third changes it to 0.4.
    CPolyline::divisionTolerance = 0.5;
    const struct {
        double tolerance;
        int alpha;
        bool again;
    } cases[] = {{0.5, 1, false}, {0.50, 0, false}, {0.4, 0, true}};
    for (const auto& c : cases) {
        // Clears the counters, so that those read after the sheet closes come from this run alone.
        RebuiltLoops();
        CSheetView sheet{36003};
        Run(sheet, 0, [&](CDialogDriver& d) {
            // The page's variables are written directly and OK carries them over. Alpha changes
            // from 1 to 0 between the first two cases, which shows that it is applied without the
            // model being tessellated.
            sheet.m_pageViewMode.m_dPolyTolerance = c.tolerance;
            sheet.m_pageViewMode.m_bAlphaBlend = c.alpha;
            d.Click(IDOK);
        });
        EXPECT_EQ(RebuiltLoops() > 0, c.again) << c.tolerance;
        EXPECT_EQ(m_view->GetViewport()->m_bBlend, c.alpha);
        EXPECT_DOUBLE_EQ(CPolyline::divisionTolerance, c.tolerance);
    }
}

TEST_F(ViewSheetTest, TheRoleBoxHoldsItsOriginBoxesWhoseValuesAreStillApplied)
{
    m_view->SetDisplaySwitch(7, 1);
    m_view->SetDisplaySwitch(8, 1);
    CSheetView sheet{36003};
    const INT_PTR result = Run(sheet, 1, [&](CDialogDriver& d) {
        CDialogDriver page = PageOf(sheet, 1);
        EXPECT_TRUE(page.IsEnabled(5248));
        EXPECT_FALSE(d.IsEnabled(ID_APPLY_NOW));
        // Clicking the role box off disables the three boxes that belong to it but leaves their
        // ticks. That is why switch 7 ends at 0 while switch 8 keeps its 1.
        page.Click(5039);
        EXPECT_TRUE(d.IsEnabled(ID_APPLY_NOW)) << "a change makes Apply usable";
        for (int id : {5248, 5246, 5247}) EXPECT_FALSE(page.IsEnabled(id)) << id;
        EXPECT_EQ(page.Check(5248), BST_CHECKED);
        page.Click(8123);
        d.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(m_view->GetDisplaySwitch(7), 0);
    EXPECT_EQ(m_view->GetDisplaySwitch(8), 1);
    // The click on 8123 toggles whatever the grid box held, so the shown bit is compared with the
    // page's value and not with a fixed one.
    EXPECT_EQ(m_view->GetGrid().m_nFlags & CGrid::kShown, sheet.m_pageDispMode.m_bGrid ? CGrid::kShown : 0);
}

TEST_F(ViewSheetTest, TheSwitchesSavedWithTheGridOffClearTheShownBitAndComeBack)
{
    const std::string path = PathOf("view.cfg");
    g_cSystemSettings.m_grid.m_nFlags = CGrid::kShown | CGrid::kLines;
    CSheetView sheet{36003};
    Run(sheet, 1, [&](CDialogDriver&) {
        CDialogDriver page = PageOf(sheet, 1);
        // Both boxes are clicked just where needed, since a click toggles: the grid has to be off
        // and 5029 on before the file is written.
        if (page.Check(8123) == BST_CHECKED) page.Click(8123);
        if (page.Check(5029) != BST_CHECKED) page.Click(5029);
        // Queued before the click on 5142, which opens the file dialog and waits in it.
        AnswerFile(IDD_FILE_SAVE, path);
        page.Click(5142);
        sheet.EndDialog(IDCANCEL);
    });
    const std::string text = FileText(path);
    EXPECT_NE(text.find("[GridEx]"), std::string::npos);
    // The flags started as shown plus lines. With the grid box off the file has to hold the lines
    // bit alone.
    EXPECT_NE(text.find(FormatString("Type=%d", CGrid::kLines).c_str()), std::string::npos) << text;
    EXPECT_NE(text.find("Hidden Line=1"), std::string::npos) << text;

    CSheetView other{36003};
    Run(other, 1, [&](CDialogDriver&) {
        CDialogDriver page = PageOf(other, 1);
        // Cleared before loading, so that the tick found on 5029 afterwards comes from the file.
        other.m_pageDispMode.m_anSwitch[16] = 0;
        AnswerFile(IDD_FILE_OPEN, path);
        page.Click(5141);
        EXPECT_EQ(page.Check(5029), BST_CHECKED);
        EXPECT_EQ(page.Check(8123), BST_UNCHECKED);
        other.EndDialog(IDCANCEL);
    });
}

TEST_F(ViewSheetTest, TheAttributeItemsShowTheirRadioGroups)
{
    // Enabled and visible are separate here: the background's radio groups are disabled but still
    // show their third button, while 選択 can change its width and hides the third one.
    const struct {
        const char* item;
        bool styles, widths;
        const char* firstStyle;
        bool thirdStyleShown, thirdWidthShown;
    } cases[] = {
        {"ボディ", true, true, "実線", true, true},
        {"スティック頂点", true, true, "●", false, true},
        {"選択", false, true, "実線", true, false},
        {"候補", false, false, "実線", true, true},
        {"背景", false, false, "実線", true, true},
    };
    CSheetView sheet{36003};
    Run(sheet, 2, [&](CDialogDriver&) {
        CDialogDriver page = PageOf(sheet, 2);
        for (const auto& c : cases) {
            page.Choose(5102, IndexOf(page, 5102, c.item));
            EXPECT_EQ(bool(page.IsEnabled(4401)), c.styles) << c.item;
            EXPECT_EQ(bool(page.IsEnabled(4405)), c.widths) << c.item;
            EXPECT_EQ(page.Text(4401), c.firstStyle) << c.item;
            EXPECT_EQ(bool(page.IsVisible(4403)), c.thirdStyleShown) << c.item;
            EXPECT_EQ(bool(page.IsVisible(4407)), c.thirdWidthShown) << c.item;
        }
        sheet.EndDialog(IDCANCEL);
    });
}

TEST_F(ViewSheetTest, AHighlightWidthGoesToSelectAndTargetAndIsApplied)
{
    CSheetView sheet{36003};
    Run(sheet, 2, [&](CDialogDriver& d) {
        CDialogDriver page = PageOf(sheet, 2);
        sheet.m_pageAttribute.m_attribute[13].lineWidth = 3;   // only a file gives a target that width
        page.Choose(5102, IndexOf(page, 5102, "選択"));
        // One click gives entries 11 and 13 the same width, overwriting the 3 set above. The click
        // under 対象 further down shows that it works from the other side as well.
        page.Click(4405);
        EXPECT_EQ(sheet.m_pageAttribute.m_attribute[11].lineWidth, 1);
        EXPECT_EQ(sheet.m_pageAttribute.m_attribute[13].lineWidth, 1);
        page.Choose(5102, IndexOf(page, 5102, "対象"));
        page.Click(4406);
        EXPECT_EQ(sheet.m_pageAttribute.m_attribute[11].lineWidth, 2);
        page.Choose(5102, IndexOf(page, 5102, "ボディ"));
        page.Click(4407);
        page.Click(4404);
        d.Click(IDOK);
    });
    EXPECT_EQ(m_view->GetDefaultAttribute(11).lineWidth, 2);
    EXPECT_EQ(m_view->GetDefaultAttribute(13).lineWidth, 2);
    EXPECT_EQ(m_view->GetDefaultAttribute(2).lineWidth, 3);
    EXPECT_EQ(m_view->GetDefaultAttribute(2).lineStyle, 4);
    EXPECT_EQ(m_document->GetDisplayList()->GetLayer(0)->attribute.lineWidth, 3) << "the body's attribute is layer 0's";
}

TEST_F(ViewSheetTest, APrecisionOutsideZeroToSixHoldsOkApplyAndSave)
{
    // Refused and accepted values alternate, so the test sees the buttons come back after an error
    // as well as go.
    const struct {
        const char* typed;
        bool usable;
    } cases[] = {{"7", false}, {"6", true}, {"-1", false}, {"0", true}};
    CSheetView sheet{36003};
    Run(sheet, 3, [&](CDialogDriver& d) {
        CDialogDriver page = PageOf(sheet, 3);
        for (const auto& c : cases) {
            page.Type(8022, c.typed);
            EXPECT_EQ(bool(d.IsEnabled(IDOK)), c.usable) << c.typed;
            EXPECT_EQ(bool(d.IsEnabled(ID_APPLY_NOW)), c.usable) << c.typed;
            EXPECT_EQ(bool(page.IsEnabled(5142)), c.usable) << c.typed;
        }
        // A valid value has to stand in the box at the end, or OK would be disabled and the sheet
        // would stay open.
        page.Type(8022, "4");
        d.Click(IDOK);
    });
    EXPECT_EQ(g_cSystemSettings.m_nDisplayPrecision, 4);
}

TEST_F(ViewSheetTest, ALoadedDialogPositionStaysInForceAfterCancel)
{
    const std::string path = PathOf("option.cfg");
    {
        std::ofstream out(path);
        out << "[Display Option]\nDialog Position=32\nDisplay Precision=3\n[CompassInfo]\nSize=2\n";
    }
    // Starts from a mode other than the file's 32, so the value read after Cancel can have come
    // just from loading.
    SetPlacementMode(1);
    CSheetView sheet{36003};
    const INT_PTR result = Run(sheet, 3, [&](CDialogDriver&) {
        CDialogDriver page = PageOf(sheet, 3);
        AnswerFile(IDD_FILE_OPEN, path);
        page.Click(5141);
        EXPECT_EQ(page.Check(4406), BST_CHECKED);
        EXPECT_EQ(page.Check(4410), BST_CHECKED);
        EXPECT_EQ(page.Text(8022), "3");
        sheet.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    // Loading applies the position at once and Cancel does not take it back; the fixture's
    // TearDown restores the old mode.
    EXPECT_EQ(GetPlacementMode(), 32);
}

TEST_F(ViewSheetTest, TheCommandOpensOnTheSwitchesAndOkAppliesThem)
{
    // Starts the switch at 0, so that the click on its box followed by OK has to turn it to 1.
    m_view->SetDisplaySwitch(3, 0);
    responder.Then(36003, [&](CDialogDriver& d) {
        // The command creates its own sheet, so the test reaches it through the dialog being
        // answered.
        auto& sheet = static_cast<CSheetView&>(d.Dialog());
        EXPECT_EQ(sheet.GetActivePage(), &sheet.m_pageDispMode);
        CDialogDriver(*sheet.GetActivePage()).Click(5034);
        d.Click(IDOK);
    });
    CCommandManager::Execute(36003);
    EXPECT_EQ(responder.Pending(), 0);
    EXPECT_EQ(m_view->GetDisplaySwitch(3), 1);
    EXPECT_EQ(CCommandManager::GetCurrentId(), 0u);
}

}  // namespace
