// The viewing direction of a processing drawing's part, opened from the part settings list as a user would: the
// part's shells copied into the embedded view, the variants stepped through, the front side picked with the mouse
// on its arrow, the view angle panel typed into and switched to the isometric angles, and what OK stores.
#include "DialogResponder.h"
#include "Lib/DisplayList.h"
#include "DlgPartDirection.h"
#include "drawings/DlgPartDrawingList.h"
#include "DlgViewAngle.h"
#include "DocTemplate.h"
#include "DocumentFixture.h"
#include "Lib/Element.h"
#include "Lib/GLViewport.h"
#include "KitModel.h"
#include "shell/ModelerView.h"
#include "stone/PartsList.h"
#include "Lib/PrimitivePolyline.h"
#include "Wnd.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The command of the part list that opens the direction dialog for the selected row.
constexpr UINT kSetDirection = 4210;

// A mouse message at a point of the dialog's client, as its message loop hands it on before dispatching it.
void Mouse(CDialogDriver& d, UINT message, UINT keys, POINT at)
{
    MSG msg {};
    msg.hwnd = d.Dialog().m_hWnd;
    msg.message = message;
    msg.wParam = keys;
    msg.lParam = MAKELPARAM(at.x, at.y);
    // The dialog gets the message first through PreTranslateMessage, and it is sent on only if
    // that did not consume it, so no message is handled twice.
    if (!static_cast<CWnd&>(d.Dialog()).PreTranslateMessage(&msg)) d.Dialog().SendMessage(message, keys, msg.lParam);
    d.Pump();
}

TEST(ViewAngleArithmetic, TypedTurnedAndDialAngles)
{
    struct Case {
        const char* what;
        double got, expected;
    };
    // Typed angles are brought into the range up to and including 180: 270 - 360 = -90 and 540 -
    // 360 = 180. A quarter turn takes 90 off and wraps in the same way: -170 - 90 = -260, which
    // becomes 100. Pixel y grows downwards, so a point above the dial's centre, with the smaller
    // y, must give +90, and a point to the left gives 180, not -180.
    const Case cases[] = {
        {"270 typed", TypedViewAngle(270), -90},
        {"-30 typed", TypedViewAngle(-30), -30},
        {"540 typed", TypedViewAngle(540), 180},
        {"quarter turn from -45", QuarterTurnedAngle(-45), -135},
        {"quarter turn from -170", QuarterTurnedAngle(-170), 100},
        {"quarter turn from 60", QuarterTurnedAngle(60), -30},
        {"straight above the centre", DialAngle({20, 20}, {20, 5}), 90},
        {"straight below", DialAngle({20, 20}, {20, 35}), -90},
        {"to the left", DialAngle({20, 20}, {5, 20}), 180},
        {"up and right", DialAngle({20, 20}, {30, 10}), 45},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.got, c.expected, 1e-9) << c.what;
}

TEST(ViewAngleArithmetic, NeedleTipAndTailAreTruncatedToPixels)
{
    // The needle's centre is (30, 40) and its angle 90. The first corner lies 10 pixels above the
    // centre, the other two 30 away at 12 degrees to either side.
    const std::array<POINT, 3> up = NeedleCorners(30, 40, 90);
    EXPECT_EQ(up[0].x, 30);
    EXPECT_EQ(up[0].y, 30);
    // 30 sin 78° = 29.34 and 30 cos 78° = 6.24, each truncated.
    EXPECT_EQ(up[1].x, 36);
    // The offset is truncated before it is taken from the centre: 40 - 29 = 11, whereas truncating
    // 40 - 29.34 = 10.66 would give 10.
    EXPECT_EQ(up[1].y, 11);
    EXPECT_EQ(up[2].x, 24);
    EXPECT_EQ(up[2].y, 11);
}

