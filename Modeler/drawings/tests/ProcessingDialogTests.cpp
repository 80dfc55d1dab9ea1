// The part settings list of the processing drawings answered as a user would: the column commands on the selected
// rows, the copy of a part, and what OK stores.
#include "DialogResponder.h"
#include "DlgDetailOptions.h"
#include "DlgLayoutList.h"
#include "PopupMenuChooser.h"
#include "drawings/DlgPartDrawingList.h"
#include "DocumentFixture.h"
#include "stone/PartsList.h"
#include "Wnd.h"

#include <gtest/gtest.h>

namespace {

// The colour at the centre of a control's picture.
COLORREF CentreOf(CDialogDriver& d, int id)
{
    // The grab is stored row by row, so the centre of a 30 x 20 picture is pixel 10 * 30 + 15 =
    // 315. An empty grab gives COLORREF(-1), which no RGB() value equals, since those keep the top
    // byte zero.
    int width = 0, height = 0;
    const std::vector<COLORREF> pixels = AfxGrabWindowPixels(d.Dialog().GetDlgItem(id)->m_hWnd, &width, &height);
    return pixels.empty() ? COLORREF(-1) : pixels[std::size_t(height / 2 * width + width / 2)];
}

// Puts a list of two parts in place of the global settings for the length of a test and moves the
// former ones back afterwards. Both rows share one sheet layout and have one variant each.
class PartDrawingListTest : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        // Moved out, not copied, and by way of the CStoneSettings base alone; what is left behind
        // is then cleared, so that the test's rows go into an emptied list.
        m_settings = std::make_unique<CStoneSettings>(std::move(static_cast<CStoneSettings&>(g_cPartsList)));
        g_cPartsList.Clear();
        g_cPartsList.DetailHideType = 2;
        m_pattern.m_strName = "正面と平面";
        for (int number : {1, 2}) {
            auto row = std::make_unique<CStoneAttr>();
            row->m_nNumber = number;
            row->m_strName = number == 1 ? "台石" : "竿石";
            row->m_nLayoutKind = 3;
            // A plain pointer to a member of the fixture, so the rows must be gone before the
            // fixture is; TearDown clears the list for that.
            row->m_pLayout = &m_pattern;
            row->m_aChildren.push_back(std::make_unique<CStoneAttr>());
            g_cPartsList.m_aRows.push_back(std::move(row));
        }
    }
    void TearDown() override
    {
        g_cPartsList.Clear();
        static_cast<CStoneSettings&>(g_cPartsList) = std::move(*m_settings);
        DocumentFixture::TearDown();
    }

    static CListCtrl& List(CDialogDriver& d) { return dynamic_cast<CDlgPartDrawingList&>(d.Dialog()).m_list; }
    static void Select(CDialogDriver& d, std::initializer_list<int> items)
    {
        // Each row is deselected first, so the next command works on exactly the given rows and
        // not on those left selected by an earlier step.
        for (int i = 0; i < List(d).GetItemCount(); ++i) List(d).SetItemState(i, 0, LVIS_SELECTED);
        for (int item : items) List(d).SetItemState(item, LVIS_SELECTED, LVIS_SELECTED);
    }
    // Sent, not posted: the handler has run when this returns, so the callbacks can read the
    // list's texts on the next line.
    static void Command(CDialogDriver& d, UINT id) { d.Dialog().SendMessage(WM_COMMAND, id, 0); }

    std::unique_ptr<CStoneSettings> m_settings;
    CStoneLayout m_pattern;
};

