/*
 * Drives the dimension commands of the drawing view as a user would and checks the dimensions,
 * prompts, dialog texts, undo names and selection they leave. The fixture opens a new drawing with
 * fixed unit, snap and format settings, and its helpers feed the running command: Type enters text
 * through the value input window, Click and MoveTo send mouse positions. A command opens its
 * dialog inside the entry that completes it, so the answer must be queued on the responder before
 * that entry. The settings and the current command are global, which is why tests cancel the
 * command and TearDown writes the saved values back.
 */
#include "2D/CChildFrame2D.h"
#include "2D/CDR2D_Dimension.h"
#include "2D/CDR2D_DisplayList.h"
#include "2D/CDR2D_DisplayPointArray.h"
#include "2D/CDR2D_DisplayPrim.h"
#include "2D/CDR2D_Kernel.h"
#include "2D/CDR2D_Layer.h"
#include "2D/CDR2D_Arc.h"
#include "2D/CDR2D_Line.h"
#include "2D/CDr2dDoc.h"
#include "2D/CDr2dObj.h"
#include "2D/CDr2dView.h"
#include "2D/CValueInputWnd2D.h"
#include "DialogResponder.h"
#include "DocumentFixture.h"
#include "Menu.h"
#include "ResourceIds.h"
#include "Helper.h"
#include "2D/LinearDimensionCommands.h"
#include "AngularDimension.h"
#include "ArcDimensions.h"
#include "ChamferDimension.h"
#include "EntityDimension.h"
#include "ExplodeDimension.h"
#include "DimensionAttributeCommand.h"
#include "DimensionEditCommand.h"
#include "DimensionPointCommand.h"
#include "2D/CDR2D_PtrArray.h"
#include "DimensionOperations.h"
#include "ParallelLinesDimension.h"
#include "SeriesDimensionCommands.h"
#include "SheetPage.h"
#include "SlantDimension.h"
#include "shell/MainFrame.h"
#include "PropertySheet.h"
#include "Controls.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

namespace {

constexpr double kPi = std::numbers::pi;

// A new drawing in its view, points typed from the drawing origin, the dimension settings of the cases.
class DimensionCommandsTest : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        // The saves come before the first assertion: Googletest runs TearDown even after a fatal
        // failure here, and it would then write back values that were never read.
        m_settings = g_cDr2dObj.GetDimensionSettings();
        m_unit = g_cDr2dObj.GetInputUnit();
        g_cDr2dObj.SetInputUnit(0);
        m_snap = g_cDr2dObj.m_snap;
        // Without snapping a clicked or typed point is taken where it is; a test that needs a
        // line's end turns the mode on for that one click.
        g_cDr2dObj.m_snap.mode = 0;
        m_entryMode = g_cSystemSettings.m_nEntryMode;
        g_cSystemSettings.m_nEntryMode = 0;
        // Starts from the settings found and fixes the three that shape value texts: two decimals,
        // trailing zeros dropped, no thousands separator. So 12.345 shows as "12.35" and 30 as
        // "30".
        tagDimAttr attr = m_settings;
        attr.ColPoint = 2;
        attr.ZeroSuppress = 1;
        attr.Comma = 0;
        g_cDr2dObj.SetDimensionSettings(attr);
        m_app->NewDrawingDocument();
        auto* frame = dynamic_cast<CChildFrame2D*>(g_pMainFrame->MDIGetActive());
        ASSERT_NE(frame, nullptr);
        m_view = frame->GetDrawingView();
        ASSERT_NE(m_view, nullptr);
        m_doc = m_view->GetDocument();
        // Scale 1:1 and an origin at zero make a typed pair such as "30,10" the drawing point (30,
        // 10), which the expected coordinates rely on.
        m_doc->GetKernel().SetScale(1, 1);
        m_view->GetDisplayList().SetGridOrigin(0, 0);
        // The points of the cases lie many pixels apart.
        m_view->ZoomToRect(CDR2D_DisplayPoint(-100, -100), CDR2D_DisplayPoint(300, 200));
        AfxPumpMessage();
    }
    void TearDown() override
    {
        g_cDr2dObj.CancelCommand();
        if (g_wndValueInput2D.m_hWnd) g_wndValueInput2D.DestroyWindow();
        g_cDr2dObj.SetDimensionSettings(m_settings);
        g_cDr2dObj.SetInputUnit(m_unit);
        g_cDr2dObj.m_snap = m_snap;
        g_cSystemSettings.m_nEntryMode = m_entryMode;
        DocumentFixture::TearDown();
    }

    CDR2D_Kernel& Kernel() { return m_doc->GetKernel(); }
    CComKernel* Current() const { return g_cDr2dObj.GetCurrent(); }
    // The prompt the command waits with; 0 when no argument waits.
    int Prompt() const
    {
        // A current kernel of another type, or none at all, fails the cast and gives 0.
        const auto* pArgument = dynamic_cast<const CComArgment*>(Current());
        return pArgument ? pArgument->m_nPromptId : 0;
    }
    // Goes the way of the keyboard: the current command gets a character event, the value window a
    // key, then the text is put into its entry box and confirmed. SendMessage returns after the
    // handler has run, so the caller can check the prompt on the next line; it also means that a
    // dialog opened by this entry runs inside the call.
    void Type(const char* text)
    {
        Current()->OnCharInput(0);
        g_wndValueInput2D.OnKeyChar('=', 1, 0);
        if (CWnd* box = g_wndValueInput2D.GetDlgItem(CValueEntryWnd::kEntryBox)) box->SetWindowText(text);
        g_wndValueInput2D.SendMessage(WM_COMMAND, IDOK, 0);
    }
    // The point becomes whole screen pixels, so it comes back to the command slightly off. That is
    // enough to pick an entity or place a line; where a coordinate is checked closely, the tests
    // type it.
    void Click(double x, double y)
    {
        const POINT at = m_view->GetDisplayList().WorldToScreen(CDR2D_DisplayPoint(x, y));
        Current()->OnMouseMove(0, at.x, at.y);
        Current()->OnLButtonDown(0, at.x, at.y);
    }
    void MoveTo(double x, double y)
    {
        const POINT at = m_view->GetDisplayList().WorldToScreen(CDR2D_DisplayPoint(x, y));
        Current()->OnMouseMove(0, at.x, at.y);
    }
    static CString PointText(double x, double y)
    {
        CString text;
        text.Format("%.12g,%.12g", x, y);
        return text;
    }
    // Members of a continuous or parallel dimension are dimensions too and sit in the store beside
    // it; those owned by another dimension are left out, so a series counts once. An owner that is
    // null or a plain group fails the cast and the dimension is kept.
    std::vector<CDR2D_Dimension*> Dimensions()
    {
        std::vector<CDR2D_Dimension*> found;
        for (CDR2D_Entity* pEntity : Kernel().GetEntities())
            if (auto* p = dynamic_cast<CDR2D_Dimension*>(pEntity); p && !dynamic_cast<CDR2D_Dimension*>(p->GetOwnerGroup())) found.push_back(p);
        return found;
    }
    CDR2D_Layer* Layer(int number)
    {
        for (CDR2D_Layer* pLayer : Kernel().GetDrawLayers())
            if (pLayer->GetNumber() == number) return pLayer;
        return nullptr;
    }
    // The dialog confirms the text it offers, which it reports.
    void ConfirmDialog(CString* pOffered, double* pLineAngle = nullptr)
    {
        // The lambda runs later, when the dialog opens, and writes through the captured pointer,
        // so the caller's text must still exist then. pLineAngle is only a switch: non-null makes
        // the answer type 0 as the line angle, and the number it points at is neither read nor
        // written.
        m_responder.Then(1343, [pOffered, pLineAngle](CDialogDriver& d) {
            *pOffered = d.Text(7031);
            if (pLineAngle) d.Type(7037, "0");
            d.Click(IDOK);
        });
    }

    CDR2D_Line* AddLine(double x0, double y0, double x1, double y1)
    {
        auto* pLine = new CDR2D_Line(Kernel().GetCurrentLayer());
        const Geo2dPoint a{x0, y0, 0}, b{x1, y1, 0};
        pLine->Set(&a, &b, 0, 1);
        Kernel().AddEntity(pLine, 0);
        pLine->AddToDisplayList(&m_view->GetDisplayList());
        return pLine;
    }
    // The result lies between -π and π, while the tables also use 3π/2; comparisons therefore go
    // through std::remainder with 2π.
    static double LineAngle(const CDR2D_Dimension& d)
    {
        return std::atan2(d.GetArrowPoint(1).y - d.GetArrowPoint(0).y, d.GetArrowPoint(1).x - d.GetArrowPoint(0).x);
    }

    CDialogResponder m_responder;
    // This and the next three hold global values as SetUp found them, put back by TearDown.
    tagDimAttr m_settings;
    SnapSettings m_snap;
    int m_unit = 0;
    int m_entryMode = 0;
    CDr2dView* m_view = nullptr;
    CDr2dDoc* m_doc = nullptr;
};

// Walks the prompts 51020, 51021 and 51022 for the two points and the line position, then checks
// the value, direction, text point and undo name. Horizontal and vertical measure along one axis:
// (0, 0) to (30, 10) gives 30, while the distance to (30, 40) is sqrt(900 + 1600) = 50.
TEST_F(DimensionCommandsTest, TwoPointDimensionsMeasureAlongTheirAxis)
{
    // Picking right to left turns the dimension line by π, and the sign of the y difference
    // decides between π/2 and 3π/2. The automatic text point is the middle of the measured span,
    // on the dimension line: 0 to -20 at x = 10 gives (10, -10).
    const struct {
        const char* name;
        UINT id;
        const char* first;
        const char* second;
        const char* line;
        const char* text;
        double lineAngle;
        double textX, textY;   // the automatic text point, where the command sets one
    } cases[] = {
        {"horizontal", 37568, "0,0", "30,10", "15,40", "30", 0, 15, 40},
        {"horizontal right to left", 37568, "30,10", "0,0", "15,40", "30", kPi, 15, 40},
        {"vertical downwards", 37569, "0,0", "0,-20", "10,-5", "20", 3 * kPi / 2, 10, -10},
        {"vertical upwards", 37569, "5,0", "0,12.345", "-10,0", "12.35", kPi / 2, -10, 6.1725},
        {"distance", 37567, "0,0", "30,40", "0,60", "50", 0.9272952180016122, 0, 0},
        {"distance to the left", 37567, "10,0", "0,0", "5,20", "10", kPi, 0, 0},
    };
    for (const auto& c : cases) {
        const std::size_t before = Dimensions().size();
        ASSERT_TRUE(g_cDr2dObj.RouteCommand(c.id)) << c.name;
        EXPECT_EQ(Prompt(), 51020) << c.name;
        Type(c.first);
        EXPECT_EQ(Prompt(), 51021) << c.name;
        Type(c.second);
        EXPECT_EQ(Prompt(), 51022) << c.name;
        CString offered;
        // Queued ahead of the entry because the line position opens the dialog from within Type.
        ConfirmDialog(&offered);
        Type(c.line);
        EXPECT_EQ(offered, c.text) << c.name;
        EXPECT_EQ(Prompt(), 51020) << c.name << ": the command starts over";

        const std::vector<CDR2D_Dimension*> made = Dimensions();
        ASSERT_EQ(made.size(), before + 1) << c.name;
        const CDR2D_Dimension* pDimension = made.back();
        EXPECT_EQ(pDimension->GetDimKind(), CDR2D_Dimension::kLinear) << c.name;
        EXPECT_EQ(pDimension->GetLayer(), Kernel().GetCurrentLayer()) << c.name;
        ASSERT_NE(pDimension->GetText(), nullptr) << c.name;
        EXPECT_EQ(*pDimension->GetText(), c.text) << c.name;
        const double direction = std::atan2(pDimension->GetArrowPoint(1).y - pDimension->GetArrowPoint(0).y,
                                            pDimension->GetArrowPoint(1).x - pDimension->GetArrowPoint(0).x);
        // The distance takes the angle back from the dialog, in its decimals of a degree.
        EXPECT_NEAR(std::remainder(direction - c.lineAngle, 2 * kPi), 0.0, 1e-4) << c.name;
        if (c.id != 37567) {
            const Geo2dPoint anchor = pDimension->GetPointAt(3);
            EXPECT_NEAR(anchor.x, c.textX, 1e-9) << c.name;
            EXPECT_NEAR(anchor.y, c.textY, 1e-9) << c.name;
        }
        CString undo;
        Kernel().GetUndoName(undo);
        CString name;
        LoadStringFirstLine(c.id, name);
        EXPECT_EQ(undo, name) << c.name << ": one undo step named by the command";
        g_cDr2dObj.CancelCommand();
    }
}