TEST(SideMarks, ArrowsPointAtTheBoxFromItsFourSides)
{
    // The lowest x, y and z, then the highest.
    const double box[6] = {0, 0, 5, 100, 50, 30};
    // The sides are numbered -Y, -X, +Y, +X. Each tip stands opposite the middle of its side, a
    // tenth of the box's size away: 5 for the depth of 50, 10 for the width of 100.
    const double tips[4][2] = {{50, -5}, {-10, 25}, {50, 55}, {110, 25}};
    // Where the arrow's tail lies from its tip.
    const double tails[4][2] = {{0, -4}, {-4, 0}, {0, 4}, {4, 0}};
    for (int side = 0; side < 4; ++side) {
        const std::array<double, 3> tip = SideMarkPoint(box, side);
        EXPECT_DOUBLE_EQ(tip[0], tips[side][0]) << side;
        EXPECT_DOUBLE_EQ(tip[1], tips[side][1]) << side;
        EXPECT_DOUBLE_EQ(tip[2], 5) << "at the lowest z";
        const auto arrow = SideMarkArrow(tip, 2, side);
        EXPECT_EQ(arrow.front(), tip);
        EXPECT_EQ(arrow.back(), tip) << "closed";
        // Points 3 and 4 are the two corners of the tail. Their middle lies four times the size
        // from the tip, so with size 2 the tail of the -Y arrow is 8 further out and the arrow
        // points at the box.
        const double midX = (arrow[3][0] + arrow[4][0]) / 2 - tip[0], midY = (arrow[3][1] + arrow[4][1]) / 2 - tip[1];
        EXPECT_NEAR(midX, tails[side][0] * 2, 1e-12) << side;
        EXPECT_NEAR(midY, tails[side][1] * 2, 1e-12) << side;
    }
}

TEST(SideMarks, VariantTextIsWrittenFullWidth)
{
    // Characters that are already full width stay as they are, and the blank becomes the
    // ideographic space U+3000.
    EXPECT_EQ(FullWidthText("（2／3）a b"), CString("（２／３）ａ\u3000ｂ"));
}