TEST_F(PartDrawingListTest, ColumnCommandsChangeTheSelectedRows)
{
    CDialogResponder responder;
    responder.Then(CDlgPartDrawingList::kTemplate, [](CDialogDriver& d) {
        CListCtrl& list = List(d);
        ASSERT_EQ(list.GetItemCount(), 2);
        EXPECT_EQ(list.GetItemText(0, 4), CString("正面と平面"));
        EXPECT_EQ(list.GetItemText(0, 6), CString("正面と平面"));
        // A hidden-line type keeps the pattern with the row's own lines.
        Select(d, {0});
        Command(d, 4215);
        EXPECT_EQ(list.GetItemText(0, 4), CString("正面と平面"));
        EXPECT_EQ(list.GetItemText(0, 6), CString("2点鎖線"));
        // The isometric view drops the pattern and takes the default hidden lines.
        Select(d, {1});
        Command(d, 4207);
        EXPECT_EQ(list.GetItemText(1, 4), CString("アイソメ"));
        EXPECT_EQ(list.GetItemText(1, 6), CString("1点鎖線"));
        Select(d, {0, 1});
        Command(d, 4209);
        Command(d, 4220);
        EXPECT_EQ(list.GetItemText(1, 3), CString("９部材"));
        EXPECT_EQ(list.GetItemText(0, 7), CString("横"));
        // A copy of the second row behind it; deleting the copy leaves the source.
        Select(d, {1});
        // The same command id does both: on an original row it inserts a copy behind it, on a copy
        // it removes that copy. The row count goes 2, 3, 2 and, with the third use, 3 again for OK
        // to store.
        Command(d, 4222);
        ASSERT_EQ(list.GetItemCount(), 3);
        EXPECT_EQ(list.GetItemText(2, 2), CString("竿石"));
        Select(d, {2});
        Command(d, 4222);
        EXPECT_EQ(list.GetItemCount(), 2);
        Select(d, {1});
        Command(d, 4222);
        Select(d, {0});
        Command(d, 5132);
        d.Click(IDOK);
    });
    CDlgPartDrawingList dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    const auto& rows = g_cPartsList.m_aRows;
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->m_nLayoutKind, 1);
    EXPECT_EQ(rows[0]->m_pLayout, &m_pattern);
    EXPECT_EQ(rows[0]->m_bOutput, 0);
    EXPECT_EQ(rows[1]->m_nLayoutKind, 0);
    EXPECT_EQ(rows[1]->m_nDetailHideType, 2);
    EXPECT_EQ(rows[2]->m_bCopy, 1);
    // OK hands the row's settings on to its variants.
    EXPECT_EQ(rows[0]->m_aChildren.front()->m_bOutput, 0);
    EXPECT_EQ(rows[1]->m_aChildren.front()->m_nDetailLayout, 9);
    EXPECT_EQ(rows[0]->m_aChildren.front()->m_nDetailPaperDir, 1);
}

// Command 5132 changes a check box that reaches the row on OK, so leaving through button 4205
// drops it. Command 4208 writes m_nDetailType into the row at once, so the 1 survives.
TEST_F(PartDrawingListTest, BackLosesTheCheckBoxesButKeepsTheMenuChanges)
{
    CDialogResponder responder;
    responder.Then(CDlgPartDrawingList::kTemplate, [](CDialogDriver& d) {
        Select(d, {0});
        Command(d, 5132);
        Command(d, 4208);
        d.Click(4205);
    });
    CDlgPartDrawingList dialog;
    EXPECT_EQ(dialog.DoModal(), CDlgPartDrawingList::kBack);
    EXPECT_EQ(g_cPartsList.m_aRows[0]->m_bOutput, 1);
    EXPECT_EQ(g_cPartsList.m_aRows[0]->m_nDetailType, 1);
}

