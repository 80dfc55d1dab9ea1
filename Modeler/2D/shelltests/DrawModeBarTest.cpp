// The drawing-mode bar in the started program: its buttons and boxes, the layer box over a drawing's usable
// layers with its one undo step, the pen boxes' pictures and choices, the rules that disable it.
#include "2D/C2dDrawModeBar.h"
#include "2D/CDR2D_Kernel.h"
#include "2D/CDR2D_Layer.h"
#include "2D/CDr2dObj.h"
#include "2D/DrawModeCombos.h"
#include "DrawingViewFixture.h"
#include "RecordingCmdUI.h"
#include "DialogResponder.h"
#include "Printing.h"
#include "shell/ToolbarManager2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Finds the bar's buttons by command id and checks what their boxes list, draw and set. The
// fixture takes the bar of the running program and saves the pen type and width, which are global,
// so that a choice made in one test does not reach the next. Choices go through Choose or straight
// through a button's NotifyCommand; drawing goes through DrawInto, which hands DrawItem a white
// memory picture whose pixels the test then reads. Refresh brings the bar in line with a drawing's
// kernel and with the current pen settings.
template <class Button>
Button* ButtonOf(C2dDrawModeBar& bar, UINT id)
{
    return dynamic_cast<Button*>(bar.GetButton(bar.CommandToIndex(id)));
}

// The user's choice of the item: the list's own path, the field drawn and the parent told.
void Choose(CComboBox* box, int index)
{
    AfxUserChoose(*box, index);
}

// The item drawn into a picture of its own size with the action and state.
struct DrawnItem {
    CDC dc;
    CRect rect;
};
void DrawInto(DrawnItem& drawn, CComboBox& box, int index, UINT action, UINT state, int width = 100, int height = 20)
{
    // An ASSERT in a helper leaves only the helper, so after a failure here the caller goes on
    // with an empty picture.
    ASSERT_TRUE(drawn.dc.CreateMemoryDC(width, height));
    drawn.rect = CRect(0, 0, width, height);
    // Starting from plain white lets a test tell a painted pixel from an untouched one.
    drawn.dc.FillSolidRect(drawn.rect, RGB(255, 255, 255));
    DRAWITEMSTRUCT item;
    item.CtlType = ODT_COMBOBOX;
    // An index of -1 becomes the largest UINT, which Windows uses in itemID for "no item"; the
    // item data is then 0 because there is no item to ask.
    item.itemID = UINT(index);
    item.itemAction = action;
    item.itemState = state;
    item.hDC = drawn.dc.GetSafeHdc();
    item.rcItem = drawn.rect;
    item.itemData = index >= 0 ? ULONG_PTR(box.GetItemData(index)) : 0;
    box.DrawItem(&item);
}

class DrawModeBarTest : public DrawingViewFixture {
protected:
    void SetUp() override
    {
        DrawingViewFixture::SetUp();
        m_bar = C2dDrawModeBar::Find();
        ASSERT_NE(m_bar, nullptr);
        m_savedType = g_cDr2dObj.m_nPenType;
        m_savedWidth = g_cDr2dObj.m_nPenWidth;
    }
    void TearDown() override
    {
        g_cDr2dObj.m_nPenType = m_savedType;
        g_cDr2dObj.m_nPenWidth = m_savedWidth;
        DrawingViewFixture::TearDown();
    }

    // The boxes are looked up on each call instead of being kept, because OnReset replaces them
    // and a stored pointer would go stale. ButtonOf gives null for a button of another class, and
    // these accessors do not check for it.
    CLayerComboBox* Layers() { return ButtonOf<CLayerComboBoxButton>(*m_bar, 37614)->GetLayerBox(); }
    CPenWidthComboBox* Widths() { return ButtonOf<CPenWidthComboBoxButton>(*m_bar, 37616)->GetWidthBox(); }
    CPenTypeComboBox* Types() { return ButtonOf<CPenTypeComboBoxButton>(*m_bar, 37617)->GetTypeBox(); }
    CString NameShown()
    {
        CString text;
        ButtonOf<CBCGToolbarStaticButton>(*m_bar, 37615)->GetStatic()->GetWindowText(text);
        return text;
    }
    std::vector<int> LayerNumbers()
    {
        std::vector<int> numbers;
        // The layer box keeps a CDR2D_Layer pointer as the data of each item, so the numbers come
        // from the layers themselves and not from the drawn text.
        for (int i = 0; i < Layers()->GetCount(); ++i)
            numbers.push_back(reinterpret_cast<CDR2D_Layer*>(Layers()->GetItemData(i))->GetNumber());
        return numbers;
    }

    C2dDrawModeBar* m_bar = nullptr;
    int m_savedType = 0;
    int m_savedWidth = 1;
};