// Follows one horizontal dimension command through inputs that do not advance it: a second point
// without width, a cancelled dialog, Backspace and Esc. The feedback count shows whether the band
// was removed, kept or doubled on the way.
TEST_F(DimensionCommandsTest, RefusalsStepsBackAndCancels)
{
    ASSERT_TRUE(g_cDr2dObj.RouteCommand(37568));
    ASSERT_NE(g_cDr2dObj.m_pSaved, nullptr);
    EXPECT_EQ(std::string(g_cDr2dObj.m_pSaved->GetRuntimeClass()->m_lpszClassName), "CReg_DimHor");
    Current()->StepBack();
    EXPECT_EQ(Prompt(), 51020) << "Backspace at the first point does nothing";
    Type("0,0");
    // Only the x difference counts for this command, so 0.0000005 is no width although the points
    // are 50 apart in y.
    Type("0.0000005,50");
    EXPECT_EQ(Prompt(), 51021) << "no width: the second point is asked again";
    Type("30,10");
    EXPECT_EQ(Prompt(), 51022);
    CDR2D_Feedback& feedback = m_view->GetDisplayList().GetFeedback();
    EXPECT_EQ(feedback.GetCount(), 1) << "the band";
    const POINT at = m_view->GetDisplayList().WorldToScreen(CDR2D_DisplayPoint(15, 40));
    Current()->OnMouseMove(0, at.x, at.y);
    EXPECT_EQ(feedback.GetCount(), 1) << "the band moved, not doubled";

    // Cancel in the dialog: the line position is asked again with the band at the second point.
    m_responder.Then(1343, [](CDialogDriver& d) { d.Click(IDCANCEL); });
    // The dialog is cancelled inside this call; the command drops back to the line position
    // instead of making a dimension or ending.
    Type("15,40");
    EXPECT_EQ(Prompt(), 51022);
    EXPECT_EQ(feedback.GetCount(), 1);
    EXPECT_TRUE(Dimensions().empty());

    // Backspace at the line position takes the band away and asks the second point with its rubber line.
    Current()->StepBack();
    EXPECT_EQ(Prompt(), 51021);
    EXPECT_EQ(feedback.GetCount(), 1) << "only the argument's line from the first point";
    Type("30,10");

    // The text placed by hand: Backspace at its position opens the dialog again.
    m_responder.Then(1343, [](CDialogDriver& d) {
        d.Click(7042);   // the text placed by hand
        d.Click(IDOK);
    });
    // With the text to be placed by hand, confirming the dialog does not finish the dimension: the
    // command first asks for the text position, 51024.
    Type("15,40");
    EXPECT_EQ(Prompt(), 51024);
    CString offered;
    // Must be queued before StepBack, which here reopens the dialog within the call.
    ConfirmDialog(&offered);
    Current()->StepBack();
    EXPECT_EQ(offered, "30");
    EXPECT_EQ(Prompt(), 51020) << "the dialog's text placed automatically this time, the dimension made";
    EXPECT_EQ(Dimensions().size(), 1u);

    // Esc while the line position is asked: the band leaves, the command ends.
    Type("0,0");
    Type("30,0");
    EXPECT_EQ(feedback.GetCount(), 1);
    Current()->EndCommand();
    EXPECT_EQ(feedback.GetCount(), 0);
    EXPECT_EQ(Current(), g_cDr2dObj.GetIdleCommand());
}

// The command borrows the layer of the line its first point snaps to and must give the previous
// current layer back, whether it finishes or is ended with Esc. The line therefore lies on layer 3
// while layer 1 is current.
TEST_F(DimensionCommandsTest, AFirstPointOnALineTakesItsLayerForTheDimension)
{
    CDR2D_Layer* pCurrent = Layer(1);
    CDR2D_Layer* pOther = Layer(3);
    ASSERT_NE(pCurrent, nullptr);
    ASSERT_NE(pOther, nullptr);
    auto* pLine = new CDR2D_Line(pOther);
    const Geo2dPoint a{50, 0, 0}, b{50, 30, 0};
    pLine->Set(&a, &b, 0, 1);
    Kernel().AddEntity(pLine, 0);
    pLine->AddToDisplayList(&m_view->GetDisplayList());

    const struct {
        const char* name;
        bool create;   // else Esc at the line position
    } cases[] = {{"after creation", true}, {"after Esc", false}};
    for (const auto& c : cases) {
        Kernel().SetCurrentLayer(pCurrent);
        ASSERT_TRUE(g_cDr2dObj.RouteCommand(37568));
        g_cDr2dObj.m_snap.mode = 0x4;   // end points
        // With end-point snapping the click finds the line's end at (50, 0), and with it the line
        // whose layer is taken.
        Click(50, 0);
        g_cDr2dObj.m_snap.mode = 0;
        EXPECT_EQ(Kernel().GetCurrentLayer(), pOther) << c.name;
        Type("80,10");
        if (c.create) {
            CString offered;
            ConfirmDialog(&offered);
            Type("15,40");
            ASSERT_FALSE(Dimensions().empty());
            EXPECT_EQ(Dimensions().back()->GetLayer(), pOther) << c.name;
        } else {
            Current()->EndCommand();
        }
        EXPECT_EQ(Kernel().GetCurrentLayer(), pCurrent) << c.name;
        g_cDr2dObj.CancelCommand();
    }
}

// Left alone, the line would follow the points at atan2(40, 30), about 53 degrees. The dialog's 0
// must win, which puts both arrows at the same height.
TEST_F(DimensionCommandsTest, TheDistanceTakesTheDialogsLineAngle)
{
    ASSERT_TRUE(g_cDr2dObj.RouteCommand(37567));
    Type("0,0");
    Type("30,40");
    CString offered;
    double unused = 0;
    ConfirmDialog(&offered, &unused);
    Type("0,60");
    ASSERT_EQ(Dimensions().size(), 1u);
    const CDR2D_Dimension* pDimension = Dimensions().back();
    EXPECT_NEAR(pDimension->GetArrowPoint(0).y, pDimension->GetArrowPoint(1).y, 1e-9) << "a horizontal line";
}

// The middle of the two points is (20, 5). A cursor straight below it asks for the horizontal
// dimension, one far to the right for the vertical, and Shift turns the first into the distance,
// sqrt(1600 + 100) = 41.23. The undo step then carries the name of that command, not of the
// combined one.
TEST_F(DimensionCommandsTest, TheCombinedDimensionTakesItsDirectionFromTheCursor)
{
    const struct {
        const char* name;
        double x, y;   // where the cursor places the dimension line
        UINT flags;
        UINT id;
        const char* text;
        double lineAngle;
    } cases[] = {
        {"straight below the middle: horizontal", 20, -30, 0, 37568, "40", 0},
        {"far right: vertical", 200, 5, 0, 37569, "10", kPi / 2},
        {"with Shift: the distance", 20, -30, 4, 37567, "41.23", std::atan2(10.0, 40.0)},
    };
    for (const auto& c : cases) {
        const std::size_t before = Dimensions().size();
        ASSERT_TRUE(g_cDr2dObj.RouteCommand(37648)) << c.name;
        Type("0,0");
        Type("40,10");
        CString offered;
        ConfirmDialog(&offered);
        const POINT at = m_view->GetDisplayList().WorldToScreen(CDR2D_DisplayPoint(c.x, c.y));
        // Sent by hand rather than through Click, which passes no key flags; 4 is MK_SHIFT.
        Current()->OnMouseMove(c.flags, at.x, at.y);
        Current()->OnLButtonDown(c.flags, at.x, at.y);
        EXPECT_EQ(offered, c.text) << c.name;
        ASSERT_EQ(Dimensions().size(), before + 1) << c.name;
        const CDR2D_Dimension* pDimension = Dimensions().back();
        const double direction = std::atan2(pDimension->GetArrowPoint(1).y - pDimension->GetArrowPoint(0).y,
                                            pDimension->GetArrowPoint(1).x - pDimension->GetArrowPoint(0).x);
        EXPECT_NEAR(std::remainder(direction - c.lineAngle, 2 * kPi), 0.0, 1e-4) << c.name;
        CString undo, name;
        Kernel().GetUndoName(undo);
        LoadStringFirstLine(c.id, name);
        EXPECT_EQ(undo, name) << c.name << ": named by the direction's command";
        g_cDr2dObj.CancelCommand();
    }
}

// The three commands are expected in order behind 37648. Entries are gathered from all top-level
// popups, so a second place holding 37648 with entries behind it would add to the list and fail
// the comparison.
TEST_F(DimensionCommandsTest, TheDrawMenuOffersTheThreeDimensionsRightAfterTheCombinedOne)
{
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_DRAWINGTYPE));
    std::vector<UINT> following;
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
        CMenu* popup = menu.GetSubMenu(i);
        for (int j = 0; popup && j < popup->GetMenuItemCount(); ++j)
            if (popup->GetMenuItemID(j) == 37648)
                for (int k = j + 1; k <= j + 3 && k < popup->GetMenuItemCount(); ++k)
                    following.push_back(popup->GetMenuItemID(k));
    }
    EXPECT_EQ(following, (std::vector<UINT>{37567, 37568, 37569}));
}

// The value 1234.5 is formatted with the fixture's two decimals: kept zeros give "1,234.50",
// dropped ones "1,234.5", and Comma decides on the separator.
TEST_F(DimensionCommandsTest, ValueTextsFollowTheSettings)
{
    const struct {
        int zeroSuppress, comma;
        const char* text;
    } cases[] = {{1, 1, "1,234.5"}, {0, 1, "1,234.50"}, {1, 0, "1234.5"}};
    for (const auto& c : cases) {
        tagDimAttr attr = g_cDr2dObj.GetDimensionSettings();
        attr.ZeroSuppress = c.zeroSuppress;
        attr.Comma = c.comma;
        g_cDr2dObj.SetDimensionSettings(attr);
        ASSERT_TRUE(g_cDr2dObj.RouteCommand(37568));
        Type("0,0");
        Type("1234.5,0");
        CString offered;
        // Cancelling after reading the text means no dimension is made, so the rows do not affect
        // each other.
        m_responder.Then(1343, [&offered](CDialogDriver& d) {
            offered = d.Text(7031);
            d.Click(IDCANCEL);
        });
        Type("600,40");
        EXPECT_EQ(offered, c.text);
        g_cDr2dObj.CancelCommand();
    }
}