// Command 4223 opens the defaults dialog from within the list's callback, so the second answer
// runs while the first is still going. The OK there stores the defaults by itself: cancelling the
// list afterwards does not take them back.
TEST_F(PartDrawingListTest, DefaultsOfNewRowsGoThroughTheirDialog)
{
    g_cPartsList.DetailUseLayout = 9;
    g_cPartsList.DetailHideType = -1;
    g_cPartsList.DetailType = 1;
    g_cPartsList.DetailPaperDir = 0;
    CDialogResponder responder;
    responder
        .Then(CDlgPartDrawingList::kTemplate,
              [](CDialogDriver& d) {
                  Command(d, 4223);
                  d.Click(IDCANCEL);
              })
        .Then(CDlgDetailOptions::kTemplate, [](CDialogDriver& d) {
            EXPECT_EQ(d.Check(4406), 1);
            // A stored solid line shows as the first choice, "none".
            EXPECT_EQ(d.Check(4411), 1);
            EXPECT_EQ(d.Check(4422), 1);
            EXPECT_EQ(d.Check(4424), 1);
            d.Click(4402);
            d.Click(4423);
            d.Click(IDOK);
        });
    CDlgPartDrawingList dialog;
    dialog.DoModal();
    EXPECT_EQ(responder.Pending(), 0);
    EXPECT_EQ(g_cPartsList.DetailUseLayout, 2);
    // The -1 shown as choice 4411 was not touched, yet OK writes the value of that choice, 4.
    // DetailType, also untouched, keeps its 1.
    EXPECT_EQ(g_cPartsList.DetailHideType, 4);
    EXPECT_EQ(g_cPartsList.DetailType, 1);
    EXPECT_EQ(g_cPartsList.DetailPaperDir, 1);
}

// Three dialogs nest here: button 4230 in the list opens the editor, whose OK asks for a name in
// dialog 1512. The answers are queued in the order of opening, so the first callback resumes after
// its click with the new layout shown.
TEST_F(PartDrawingListTest, LayoutsAreRegisteredEditedAndDeletedInTheirList)
{
    g_cPartsList.m_aLayouts.clear();
    CPopupMenuChooser chooser;
    // One answer per popup menu, in the order of the clicks in the editor: 37610 for cell 0, 37605
    // for cell 1.
    chooser.Then(37610).Then(37605);
    CDialogResponder responder;
    responder
        .Then(CDlgLayoutList::kTemplate,
              [](CDialogDriver& d) {
                  EXPECT_FALSE(d.IsVisible(IDOK));
                  EXPECT_FALSE(d.IsEnabled(4232));
                  d.Click(4230);
                  EXPECT_EQ(d.Text(4501), CString("正面図アイソメ"));
                  EXPECT_EQ(d.Text(4001), CString("アイソメ図"));
                  EXPECT_FALSE(d.IsVisible(4004));
                  EXPECT_TRUE(d.IsEnabled(4232));
                  d.Click(4232);
                  EXPECT_EQ(d.Text(4501), CString(""));
                  d.Click(IDCANCEL);
              })
        .Then(CDlgLayoutList::kTemplate,
              [](CDialogDriver& d) {
                  // A new layout starts on two by two, every grid cell without a view.
                  EXPECT_EQ(d.Text(4501), CString("タテ２ x ヨコ２"));
                  // Cells are numbered by rows of three whatever the grid: row 1, column 1 is 1 *
                  // 3 + 1 = 4, control 4205. A two by two grid therefore uses 0, 1, 3 and 4, and
                  // cell 2 is hidden.
                  for (int cell : {0, 1, 3, 4}) EXPECT_EQ(d.Text(4201 + cell), CString("出力なし")) << cell;
                  EXPECT_FALSE(d.IsVisible(4203));
                  EXPECT_FALSE(d.IsEnabled(4211));
                  // The popup's choice arrives as a posted command.
                  d.Click(4201);
                  d.Pump();
                  d.Click(4202);
                  d.Pump();
                  EXPECT_EQ(d.Text(4201), CString("アイソメ図"));
                  EXPECT_TRUE(d.IsEnabled(4211));
                  // One row of two keeps the first row's views and leaves the second row out.
                  d.Choose(4501, 1);
                  EXPECT_FALSE(d.IsVisible(4204));
                  EXPECT_EQ(d.Text(4202), CString("正面図"));
                  d.Click(IDOK);
              })
        .Then(1512, [](CDialogDriver& d) {
            d.Type(4101, "正面図アイソメ");
            d.Click(IDOK);
        });
    m_messages.QueueAnswer(IDYES);
    CDlgLayoutList list;
    list.DoModal();
    EXPECT_EQ(responder.Pending(), 0);
    // The list was left with IDCANCEL, so the deletion had already been carried out by button
    // 4232.
    EXPECT_TRUE(g_cPartsList.m_aLayouts.empty());
    EXPECT_EQ(m_messages.Texts(), std::vector<CString>{"[正面図アイソメ]を削除しますか？"});
}