TEST_F(DrawModeBarTest, TheTwelfthBarOfThe2DSetCarriesTheFourBoxesAndTheTwoSettingsButtons)
{
    // GetToolBarAt counts from 0, so the twelfth bar is at 11.
    EXPECT_EQ(g_pMainFrame->GetToolbarManager2D()->GetToolBarAt(11), m_bar);
    ASSERT_EQ(m_bar->GetCount(), 6);
    const UINT ids[] = {37614, 37615, 37616, 37617, 37521, 37552};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(m_bar->GetButton(i)->m_nID, ids[i]) << i;
    EXPECT_NE(Layers(), nullptr);
    EXPECT_NE(ButtonOf<CBCGToolbarStaticButton>(*m_bar, 37615)->GetStatic(), nullptr);
    EXPECT_EQ(ButtonOf<CLayerComboBoxButton>(*m_bar, 37614)->GetWidth(), 100);
    EXPECT_EQ(ButtonOf<CBCGToolbarStaticButton>(*m_bar, 37615)->GetWidth(), 150);
    EXPECT_EQ(ButtonOf<CPenWidthComboBoxButton>(*m_bar, 37616)->GetWidth(), 50);
    EXPECT_EQ(ButtonOf<CPenTypeComboBoxButton>(*m_bar, 37617)->GetComboStyle(), DWORD(0x53));
    // The settings buttons show their command's name, the first line of its string.
    CString name;
    AfxLoadString(37521, name);
    // Without a line break find gives npos and substr takes the whole string, so a one-line string
    // works as well.
    EXPECT_EQ(m_bar->GetButton(4)->m_strText, name.substr(0, name.find('\n')));

    // The pen boxes list their values in the box's order; a reset makes the boxes anew and fills them again.
    ASSERT_EQ(Types()->GetCount(), 8);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(int(Types()->GetItemData(i)), kPenTypeOrder[i]) << i;
    // The order is written out here as well, so a change to the table fails even though the loop
    // above compares the box with that same table. Position 3, for example, holds pen type 5.
    EXPECT_EQ((std::vector<int>{0, 2, 1, 5, 3, 6, 4, 7}), std::vector<int>(kPenTypeOrder, kPenTypeOrder + 8));
    ASSERT_EQ(Widths()->GetCount(), 5);
    // Refresh comes first so that the bar knows a kernel when OnReset fills the new boxes; the
    // layer count below depends on it.
    m_bar->Refresh(&m_doc->GetKernel());
    m_bar->OnReset();
    EXPECT_EQ(Types()->GetCount(), 8);
    EXPECT_EQ(LayerNumbers().size(), m_doc->GetKernel().GetDrawLayers().size());
}

TEST_F(DrawModeBarTest, TheLayerBoxListsTheUsableLayersByNumberAndAChoiceIsOneUndoStep)
{
    CDR2D_Kernel& kernel = m_doc->GetKernel();
    const auto& layers = kernel.GetDrawLayers();
    // Three layers leave at least two in the box after one is made unusable, so there is another
    // one to choose.
    ASSERT_GE(layers.size(), 3u);
    layers[1]->SetUsable(0);
    m_bar->Refresh(&kernel);
    std::vector<int> expected;
    for (const CDR2D_Layer* pLayer : layers)
        if (pLayer->IsUsable()) expected.push_back(pLayer->GetNumber());
    EXPECT_EQ(LayerNumbers(), expected);
    ASSERT_TRUE(std::is_sorted(expected.begin(), expected.end()));
    const int current = Layers()->GetCurSel();
    ASSERT_GE(current, 0);
    EXPECT_EQ(reinterpret_cast<CDR2D_Layer*>(Layers()->GetItemData(current)), kernel.GetCurrentLayer());
    EXPECT_EQ(NameShown(), kernel.GetCurrentLayer()->GetName());

    CDR2D_Layer* before = kernel.GetCurrentLayer();
    // The target must differ from the current item, otherwise the choice would change nothing:
    // from item 0 it is 1, from any other it is 0.
    const int target = current == 0 ? 1 : 0;
    CDR2D_Layer* chosen = reinterpret_cast<CDR2D_Layer*>(Layers()->GetItemData(target));
    Choose(Layers(), target);
    EXPECT_EQ(kernel.GetCurrentLayer(), chosen);
    EXPECT_EQ(NameShown(), chosen->GetName());
    CString undo;
    ASSERT_TRUE(kernel.GetUndoName(undo));
    EXPECT_EQ(undo, "作図モード");
    m_view->UndoOperation();
    EXPECT_EQ(kernel.GetCurrentLayer(), before);
    EXPECT_EQ(reinterpret_cast<CDR2D_Layer*>(Layers()->GetItemData(Layers()->GetCurSel())), before)
        << "the bar follows the restored layer";
    // After the undo no step may remain. A choice that recorded two steps, say one for the layer
    // and one for the bar, would still have a name to give here.
    EXPECT_FALSE(kernel.GetUndoName(undo)) << "the choice was one step";

    // A choice that ends before any layer was drawn selected keeps the current layer and makes no step.
    Layers()->m_pSelected = nullptr;
    ButtonOf<CLayerComboBoxButton>(*m_bar, 37614)->NotifyCommand(int(CBN_SELENDOK));
    EXPECT_EQ(kernel.GetCurrentLayer(), before);
    // The undo list was empty before this notification, so a name found now could only come from
    // it.
    EXPECT_FALSE(kernel.GetUndoName(undo));
}