// Marks and text are sized on paper: at any drawing scale the view that shows the same paper area shows the
// arrow heads and the value.
TEST_F(DimensionCommandsTest, ANewDimensionShowsItsArrowsAndTextAtTheDrawingScale)
{
    std::size_t made = 0;
    for (const int scale : {1, 50}) {
        Kernel().SetScale(1, scale);
        // The factor stretches the coordinates along with the drawing scale: at 1:50 the line runs
        // from 0 to 1000 and the view spans 2000 by 1500, the same picture on paper as 0 to 20 at
        // 1:1.
        const double s = scale;
        m_view->ZoomToRect(CDR2D_DisplayPoint(-10 * s, -20 * s), CDR2D_DisplayPoint(30 * s, 10 * s));
        AfxPumpMessage();
        ASSERT_TRUE(g_cDr2dObj.RouteCommand(37568));
        Type("0,0");
        CString typed;
        typed.Format("%g,0", 20 * s);
        Type(typed.c_str());
        CString offered;
        ConfirmDialog(&offered);
        typed.Format("%g,%g", 10 * s, -6 * s);
        Type(typed.c_str());
        g_cDr2dObj.CancelCommand();
        ASSERT_EQ(Dimensions().size(), ++made) << scale;
        // Paints now; the pixels grabbed next could otherwise show the view before the new
        // dimension.
        m_view->UpdateWindow();

        int width = 0, height = 0;
        const std::vector<COLORREF> pixels = AfxGrabWindowPixels(m_view->m_hWnd, &width, &height);
        const CDR2D_DisplayList& list = m_view->GetDisplayList();
        // The pixel row of the dimension line, which the count below leaves out: dark pixels there
        // would be the line and not the arrow heads.
        const int lineRow = list.WorldToScreen(CDR2D_DisplayPoint(0, -6 * s)).y;
        // Dark pixels in a box of drawing coordinates, the dimension line's own row left out.
        auto inked = [&](double x0, double y0, double x1, double y1) {
            // Screen y grows downwards, so the box's upper left corner takes the larger drawing y,
            // and a holds the smaller row and column.
            const POINT a = list.WorldToScreen(CDR2D_DisplayPoint(x0, y1));
            const POINT b = list.WorldToScreen(CDR2D_DisplayPoint(x1, y0));
            int count = 0;
            // Clamped to the window: a box that reaches past the edge must not index outside the
            // grabbed pixels.
            for (int y = std::max<int>(a.y, 0); y <= std::min<int>(b.y, height - 1); ++y)
                for (int x = std::max<int>(a.x, 0); x <= std::min<int>(b.x, width - 1); ++x) {
                    const COLORREF c = pixels[size_t(y) * size_t(width) + size_t(x)];
                    // A row distance above 1 leaves out the line with one row on either side. The
                    // channel sum runs from 0 for black to 765 for white, and below 200 counts as
                    // ink.
                    if (std::abs(y - lineRow) > 1 && GetRValue(c) + GetGValue(c) + GetBValue(c) < 200) ++count;
                }
            return count;
        };
        // The 4 mm arrows inside the 20 mm line, the 4 mm text above its middle.
        EXPECT_GT(inked(0.5 * s, -7 * s, 3.5 * s, -5 * s), 20) << scale << ": the start arrow";
        EXPECT_GT(inked(16.5 * s, -7 * s, 19.5 * s, -5 * s), 20) << scale << ": the end arrow";
        EXPECT_GT(inked(6 * s, -5.5 * s, 14 * s, -1 * s), 50) << scale << ": the text";
    }
}

// The dimension runs across the lines through the typed point, and its extension lines start where
// that crossing meets them. At x = 45 it would miss the second line, which ends at x = 40, so that
// line's end (40, 20) is used instead. Picking the upper line first turns the direction from π/2
// to 3π/2.
TEST_F(DimensionCommandsTest, BetweenParallelLinesAcrossThemThroughTheLinePoint)
{
    AddLine(0, 0, 50, 0);
    AddLine(10, 20, 40, 20);
    const struct {
        const char* name;
        double firstX, firstY, secondX, secondY;   // where the lines are picked
        double lineX, lineY;
        double lineAngle;
        Geo2dPoint origin0, origin1;   // the extension lines' origins
    } cases[] = {
        {"both feet on the lines", 25, 0, 25, 20, 30, 60, kPi / 2, {30, 0, 0}, {30, 20, 0}},
        {"beside the second line: its end", 25, 0, 25, 20, 45, 60, kPi / 2, {45, 0, 0}, {40, 20, 0}},
        {"picked the other way round", 25, 20, 25, 0, 30, 60, 3 * kPi / 2, {30, 20, 0}, {30, 0, 0}},
    };
    for (const auto& c : cases) {
        const std::size_t before = Dimensions().size();
        ASSERT_TRUE(g_cDr2dObj.RouteCommand(37570)) << c.name;
        EXPECT_EQ(Prompt(), 51025) << c.name;
        Click(c.firstX, c.firstY);
        EXPECT_EQ(Prompt(), 51026) << c.name;
        Click(c.secondX, c.secondY);
        EXPECT_EQ(Prompt(), 51022) << c.name;
        CString offered;
        ConfirmDialog(&offered);
        CString typed;
        typed.Format("%g,%g", c.lineX, c.lineY);
        Type(typed.c_str());
        EXPECT_EQ(offered, "20") << c.name;
        EXPECT_EQ(Prompt(), 51025) << c.name << ": the command starts over";
        ASSERT_EQ(Dimensions().size(), before + 1) << c.name;
        const CDR2D_Dimension& made = *Dimensions().back();
        EXPECT_EQ(made.GetDimKind(), CDR2D_Dimension::kLinear) << c.name;
        EXPECT_NEAR(std::remainder(LineAngle(made) - c.lineAngle, 2 * kPi), 0.0, 1e-4) << c.name;
        // Points 0 and 1 are the extension lines' origins, in the order of the picks.
        EXPECT_NEAR(made.GetPointAt(0).x, c.origin0.x, 1e-9) << c.name;
        EXPECT_NEAR(made.GetPointAt(0).y, c.origin0.y, 1e-9) << c.name;
        EXPECT_NEAR(made.GetPointAt(1).x, c.origin1.x, 1e-9) << c.name;
        EXPECT_NEAR(made.GetPointAt(1).y, c.origin1.y, 1e-9) << c.name;
        CString undo, name;
        Kernel().GetUndoName(undo);
        LoadStringFirstLine(37570, name);
        EXPECT_EQ(undo, name) << c.name;
        g_cDr2dObj.CancelCommand();
    }
}

// A refused pick must leave the prompt where it was, and the step back must release the first
// line. The second line rises at 10 degrees, from (0, 30) to about (50, 38.8); the third has both
// ends at (80, 80).
TEST_F(DimensionCommandsTest, BetweenParallelLinesRefusals)
{
    AddLine(0, 0, 50, 0);
    AddLine(0, 30, 50, 30 + 50 * std::tan(10 * kPi / 180));
    AddLine(80, 80, 80, 80);
    ASSERT_TRUE(g_cDr2dObj.RouteCommand(37570));
    Click(80, 80);
    EXPECT_EQ(Prompt(), 51025) << "a line without length is asked again";
    Current()->StepBack();
    EXPECT_EQ(Prompt(), 51025) << "Backspace at the first line does nothing";
    Click(25, 0);
    Click(25, 0);
    EXPECT_EQ(Prompt(), 51026) << "the first line again";
    Click(25, 30 + 25 * std::tan(10 * kPi / 180));
    EXPECT_EQ(Prompt(), 51026) << "a line at 10 degrees";
    Click(80, 80);
    EXPECT_EQ(Prompt(), 51026) << "a line without length";
    Current()->StepBack();
    EXPECT_EQ(Prompt(), 51025) << "Backspace: the first line again";
    // State 0 means not selected; the edit test finds 1 on a dimension while it is picked.
    for (const CDR2D_DisplayPrim* pPrim : m_view->GetDisplayList().GetPrims())
        EXPECT_EQ(pPrim->GetState(), 0) << "no line stays selected";
    EXPECT_TRUE(Dimensions().empty());
}

// Parallel within a small sine, in either drawing direction. A rise of 0.001 over 50 is a sine of
// 0.00002 and already too much, and a line without length has no direction to compare.
TEST(ParallelLinesTest, ParallelByTheSineOfTheirAngle)
{
    const struct {
        Geo2dPoint a1, a2, b1, b2;
        bool parallel;
    } cases[] = {
        {{0, 0, 0}, {50, 0, 0}, {10, 20, 0}, {40, 20, 0}, true},
        {{0, 0, 0}, {50, 0, 0}, {40, 20, 0}, {10, 20, 0}, true},   // drawn the other way
        {{0, 0, 0}, {50, 0, 0}, {0, 20, 0}, {50, 20.001, 0}, false},
        {{0, 0, 0}, {50, 0, 0}, {5, 5, 0}, {5, 5, 0}, false},      // no length
    };
    for (const auto& c : cases) EXPECT_EQ(AreParallelLines(c.a1, c.a2, c.b1, c.b2), c.parallel);
}

// The texts a series command offers its dialog, which confirms them.
void ConfirmSeries(CDialogResponder& responder, const CRegDimSeries* pCommand, std::vector<std::string>* pOffered)
{
    // m_texts is read when the dialog opens, not when this is called, so the command must still
    // exist then and have its texts filled in. The texts are appended, hence an empty vector per
    // call.
    responder.Then(1345, [pCommand, pOffered](CDialogDriver& d) {
        for (const CString& text : pCommand->m_texts) pOffered->push_back(text);
        d.Click(IDOK);
    });
}

// Continuous dimensions offer the interval between neighbouring points and, last, the overall
// length marked 親：; parallel ones offer the distance from the first point. For x = 0, 10, 25 that
// is 10, 15 and 25 overall against 10 and 25.
TEST_F(DimensionCommandsTest, SeriesOfPointsAlongAnAxis)
{
    // Only the coordinate along the axis is measured, so the other one varies freely. Two points
    // with the same x, (10, 5) and (10, 9), give an interval of 0 that is kept as a member.
    const struct {
        const char* name;
        UINT id;
        std::vector<const char*> points;
        const char* line;
        std::vector<std::string> offered;
        int kind;
        double lineAngle;
    } cases[] = {
        {"continuous horizontal", 37576, {"0,0", "10,5", "25,-3"}, "0,20", {"10", "15", "親：25"},
         CDR2D_Dimension::kContinuous, 0},
        {"continuous reversed", 37576, {"25,-3", "10,5", "0,0"}, "0,20", {"15", "10", "親：25"},
         CDR2D_Dimension::kContinuous, kPi},
        {"continuous vertical", 37577, {"0,0", "3,-10"}, "20,0", {"10", "親：10"}, CDR2D_Dimension::kContinuous,
         3 * kPi / 2},
        {"continuous with a zero interval", 37576, {"0,0", "10,5", "10,9", "25,0"}, "0,20",
         {"10", "0", "15", "親：25"}, CDR2D_Dimension::kContinuous, 0},
        {"parallel horizontal", 37578, {"0,0", "10,5", "25,5", "40,0"}, "0,-20", {"10", "25", "40"},
         CDR2D_Dimension::kParallel, 0},
        {"parallel to the left", 37578, {"0,0", "-10,5", "-25,5", "-40,0"}, "0,-20", {"10", "25", "40"},
         CDR2D_Dimension::kParallel, kPi},
        {"parallel vertical", 37579, {"0,0", "3,-10", "3,-20"}, "20,0", {"10", "20"}, CDR2D_Dimension::kParallel,
         3 * kPi / 2},
    };
    for (const auto& c : cases) {
        const std::size_t before = Dimensions().size();
        ASSERT_TRUE(g_cDr2dObj.RouteCommand(c.id)) << c.name;
        const auto* pCommand = dynamic_cast<const CRegDimSeries*>(g_cDr2dObj.m_pSaved);
        ASSERT_NE(pCommand, nullptr) << c.name;
        EXPECT_EQ(Prompt(), 51020) << c.name;
        Type(c.points[0]);
        EXPECT_EQ(Prompt(), 51076) << c.name;
        // 50002 is Enter. One point makes no chain, so the command asks on; it takes a second
        // point before Enter leads to the line position.
        Current()->InputId(50002);
        EXPECT_EQ(Prompt(), 51076) << c.name << ": Enter after the first point asks again";
        for (std::size_t i = 1; i < c.points.size(); ++i) Type(c.points[i]);
        Current()->InputId(50002);
        EXPECT_EQ(Prompt(), 51022) << c.name;
        std::vector<std::string> offered;
        ConfirmSeries(m_responder, pCommand, &offered);
        Type(c.line);
        EXPECT_EQ(offered, c.offered) << c.name;
        EXPECT_EQ(Prompt(), 51020) << c.name << ": the command starts over";
        ASSERT_EQ(Dimensions().size(), before + 1) << c.name;
        const CDR2D_Dimension& made = *Dimensions().back();
        EXPECT_EQ(made.GetDimKind(), c.kind) << c.name;
        EXPECT_NEAR(std::remainder(made.GetFirstAngle() - c.lineAngle, 2 * kPi), 0.0, 1e-9) << c.name;
        CString undo, name;
        Kernel().GetUndoName(undo);
        LoadStringFirstLine(c.id, name);
        EXPECT_EQ(undo, name) << c.name;
        g_cDr2dObj.CancelCommand();
    }
}

