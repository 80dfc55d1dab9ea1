// The scenery item sheet: sizes in the unit chosen on either tab at 180 or 300 pixels per inch, the
// keep-aspect coupling, sizes that hold no number refused on OK, and the edit of an item through it with undo.
#include "PerspectiveFixture.h"

#include "Controls.h"
#include "DialogResponder.h"
#include "RenderImageSheet.h"
#include "SceneryBitmap.h"

namespace {

CString TextOf(CDialog& page, int id)
{
    CString text;
    page.GetDlgItemText(id, text);
    return text;
}

// SetCurSel does not send CBN_SELCHANGE, so the notification is sent by hand; without it the page
// would not learn of the new unit. Both tabs use the id 8114 for this box.
void ChooseUnit(CWnd& page, int index)
{
    auto* units = static_cast<CComboBox*>(page.GetDlgItem(8114));
    units->SetCurSel(index);
    page.SendMessage(WM_COMMAND, MAKEWPARAM(8114, CBN_SELCHANGE), LPARAM(units->GetSafeHwnd()));
}

class SceneryEditing : public ColourPerspective {
protected:
    CDialogResponder responder;
};

TEST_F(SceneryEditing, SizesFollowTheUnitOnBothTabsAndTheResolution)
{
    CSceneryBitmap item;
    item.m_rect = {10, 20, 190, 110};   // 180 × 90
    item.m_bKeepAspect = 1;
    CRenderImageSheet sheet;
    // The second argument picks the resolution, 0 for 180 per inch and 1 for 300; the third picks
    // the unit, 0 for pixels, 1 for millimetres and 2 for inches.
    sheet.SetItem(item, 0, 2);
    responder.Then(1513, [](CDialogDriver& d) {
        auto& sheet = static_cast<CRenderImageSheet&>(d.Dialog());
        EXPECT_EQ(TextOf(sheet.m_frame, 8120), CString("1.0")) << "180 pixels at 180 per inch";
        // Millimetres chosen on the image tab show on the position tab.
        ChooseUnit(sheet.m_image, 1);
        EXPECT_EQ(TextOf(sheet.m_frame, 8120), CString("25.4"));
        EXPECT_EQ(static_cast<CComboBox*>(sheet.m_frame.GetDlgItem(8114))->GetCurSel(), 1);
        // Keep aspect: a width of twice the size doubles the height.
        sheet.m_frame.SetDlgItemText(8120, "50.8");
        // 50.8 mm is 2 inches, or 360 pixels at 180 per inch. The item's ratio of 180 / 90 = 2
        // then gives a height of 180.
        EXPECT_EQ(sheet.m_frame.m_nWidth, 360);
        EXPECT_EQ(sheet.m_frame.m_nHeight, 180);
        d.Click(IDOK);
    });
    ASSERT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(sheet.GetUnit(), 1);
    // The item takes on the edited size only here, when GetItem writes it back.
    sheet.GetItem(item);
    EXPECT_EQ(item.m_rect.right - item.m_rect.left, 360);
    EXPECT_EQ(item.m_rect.bottom - item.m_rect.top, 180);

    // At 300 per inch "25.4" millimetres are 300 pixels; a ratio of 0 keeps the other side.
    CSceneryBitmap flat;
    // A width of 0 over a height of 50 makes the ratio 0, which cannot be used to work out a width
    // from a height.
    flat.m_rect = {0, 0, 0, 50};
    CRenderImageSheet second;
    second.SetItem(flat, 1, 1);
    responder.Then(1513, [](CDialogDriver& d) {
        auto& sheet = static_cast<CRenderImageSheet&>(d.Dialog());
        sheet.m_frame.SetDlgItemText(8115, "25.4");
        EXPECT_EQ(sheet.m_frame.m_nX, 300);
        sheet.m_frame.SetDlgItemText(8117, "50.8");
        // 50.8 mm is 2 inches, which is 600 pixels at 300 per inch.
        EXPECT_EQ(sheet.m_frame.m_nHeight, 600);
        EXPECT_EQ(sheet.m_frame.m_nWidth, 0) << "no width from a ratio of 0";
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(second.DoModal(), IDCANCEL);
}

// The whole text must be a finite number: a trailing unit, a decimal comma, an empty field and
// "nan" are refused. Accepted fractions are cut toward zero, so "-3.5" gives -3 and not -4.
TEST_F(SceneryEditing, ASizeThatHoldsNoNumberIsRefusedOnOkByName)
{
    const struct {
        const char* typed;
        bool taken;
        int width;
    } cases[] = {
        {"abc", false, 0}, {"1,5", false, 0}, {"12mm", false, 0}, {"", false, 0}, {"nan", false, 0},
        {"-3.5", true, -3}, {"1e3", true, 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // The recorder is shared by all cases, so an earlier refusal would otherwise be counted
        // again.
        m_messages.Clear();
        CSceneryBitmap item;
        item.m_rect = {10, 20, 190, 110};
        CRenderImageSheet sheet;
        sheet.SetItem(item, 0, 0);
        responder.Then(1513, [&](CDialogDriver& d) {
            auto& sheet = static_cast<CRenderImageSheet&>(d.Dialog());
            sheet.m_frame.SetDlgItemText(8120, c.typed);
            d.Click(IDOK);
            // An accepted size has already closed the sheet with OK. A refused one leaves it open,
            // so the script must cancel it for DoModal to return.
            if (c.taken) return;
            EXPECT_EQ(m_messages.Texts(), std::vector<CString>{"「幅」に数値を入力してください。"});
            EXPECT_EQ(d.FocusId(), 8120);
            EXPECT_TRUE(sheet.m_frame.IsWindowVisible()) << "the position tab shown";
            d.Click(IDCANCEL);
        });
        ASSERT_EQ(sheet.DoModal(), c.taken ? IDOK : IDCANCEL);
        if (!c.taken) continue;
        EXPECT_TRUE(m_messages.Texts().empty());
        sheet.GetItem(item);
        EXPECT_EQ(item.m_rect.right - item.m_rect.left, c.width);
    }
}

TEST_F(SceneryEditing, AnEditedItemIsACopyAndUndoBringsTheOldPlaceBack)
{
    PrepareStone();
    MakePerspective();
    CRenderScrollView* view = PerspectiveView();
    ASSERT_NE(view, nullptr);
    const std::string path = PathOf("tree.bmp");
    ASSERT_TRUE(SolidPicture(40, 20, 0, 200, 0).SaveBmp(path.c_str()));
    ASSERT_TRUE(view->BeginPlaceScenery(path.c_str(), CPoint(5, 5)));
    // BeginPlaceScenery only starts the placing; the button press puts the item into the view's
    // list.
    view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    ASSERT_EQ(view->GetScenery().size(), 1u);
    // The list holds its items through pointers, so this one stays usable when the edit adds a
    // second entry.
    CSceneryBitmap* old = view->GetScenery()[0].get();
    const RECT before = old->m_rect;
    // The edit command works on the selection, so the item has to be in it before 37036 is sent.
    view->GetSelection().AddScenery(old);
    // Unit 0 is pixels, so the "30" typed below becomes a left edge of 30.
    view->m_nUnit = 0;
    responder.Then(1513, [](CDialogDriver& d) {
        auto& sheet = static_cast<CRenderImageSheet&>(d.Dialog());
        EXPECT_EQ(sheet.m_image.m_nWidth, 40) << "the picture's own size";
        sheet.m_frame.SetDlgItemText(8115, "30");
        sheet.m_frame.m_bTransparent = 0;
        d.Click(IDOK);
    });
    view->SendMessage(WM_COMMAND, 37036, 0);
    // The edit adds a changed copy and keeps the old item in the list, marked not valid. Undo
    // needs it there: it swaps the two m_bValid flags back, and the old rectangle was never
    // altered.
    ASSERT_EQ(view->GetScenery().size(), 2u);
    CSceneryBitmap* copy = view->GetScenery()[1].get();
    EXPECT_EQ(copy->m_rect.left, 30);
    EXPECT_FALSE(copy->m_bTransparent);
    EXPECT_TRUE(copy->m_bValid);
    EXPECT_FALSE(old->m_bValid);
    view->SendMessage(WM_COMMAND, 57643, 0);
    EXPECT_TRUE(old->m_bValid);
    EXPECT_EQ(old->m_rect.left, before.left);
    EXPECT_FALSE(copy->m_bValid);
}

}  // namespace