TEST_F(DrawModeBarTest, EachPenTypeItemShowsItsBitmapAndAChoiceSetsThePenTypeOfItsPlace)
{
    CPenTypeComboBox* box = Types();
    EXPECT_EQ(box->itemHeight, m_bar->GetRowHeight() - 6);
    EXPECT_EQ(box->GetItemHeight(0), box->itemHeight) << "the list asked its height";

    for (int position = 0; position < 8; ++position) {
        DrawnItem drawn;
        DrawInto(drawn, *box, position, ODA_DRAWENTIRE, 0);
        CBitmap bitmap;
        // The bitmaps are numbered by place in the list, not by pen type: position 3 shows bitmap
        // 11092 although it stands for pen type 5.
        ASSERT_TRUE(bitmap.LoadBitmap(UINT(11089 + position))) << position;
        // Declared after the bitmap and so destroyed before it; GDI does not delete a bitmap that
        // is still selected into a device context.
        CDC memory;
        ASSERT_TRUE(memory.CreateCompatibleDC(&drawn.dc));
        memory.SelectObject(&bitmap);
        int differing = 0;
        // The picture lies 2 pixels inside the item, so in a 100 by 20 item it covers x 2 to 97
        // and y 2 to 17, and item pixel (2, 2) is bitmap pixel (0, 0).
        for (int y = 2; y < 18; ++y)
            for (int x = 2; x < 98; ++x) differing += drawn.dc.GetPixel(x, y) != memory.GetPixel(x - 2, y - 2);
        EXPECT_EQ(differing, 0) << "position " << position;
    }
    // Another picture each: the bitmaps differ.
    EXPECT_NE(PenTypeBitmap(0), PenTypeBitmap(2));

    struct Case {
        int position;
        int penType;
    };
    // Places 1 and 2 hold pen types 2 and 1, so a bar that took the place itself for the pen type
    // would fail on both; at place 7 the two agree.
    for (const Case c : {Case{1, 2}, Case{2, 1}, Case{7, 7}}) {
        // Set back to 0, which none of the cases expects, so that each choice has to make its own
        // change.
        g_cDr2dObj.m_nPenType = 0;
        Choose(box, c.position);
        EXPECT_EQ(g_cDr2dObj.m_nPenType, c.penType) << "position " << c.position;
    }
}

TEST_F(DrawModeBarTest, APenTypeBoxKeepsThePenTypeWithoutAChoiceAndItsSelectionForAnUnknownValue)
{
    CPenTypeComboBox* box = Types();
    g_cDr2dObj.m_nPenType = 5;
    // A choice that ends before any item was drawn selected leaves the pen type, and the focus goes to the view.
    box->selectedPenType = -1;
    ButtonOf<CPenTypeComboBoxButton>(*m_bar, 37617)->NotifyCommand(int(CBN_SELENDOK));
    EXPECT_EQ(g_cDr2dObj.m_nPenType, 5);
    // A list closed with Escape tells no end of a choice: only the selection change.
    box->selectedPenType = 3;
    ButtonOf<CPenTypeComboBoxButton>(*m_bar, 37617)->NotifyCommand(int(CBN_SELCHANGE));
    EXPECT_EQ(g_cDr2dObj.m_nPenType, 5);

    // Refresh picks the item by its data: pen type 5 selects position 3.
    m_bar->Refresh(&m_doc->GetKernel());
    EXPECT_EQ(int(box->GetItemData(box->GetCurSel())), 5);
    g_cDr2dObj.m_nPenType = 42;
    m_bar->Refresh(&m_doc->GetKernel());
    EXPECT_EQ(int(box->GetItemData(box->GetCurSel())), 5) << "no item holds 42";
}