// Runs the real dialogs over a document of numbered blocks. A test makes the stones, builds the
// parts list, queues what the user does in each dialog and then calls RunList, which opens the
// list and returns when it is closed.
class PartDirectionTest : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        // The parts list is global, so its settings are set aside for the test and put back in
        // TearDown. The cast moves the settings part alone; the rows are dropped by Clear.
        m_settings = std::make_unique<CStoneSettings>(std::move(static_cast<CStoneSettings&>(g_cPartsList)));
        g_cPartsList.Clear();
    }
    void TearDown() override
    {
        // The rows made from this test's document go before the fixture takes the document down.
        g_cPartsList.Clear();
        static_cast<CStoneSettings&>(g_cPartsList) = std::move(*m_settings);
        DocumentFixture::TearDown();
    }

    // A numbered block of 300 x 200 x 100 with its lower corner at (x, y, 0), its x axis along the direction;
    // the shell's placement is that frame.
    int Stone(double x, double y, double dx, double dy, int number)
    {
        const CString plane = FormatString("#h{Plane[[%f,%f,0],[0,0,1],[%f,%f,0]]}", x, y, dx, dy);
        if (!m_document->ExecuteCommand("#F{FID[1]} $selfrm $pop " + plane + " $deffrm1 $selfrm $pop $defbd $bndfrm;", 1, 0) ||
            !m_document->ExecuteCommand("#c{Coord[0,0,0]} #l{300} #l{200} #l{100} $Block;", 1, 0))
            return 0;
        // The commands above made a new body and left it current.
        const int body = rbBCurrent();
        int count = 0;
        int* shells = rbBShell(body, &count);
        // A body without shells gives shell 0 instead of a read past the array. The array belongs
        // to the caller and is freed once the number is taken.
        const int shell = count > 0 ? shells[0] : 0;
        db_Free(shells);
        const CString shellText = FormatString("#S{SH[%d,%d]}", body, shell);
        // The second command runs only if the first succeeded. If either fails the function
        // returns 0, which the tests catch by asking for a number above 0.
        const bool tagged =
            m_document->ExecuteCommand(shellText + FormatString(" #U{\"花立\"} #K{%d} #U{\"白御影\"} #U{\"本磨き\"} "
                                                                "#U{\"\"} #U{\"\"} #K{0} $SetSStoneAtter;",
                                                                number),
                                       1, 0) &&
            m_document->ExecuteCommand("#F{FID[1]} $selfrm $pop " + shellText + " " + plane + " $SetSPlane $pop;", 1, 0);
        return tagged ? body : 0;
    }
    // The parts list as the command builds it: one row a number, the other shells of the number its variants.
    void BuildList()
    {
        g_cPartsList.Build(*m_document, 37306, 0);
        int first = 0, second = 0;
        // A fatal check here leaves this helper only and not the test that called it, so the tests
        // look at the row themselves before using it.
        ASSERT_TRUE(g_cPartsList.Check(0, 1, first, second, 37306));
    }
    // The row still belongs to the parts list and the pointer is good until the list is cleared;
    // null if no row has the number.
    CStoneAttr* Row(int number) const
    {
        for (const auto& row : g_cPartsList.m_aRows)
            if (row->m_nNumber == number) return row.get();
        return nullptr;
    }
    // Compared before and after a run, to show that the document holding the copied shells is
    // closed again.
    int Documents() const
    {
        CDocTemplate* pTemplate = m_app->m_pTemplate3D;
        int n = 0;
        for (POSITION at = pTemplate->GetFirstDocPosition(); at; pTemplate->GetNextDoc(at)) ++n;
        return n;
    }
    // The list opened on the part, its direction command given on the selected row.
    void OpenDirectionOf(int item)
    {
        // Queues the answer to the list dialog, so it must be called before the answer to the
        // direction dialog is queued and before RunList.
        m_responder.Then(CDlgPartDrawingList::kTemplate, [this, item](CDialogDriver& d) {
            auto& list = dynamic_cast<CDlgPartDrawingList&>(d.Dialog());
            for (int i = 0; i < list.m_list.GetItemCount(); ++i)
                list.m_list.SetItemState(i, i == item ? LVIS_SELECTED : 0, LVIS_SELECTED);
            // The direction dialog opens and closes inside this call, so the column read next
            // already shows its result.
            d.Dialog().SendMessage(WM_COMMAND, kSetDirection, 0);
            m_columnFive = list.m_list.GetItemText(item, 5);
            d.Click(IDOK);
        });
    }
    void RunList()
    {
        CDlgPartDrawingList list;
        list.m_pDocument = m_document;
        list.m_pView = m_view;
        EXPECT_EQ(list.DoModal(), IDOK);
        // An answer still queued means that its dialog never opened and the checks inside it never
        // ran.
        EXPECT_EQ(m_responder.Pending(), 0);
    }

    // The pixels of the embedded view and the count of those near the colour.
    static int PixelsNear(CModelerView& view, COLORREF colour, POINT around, int reach)
    {
        int width = 0, height = 0;
        // The pixels come row by row, which is why the point (x, y) is read at y * width + x. The
        // square around the point is cut off at the window's edges, so a point near the border
        // reads nothing outside.
        const std::vector<COLORREF> pixels = AfxGrabWindowPixels(view.m_hWnd, &width, &height);
        int n = 0;
        for (int y = std::max(0, int(around.y) - reach); y < std::min(height, int(around.y) + reach); ++y)
            for (int x = std::max(0, int(around.x) - reach); x < std::min(width, int(around.x) + reach); ++x) {
                const COLORREF c = pixels[std::size_t(y * width + x)];
                // Each channel may differ by up to 39, which leaves room for pixels blended with
                // the background.
                n += std::abs(GetRValue(c) - GetRValue(colour)) < 40 && std::abs(GetGValue(c) - GetGValue(colour)) < 40 &&
                             std::abs(GetBValue(c) - GetBValue(colour)) < 40
                         ? 1
                         : 0;
            }
        return n;
    }

    // The settings of the global parts list while a test runs.
    std::unique_ptr<CStoneSettings> m_settings;
    CDialogResponder m_responder;
    // Column 5 of the part's row as shown after the direction dialog has closed.
    CString m_columnFive;
};