// With ParentChild on, the overall length becomes a dimension of its own behind the series, so
// Dimensions finds two. Its text is the bare "25", without the mark that the overall entry carries
// in m_texts.
TEST_F(DimensionCommandsTest, ContinuousWithItsOverallDimensionInOneStep)
{
    tagDimAttr attr = g_cDr2dObj.GetDimensionSettings();
    attr.ParentChild = 1;
    g_cDr2dObj.SetDimensionSettings(attr);
    ASSERT_TRUE(g_cDr2dObj.RouteCommand(37576));
    const auto* pCommand = dynamic_cast<const CRegDimSeries*>(g_cDr2dObj.m_pSaved);
    for (const char* point : {"0,0", "10,5", "25,-3"}) Type(point);
    Current()->InputId(50002);
    std::vector<std::string> offered;
    ConfirmSeries(m_responder, pCommand, &offered);
    Type("0,20");
    ASSERT_EQ(Dimensions().size(), 2u);
    ASSERT_NE(Dimensions().back()->GetText(), nullptr);
    EXPECT_EQ(*Dimensions().back()->GetText(), "25");
    m_doc->Undo(&m_view->GetDisplayList());
    EXPECT_TRUE(Dimensions().empty()) << "one undo step takes both";
}

// Points go one at a time: three typed, Backspace leaves two, Enter shows the band, the next
// Backspace returns to the point prompt with one point, and one more empties the chain and asks
// for the first point.
TEST_F(DimensionCommandsTest, SeriesStepBack)
{
    ASSERT_TRUE(g_cDr2dObj.RouteCommand(37576));
    auto* pCommand = dynamic_cast<CRegDimSeries*>(g_cDr2dObj.m_pSaved);
    ASSERT_NE(pCommand, nullptr);
    Type("0,0");
    Type("10,0");
    Type("20,0");
    Current()->StepBack();
    EXPECT_EQ(pCommand->m_chain.GetSize(), 2) << "Backspace drops the last point";
    Current()->InputId(50002);
    EXPECT_EQ(Prompt(), 51022);
    CDR2D_Feedback& feedback = m_view->GetDisplayList().GetFeedback();
    EXPECT_EQ(feedback.GetCount(), 1) << "the band";
    Current()->StepBack();
    EXPECT_EQ(Prompt(), 51076);
    EXPECT_EQ(pCommand->m_chain.GetSize(), 1) << "the continuous one drops the last point";
    Current()->StepBack();
    EXPECT_EQ(Prompt(), 51020) << "only the first point left: the first point again";
    EXPECT_EQ(pCommand->m_chain.GetSize(), 0);

    // The dialog cancelled: the line position again, the chain kept.
    Type("0,0");
    Type("10,0");
    Current()->InputId(50002);
    // A cancelled dialog must not cost the user the chain; it stays at two points for another line
    // position.
    m_responder.Then(1345, [](CDialogDriver& d) { d.Click(IDCANCEL); });
    Type("0,20");
    EXPECT_EQ(Prompt(), 51022);
    EXPECT_EQ(pCommand->m_chain.GetSize(), 2);
    EXPECT_TRUE(Dimensions().empty());
}

// The continuous counterpart of the combined command: from (0, 0) to (40, 10), a cursor below the
// middle measures 40 across, one far right 10 upwards. The two rows differ in their undo name as
// well.
TEST_F(DimensionCommandsTest, CombinedContinuousTakesItsDirectionFromTheCursor)
{
    const struct {
        const char* name;
        double x, y;   // where the cursor places the dimension line
        UINT id;
        std::vector<std::string> offered;
    } cases[] = {
        {"below the middle: horizontal", 20, -30, 37576, {"40", "親：40"}},
        {"far right: vertical", 200, 5, 37577, {"10", "親：10"}},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(g_cDr2dObj.RouteCommand(37649)) << c.name;
        const auto* pCommand = dynamic_cast<const CRegDimSeries*>(g_cDr2dObj.m_pSaved);
        ASSERT_NE(pCommand, nullptr);
        Type("0,0");
        Type("40,10");
        Current()->InputId(50002);
        std::vector<std::string> offered;
        ConfirmSeries(m_responder, pCommand, &offered);
        Click(c.x, c.y);
        EXPECT_EQ(offered, c.offered) << c.name;
        CString undo, name;
        Kernel().GetUndoName(undo);
        LoadStringFirstLine(c.id, name);
        EXPECT_EQ(undo, name) << c.name << ": named by the direction's command";
        g_cDr2dObj.CancelCommand();
    }
}

// Takes two directions from picked lines, then two points and the line position. The extension
// direction must cross the first: neither the same line nor one drawn the opposite way will do, as
// directions 0 and π are parallel.
TEST_F(DimensionCommandsTest, SlantAlongOneDirectionBetweenExtensionLinesOfAnother)
{
    const double c60 = std::cos(kPi / 3), s60 = std::sin(kPi / 3);
    AddLine(0, 100, 50, 100);                      // the dimension line's direction, 0
    AddLine(100, 0, 100 + 40 * c60, 40 * s60);     // the extension lines', 60°
    AddLine(50, 120, 0, 120);                      // drawn the other way: π
    ASSERT_TRUE(g_cDr2dObj.RouteCommand(37627));
    EXPECT_EQ(Prompt(), 51071);
    Click(25, 100);
    EXPECT_EQ(Prompt(), 51072);
    Click(25, 100);
    EXPECT_EQ(Prompt(), 51072) << "the same line again";
    Click(25, 120);
    EXPECT_EQ(Prompt(), 51072) << "the opposite direction crosses nowhere";
    Click(100 + 20 * c60, 20 * s60);
    EXPECT_EQ(Prompt(), 51020);
    Current()->StepBack();
    EXPECT_EQ(Prompt(), 51072) << "Backspace: the extension direction again";
    Click(100 + 20 * c60, 20 * s60);
    Type("0,0");
    Type("0.0000005,0");
    EXPECT_EQ(Prompt(), 51021) << "no distance: the second point again";
    Type("20,0");
    EXPECT_EQ(Prompt(), 51022);
    CString offered;
    ConfirmDialog(&offered);
    // The line position sets the height 30. An extension line at 60 degrees from (0, 0) reaches it
    // at x = 30 / tan 60°, about 17.32, and the one from (20, 0) at 37.32.
    Type("10,30");
    EXPECT_EQ(offered, "20");
    ASSERT_EQ(Dimensions().size(), 1u);
    const CDR2D_Dimension& made = *Dimensions().back();
    EXPECT_NEAR(made.GetSecondAngle(), kPi / 3, 1e-4) << "the extension lines' angle from the dimension line";
    EXPECT_NEAR(made.GetArrowPoint(0).x, 30 / std::tan(kPi / 3), 1e-3);
    EXPECT_NEAR(made.GetArrowPoint(0).y, 30, 1e-9);
    EXPECT_NEAR(made.GetArrowPoint(1).x, 20 + 30 / std::tan(kPi / 3), 1e-3);
}

// The first call goes from the origin at 60 degrees to the horizontal through (10, 30) and meets
// it at x = 30 / √3. Directions that differ by π are parallel, which is reported as false.
TEST(SlantGeometryTest, MeetingPointsOfDirections)
{
    Geo2dPoint a{};
    ASSERT_TRUE(MeetOfDirections({0, 0, 0}, kPi / 3, {10, 30, 0}, 0, &a));
    EXPECT_NEAR(a.x, 17.320508075688775, 1e-9);
    EXPECT_NEAR(a.y, 30, 1e-9);
    EXPECT_FALSE(MeetOfDirections({0, 0, 0}, 0, {10, 30, 0}, kPi, &a));
    EXPECT_FALSE(DirectionsCross(0.3, 0.3 + kPi));
    EXPECT_TRUE(DirectionsCross(0, kPi / 2));
}

// The extension lines fix where a point lands on the dimension line. In the second row the line
// runs at 30 degrees and the extensions at 120, so (10, 0) lands at 10 · cos 30° = 8.66.
TEST_F(DimensionCommandsTest, ContinuousSlantMeasuresBetweenExtensionLinesAlongTheLine)
{
    const struct {
        const char* name;
        double lineDirection, extDirection;
        std::vector<const char*> points;
        std::vector<std::string> offered;
    } cases[] = {
        {"axes", 0, kPi / 2, {"0,0", "10,7", "25,-2"}, {"10", "15", "親：25"}},
        {"slanted", kPi / 6, 2 * kPi / 3, {"0,0", "10,0"}, {"8.66", "親：8.66"}},
    };
    for (const auto& c : cases) {
        // Lines far from the chains give the two directions.
        AddLine(150, 100, 150 + 40 * std::cos(c.lineDirection), 100 + 40 * std::sin(c.lineDirection));
        AddLine(250, 100, 250 + 40 * std::cos(c.extDirection), 100 + 40 * std::sin(c.extDirection));
        ASSERT_TRUE(g_cDr2dObj.RouteCommand(37628)) << c.name;
        const auto* pCommand = dynamic_cast<const CRegDimSeries*>(g_cDr2dObj.m_pSaved);
        ASSERT_NE(pCommand, nullptr);
        EXPECT_EQ(Prompt(), 51071) << c.name;
        // Picked 20 units along the line, away from its start: the first row's line begins at the
        // same point and is still in the drawing when the second row runs.
        Click(150 + 20 * std::cos(c.lineDirection), 100 + 20 * std::sin(c.lineDirection));
        EXPECT_EQ(Prompt(), 51072) << c.name;
        Click(250 + 20 * std::cos(c.extDirection), 100 + 20 * std::sin(c.extDirection));
        // The second round runs without picking the directions again; the prompt must go straight
        // to the first point.
        for (int chain = 0; chain < 2; ++chain) {
            EXPECT_EQ(Prompt(), 51020) << c.name << ": the directions stay for the next chain";
            for (const char* point : c.points) Type(point);
            Current()->InputId(50002);
            std::vector<std::string> offered;
            ConfirmSeries(m_responder, pCommand, &offered);
            Type("0,20");
            EXPECT_EQ(offered, c.offered) << c.name;
        }
        ASSERT_FALSE(Dimensions().empty());
        EXPECT_NEAR(Dimensions().back()->GetFirstAngle(), c.lineDirection, 1e-9) << c.name;
        g_cDr2dObj.CancelCommand();
    }
}

// A window from (-5, -5) to (30, 5) takes in two lines and a circle on layer 3. Line ends are
// collected, and the point (10, 0) shared by both lines is held twice among the four but gives no
// zero interval: the texts are 10 and 15.
TEST_F(DimensionCommandsTest, MultipleContinuousCollectsEndPointsFromWindows)
{
    CDR2D_Layer* pCurrent = Layer(1);
    CDR2D_Layer* pOther = Layer(3);
    ASSERT_NE(pOther, nullptr);
    // AddLine uses the current layer, so layer 3 is current only while the entities are made;
    // afterwards the command has to find it by itself.
    Kernel().SetCurrentLayer(pOther);
    AddLine(0, 0, 10, 0);
    AddLine(10, 0, 25, 0);
    auto* pCircle = new CDR2D_Arc(pOther);
    const Geo2dPoint centre{12, 0, 0}, start{15, 0, 0};
    pCircle->Set(&centre, &start, &start, 0, 1);
    Kernel().AddEntity(pCircle, 0);
    pCircle->AddToDisplayList(&m_view->GetDisplayList());
    Kernel().SetCurrentLayer(pCurrent);

    // Dialog 1626 opens as the command starts, so it is answered before RouteCommand.
    m_responder.Then(1626, [](CDialogDriver& d) { d.Click(IDOK); });
    ASSERT_TRUE(g_cDr2dObj.RouteCommand(37655));
    const auto* pCommand = dynamic_cast<const CReg_DimConMulti*>(g_cDr2dObj.m_pSaved);
    ASSERT_NE(pCommand, nullptr);
    EXPECT_EQ(Prompt(), 20839);
    Current()->InputId(50002);
    EXPECT_EQ(Prompt(), 20839) << "Enter before anything was collected";
    Type("-5,-5");
    EXPECT_EQ(Prompt(), 20840);
    Type("30,5");
    EXPECT_EQ(pCommand->m_collected.size(), 4u) << "the circle adds nothing";
    EXPECT_EQ(Prompt(), 20839);
    Current()->InputId(50002);
    EXPECT_EQ(Prompt(), 51022);
    EXPECT_EQ(Kernel().GetCurrentLayer(), pOther) << "the layer most collected entities lie on";
    std::vector<std::string> offered;
    ConfirmSeries(m_responder, pCommand, &offered);
    Type("0,15");
    EXPECT_EQ(offered, (std::vector<std::string>{"10", "15", "親：25"}));
    ASSERT_EQ(Dimensions().size(), 1u);
    EXPECT_EQ(Dimensions().back()->GetLayer(), pOther);
    EXPECT_EQ(Kernel().GetCurrentLayer(), pCurrent);
    CString undo, name;
    Kernel().GetUndoName(undo);
    LoadStringFirstLine(37655, name);
    EXPECT_EQ(undo, name);
    EXPECT_EQ(Prompt(), 20839) << "the next collection, the direction kept";
    for (const CDR2D_DisplayPrim* pPrim : m_view->GetDisplayList().GetPrims())
        EXPECT_EQ(pPrim->GetState(), 0) << "nothing stays selected";
}