TEST_F(DrawModeBarTest, TheFocusFrameFollowsTheActionAndTheSelectedItemIsRemembered)
{
    CPenTypeComboBox* box = Types();
    struct Case {
        UINT action;
        UINT state;
        bool frame;
        const char* what;
    };
    // The frame is wanted when an item is drawn whole while selected, and on either change of
    // selection. Losing the selection draws it too, which on this fresh white picture shows as a
    // painted corner.
    const Case cases[] = {
        {ODA_DRAWENTIRE, ODS_SELECTED, true, "selected, drawn whole"},
        {ODA_SELECT, ODS_SELECTED, true, "becoming selected"},
        {ODA_SELECT, 0, true, "losing the selection takes the frame off"},
        {ODA_DRAWENTIRE, 0, false, "plain"},
        {ODA_FOCUS, ODS_SELECTED | ODS_FOCUS, false, "a change of focus alone"},
    };
    for (const Case& c : cases) {
        box->selectedPenType = -1;
        DrawnItem drawn;
        DrawInto(drawn, *box, 3, c.action, c.state);
        // The picture never paints the 2-pixel margin, where only the frame goes.
        EXPECT_EQ(drawn.dc.GetPixel(0, 0) != RGB(255, 255, 255), c.frame) << c.what;
        // Position 3 holds pen type 5, so 5 is what a selected draw leaves behind. The focus case
        // draws no frame but still remembers the item, since the state alone decides that.
        EXPECT_EQ(box->selectedPenType, (c.state & ODS_SELECTED) ? 5 : -1) << c.what;
    }
    box->selectedPenType = -1;
    DrawnItem none;
    // Even with the selected state set, a draw without an item must not change the remembered
    // type.
    DrawInto(none, *box, -1, ODA_DRAWENTIRE, ODS_SELECTED);
    EXPECT_EQ(box->selectedPenType, -1) << "no item";
}

TEST_F(DrawModeBarTest, APenWidthChoiceSetsTheWidthNewEntitiesTake)
{
    g_cDr2dObj.m_nPenWidth = 1;
    // The items count from 0 and the widths from 1, so item 3 is width 4 and item 4, drawn below,
    // is width 5.
    Choose(Widths(), 3);
    EXPECT_EQ(g_cDr2dObj.m_nPenWidth, 4);
    EXPECT_EQ(g_cDr2dObj.GetCurrentPenWidth(), 4);
    DrawnItem drawn;
    DrawInto(drawn, *Widths(), 4, ODA_DRAWENTIRE, 0, 50, 20);
    int black = 0;
    // The scan covers 15 by 14 pixels and expects 65 black ones, 13 across and 5 down, so a bar
    // too high or too long for its width would change the count.
    for (int y = 2; y < 16; ++y)
        for (int x = 2; x < 17; ++x) black += drawn.dc.GetPixel(x, y) == RGB(0, 0, 0);
    EXPECT_EQ(black, 13 * 5) << "width 5 is a bar five pixels high";
}

TEST_F(DrawModeBarTest, TheBarIsDisabledWithoutAnActiveDrawingViewAndInPrintPreview)
{
    const UINT ids[] = {37614, 37615, 37616, 37617, 37521, 37552};
    g_cDr2dObj.m_pActiveView = m_view;
    EXPECT_EQ(UpdateOf(m_bar, 37614).enabled, 1);
    EXPECT_EQ(UpdateOf(m_bar, 37521).enabled, -1) << "the settings buttons go on to their commands' rules";
    CPrintInfo info;
    info.m_bPreview = TRUE;
    ASSERT_TRUE(m_view->OnPreparePrinting(&info));
    for (UINT id : ids) EXPECT_EQ(UpdateOf(m_bar, id).enabled, 0) << id << " in print preview";
    // The preview must end before the next check; otherwise the zeros there could come from the
    // preview and not from the missing view.
    m_view->OnEndPrinting(nullptr, &info);
    CView* active = g_cDr2dObj.m_pActiveView;
    g_cDr2dObj.m_pActiveView = nullptr;
    for (UINT id : ids) EXPECT_EQ(UpdateOf(m_bar, id).enabled, 0) << id << " without a 2D view";
    // Put back because the fixture's TearDown still runs with this global.
    g_cDr2dObj.m_pActiveView = active;
}

TEST_F(DrawModeBarTest, AClosedDrawingLeavesTheBarEmpty)
{
    m_bar->Refresh(&m_doc->GetKernel());
    ASSERT_GT(Layers()->GetCount(), 0);
    // The kernel belongs to the document, so the bar has to let go of it and of its layer
    // pointers. MFC's OnCloseDocument normally deletes the document, so from here on only the bar
    // is asked.
    m_doc->OnCloseDocument();
    EXPECT_EQ(m_bar->GetKernel(), nullptr);
    EXPECT_EQ(Layers()->GetCount(), 0);
}

}  // namespace