TEST_F(PartDirectionTest, TheFrontIsPickedOnItsArrowAmongSeveralShellsAndStored)
{
    // Three blocks with the same number 4, 1000 apart: they make one row with three shells, two of
    // them as children.
    for (double x : {0.0, 1000.0, 2000.0}) ASSERT_GT(Stone(x, 0, 1, 0, 4), 0);
    BuildList();
    CStoneAttr* pRow = Row(4);
    ASSERT_TRUE(pRow && pRow->m_aShells.size() == 3 && pRow->m_aChildren.size() == 2);
    const int model = rbMCurrent();
    const int documents = Documents();
    // Body numbers start at 1 and may include dead ones, so only those with status 1 are noted for
    // the comparison at the end.
    const std::vector<int> bodies = [] {
        int count = 0;
        rbMBodyNumber(rbMCurrent(), &count);
        std::vector<int> live;
        for (int b = 1; b <= count; ++b)
            if (rbBInStatus(b) == 1) live.push_back(b);
        return live;
    }();

    OpenDirectionOf(0);
    // Runs inside RunList, so the locals it takes by reference are still alive.
    m_responder.Then(CDlgPartDirection::kTemplate, [&](CDialogDriver& d) {
        auto& dialog = dynamic_cast<CDlgPartDirection&>(d.Dialog());
        ASSERT_EQ(dialog.m_aVariants.size(), 3u);
        ASSERT_NE(dialog.m_pView, nullptr);
        CModelerView& view = *dialog.m_pView;
        EXPECT_EQ(view.GetParent(), &dialog);
        EXPECT_FALSE(view.IsWindowEnabled()) << "its input comes from the dialog";
        EXPECT_EQ(m_app->GetActiveModelerView(), &view);
        EXPECT_EQ(d.Text(4001), CString("向きの異なる複数の部材があります（１／３）"));
        for (int id : {4001, 4002, 4202, 4203}) EXPECT_TRUE(d.IsEnabled(id)) << id;

        // Each mark's edge lies at the tip of its arrow, and the copies lie on the world frame, marks and all.
        CModelerDoc& copies = *view.GetDocument();
        for (const auto& variant : dialog.m_aVariants)
            for (int side = 0; side < 4; ++side) {
                const CId& mark = variant.marks[std::size_t(side)];
                double box[6] = {};
                ASSERT_TRUE(copies.QueryModelGeometry(mark, box, 1)) << side;
                ASSERT_NE(variant.arrows[std::size_t(side)], nullptr) << side;
                const CCoord tip = variant.arrows[std::size_t(side)]->GetPoint(0);
                // The mark's edge is centred on the arrow's tip, so the middle of its box is the
                // tip itself.
                EXPECT_NEAR((box[0] + box[3]) / 2, tip.x, 1e-6) << side;
                EXPECT_NEAR((box[1] + box[4]) / 2, tip.y, 1e-6) << side;
                EXPECT_NEAR(box[2], 0, 1e-6) << "at the copy's lowest z";
            }
        const CDlgPartDirection::Variant& first = dialog.m_aVariants.front();
        double body[6] = {};
        ASSERT_TRUE(copies.QueryModelGeometry(CId(ELEM_BODY, copies.GetKernelModel(), first.body, 0, 0), body, 1));
        // The lowest and the highest x of a centred block cancel out: -150 + 150 = 0.
        EXPECT_NEAR(body[0] + body[3], 0, 1e-6) << "the block centred on the origin";
        EXPECT_NEAR(body[1] + body[4], 0, 1e-6);

        // Stepping round keeps the front side; the third's next is the first.
        d.Click(4202);
        EXPECT_EQ(d.Text(4001), CString("向きの異なる複数の部材があります（２／３）"));
        d.Click(4202);
        d.Click(4202);
        EXPECT_EQ(dialog.m_nShown, 0);
        d.Click(4203);
        EXPECT_EQ(dialog.m_nShown, 2);
        EXPECT_EQ(dialog.m_nFront, 0);

        // A click inside the -X arrow, then on the +X arrow's tip: the last is the front, magenta there, the -Y
        // arrow cyan.
        const RECT place = dialog.ViewPlace();
        const auto& shown = dialog.m_aVariants[2];
        // Halfway between the tip and one corner of the tail.
        const CCoord tail = shown.arrows[1]->GetPoint(0).Plus(shown.arrows[1]->GetPoint(3)).Times(0.5);
        const CPoint inside = view.GetViewport()->ModelToScreen(tail);
        // ModelToScreen counts from the view's corner and the dialog expects its own client
        // coordinates, so the place of the view is added.
        d.Mouse(WM_LBUTTONDOWN, POINT {place.left + inside.x, place.top + inside.y});
        d.Mouse(WM_LBUTTONUP, POINT {place.left + inside.x, place.top + inside.y});
        EXPECT_EQ(dialog.m_nFront, 1) << "inside the -X arrow";
        const CCoord plusX = shown.arrows[3]->GetPoint(0), minusY = shown.arrows[0]->GetPoint(0);
        const CPoint atPlusX = view.GetViewport()->ModelToScreen(plusX);
        const CPoint atMinusY = view.GetViewport()->ModelToScreen(minusY);
        // The colours are read from the window, so it has to be drawn again after the front has
        // changed.
        view.Redraw();
        EXPECT_GT(PixelsNear(view, RGB(255, 0, 255), inside, 12), 0) << "the front arrow";
        EXPECT_EQ(PixelsNear(view, RGB(255, 0, 255), atPlusX, 12), 0);
        d.Mouse(WM_LBUTTONDOWN, POINT {place.left + atPlusX.x, place.top + atPlusX.y});
        d.Mouse(WM_LBUTTONUP, POINT {place.left + atPlusX.x, place.top + atPlusX.y});
        EXPECT_EQ(dialog.m_nFront, 3);
        view.Redraw();
        EXPECT_GT(PixelsNear(view, RGB(255, 0, 255), atPlusX, 12), 0) << "the picked arrow";
        EXPECT_GT(PixelsNear(view, RGB(0, 255, 255), atMinusY, 12), 0);
        EXPECT_EQ(PixelsNear(view, RGB(255, 0, 255), atMinusY, 12), 0);
        d.Click(IDOK);
    });
    RunList();
    // Variant 0 is the row itself, so the shown variant 2 is its second child, m_aChildren[1].
    EXPECT_EQ(pRow->m_pLeftPart, pRow->m_aChildren[1].get()) << "the shown shell";
    // The direction is stored on the row and on the shell that was shown; the front value 3 is the
    // +X side.
    for (const CStoneAttr* pTarget : {pRow, pRow->m_pLeftPart}) {
        EXPECT_EQ(pTarget->m_bDetailSet, 1);
        EXPECT_EQ(pTarget->m_nDetailValue1, 3);
        EXPECT_GT(pTarget->m_dDetailValue3, 0) << "the distance";
    }
    EXPECT_EQ(m_columnFive, CString("設定済み"));
    EXPECT_EQ(Documents(), documents) << "the copies are gone";
    EXPECT_EQ(m_app->GetActiveModelerView(), m_view);
    EXPECT_EQ(rbMCurrent(), model);
    int count = 0;
    rbMBodyNumber(model, &count);
    std::vector<int> live;
    for (int b = 1; b <= count; ++b)
        if (rbBInStatus(b) == 1) live.push_back(b);
    // The copies were made in another model, so neither the current model nor its live bodies may
    // have changed.
    EXPECT_EQ(live, bodies) << "the project's model as it was";
}