// A cell's picture steps through the views; the list shows the pictures of its views only, and not as buttons.
TEST_F(PartDrawingListTest, CellPicturesStepThroughTheViews)
{
    // The codes in click order. Each result is the next input, so the last step also proves that
    // the ring closes on 37612.
    const std::vector<int> steps = {37605, 37607, 37604, 37608, 37609, 37606, 37610, 37612};
    int code = 37612;
    for (int next : steps) EXPECT_EQ(code = LayoutNextView(code), next);
    EXPECT_EQ(LayoutNextView(37613), 37612);

    g_cPartsList.m_aLayouts.clear();
    auto layout = std::make_unique<CStoneLayout>();
    layout->m_strName = "正面のみ";
    // Nine cells marked as outside the grid, then the first two taken into it: one row with a
    // front view and a cell without a view.
    for (auto& cell : layout->m_aPairs) cell = {37613, 4};
    layout->m_aPairs[0] = {37605, 0};
    layout->m_aPairs[1] = {37612, 4};
    g_cPartsList.m_aLayouts.push_back(std::move(layout));

    CDialogResponder responder;
    // Declared outside the callbacks because the second dialog is compared with the colour taken
    // in the first; the editor must therefore run before the list.
    COLORREF front = 0, plan = 0;
    responder.Then(CDlgLayoutEdit::kTemplate, [&](CDialogDriver& d) {
        EXPECT_TRUE(d.IsVisible(4221) && d.IsEnabled(4221)) << "a cell without a view shows its picture";
        EXPECT_FALSE(d.IsVisible(4223)) << "outside the grid";
        const COLORREF none = CentreOf(d, 4221);
        d.Click(4221);
        EXPECT_EQ(d.Text(4201), CString("正面図"));
        EXPECT_TRUE(d.IsEnabled(4211));
        front = CentreOf(d, 4221);
        EXPECT_NE(front, none);
        // Two clicks go from 37605 over 37607 to the plan view 37604; the five below go on over
        // 37608, 37609, 37606 and 37610 back to 37612.
        d.Click(4221);
        d.Click(4221);
        EXPECT_EQ(d.Text(4201), CString("平面図"));
        plan = CentreOf(d, 4221);
        for (int i = 0; i < 5; ++i) d.Click(4221);
        EXPECT_EQ(d.Text(4201), CString("出力なし"));
        EXPECT_FALSE(d.IsEnabled(4211));
        EXPECT_EQ(CentreOf(d, 4221), none);
        d.Click(IDCANCEL);
    });
    responder.Then(CDlgLayoutList::kTemplate, [&](CDialogDriver& d) {
        d.Choose(4501, 0);
        EXPECT_TRUE(d.IsVisible(4221));
        EXPECT_FALSE(d.IsEnabled(4221)) << "read-only";
        EXPECT_FALSE(d.IsVisible(4222)) << "no view, no picture";
        EXPECT_EQ(CentreOf(d, 4221), front);
        d.Click(IDCANCEL);
    });
    CDlgLayoutEdit editor;
    editor.DoModal();
    CDlgLayoutList list;
    list.DoModal();
    EXPECT_EQ(responder.Pending(), 0);
    // The front face is tinted at the box's centre; seen from above the centre is the box's front face, untinted.
    EXPECT_NE(front, RGB(255, 255, 255));
    EXPECT_NE(front, plan);
}

}  // namespace