TEST_F(DimensionCommandsTest, MultipleContinuousEndsWhenItsDirectionIsCancelled)
{
    // The direction is needed before anything can be collected, so Cancel ends the command instead
    // of asking again.
    m_responder.Then(1626, [](CDialogDriver& d) { d.Click(IDCANCEL); });
    ASSERT_TRUE(g_cDr2dObj.RouteCommand(37655));
    EXPECT_EQ(Current(), g_cDr2dObj.GetIdleCommand());
}

// The angle is swept counter-clockwise from the first side to the second, so the order of the
// picks matters: x axis to y axis is 90 degrees, the reverse 270. The three long lines cross at
// the origin, which must come back as the vertex.
TEST_F(DimensionCommandsTest, AngularFromTheFirstPickedSideToTheSecond)
{
    AddLine(-20, 0, 20, 0);
    AddLine(0, -20, 0, 20);
    AddLine(-20, -20, 20, 20);
    AddLine(60, 60, 60, 60);
    const struct {
        const char* name;
        double firstX, firstY, secondX, secondY;
        int zeroSuppress;
        const char* text;
    } cases[] = {
        {"x then y axis", 5, 0, 0, 5, 1, "90°"},
        {"y then x axis", 0, 5, 5, 0, 1, "270°"},
        {"decimals kept", 5, 0, 5, 5, 0, "45.00°"},
    };
    for (const auto& c : cases) {
        tagDimAttr attr = g_cDr2dObj.GetDimensionSettings();
        attr.ZeroSuppress = c.zeroSuppress;
        g_cDr2dObj.SetDimensionSettings(attr);
        const std::size_t before = Dimensions().size();
        ASSERT_TRUE(g_cDr2dObj.RouteCommand(37573)) << c.name;
        Click(60, 60);
        EXPECT_EQ(Prompt(), 51025) << c.name << ": a line without length";
        Click(c.firstX, c.firstY);
        EXPECT_EQ(Prompt(), 51026) << c.name;
        Click(c.firstX, c.firstY);
        EXPECT_EQ(Prompt(), 51026) << c.name << ": the same line again";
        Click(c.secondX, c.secondY);
        EXPECT_EQ(Prompt(), 51022) << c.name;
        CString offered;
        // Queued before both entries: typing the vertex opens no dialog, as it gives the arc no
        // radius, and the answer waits for the next point.
        m_responder.Then(1344, [&offered](CDialogDriver& d) {
            offered = d.Text(7031);
            d.Click(IDOK);
        });
        Type("0,0");
        EXPECT_EQ(Prompt(), 51022) << c.name << ": the vertex gives no arc";
        Type("8,9");
        EXPECT_EQ(offered, c.text) << c.name;
        ASSERT_EQ(Dimensions().size(), before + 1) << c.name;
        const CDR2D_Dimension& made = *Dimensions().back();
        EXPECT_EQ(made.GetDimKind(), CDR2D_Dimension::kAngular) << c.name;
        Geo2dPoint vertex{};
        made.GetOriginPoint(&vertex);
        EXPECT_NEAR(vertex.x, 0, 1e-9) << c.name;
        EXPECT_NEAR(vertex.y, 0, 1e-9) << c.name;
        CString undo, name;
        Kernel().GetUndoName(undo);
        LoadStringFirstLine(37573, name);
        EXPECT_EQ(undo, name) << c.name;
        g_cDr2dObj.CancelCommand();
    }
    for (const CDR2D_DisplayPrim* pPrim : m_view->GetDisplayList().GetPrims())
        EXPECT_EQ(pPrim->GetState(), 0) << "no line stays selected";
}

// OrientTowardPick swaps the ends so that the second lies on the picked side of the vertex, and
// answers the direction to it: a pick at (-5, 0) gives the end (-20, 0) and π. AngleBetweenSides
// sweeps counter-clockwise, and equal directions count as a full turn, 2π, not 0.
TEST(AngularGeometryTest, SidesAndTheAngleBetweenThem)
{
    Geo2dPoint start{-20, 0, 0}, end{20, 0, 0};
    EXPECT_NEAR(OrientTowardPick({0, 0, 0}, {-5, 0, 0}, &start, &end), kPi, 1e-12);
    EXPECT_EQ(end.x, -20) << "the end on the picked side";
    EXPECT_NEAR(AngleBetweenSides(0, kPi / 2), kPi / 2, 1e-12);
    EXPECT_NEAR(AngleBetweenSides(kPi / 2, 0), 3 * kPi / 2, 1e-12);
    EXPECT_NEAR(AngleBetweenSides(1, 1), 2 * kPi, 1e-12);
}

// The three commands share the pick of an arc and refuse a line. Radius and diameter then ask for
// a direction in degrees, while rounding goes straight to a position, which must not lie inside
// the circle.
TEST_F(DimensionCommandsTest, RadiusDiameterAndRoundingOfAPickedCircle)
{
    auto* pCircle = new CDR2D_Arc(Kernel().GetCurrentLayer());
    const Geo2dPoint centre{0, 0, 0}, start{12.5, 0, 0};
    pCircle->Set(&centre, &start, &start, 0, 1);
    Kernel().AddEntity(pCircle, 0);
    pCircle->AddToDisplayList(&m_view->GetDisplayList());
    AddLine(-80, 60, -40, 60);
    const double d = 12.5 * std::sqrt(0.5);
    const struct {
        const char* name;
        UINT id;
        std::vector<const char*> typed;   // after the pick, up to the dialog
        std::vector<int> prompts;         // the prompt before each typed entry
        const char* text;
        int kind;
        int pointIndex;                   // the definition point checked
        double x, y;
    } cases[] = {
        {"radius", 37571, {"45", "20,20"}, {51029, 51030}, "R12.5", CDR2D_Dimension::kRadius, 1, d, d},
        {"diameter", 37572, {"45", "20,-5"}, {51029, 51022}, "φ25", CDR2D_Dimension::kDiameter, 0, -d, -d},
        {"rounding: inside refused", 37575, {"12.4999,0", "12.5000005,0"}, {51030, 51030}, "R12.5",
         CDR2D_Dimension::kRound, 1, 12.5, 0},
    };
    for (const auto& c : cases) {
        const std::size_t before = Dimensions().size();
        ASSERT_TRUE(g_cDr2dObj.RouteCommand(c.id)) << c.name;
        EXPECT_EQ(Prompt(), 51028) << c.name;
        Click(-60, 60);
        EXPECT_EQ(Prompt(), 51028) << c.name << ": a line is no arc";
        Click(0, -12.5);
        CString offered;
        m_responder.Then(1343, [&offered](CDialogDriver& d) {
            offered = d.Text(7031);
            d.Click(IDOK);
        });
        // A refused entry shows in the next prompt: for rounding, 12.4999 lies inside the radius
        // of 12.5 and 51030 is asked a second time, while 12.5000005 is taken.
        for (std::size_t i = 0; i < c.typed.size(); ++i) {
            EXPECT_EQ(Prompt(), c.prompts[i]) << c.name << " " << i;
            Type(c.typed[i]);
        }
        EXPECT_EQ(offered, c.text) << c.name;
        EXPECT_EQ(Prompt(), 51028) << c.name << ": the command starts over";
        ASSERT_EQ(Dimensions().size(), before + 1) << c.name;
        const CDR2D_Dimension& made = *Dimensions().back();
        EXPECT_EQ(made.GetDimKind(), c.kind) << c.name;
        EXPECT_NEAR(made.GetPointAt(c.pointIndex).x, c.x, 1e-4) << c.name;
        EXPECT_NEAR(made.GetPointAt(c.pointIndex).y, c.y, 1e-4) << c.name;
        CString undo, name;
        Kernel().GetUndoName(undo);
        LoadStringFirstLine(c.id, name);
        EXPECT_EQ(undo, name) << c.name;
        g_cDr2dObj.CancelCommand();
    }
    for (const CDR2D_DisplayPrim* pPrim : m_view->GetDisplayList().GetPrims())
        EXPECT_EQ(pPrim->GetState(), 0) << "the circle does not stay selected";
}

// The value is the leg of a 45-degree chamfer, the line's length divided by √2: (10, 0) to (0, 10)
// is 14.14 long and gives C10, a line of 5 gives 3.54.
TEST_F(DimensionCommandsTest, ChamferOfAPickedLine)
{
    AddLine(10, 0, 0, 10);
    AddLine(50, 0, 55, 0);
    AddLine(80, 80, 80, 80);
    const struct {
        const char* name;
        double pickX, pickY;
        const char* position;
        const char* text;
    } cases[] = {{"a leg of 10", 5, 5, "20,20", "C10"}, {"a line of 5", 52, 0, "52.5,10", "C3.54"}};
    for (const auto& c : cases) {
        const std::size_t before = Dimensions().size();
        ASSERT_TRUE(g_cDr2dObj.RouteCommand(37574)) << c.name;
        EXPECT_EQ(Prompt(), 51027) << c.name;
        Click(80, 80);
        EXPECT_EQ(Prompt(), 51027) << c.name << ": a line without length";
        Click(c.pickX, c.pickY);
        EXPECT_EQ(Prompt(), 51022) << c.name;
        CString offered;
        m_responder.Then(1343, [&offered](CDialogDriver& d) {
            offered = d.Text(7031);
            d.Click(IDOK);
        });
        Type(c.position);
        EXPECT_EQ(offered, c.text) << c.name;
        ASSERT_EQ(Dimensions().size(), before + 1) << c.name;
        EXPECT_EQ(Dimensions().back()->GetDimKind(), CDR2D_Dimension::kChamfer) << c.name;
        CString undo, name;
        Kernel().GetUndoName(undo);
        LoadStringFirstLine(37574, name);
        EXPECT_EQ(undo, name) << c.name;
        g_cDr2dObj.CancelCommand();
    }
    ASSERT_TRUE(g_cDr2dObj.RouteCommand(37574));
    Click(5, 5);
    Current()->StepBack();
    EXPECT_EQ(Prompt(), 51027) << "Backspace: the chamfer line again";
    EXPECT_EQ(m_view->GetDisplayList().GetFeedback().GetCount(), 0) << "the rubber line gone";
    for (const CDR2D_DisplayPrim* pPrim : m_view->GetDisplayList().GetPrims())
        EXPECT_EQ(pPrim->GetState(), 0) << "no line stays selected";
}