TEST_F(PartDirectionTest, ATurnedPartOpensAsSeenUnturnedAndThePanelTurnsTheView)
{
    // The direction (√3/2, 1/2) turns the block by 30 degrees.
    ASSERT_GT(Stone(0, 0, std::sqrt(3.0) / 2, 0.5, 7), 0);
    BuildList();
    CStoneAttr* pRow = Row(7);
    ASSERT_TRUE(pRow && pRow->m_aShells.size() == 1);
    CCamera camera = m_view->GetCamera();
    camera.SetViewAngles(-30, 20, camera.GetViewWidth());
    m_view->SetCamera(camera);

    OpenDirectionOf(0);
    m_responder.Then(CDlgPartDirection::kTemplate, [&](CDialogDriver& d) {
        auto& dialog = dynamic_cast<CDlgPartDirection&>(d.Dialog());
        // The list view's horizontal angle of -30 less the part's turn of 30 gives -60; the
        // vertical angle of 20 is taken over unchanged.
        EXPECT_NEAR(dialog.m_dHorizontal, -60, 1e-4) << "the list view's angle less the part's own turn";
        EXPECT_NEAR(dialog.m_dVertical, 20, 1e-6);
        // With a single shell there is nothing to step through, so the text is empty and the
        // stepping controls are locked.
        EXPECT_EQ(d.Text(4001), CString(""));
        for (int id : {4001, 4002, 4202, 4203}) EXPECT_FALSE(d.IsEnabled(id)) << id;
        ASSERT_NE(dialog.m_pView, nullptr);
        CModelerView& view = *dialog.m_pView;
        // Reads the angles from the camera of the embedded view, so the checks below see what is
        // drawn and not merely the dialog's fields.
        auto angles = [&view] {
            double h = 0, v = 0, w = 0;
            view.GetCamera().GetViewAngles(h, v, w);
            return std::pair {h, v};
        };
        EXPECT_NEAR(angles().first, -60, 1e-4);

        // The panel beside the dialog: a typed angle turns the view at once.
        d.Dialog().SendMessage(WM_COMMAND, 4201, 0);
        ASSERT_TRUE(dialog.m_pViewAngle && dialog.m_pViewAngle->m_hWnd);
        CDlgViewAngle& panel = *dialog.m_pViewAngle;
        EXPECT_TRUE(panel.IsWindowVisible());
        RECT owner {}, beside {};
        dialog.GetWindowRect(&owner);
        panel.GetWindowRect(&beside);
        EXPECT_EQ(beside.top, owner.top);
        // The panel may stand on either side of the dialog, as long as it touches it and their
        // tops are level.
        EXPECT_TRUE(beside.left == owner.right || beside.right == owner.left);
        CDialogDriver p(panel);
        // 270 is brought into range as -90 before it reaches the view.
        p.Type(5018, "270");
        EXPECT_NEAR(angles().first, -90, 1e-6);
        p.Type(5019, "10");
        EXPECT_NEAR(angles().second, 10, 1e-6);

        // A right-button drag turns the embedded view, and the panel follows.
        const RECT place = dialog.ViewPlace();
        // The drag goes 40 pixels to the right with y unchanged.
        const POINT from {place.left + 100, place.top + 100}, to {place.left + 140, place.top + 100};
        auto drag = [&] {
            Mouse(d, WM_RBUTTONDOWN, MK_RBUTTON, from);
            Mouse(d, WM_MOUSEMOVE, MK_RBUTTON, POINT {from.x + 5, from.y});
            Mouse(d, WM_MOUSEMOVE, MK_RBUTTON, to);
            Mouse(d, WM_RBUTTONUP, 0, to);
        };
        drag();
        const double turned = angles().first;
        // The size of the turn is left open; more than one degree shows that the drag reached the
        // view.
        EXPECT_GT(std::abs(turned + 90), 1) << "the drag turned the view";
        EXPECT_NEAR(panel.m_dHorizontal, turned, 1e-9);

        // The isometric angles: the edits locked, the view set, the quarter turn with twelve decimals, and
        // dragging turns nothing.
        p.Click(4301);
        EXPECT_EQ(p.Text(5018), CString("-45.0"));
        // The vertical isometric angle is atan(1 / √2), about 35.26439 degrees.
        EXPECT_EQ(p.Text(5019), CString("35.26439"));
        EXPECT_FALSE(p.IsEnabled(5018));
        EXPECT_FALSE(p.IsEnabled(5019));
        EXPECT_NEAR(angles().first, -45, 1e-6);
        EXPECT_NEAR(angles().second, 35.26439, 1e-6);
        // Inside the panel 4201 is the quarter turn, while the same number sent to the dialog
        // shows or hides the panel. From -45 it leads to -135.
        p.Click(4201);
        EXPECT_EQ(p.Text(5018), CString("-135.000000000000"));
        EXPECT_NEAR(angles().first, -135, 1e-6);
        drag();
        EXPECT_NEAR(angles().first, -135, 1e-6) << "no turn in the isometric mode";
        // The second click leaves the isometric mode and frees the edits. The angles stay as they
        // are, which is why OK stores -135 and 35.26439 below.
        p.Click(4301);
        EXPECT_TRUE(p.IsEnabled(5018));

        // The panel hides and shows again by the same command.
        d.Dialog().SendMessage(WM_COMMAND, 4201, 0);
        // The panel is hidden, not destroyed, so the reference to it stays good for showing it
        // again.
        EXPECT_FALSE(panel.IsWindowVisible());
        d.Dialog().SendMessage(WM_COMMAND, 4201, 0);
        EXPECT_TRUE(panel.IsWindowVisible());
        d.Click(IDOK);
    });
    RunList();
    // No child was chosen, so the pointer stays null and the values are stored on the row alone.
    EXPECT_EQ(pRow->m_pLeftPart, nullptr) << "the row itself";
    EXPECT_EQ(pRow->m_bDetailSet, 1);
    EXPECT_NEAR(pRow->m_dDetailValue1, -135, 1e-6);
    EXPECT_NEAR(pRow->m_dDetailValue2, 35.26439, 1e-6);
    EXPECT_EQ(pRow->m_nDetailValue1, 0);
}