// Dimensions a picked line along its own length, here (0, 0) to (30, 40), so 50. With the option
// on, the command also asks which way the extension lines go: Enter leaves them perpendicular, a
// picked line gives its direction. The angle is stored relative to the dimension line, so a
// horizontal reference gives 0 - 0.927.
TEST_F(DimensionCommandsTest, EntityDimensionOfALineWithItsExtensionDirection)
{
    AddLine(0, 0, 30, 40);
    AddLine(100, 0, 150, 0);
    AddLine(100, 50, 130, 90);   // parallel to the first, drawn the same way
    const double lineAngle = 0.9272952180016122;
    const struct {
        const char* name;
        bool option;
        const char* direction;   // "enter", "parallel", "horizontal" or none
        double extAngle;         // from the dimension line
    } cases[] = {
        {"perpendicular", false, nullptr, kPi / 2},
        {"option, Enter: perpendicular", true, "enter", kPi / 2},
        {"option, from a horizontal line", true, "horizontal", -lineAngle},
    };
    // The command starts once, outside the loop, because the option belongs to the running command
    // and has to carry over from row to row.
    ASSERT_TRUE(g_cDr2dObj.RouteCommand(37656));
    auto* pCommand = dynamic_cast<CReg_DimEnt*>(g_cDr2dObj.m_pSaved);
    ASSERT_NE(pCommand, nullptr);
    for (const auto& c : cases) {
        const std::size_t before = Dimensions().size();
        EXPECT_EQ(Prompt(), 51119) << c.name;
        // Enter at the first prompt toggles the option, so it is sent only when the current state
        // differs: the second row turns it on and the third finds it on.
        if (c.option != bool(pCommand->m_bAngleReference)) Current()->InputId(50002);
        Click(15, 20);
        if (c.option) {
            EXPECT_EQ(Prompt(), 51072) << c.name;
            // The line from (100, 50) to (130, 90) has the same slope; extension lines along the
            // dimension line would never cross it.
            Click(115, 70);
            EXPECT_EQ(Prompt(), 51072) << c.name << ": along the line asked again";
            // The direction is null in the row without the option; it is read only under c.option,
            // as a std::string cannot be built from null.
            if (std::string(c.direction) == "enter")
                Current()->InputId(50002);
            else
                Click(125, 0);
        }
        EXPECT_EQ(Prompt(), 51022) << c.name;
        CString offered, title, distance;
        m_responder.Then(1343, [&offered, &title](CDialogDriver& d) {
            offered = d.Text(7031);
            d.Dialog().GetWindowText(title);
            d.Click(IDOK);
        });
        Type("-20,30");
        LoadStringFirstLine(37567, distance);
        EXPECT_EQ(offered, "50") << c.name;
        EXPECT_EQ(title, distance) << c.name << ": the distance dimension's dialog";
        ASSERT_EQ(Dimensions().size(), before + 1) << c.name;
        const CDR2D_Dimension& made = *Dimensions().back();
        EXPECT_NEAR(std::remainder(made.GetFirstAngle() - lineAngle, 2 * kPi), 0.0, 1e-4) << c.name;
        EXPECT_NEAR(std::remainder(made.GetSecondAngle() - c.extAngle, 2 * kPi), 0.0, 1e-4) << c.name;
        CString undo, name;
        Kernel().GetUndoName(undo);
        LoadStringFirstLine(37656, name);
        EXPECT_EQ(undo, name) << c.name;
    }
    EXPECT_TRUE(pCommand->m_bAngleReference) << "the option stays for the command's next dimensions";
}

// Replaces one dimension by loose lines and text in a single step. The filled arrows become three
// lines each, so 3 lines grow to 3 + 2 * 3 = 9 and no solid is left; undo must bring back 3 lines
// and 2 solids.
TEST_F(DimensionCommandsTest, ExplodeTurnsADimensionIntoItsPartsInOneStep)
{
    tagDimAttr attr = g_cDr2dObj.GetDimensionSettings();
    attr.StartMarkType = attr.EndMarkType = 5;   // filled arrows
    g_cDr2dObj.SetDimensionSettings(attr);
    ASSERT_TRUE(g_cDr2dObj.RouteCommand(37568));
    Type("0,0");
    Type("100,0");
    CString offered;
    ConfirmDialog(&offered);
    Type("50,-30");
    g_cDr2dObj.CancelCommand();
    ASSERT_EQ(Dimensions().size(), 1u);
    // The members of a dimension are in the store too, so the count covers the parts of a whole
    // dimension as well as loose ones.
    auto count = [this](int type) {
        int n = 0;
        for (const CDR2D_Entity* pEntity : Kernel().GetEntities()) n += pEntity->GetType() == type;
        return n;
    };

    ASSERT_TRUE(g_cDr2dObj.RouteCommand(37596));
    EXPECT_EQ(Prompt(), 51033);
    Click(-60, 60);
    EXPECT_EQ(Prompt(), 51033) << "nothing there";
    Click(30, -30);
    EXPECT_TRUE(Dimensions().empty());
    EXPECT_EQ(count(DR2D_TYPE_SOLID), 0) << "no filled arrow left";
    EXPECT_EQ(count(DR2D_TYPE_LINE), 3 + 2 * 3) << "the dimension line, two extension lines, three per arrow";
    EXPECT_EQ(count(DR2D_TYPE_TEXT), 1);
    EXPECT_EQ(Prompt(), 51033) << "the next dimension asked";
    CString undo, name;
    Kernel().GetUndoName(undo);
    LoadStringFirstLine(37596, name);
    EXPECT_EQ(undo, name);
    g_cDr2dObj.CancelCommand();
    m_doc->Undo(&m_view->GetDisplayList());
    EXPECT_EQ(Dimensions().size(), 1u) << "one undo brings the dimension back";
    EXPECT_EQ(count(DR2D_TYPE_LINE), 3) << "its own lines only";
    EXPECT_EQ(count(DR2D_TYPE_SOLID), 2) << "with its filled arrows";
}

TEST_F(DimensionCommandsTest, AttributesOfPickedDimensionsChangeTogether)
{
    // A global choice that is put back at the end of the test; the fixture does not save this one.
    const int method = g_cDr2dObj.m_nSelectionMethod;
    g_cDr2dObj.m_nSelectionMethod = 0;   // picks
    // Three dimensions at y = 20, 60 and 100 with their text heights.
    auto make = [this](double y, double height) {
        CDR2D_Dimension* pMade = LinearDimensionOperation(
            *m_doc, 37568, CDR2D_DisplayPoint(0, y), CDR2D_DisplayPoint(100, y), CDR2D_DisplayPoint(50, y + 10),
            CDR2D_DisplayPoint(0, 0), "100", 0, kPi / 2, 0, 5, 5, 1, 1, 0);
        // Changes one field of the dimension's own attributes, so the other values stay equal
        // between the dimensions made here.
        tagDimAttr attr;
        pMade->GetAttributes(&attr);
        attr.StrHeight = height;
        pMade->ChangeAttributes(attr);
        m_view->ShowAddedEntity(pMade);
        return pMade;
    };
    auto height = [](const CDR2D_Dimension* p) {
        tagDimAttr attr;
        p->GetAttributes(&attr);
        return attr.StrHeight;
    };
    const struct {
        const char* name;
        double first, second;
        int applied;   // the height's apply box
    } cases[] = {{"equal within 1e-6", 3.0, 3.0000005, 1}, {"different", 3.0, 3.1, 0}};
    for (const auto& c : cases) {
        CDR2D_Dimension* pFirst = make(20, c.first);
        CDR2D_Dimension* pSecond = make(60, c.second);
        ASSERT_TRUE(g_cDr2dObj.RouteCommand(37595)) << c.name;
        EXPECT_EQ(Prompt(), 51032) << c.name;
        // Picks the extension line at x = 0, which runs from y = 20 up to the dimension line at
        // 30; 65 does the same for the second.
        Click(0, 25);
        Click(0, 65);
        int applied = -1;
        bool enabled = true;
        m_responder.Then(37595, [&applied, &enabled](CDialogDriver& d) {
            applied = d.Check(4307);
            enabled = d.IsEnabled(4101);
            d.Click(IDOK);
        });
        Current()->InputId(50002);
        EXPECT_EQ(applied, c.applied) << c.name;
        EXPECT_EQ(enabled, c.applied == 1) << c.name;
        const std::vector<CDR2D_Dimension*> now = Dimensions();
        ASSERT_EQ(now.size(), 2u) << c.name << ": replaced, not added";
        EXPECT_NEAR(height(now[0]), c.first, 1e-9) << c.name << ": each keeps its own";
        EXPECT_NEAR(height(now[1]), c.applied ? c.first : c.second, 1e-9) << c.name;
        EXPECT_EQ(Prompt(), 51032) << c.name << ": the next dimensions";
        g_cDr2dObj.CancelCommand();
        // Dimensions answers a copy of the pointers, so removing from the store does not disturb
        // this loop.
        for (CDR2D_Dimension* p : Dimensions()) {
            p->RemoveFromDisplayList(&m_view->GetDisplayList());
            Kernel().RemoveEntity(p, 1);
        }
        (void)pFirst;
        (void)pSecond;
    }

    // The reference button, then a third dimension: its values go to the first two, one undo restores them.
    make(20, 3.0);
    make(60, 3.1);
    make(100, 5.0);
    ASSERT_TRUE(g_cDr2dObj.RouteCommand(37595));
    Click(0, 25);
    Click(0, 65);
    // Button 9 leaves the dialog to ask for a reference dimension at prompt 51002; after that pick
    // the dialog opens again, for which the second answer is queued.
    m_responder.Then(37595, [](CDialogDriver& d) { d.Click(9); });
    CString shown;
    m_responder.Then(37595, [&shown](CDialogDriver& d) {
        shown = d.Text(4101);
        d.Click(IDOK);
    });
    Current()->InputId(50002);
    EXPECT_EQ(Prompt(), 51002);
    Click(0, 105);
    EXPECT_EQ(shown, "5.00");
    std::vector<double> heights;
    for (const CDR2D_Dimension* p : Dimensions()) heights.push_back(height(p));
    std::sort(heights.begin(), heights.end());
    EXPECT_EQ(heights, (std::vector<double>{5.0, 5.0, 5.0}));
    g_cDr2dObj.CancelCommand();
    m_doc->Undo(&m_view->GetDisplayList());
    heights.clear();
    for (const CDR2D_Dimension* p : Dimensions()) heights.push_back(height(p));
    std::sort(heights.begin(), heights.end());
    ASSERT_EQ(heights.size(), 3u);
    EXPECT_NEAR(heights[0], 3.0, 1e-9);
    EXPECT_NEAR(heights[1], 3.1, 1e-9);
    g_cDr2dObj.m_nSelectionMethod = method;
}

// The first added point turns a linear dimension into a continuous one, and later points here
// extend the series at either end; removing merges a member with its neighbour. 37658 adds and
// 37659 removes.
TEST_F(DimensionCommandsTest, PointsAddedToAndRemovedFromADimension)
{
    CDR2D_Dimension* pLinear = LinearDimensionOperation(
        *m_doc, 37568, CDR2D_DisplayPoint(0, 0), CDR2D_DisplayPoint(100, 0), CDR2D_DisplayPoint(50, 20),
        CDR2D_DisplayPoint(0, 0), "100", 0, kPi / 2, 0, 5, 5, 1, 1, 0);
    ASSERT_NE(pLinear, nullptr);
    m_view->ShowAddedEntity(pLinear);
    auto texts = [this]() {
        std::vector<std::string> found;
        // Answers an empty list unless there is exactly one dimension, so a comparison of texts
        // also checks that the series replaced the earlier dimension instead of joining it.
        if (Dimensions().size() != 1) return found;
        CDR2D_PtrArray array;
        Dimensions().back()->GetTexts(&array);
        for (int i = 0; i < array.GetSize(); ++i) found.push_back(array.GetAt(i));
        return found;
    };

    // 37659 takes no linear dimension.
    ASSERT_TRUE(g_cDr2dObj.RouteCommand(37659));
    EXPECT_EQ(Prompt(), 51031);
    Click(50, 20);
    EXPECT_EQ(Prompt(), 51031) << "a linear dimension has no member to remove";
    g_cDr2dObj.CancelCommand();

    ASSERT_TRUE(g_cDr2dObj.RouteCommand(37658));
    Click(50, 20);
    EXPECT_EQ(Prompt(), 51117);
    // Only x counts. 40 splits 0 to 100 into 40 and 60, -30 puts a member of 30 before the start,
    // and 130 one behind the end.
    const struct {
        const char* point;
        std::vector<std::string> texts;
    } additions[] = {
        {"40,20", {"40", "60"}},
        {"-30,5", {"30", "40", "60"}},
        {"130,0", {"30", "40", "60", "30"}},
    };
    for (const auto& a : additions) {
        Type(a.point);
        EXPECT_EQ(texts(), a.texts) << a.point;
        EXPECT_EQ(Prompt(), 51117) << a.point << ": the command stays on the dimension";
    }
    EXPECT_EQ(Dimensions().back()->GetDimKind(), CDR2D_Dimension::kContinuous);
    g_cDr2dObj.CancelCommand();

    AddLine(-60, 60, -20, 60);
    ASSERT_TRUE(g_cDr2dObj.RouteCommand(37659));
    Click(20, 20);
    EXPECT_EQ(Prompt(), 51118);
    Click(-40, 60);
    EXPECT_EQ(Prompt(), 51118) << "a line outside the series is asked again";
    EXPECT_EQ(texts(), (std::vector<std::string>{"30", "40", "60", "30"}));
    // Inside the member from 0 to 40, which joins the next one up to 100: 40 + 60 = 100.
    Click(10, 20);
    EXPECT_EQ(texts(), (std::vector<std::string>{"30", "100", "30"})) << "merged with the sum";
    CString undo, name;
    Kernel().GetUndoName(undo);
    LoadStringFirstLine(37659, name);
    EXPECT_EQ(undo, name);
    g_cDr2dObj.CancelCommand();
    for (const CDR2D_DisplayPrim* pPrim : m_view->GetDisplayList().GetPrims())
        EXPECT_EQ(pPrim->GetState(), 0) << "nothing stays selected";
}