TEST_F(PartDirectionTest, CancelLeavesTheRowAndTheDirectionReopensWhereItWasSet)
{
    ASSERT_GT(Stone(0, 0, 1, 0, 2), 0);
    BuildList();
    CStoneAttr* pRow = Row(2);
    ASSERT_NE(pRow, nullptr);
    // Stands for a direction stored earlier: the horizontal angle 60, the vertical angle 15, the
    // distance 3000 and the front side 2, which is +Y. With the flag set, the dialog must open on
    // these values and not on the angles of the list view.
    pRow->m_bDetailSet = 1;
    pRow->m_dDetailValue1 = 60;
    pRow->m_dDetailValue2 = 15;
    pRow->m_dDetailValue3 = 3000;
    pRow->m_nDetailValue1 = 2;
    OpenDirectionOf(0);
    m_responder.Then(CDlgPartDirection::kTemplate, [&](CDialogDriver& d) {
        auto& dialog = dynamic_cast<CDlgPartDirection&>(d.Dialog());
        EXPECT_NEAR(dialog.m_dHorizontal, 60, 1e-9);
        EXPECT_NEAR(dialog.m_dVertical, 15, 1e-9);
        EXPECT_EQ(dialog.m_nFront, 2);
        // Shows the angle panel and hides it again, so the dialog is cancelled after its panel has
        // been made.
        d.Dialog().SendMessage(WM_COMMAND, 4201, 0);
        d.Dialog().SendMessage(WM_COMMAND, 4201, 0);
        d.Click(IDCANCEL);
    });
    // Only the direction dialog is cancelled; the list itself is still closed with OK, and even
    // then the row must keep its earlier values.
    RunList();
    EXPECT_EQ(pRow->m_nDetailValue1, 2);
    EXPECT_NEAR(pRow->m_dDetailValue1, 60, 1e-9);
    EXPECT_NEAR(pRow->m_dDetailValue3, 3000, 1e-9);
}

}  // namespace