// The text dialog's settings button opens the dimension style over it: what the sheet sets the dimension being
// made takes, the dialog's own text stays; a continuous series' overall entry follows ParentChild.
TEST_F(DimensionCommandsTest, TheTextDialogsSettingsButtonOpensTheDimensionStyle)
{
    ASSERT_TRUE(g_cDr2dObj.RouteCommand(37568));
    Type("0,0");
    Type("40,0");
    CString caption, text;
    bool overTheDialog = false;
    // Answers nest here: while the text dialog is open, its lambda queues the answer for the style
    // sheet and only then clicks 7066, which opens the sheet and returns when it is closed.
    m_responder.Then(1343, [&](CDialogDriver& d) {
        CDialog* pTextDialog = &d.Dialog();
        m_responder.Then(37522, [&, pTextDialog](CDialogDriver& sheet) {
            caption = sheet.Caption();
            overTheDialog = sheet.Dialog().GetParent() == pTextDialog;
            SheetPage(sheet, 0).Type(4101, "6");
            sheet.Click(IDOK);
        });
        EXPECT_TRUE(d.IsEnabled(7066));
        d.Click(7066);
        text = d.Text(7031);
        d.Click(IDOK);
    });
    Type("20,20");
    EXPECT_EQ(caption, "寸法設定");
    EXPECT_TRUE(overTheDialog);
    EXPECT_EQ(text, "40") << "the dialog's values stay";
    ASSERT_EQ(Dimensions().size(), 1u);
    tagDimAttr made;
    Dimensions()[0]->GetAttributes(&made);
    EXPECT_DOUBLE_EQ(made.StrHeight, 6.0);
    EXPECT_DOUBLE_EQ(g_cDr2dObj.GetDimensionSettings().StrHeight, 6.0);
    g_cDr2dObj.CancelCommand();

    // ParentChild turned on lists the overall entry, turned off while it is edited takes it away again.
    tagDimAttr attr = g_cDr2dObj.GetDimensionSettings();
    attr.ParentChild = 0;
    g_cDr2dObj.SetDimensionSettings(attr);
    ASSERT_TRUE(g_cDr2dObj.RouteCommand(37576));
    for (const char* point : {"0,0", "10,0", "25,0"}) Type(point);
    Current()->InputId(50002);
    auto parentChild = [&](int on) {
        // The value of on is captured by copy, as the answer runs after parentChild has returned.
        // The box is clicked only if it differs, since a click toggles it.
        m_responder.Then(37522, [&, on](CDialogDriver& sheet) {
            CDialogDriver other = SheetPage(sheet, 2);
            if (other.Check(4304) != on) other.Click(4304);
            sheet.Click(IDOK);
        });
    };
    std::vector<int> counts;
    CString edited;
    m_responder.Then(1345, [&](CDialogDriver& d) {
        // The entries of the dialog's list: 10 and 15, plus the overall 25 while ParentChild is
        // on.
        auto count = [&d] { return static_cast<CListBox*>(d.Dialog().GetDlgItem(7067))->GetCount(); };
        counts.push_back(count());
        parentChild(1);
        d.Click(7066);
        counts.push_back(count());
        d.Choose(7067, 2);
        EXPECT_EQ(d.Text(7031), "25");
        // An edit in the overall entry, which the next sheet removes while it is selected; the
        // dialog then has to move to another entry, and 99 must not end up there.
        d.Type(7031, "99");
        parentChild(0);
        d.Click(7066);
        counts.push_back(count());
        edited = d.Text(7031);
        d.Click(IDOK);
    });
    Type("0,20");
    EXPECT_EQ(counts, (std::vector<int>{2, 3, 2}));
    EXPECT_EQ(edited, "10") << "editing moved to the first entry";
    EXPECT_EQ(Dimensions().size(), 2u) << "the chain alone";
}

// ---- the dimension edit (37594)

// One dimension of each kind picked, its line placed anew with the band following the cursor, its dialog
// confirmed: the same kind rebuilt there in one undo step.
TEST_F(DimensionCommandsTest, EditRebuildsEveryKindWhereItsLineIsPlaced)
{
    const double d = 12.5 * std::sqrt(0.5);
    CDR2D_DisplayList& list = m_view->GetDisplayList();
    auto made = [this](CDR2D_Dimension* pMade) {
        if (pMade) m_view->ShowAddedEntity(pMade);
        return pMade;
    };
    // Building has its own undo step, so the one Undo after the edit takes back the edit alone.
    auto step = [this](auto build) {
        m_doc->BeginOperation(37568);
        CDR2D_Dimension* pMade = build(*m_doc);
        m_doc->EndOperation();
        return pMade;
    };
    const int marks[3] = {5, 5, 5}, picks[3] = {1, 1, 1};
    using Build = std::function<CDR2D_Dimension*(CDr2dDoc&)>;
    using Check = std::function<void(const CDR2D_Dimension&, const char*)>;
    // A row gives how to build the dimension, where to pick it, where the cursor then goes and
    // what must follow: the band's corners, the dialog, the text offered and a check of the
    // rebuilt dimension. Checks return void, so an ASSERT in one leaves that check and not the
    // test.
    const struct {
        const char* name;
        Build build;
        double pickX, pickY;
        const char* angle;   // the diameter's direction, typed first
        double moveX, moveY;
        std::vector<Geo2dPoint> band;   // the band's corners after the move, drawing units
        UINT dialog;
        const char* offered;
        Check check;
    } cases[] = {
        {"linear",
         [](CDr2dDoc& doc) {
             return doc.AddLinearDimension(CDR2D_DisplayPoint(0, 0), CDR2D_DisplayPoint(40, 0), CDR2D_DisplayPoint(20, 20),
                                           CDR2D_DisplayPoint(0, 0), "40", 0, kPi / 2, 0, 5, 5, 1, 1, 0);
         },
         20, 20, nullptr, 20, -30, {{0, 0, 0}, {40, 0, 0}, {40, -30, 0}, {0, -30, 0}}, 1343, "40",
         [](const CDR2D_Dimension& e, const char* n) {
             EXPECT_NEAR(e.GetArrowPoint(0).y, -30, 1e-9) << n;
             EXPECT_NEAR(e.GetArrowPoint(1).x, 40, 1e-9) << n;
         }},
        {"radius",
         [d](CDr2dDoc& doc) {
             return doc.AddRadiusDimension(CDR2D_DisplayPoint(0, 0), CDR2D_DisplayPoint(d, d), CDR2D_DisplayPoint(20, 20),
                                           CDR2D_DisplayPoint(0, 0), "R12.5", 0, 5, 0);
         },
         12, 12, nullptr, 3, 5, {{d, d, 0}, {4, 4, 0}}, 1343, "R12.5",
         [](const CDR2D_Dimension& e, const char* n) {
             // The band ends on the 45-degree ray at the cursor's projection, (3 + 5) / 2 = 4 in x
             // and y, but the stored line point stays where it was given.
             EXPECT_NEAR(e.GetPointAt(2).x, 3, 1e-9) << n << ": the line point as given";
             EXPECT_NEAR(e.GetPointAt(2).y, 5, 1e-9) << n;
         }},
        {"diameter turned upright",
         [](CDr2dDoc& doc) {
             return doc.AddDiameterDimension(CDR2D_DisplayPoint(-12.5, 0), CDR2D_DisplayPoint(12.5, 0),
                                             CDR2D_DisplayPoint(0, 20), CDR2D_DisplayPoint(0, 0), "φ25", 0, kPi / 2, 0,
                                             5, 5, 1, 1, 0);
         },
         0, 20, "90", -30, 0, {{0, -12.5, 0}, {0, 12.5, 0}, {-30, 12.5, 0}, {-30, -12.5, 0}}, 1343, "φ25",
         [](const CDR2D_Dimension& e, const char* n) {
             // The typed 90 turns the measured points from (∓12.5, 0) to (0, ∓12.5), and the
             // cursor at x = -30 gives the line's place.
             EXPECT_NEAR(e.GetFirstAngle(), kPi / 2, 1e-9) << n;
             EXPECT_NEAR(e.GetPointAt(1).x, 0, 1e-9) << n;
             EXPECT_NEAR(e.GetPointAt(1).y, 12.5, 1e-9) << n;
             EXPECT_NEAR(e.GetArrowPoint(0).x, -30, 1e-9) << n;
         }},
        {"angle",
         [](CDr2dDoc& doc) {
             return doc.AddAngleDimension({0, 0, 0}, {30, 0, 0}, {0, 30, 0}, CDR2D_DisplayPoint(20 * std::sqrt(0.5), 20 * std::sqrt(0.5)),
                                          CDR2D_DisplayPoint(0, 0), "90°", 0, 0, 5, 5, 1, 1, 0);
         },
         20 * std::sqrt(0.5), 20 * std::sqrt(0.5), nullptr, 21.2132034, 21.2132034,
         {{30, 0, 0}, {0, 30, 0}, {30, 0, 0}, {0, 30, 0}}, 1344, "90°",
         [](const CDR2D_Dimension& e, const char* n) {
             // The cursor at (21.21, 21.21) is 30 from the vertex, so the arrows must lie on an
             // arc of radius 30 instead of the original 20.
             EXPECT_NEAR(std::hypot(e.GetArrowPoint(0).x, e.GetArrowPoint(0).y), 30, 1e-6) << n;
         }},
        {"chamfer",
         [](CDr2dDoc& doc) { return doc.AddChamferDimension({5, 5, 0}, {20, 20, 0}, {0, 0, 0}, "C10", 0, 5); },
         12, 12, nullptr, 32, 28, {{5, 5, 0}, {30, 30, 0}}, 1343, "C10",
         [](const CDR2D_Dimension& e, const char* n) {
             // The cursor (32, 28) is projected onto the 45-degree leader through (5, 5): (32 +
             // 28) / 2 = 30.
             EXPECT_NEAR(e.GetPointAt(1).x, 30, 1e-9) << n;
             EXPECT_NEAR(e.GetPointAt(1).y, 30, 1e-9) << n;
         }},
        {"rounding",
         [](CDr2dDoc& doc) {
             return doc.AddRoundingDimension(CDR2D_DisplayPoint(0, 0), CDR2D_DisplayPoint(12.5, 0),
                                             CDR2D_DisplayPoint(30, 0), CDR2D_DisplayPoint(0, 0), "R12.5", 0, 0, 5, 0);
         },
         20, 0, nullptr, 0, 30, {{0, 0, 0}, {0, 30, 0}}, 1343, "R12.5",
         [](const CDR2D_Dimension& e, const char* n) {
             EXPECT_NEAR(e.GetPointAt(1).x, 0, 1e-9) << n;
             EXPECT_NEAR(e.GetPointAt(1).y, 12.5, 1e-9) << n;
         }},
        {"continuous",
         [&marks, &picks](CDr2dDoc& doc) {
             CDR2D_DisplayPointArray points;
             for (double x : {0.0, 10.0, 25.0}) points.Add(CDR2D_DisplayPoint(x, 0));
             CDR2D_PtrArray texts;
             texts.Add("10");
             texts.Add("15");
             return doc.AddContinuedDimension(points, CDR2D_DisplayPoint(0, 20), texts, 0, kPi / 2, marks, picks);
         },
         5, 20, nullptr, 12, -20, {{0, 0, 0}, {25, 0, 0}, {25, -20, 0}, {0, -20, 0}}, 1345, "10",
         [](const CDR2D_Dimension& e, const char* n) {
             CDR2D_PtrArray texts;
             e.GetTexts(&texts);
             ASSERT_EQ(texts.GetSize(), 2) << n;
             EXPECT_EQ(texts.GetAt(1), "15") << n << ": the last member keeps its text";
             for (const CDR2D_Entity* pChild : e.GetChildren())
                 EXPECT_NEAR(static_cast<const CDR2D_Dimension*>(pChild)->GetArrowPoint(0).y, -20, 1e-9) << n;
         }},
        {"parallel at a new pitch",
         [&marks, &picks](CDr2dDoc& doc) {
             CDR2D_DisplayPointArray points;
             for (double x : {0.0, 10.0, 25.0}) points.Add(CDR2D_DisplayPoint(x, 0));
             CDR2D_PtrArray texts;
             texts.Add("10");
             texts.Add("25");
             return doc.AddParallelDimension(points, CDR2D_DisplayPoint(0, 20), texts, 0, kPi / 2, 7, marks, picks);
         },
         5, 20, nullptr, 12, -20, {{0, 0, 0}, {25, 0, 0}, {25, -20, 0}, {0, -20, 0}}, 1345, "10",
         [](const CDR2D_Dimension& e, const char* n) {
             // The first member lies at the placed line and the second one pitch further out: -20
             // - 10 = -30, with the 10 typed over the original 7.
             std::vector<double> ys;
             for (const CDR2D_Entity* pChild : e.GetChildren())
                 ys.push_back(static_cast<const CDR2D_Dimension*>(pChild)->GetArrowPoint(0).y);
             EXPECT_EQ(ys.size(), 2u) << n;
             if (ys.size() == 2) {
                 EXPECT_NEAR(ys[0], -20, 1e-9) << n;
                 EXPECT_NEAR(ys[1], -30, 1e-9) << n;
             }
         }},
    };
    tagDimAttr attr = g_cDr2dObj.GetDimensionSettings();
    attr.ParentChild = 1;   // the members' texts are what an edit keeps
    g_cDr2dObj.SetDimensionSettings(attr);
    CString name;
    LoadStringFirstLine(37594, name);
    for (const auto& c : cases) {
        CDR2D_Dimension* pOriginal = made(step(c.build));
        ASSERT_NE(pOriginal, nullptr) << c.name;
        const int kind = pOriginal->GetDimKind();
        ASSERT_TRUE(g_cDr2dObj.RouteCommand(37594)) << c.name;
        EXPECT_EQ(Prompt(), 51031) << c.name;
        Click(c.pickX, c.pickY);
        if (c.angle) {
            EXPECT_EQ(Prompt(), 51029) << c.name;
            Type(c.angle);
        }
        EXPECT_EQ(Prompt(), 51022) << c.name;
        EXPECT_EQ(pOriginal->GetDisplayPrim()->GetState(), 1) << c.name << ": shown selected";
        MoveTo(c.moveX, c.moveY);
        const auto* pCommand = dynamic_cast<const CReg_DimEdit*>(g_cDr2dObj.m_pSaved);
        ASSERT_NE(pCommand, nullptr) << c.name;
        // The band is held in screen pixels, hence the tolerance of one. Corners beyond the row's
        // list are not compared: the radius, chamfer and rounding rows give two.
        for (std::size_t i = 0; i < c.band.size(); ++i) {
            const POINT want = list.WorldToScreen(CDR2D_DisplayPoint(c.band[i].x, c.band[i].y));
            EXPECT_NEAR(pCommand->m_bandPoints[i].x, want.x, 1) << c.name << " band corner " << i;
            EXPECT_NEAR(pCommand->m_bandPoints[i].y, want.y, 1) << c.name << " band corner " << i;
        }
        EXPECT_EQ(list.GetFeedback().GetCount(), 1) << c.name << ": one band";
        CString offered;
        const bool parallel = kind == CDR2D_Dimension::kParallel;
        m_responder.Then(c.dialog, [&offered, parallel](CDialogDriver& dd) {
            // The first entry's text is read before anything is changed. The pitch box is filled
            // for a parallel dimension, and the list 7067 is looked up first because a dialog may
            // not have it.
            offered = dd.Text(7031);
            if (parallel) dd.Type(7069, "10");
            if (dd.Dialog().GetDlgItem(7067)) dd.Choose(7067, 1);   // the last member's entry, stored back
            dd.Click(IDOK);
        });
        // Typed, not clicked, because some checks allow 1e-9, where a whole pixel would be too
        // coarse.
        Type(PointText(c.moveX, c.moveY).c_str());
        EXPECT_EQ(offered, c.offered) << c.name;
        EXPECT_EQ(Prompt(), 51031) << c.name << ": the next dimension";
        EXPECT_EQ(list.GetFeedback().GetCount(), 0) << c.name << ": the band gone";
        const std::vector<CDR2D_Dimension*> now = Dimensions();
        ASSERT_EQ(now.size(), 1u) << c.name;
        ASSERT_NE(now[0], pOriginal) << c.name << ": rebuilt, not changed in place";
        EXPECT_EQ(now[0]->GetDimKind(), kind) << c.name;
        c.check(*now[0], c.name);
        CString undo;
        Kernel().GetUndoName(undo);
        EXPECT_EQ(undo, name) << c.name;
        g_cDr2dObj.CancelCommand();
        m_doc->Undo(&list);
        // The comparison is by pointer: undo brings the original object back, not a copy.
        EXPECT_EQ(Dimensions(), std::vector<CDR2D_Dimension*>{pOriginal}) << c.name << ": one undo step";
        // Erased in a step of its own, so the next row starts without dimensions.
        m_doc->BeginOperation(37589);
        m_doc->EraseEntity(pOriginal, &list);
        m_doc->EndOperation();
    }
}

// The dialog shows the text's symbol and the side it stands on, and the rebuilt text must come out
// unchanged: R before 25, C behind it. A text placed by hand at x = 30 keeps that x when the line
// moves; with the keep check cleared it is centred on 0 to 40, at 20.
TEST_F(DimensionCommandsTest, EditOpensWithTheTextsSymbolAndKeepsThePlacedText)
{
    CDR2D_DisplayList& list = m_view->GetDisplayList();
    const struct {
        const char* text;
        const char* symbol;
        int before, after;   // the side radios 7015, 5227
        bool keep;
        double textX;        // the text's anchor after the line moved to y = -30
    } cases[] = {
        {"R25", "R", 1, 0, true, 30},
        {"25C", "C", 0, 1, true, 30},
        {"□25", "□", 1, 0, false, 20},   // the keep check cleared, the text centred
    };
    for (const auto& c : cases) {
        CDR2D_Dimension* pDimension =
            LinearDimensionOperation(*m_doc, 37568, CDR2D_DisplayPoint(0, 0), CDR2D_DisplayPoint(40, 0),
                                     CDR2D_DisplayPoint(20, 20), CDR2D_DisplayPoint(30, 20), c.text, 0, kPi / 2, 1,
                                     5, 5, 1, 1, 0);
        ASSERT_NE(pDimension, nullptr) << c.text;
        m_view->ShowAddedEntity(pDimension);
        ASSERT_TRUE(g_cDr2dObj.RouteCommand(37594));
        Click(20, 20);
        // The -1 values match no row, so a dialog that never opened fails the checks.
        int before = -1, after = -1, placementEnabled = -1;
        CString symbol;
        m_responder.Then(1343, [&](CDialogDriver& d) {
            symbol = d.Text(7035);
            before = d.Check(7015);
            after = d.Check(5227);
            // Read before the keep check is touched, as clearing it is what opens the choice of
            // placement.
            placementEnabled = d.IsEnabled(7041);
            if (!c.keep) d.Click(7033);
            d.Click(IDOK);
        });
        Type("20,-30");
        EXPECT_EQ(symbol, c.symbol) << c.text;
        EXPECT_EQ(before, c.before) << c.text;
        EXPECT_EQ(after, c.after) << c.text;
        EXPECT_EQ(placementEnabled, 0) << c.text << ": the placement kept at first";
        EXPECT_EQ(Prompt(), 51031) << c.text << ": no text position asked";
        ASSERT_EQ(Dimensions().size(), 1u) << c.text;
        const CDR2D_Dimension& edited = *Dimensions()[0];
        EXPECT_EQ(*edited.GetText(), c.text) << c.text;
        EXPECT_NEAR(edited.GetPointAt(3).x, c.textX, 1e-9) << c.text;
        EXPECT_NEAR(edited.GetPointAt(3).y, -30, 1e-9) << c.text;
        g_cDr2dObj.CancelCommand();
        m_doc->BeginOperation(37589);
        m_doc->EraseEntity(Dimensions()[0], &list);
        m_doc->EndOperation();
    }
}

// Backspace and Esc at every step of an edit, on a diameter whose text is placed by hand: each step back
// goes where it should and each end leaves nothing selected, no band and the idle command.
TEST_F(DimensionCommandsTest, EditStepsBackAndEndsAtEveryStep)
{
    CDR2D_DisplayList& list = m_view->GetDisplayList();
    m_doc->BeginOperation(37572);
    // A diameter is used because its edit asks for a direction too and so has one step more than a
    // linear one: pick, direction, line position, text position.
    CDR2D_Dimension* pDiameter = m_doc->AddDiameterDimension(
        CDR2D_DisplayPoint(-12.5, 0), CDR2D_DisplayPoint(12.5, 0), CDR2D_DisplayPoint(0, 20), CDR2D_DisplayPoint(0, 0),
        "φ25", 0, kPi / 2, 0, 5, 5, 1, 1, 0);
    m_doc->EndOperation();
    ASSERT_NE(pDiameter, nullptr);
    m_view->ShowAddedEntity(pDiameter);
    // Up to the prompt of the step: the pick, the direction, the line position, the dialog placing by hand.
    auto goTo = [&](int prompt) {
        ASSERT_TRUE(g_cDr2dObj.RouteCommand(37594));
        if (prompt == 51031) return;
        Click(0, 20);
        if (prompt == 51029) return;
        Type("0");
        if (prompt == 51022) return;
        m_responder.Then(1343, [](CDialogDriver& d) {
            // The keep check is cleared first; while it is set the placement is kept, and the text
            // could not be put by hand.
            d.Click(7033);
            d.Click(7042);
            d.Click(IDOK);
        });
        Type("0,30");
    };
    // The state that both ways out must leave: no feedback and no selected entity in the list.
    auto nothingLeft = [&](const char* what) {
        EXPECT_EQ(list.GetFeedback().GetCount(), 0) << what << ": no band";
        for (const CDR2D_DisplayPrim* pPrim : list.GetPrims()) EXPECT_EQ(pPrim->GetState(), 0) << what;
    };
    // Backspace goes to the step before, except at the first, which stays. From the text position
    // the way leads through the dialog: it opens again, is cancelled, and the line position
    // follows with its band showing.
    const struct {
        int at;
        int back;   // the prompt after Backspace
        int bandAfterBack;
    } cases[] = {{51031, 51031, 0}, {51029, 51031, 0}, {51022, 51029, 0}, {51024, 51022, 1}};
    for (const auto& c : cases) {
        goTo(c.at);
        ASSERT_EQ(Prompt(), c.at);
        if (c.at == 51024) {
            // Back at the text position: the dialog again, cancelled: the line position again.
            m_responder.Then(1343, [](CDialogDriver& d) { d.Click(IDCANCEL); });
        }
        Current()->StepBack();
        EXPECT_EQ(Prompt(), c.back) << c.at;
        EXPECT_EQ(list.GetFeedback().GetCount(), c.bandAfterBack) << c.at;
        g_cDr2dObj.CancelCommand();
        nothingLeft("cancelled");

        goTo(c.at);
        Current()->EndCommand();
        EXPECT_EQ(Current(), g_cDr2dObj.GetIdleCommand()) << c.at;
        nothingLeft("Esc");
    }
    EXPECT_EQ(Dimensions(), std::vector<CDR2D_Dimension*>{pDiameter}) << "nothing edited";
}

// Kind 5 is not one the command can rebuild, so the pick ends it at once and must leave the
// dimension unselected.
TEST_F(DimensionCommandsTest, EditEndsOnAKindItHasNoDialogFor)
{
    CDR2D_Dimension* pDimension = LinearDimensionOperation(*m_doc, 37568, CDR2D_DisplayPoint(0, 0),
                                                           CDR2D_DisplayPoint(40, 0), CDR2D_DisplayPoint(20, 20),
                                                           CDR2D_DisplayPoint(0, 0), "40", 0, kPi / 2, 0, 5, 5, 1, 1, 0);
    ASSERT_NE(pDimension, nullptr);
    m_view->ShowAddedEntity(pDimension);
    pDimension->SetDimKind(5);
    ASSERT_TRUE(g_cDr2dObj.RouteCommand(37594));
    Click(20, 20);
    EXPECT_EQ(Current(), g_cDr2dObj.GetIdleCommand());
    EXPECT_EQ(pDimension->GetDisplayPrim()->GetState(), 0);
    pDimension->SetDimKind(CDR2D_Dimension::kLinear);
}

}  // namespace
