/*
 * Exercises the 2D drawing window end to end: real documents, views and layer lists are driven by
 * posted or sent messages, menu commands and scripted dialogs, and the results are read back as
 * window pixels, layer state or saved files. The fixture opens a fresh drawing for each test and
 * keeps its view, layer pane and document at hand. Much state is global (g_cDr2dObj,
 * g_cSystemSettings, the print output file), so what a test changes there must be put back.
 * Drawing coordinates become pixels through the view's display list, whose mapping changes with
 * zoom, printing and preview, so the moment a point is converted matters.
 */
#include "AfxRes.h"
#include "2D/CChildFrame2D.h"
#include "2D/CDR2D_DisplayPrim.h"
#include "2D/CDR2D_Layer.h"
#include "2D/CDR2D_Line.h"
#include "2D/CDR2D_Text.h"
#include "2D/CDr2dDoc.h"
#include "2D/CDr2dLayerView.h"
#include "2D/CDr2dObj.h"
#include "2D/CDr2dView.h"
#include "Controls.h"
#include "DialogResponder.h"
#include "Lib/InfModel.h"
#include "2D/PointArguments.h"
#include "PopupMenuChooser.h"
#include "DocumentFixture.h"
#include "Gdi.h"
#include "shell/MainFrame.h"
#include "Menu.h"
#include "Printing.h"
#include "RecordingCmdUI.h"
#include "WinMessages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>

namespace {

// The command a point argument serves.
class PointOwner : public CRegCommand {
public:
    // Carries the same id, 37563, that the rubber band test hands to its CArg_Point. The counter
    // shows how often an argument reported its end, so a double notification would show up as 2.
    PointOwner() : CRegCommand(&g_cDr2dObj, 37563) {}
    void OnArgumentDone() override { ++done; }
    int done = 0;
};

// Grabs the whole window anew on each call, so it sees only what has been painted so far; repaint
// first. A point outside the window gives CLR_INVALID, which equals no real colour, so a wrong
// coordinate fails the comparison instead of reading past the buffer.
COLORREF PixelAt(CWnd& window, int x, int y)
{
    int width = 0, height = 0;
    const std::vector<COLORREF> pixels = AfxGrabWindowPixels(window.m_hWnd, &width, &height);
    if (x < 0 || y < 0 || x >= width || y >= height) return CLR_INVALID;
    // The pixels lie row by row from the top. In a window 400 wide, point (5, 2) is element 2 *
    // 400 + 5 = 805.
    return pixels[size_t(y) * size_t(width) + size_t(x)];
}

// Holds plain pointers to windows and a document that belong to the application, so nothing here
// deletes them. A test that closes the drawing must not use them afterwards.
class Dr2dViewTest : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        // Both globals are saved before the first ASSERT below. A failed ASSERT leaves SetUp
        // early, yet TearDown still runs and would otherwise write back empty values.
        m_settingsPath = g_cSystemSettings.m_strTemplateFile;
        g_cSystemSettings.m_strTemplateFile = PathOf("settings.wjx");
        m_display = g_cDr2dObj.m_display;
        // Grid and scale are switched off before the drawing opens, because their marks could fall
        // on a point where a test expects the plain background or a layer's colour.
        g_cDr2dObj.m_display.gridDisp = 0;
        g_cDr2dObj.m_display.scaleDisp = 0;
        m_app->NewDrawingDocument();
        auto* frame = dynamic_cast<CChildFrame2D*>(g_pMainFrame->MDIGetActive());
        ASSERT_NE(frame, nullptr);
        m_view = frame->GetDrawingView();
        ASSERT_NE(m_view, nullptr);
        m_pane = dynamic_cast<CDr2dLayerView*>(frame->m_wndSplitter.GetPane(0, 0));
        ASSERT_NE(m_pane, nullptr);
        m_doc = m_view->GetDocument();
        ASSERT_NE(m_doc, nullptr);
        // Lets messages posted while the window was opening run now, so that they do not count as
        // waiting input in a test that looks at the queue.
        AfxPumpMessage();
    }
    void TearDown() override
    {
        g_cDr2dObj.m_display = m_display;
        g_cSystemSettings.m_strTemplateFile = m_settingsPath;
        DocumentFixture::TearDown();
    }

    // Searches by the layer's own number, not by its position in the list, and gives null when no
    // layer has it.
    CDR2D_Layer* Layer(int number) const
    {
        for (CDR2D_Layer* pLayer : m_doc->GetKernel().GetDrawLayers())
            if (pLayer->GetNumber() == number) return pLayer;
        return nullptr;
    }
    // The list keeps each layer's pointer as the row's item data, so the row is found by identity
    // even when names or numbers change. Gives -1 when the layer has no row.
    int RowOf(const CDR2D_Layer* pLayer) const
    {
        for (int row = 0; row < m_pane->GetList().GetItemCount(); ++row)
            if (reinterpret_cast<CDR2D_Layer*>(m_pane->GetList().GetItemData(row)) == pLayer) return row;
        return -1;
    }
    // A line on the layer, shown in the view.
    CDR2D_Line* AddLine(CDR2D_Layer* pLayer, double x0, double y0, double x1, double y1)
    {
        auto* pLine = new CDR2D_Line(pLayer);
        const Geo2dPoint a {x0, y0, 0}, b {x1, y1, 0};
        pLine->Set(&a, &b, 0, 1);
        // The line goes to two places: the kernel, which saving and layer scaling work on, and the
        // view's display list, which painting works on. The returned pointer lets a test compare
        // it with a picked entity or read its end point after a scale change.
        m_doc->GetKernel().AddEntity(pLine, 0);
        pLine->AddToDisplayList(&m_view->GetDisplayList());
        return pLine;
    }
    // Uses the mapping in force at the time of the call. A point kept across a zoom, a print or a
    // preview still names the old pixel, which some tests rely on.
    POINT Screen(double x, double y) { return m_view->GetDisplayList().WorldToScreen(CDR2D_DisplayPoint(x, y)); }
    // UpdateWindow paints at once, without going through the queue, and the pump then handles
    // whatever is still waiting. The order counts: input already queued at the paint can cut the
    // drawing short.
    void Repaint()
    {
        m_view->Invalidate();
        m_view->UpdateWindow();
        AfxPumpMessage();
    }

    CString m_settingsPath;
    DisplaySettings m_display;
    CDr2dView* m_view = nullptr;
    CDr2dLayerView* m_pane = nullptr;
    CDr2dDoc* m_doc = nullptr;
};

TEST_F(Dr2dViewTest, ANewDrawingOpensBesideItsLayerListOnItsSheet)
{
    EXPECT_EQ(g_cDr2dObj.m_pActiveView, m_view);
    EXPECT_EQ(m_pane->GetList().GetItemCount(), int(m_doc->GetKernel().GetDrawLayers().size()));
    EXPECT_EQ(m_pane->GetList().GetItemCount(), 21);
    // The whole sheet lies in the view.
    const CDR2D_Kernel& kernel = m_doc->GetKernel();
    // Paper size times drawing scale gives the sheet in drawing units, the units Screen expects.
    const double w = kernel.GetPaperWidth() * kernel.GetScale();
    const double h = kernel.GetPaperHeight() * kernel.GetScale();
    CRect client;
    m_view->GetClientRect(&client);
    for (const POINT corner : {Screen(0, 0), Screen(w, h)})
        EXPECT_TRUE(client.PtInRect(corner)) << corner.x << ", " << corner.y << " in " << client.right << " x "
                                             << client.bottom;
    // The sheet's outline is drawn in its colour.
    Repaint();
    // The middle of the sheet's left edge, well away from the corners.
    const POINT corner = Screen(0, h / 2);
    EXPECT_EQ(PixelAt(*m_view, corner.x, corner.y), g_cDr2dObj.m_display.sheet);
}

// The two lines cross at (100, 50), so the sample points keep away from the crossing: (60, 50)
// lies on the first line only, (100, 150) on the second only and (60, 150) on neither.
TEST_F(Dr2dViewTest, LinesShowInTheirLayerColoursAndAHiddenLayerTurnsBack)
{
    CDR2D_Layer* first = Layer(2);
    CDR2D_Layer* second = Layer(3);
    ASSERT_TRUE(first && second);
    AddLine(first, 20, 50, 200, 50);
    AddLine(second, 100, 20, 100, 180);
    Repaint();
    const COLORREF back = g_cDr2dObj.m_display.back;
    const POINT onFirst = Screen(60, 50);
    const POINT onSecond = Screen(100, 150);
    const POINT empty = Screen(60, 150);
    EXPECT_EQ(PixelAt(*m_view, onFirst.x, onFirst.y), first->GetColor());
    EXPECT_EQ(PixelAt(*m_view, onSecond.x, onSecond.y), second->GetColor());
    EXPECT_EQ(PixelAt(*m_view, empty.x, empty.y), back);

    // A click on the shown cell of the second layer's state hides it.
    m_pane->ClickRow(RowOf(second), 20);
    EXPECT_FALSE(second->IsVisible());
    Repaint();
    // The same pixel that showed the second layer's colour must now show the background, while the
    // first line stays, so hiding touches one layer and not the whole picture.
    EXPECT_EQ(PixelAt(*m_view, onSecond.x, onSecond.y), back);
    EXPECT_EQ(PixelAt(*m_view, onFirst.x, onFirst.y), first->GetColor());
    EXPECT_TRUE(m_doc->IsModified());
}

TEST_F(Dr2dViewTest, WaitingInputThatCutsARedrawShortStopsTheDrawing)
{
    CDR2D_Layer* pLayer = Layer(2);
    ASSERT_NE(pLayer, nullptr);
    // Fifty lines at y 20, 22, up to 20 + 2 * 49 = 118. The first and last are sampled below, so a
    // drawing stopped at the start can be told from one that ran to its end.
    for (int i = 0; i < 50; ++i) AddLine(pLayer, 20, 20 + 2 * i, 200, 20 + 2 * i);
    struct Case {
        const char* what;
        UINT message;
        WPARAM wParam;
        bool stops;
    };
    // The last two rows are the counterpart: messages of the same kinds, WM_MOUSEMOVE and
    // WM_KEYDOWN, that must not stop the drawing. The decision therefore has to look at wParam as
    // well as at the message.
    const Case cases[] = {
        {"a wheel turn", WM_MOUSEWHEEL, 0, true},
        {"a move with the right button held", WM_MOUSEMOVE, MK_RBUTTON, true},
        {"Esc", WM_KEYDOWN, VK_ESCAPE, true},
        {"Page Down", WM_KEYDOWN, VK_NEXT, true},
        {"a plain move", WM_MOUSEMOVE, 0, false},
        {"a letter key", WM_KEYDOWN, 'A', false},
    };
    for (const Case& c : cases) {
        // Converted again for each case, since handling the previous case's message may have moved
        // or zoomed the view.
        const POINT first = Screen(60, 20);
        const POINT last = Screen(60, 118);
        // Posted, not sent: the message has to stay in the queue during the paint below.
        // SendMessage would handle it at once and leave nothing waiting.
        m_view->PostMessage(c.message, c.wParam, 0);
        EXPECT_EQ(m_view->PendingViewInput(), c.stops) << c.what;
        // Painted at once, while the message still waits.
        m_view->Invalidate();
        m_view->UpdateWindow();
        const COLORREF expected = c.stops ? g_cDr2dObj.m_display.back : pLayer->GetColor();
        EXPECT_EQ(PixelAt(*m_view, first.x, first.y), expected) << c.what;
        EXPECT_EQ(PixelAt(*m_view, last.x, last.y), expected) << c.what;
        AfxPumpMessage();
        EXPECT_FALSE(m_view->PendingViewInput()) << c.what << ": handled";
    }
    // With the queue empty the whole drawing shows again.
    Repaint();
    // The pixel is looked up again after the last case, and the pump has already emptied the
    // queue, so nothing cuts this repaint short.
    const POINT last = Screen(60, 118);
    EXPECT_EQ(PixelAt(*m_view, last.x, last.y), pLayer->GetColor());

    // The drawing's picture, drawn through the view's list, is drawn whole while input waits.
    const std::vector<BYTE> whole = m_doc->RenderPreviewDib(320, 240, TRUE);
    m_view->PostMessage(WM_MOUSEWHEEL, 0, 0);
    // Compared byte for byte with the picture made while the queue was empty. The wheel message is
    // still waiting here and is pumped only afterwards.
    EXPECT_EQ(m_doc->RenderPreviewDib(320, 240, TRUE), whole);
    AfxPumpMessage();
}

TEST_F(Dr2dViewTest, StateColumnClicksMakeCurrentOrShowAndHide)
{
    struct Case {
        const char* what;
        bool clickCurrent;
        bool hiddenBefore;
        int x;
        bool currentAfter;
        bool visibleAfter;
    };
    // The x given to ClickRow picks the cell: 10 hits the current mark, 20 the shown mark, and 40
    // lies beyond both. The current layer cannot be hidden, and making a hidden layer current also
    // shows it.
    const Case cases[] = {
        {"x 10 on a hidden layer makes it current and shown", false, true, 10, true, true},
        {"x 20 on the current layer does nothing", true, false, 20, true, true},
        {"x 20 on another shown layer hides it", false, false, 20, false, false},
        {"x 20 on another hidden layer shows it", false, true, 20, false, true},
        {"x 40 right of the state cells does nothing", false, true, 40, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CDR2D_Layer* current = Layer(1);
        // Each case starts with layer 1 current. The first case leaves layer 5 current, and
        // without this reset the third would click the current layer, which ignores the click, and
        // fail to hide it.
        m_doc->MakeLayerCurrent(current);
        CDR2D_Layer* pLayer = c.clickCurrent ? current : Layer(5);
        // Set after the current layer, so that the click starts from the visibility the case
        // names.
        m_doc->SetLayerVisible(pLayer, c.hiddenBefore ? 0 : 1);
        m_pane->ClickRow(RowOf(pLayer), c.x);
        EXPECT_EQ(m_doc->GetKernel().GetCurrentLayer() == pLayer, c.currentAfter);
        EXPECT_EQ(pLayer->IsVisible() != 0, c.visibleAfter);
    }
}

TEST_F(Dr2dViewTest, LayerPopupChecksTheCurrentLayerAndKeepsItShown)
{
    struct Case {
        const char* what;
        bool current;
        bool visible;
        UINT currentState;
        UINT visibleState;
    };
    // Item 50006 carries the check for the current layer and 50009 the one for a shown layer. For
    // the current layer 50009 is also greyed, in line with the state column, which refuses to hide
    // that layer.
    const Case cases[] = {
        {"the current layer", true, true, MF_CHECKED, MF_CHECKED | MF_GRAYED},
        {"a shown layer", false, true, 0, MF_CHECKED},
        {"a hidden layer", false, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CDR2D_Layer* pLayer = Layer(4);
        // The first case leaves layer 4 current, so the other cases must move the mark to layer 1
        // before they can test layer 4 as an ordinary layer.
        if (c.current) m_doc->MakeLayerCurrent(pLayer);
        else m_doc->MakeLayerCurrent(Layer(1));
        m_doc->SetLayerVisible(pLayer, c.visible);
        CMenu menu;
        ASSERT_TRUE(menu.LoadMenu(164));
        CMenu* popup = menu.GetSubMenu(0);
        ASSERT_NE(popup, nullptr);
        m_pane->PreparePopup(*popup, RowOf(pLayer));
        // The mask drops state bits that are of no interest here. A missing item yields -1 from
        // GetMenuState, that is all bits set, which would read as checked and greyed.
        EXPECT_EQ(popup->GetMenuState(50006, MF_BYCOMMAND) & (MF_CHECKED | MF_GRAYED), c.currentState);
        EXPECT_EQ(popup->GetMenuState(50009, MF_BYCOMMAND) & (MF_CHECKED | MF_GRAYED), c.visibleState);
    }
}

// Zooming must keep the drawing point under the cursor in place, so the same client pixel is
// converted before and after the wheel turn and the two drawing points are compared.
TEST_F(Dr2dViewTest, TheWheelZoomsAboutTheCursorAndARightDragPans)
{
    CDR2D_DisplayList& list = m_view->GetDisplayList();
    CPoint cursor(300, 200);
    CDR2D_DisplayPoint before;
    list.ScreenToWorld(cursor.x, cursor.y, &before);
    const double zoom = list.GetZoom();
    CPoint screen = cursor;
    // WM_MOUSEWHEEL carries screen coordinates, unlike the button and move messages below, which
    // carry client coordinates.
    m_view->ClientToScreen(&screen);
    // The high word holds the turn: 240 is two notches of WHEEL_DELTA, 120 each, forwards.
    m_view->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, 240), MAKELPARAM(screen.x, screen.y));
    CDR2D_DisplayPoint after;
    list.ScreenToWorld(cursor.x, cursor.y, &after);
    EXPECT_GT(list.GetZoom(), zoom);
    // 1 / zoom is the size of one pixel in drawing units, so the point may drift by at most about
    // a pixel.
    EXPECT_NEAR(after.GetX(), before.GetX(), 1.0 / list.GetZoom() + 1e-6);
    EXPECT_NEAR(after.GetY(), before.GetY(), 1.0 / list.GetZoom() + 1e-6);

    // A right drag of 50 pixels to the right moves the drawing with the mouse.
    double cx = 0, cy = 0;
    list.GetCenter(&cx, &cy);
    m_view->SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(100, 100));
    m_view->SendMessage(WM_MOUSEMOVE, MK_RBUTTON, MAKELPARAM(150, 100));
    m_view->SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(150, 100));
    double nx = 0, ny = 0;
    list.GetCenter(&nx, &ny);
    // The drawing follows the mouse to the right, so the view's centre moves left over the
    // drawing, by 50 pixels or 50 / zoom drawing units. Dragging along one row leaves y as it was.
    EXPECT_NEAR(nx, cx - 50 / list.GetZoom(), 1.0 / list.GetZoom());
    EXPECT_NEAR(ny, cy, 1e-6);
}

// Sizes are multiplied by the drawing scale, so the line has the same place on the sheet whatever
// scale a new drawing starts with.
TEST_F(Dr2dViewTest, ASnapAtTheViewFindsTheEndPointOfALine)
{
    // Sheet millimetres at the drawing scale.
    const double s = m_doc->GetKernel().GetScale();
    CDR2D_Line* pLine = AddLine(Layer(1), 40 * s, 40 * s, 120 * s, 40 * s);
    const POINT near = Screen(40 * s, 40 * s);
    CDR2D_DisplayPoint point;
    CDR2D_Entity* pEntity = nullptr;
    // The cursor is 2 pixels right of and 1 below the end point. That the result still matches the
    // end to 1e-6 shows it was taken from the line and not from the cursor.
    ASSERT_EQ(m_view->SnapPoint(near.x + 2, near.y + 1, 0x005, &point, &pEntity, FALSE), 1);
    EXPECT_NEAR(point.GetX(), 40 * s, 1e-6);
    EXPECT_NEAR(point.GetY(), 40 * s, 1e-6);
    EXPECT_EQ(pEntity, pLine);
    // x 80 is halfway between the ends at 40 and 120, so this pick has to find the line by its
    // length rather than by an end point.
    const POINT middle = Screen(80 * s, 40 * s);
    CDR2D_DisplayPoint nearest;
    EXPECT_EQ(m_view->PickNearestEntity(middle.x, middle.y + 2, &nearest, 1), pLine);
}

TEST_F(Dr2dViewTest, PrintingPutsDrawingUnitsAtTheirDeviceUnits)
{
    struct Case {
        const char* what;
        double offsetX;
        int rotate;
        double x, y;
        long deviceX, deviceY;
    };
    // Print scale 1, drawing scale 50: k = 100 / 50 = 2 hundredths of a millimetre a drawing unit.
    const Case cases[] = {
        {"x 100 with an offset of 10 mm", 10, 0, 100, 0, 1200, 0},
        {"turned, y 100 runs left from the paper's height", 0, 1, 0, 100, 0, 0},
    };
    // First case: 100 units * 2 plus 10 mm * 100 gives 200 + 1000 = 1200. Turned, drawing y runs
    // along device x: y 100 lands at 100 * H - 200.
    m_doc->GetKernel().SetScale(1, 50);
    const double H = m_doc->GetKernel().GetPaperHeight();
    CDC dc;
    ASSERT_TRUE(dc.CreatePrinterDC(827, 1169, 100));   // 210 × 297 mm at 100 dots an inch
    // VERTSIZE is in millimetres. Metric mapping modes count y upwards, so the bottom of the
    // printable height has the negative device y 100 * (0 - h).
    const double h = dc.GetDeviceCaps(VERTSIZE) - 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Dr2dPrintSettings settings;
        settings.offsetX = c.offsetX;
        settings.rotate = c.rotate;
        m_view->SetPrintSettings(settings);
        CPrintInfo info;
        // Puts the page's mapping into the view's own display list, which is why the point can be
        // read from there. OnEndPrinting has to follow in each round, after the point and the clip
        // have been read.
        m_view->OnBeginPrinting(&dc, &info);
        const POINT p = m_view->GetDisplayList().WorldToScreen(CDR2D_DisplayPoint(c.x, c.y));
        if (!c.rotate) {
            EXPECT_EQ(p.x, c.deviceX);
            EXPECT_EQ(p.y, LONG(100 * (0 - h)));
        } else {
            EXPECT_EQ(p.x, LONG(100 * H - 2 * c.y));
            EXPECT_EQ(p.y, LONG(100 * (0 - h)));
            // Device x 0 is the clip's upper y bound less the added unit.
            EXPECT_EQ(m_view->GetDisplayList().GetPrintClip().bottom, LONG(H * 50 + 1));
        }
        m_view->OnEndPrinting(&dc, &info);
    }
}

// 10 mm is 10 / 25.4 inch, or 39.4 dots at 100 dots an inch; 40 mm from the edge is 157.5 dots.
// The tolerance of 8 dots leaves room for glyphs that do not fill their character cell.
TEST_F(Dr2dViewTest, APrintedTextStandsOnThePageAtItsHeightOnPaper)
{
    // 10 mm on paper at the drawing scale, printed at 100 dots an inch: about 39 dots high.
    const double s = m_doc->GetKernel().GetScale();
    auto* pText = new CDR2D_Text(Layer(1));
    const Geo2dPoint at {40 * s, 100 * s, 0};
    pText->Set("山田", 10 * s, 10 * s, 0, 0, 0, 0, 0, &at, "ＭＳ 明朝");
    m_doc->GetKernel().AddEntity(pText, 0);
    pText->AddToDisplayList(&m_view->GetDisplayList());
    CDC page;
    ASSERT_TRUE(page.CreatePrinterDC(827, 1169, 100));
    CPrintInfo info;
    m_view->OnBeginPrinting(&page, &info);
    m_view->OnPrint(&page, &info);
    m_view->OnEndPrinting(&page, &info);
    // The limits start inside out, so the first inked pixel sets all three. On a blank page bottom
    // stays -1, which the ASSERT below catches. Any other mark on the page would widen the box and
    // spoil the measurement.
    int top = INT_MAX, bottom = -1, left = INT_MAX;
    for (int y = 0; y < 1169; ++y)
        for (int x = 0; x < 827; ++x)
            if (page.GetPixel(x, y) != RGB(255, 255, 255)) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                left = std::min(left, x);
            }
    ASSERT_GE(bottom, 0) << "nothing printed";
    EXPECT_NEAR(bottom - top, 39, 8);
    EXPECT_NEAR(left, 40 * 100 / 25.4, 8) << "40 mm from the paper's left edge";
}

TEST_F(Dr2dViewTest, WhileAPreviewIsOpenTheWindowDrawsAtItsOwnMappingInItsColours)
{
    CDR2D_Layer* pLayer = Layer(2);
    ASSERT_NE(pLayer, nullptr);
    AddLine(pLayer, 20, 50, 200, 50);
    // Taken before the preview opens. Afterwards Screen would go through the pages' mapping, as
    // the later comparison of x shows, and name a different pixel from the one the window paints.
    const POINT onLine = Screen(60, 50);
    Dr2dPrintSettings settings;
    // Set to show that the print setting does not reach the window: the line must still appear in
    // its layer's colour there.
    settings.black = 1;
    m_view->SetPrintSettings(settings);
    AfxSetPrintOutputFile(PathOf("preview.pdf").c_str());
    m_view->OnFilePrintPreview();
    ASSERT_TRUE(m_view->IsInPrintPreview());
    Repaint();
    EXPECT_EQ(PixelAt(*m_view, onLine.x, onLine.y), pLayer->GetColor());
    EXPECT_NE(m_view->GetDisplayList().WorldToScreen(CDR2D_DisplayPoint(60, 50)).x, onLine.x)
        << "the pages keep their own mapping";
    ASSERT_TRUE(AfxEndPrintPreview(m_view));
    AfxPumpMessage();
    // The output path is global and would otherwise still apply to printing in a later test.
    AfxSetPrintOutputFile(nullptr);
    EXPECT_FALSE(m_view->IsInPrintPreview());
    EXPECT_EQ(m_view->GetDisplayList().WorldToScreen(CDR2D_DisplayPoint(60, 50)).x, onLine.x);
}

TEST_F(Dr2dViewTest, ViewIdsRunOnTheViewAndIdsWithoutACommandStayDisabled)
{
    struct Case {
        UINT id;
        int enabled;
    };
    const Case cases[] = {{37504, 1}, {37509, 1}, {37512, 1}, {37529, 1}, {37502, 1}, {37508, 1},
                          {37582, 1}, {37561, 1}, {37660, 1}, {37602, 1}, {37550, 1}};
    for (const Case& c : cases) EXPECT_EQ(UpdateOf(m_doc, c.id).enabled, c.enabled) << c.id;
    // A drafting id whose class is not registered stays disabled.
    const Dr2dCommandCreator guideMove = RegisterDrawingCommandClass(37550, nullptr);
    EXPECT_EQ(UpdateOf(m_doc, 37550).enabled, 0);
    RegisterDrawingCommandClass(37550, guideMove);

    // 37504 brings the sheet back after a zoom, through the document as the menu sends it.
    CDR2D_DisplayList& list = m_view->GetDisplayList();
    m_view->ZoomToPaper();
    const double paperZoom = list.GetZoom();
    m_view->ZoomIn(37510);
    // Makes sure the zoom really changed. Without that, the command 37504 could do nothing and the
    // check after it would still hold.
    ASSERT_GT(list.GetZoom(), paperZoom);
    EXPECT_TRUE(m_doc->OnCmdMsg(37504, CN_COMMAND, nullptr, nullptr));
    EXPECT_NEAR(list.GetZoom(), paperZoom, 1e-9);
    // A one-shot snap is checked while it waits.
    EXPECT_TRUE(m_doc->OnCmdMsg(37529, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(UpdateOf(m_doc, 37529).checked, 1);
    // The waiting snap is kept in the global object, so it is ended here rather than left for the
    // next test's first point.
    g_cDr2dObj.EndSnapOverride();
}

// Needs no document, as the choice is a static function of the printable size in millimetres. In
// hundredths, 327 mm is 32700 and 329 mm is 32900, one on either side of 32767, the largest signed
// 16-bit value. The last row shows that the height alone can call for tenths.
TEST(Dr2dPrintUnits, ALargePrintableSidePrintsInTenths)
{
    struct Case {
        double w, h;
        int mapMode, units;
    };
    const Case cases[] = {{296, 209, MM_HIMETRIC, 100}, {327, 200, MM_HIMETRIC, 100}, {329, 200, MM_LOMETRIC, 10},
                          {200, 420, MM_LOMETRIC, 10}};
    for (const Case& c : cases) {
        int mapMode = 0, units = 0;
        CDr2dView::ChoosePrintUnits(c.w, c.h, &mapMode, &units);
        EXPECT_EQ(mapMode, c.mapMode) << c.w << " x " << c.h;
        EXPECT_EQ(units, c.units) << c.w << " x " << c.h;
    }
}

TEST_F(Dr2dViewTest, ASavedDrawingOpensAgainWithItsLines)
{
    AddLine(Layer(2), 10, 10, 90, 10);
    AddLine(Layer(3), 10, 20, 90, 60);
    const std::string path = PathOf("drawing.qdw");
    ASSERT_TRUE(m_doc->OnSaveDocument(path.c_str()));
    auto* opened = dynamic_cast<CDr2dDoc*>(m_app->OpenDrawingFile(path.c_str()));
    ASSERT_NE(opened, nullptr);
    // A different document proves that the lines counted below were read from the file and are not
    // those still in memory.
    ASSERT_NE(opened, m_doc);
    auto* frame = dynamic_cast<CChildFrame2D*>(g_pMainFrame->MDIGetActive());
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(frame->GetDrawingView()->GetDocument(), opened);
    // Two entities in the kernel and two primitives in the view's list: opening has to fill both,
    // which AddLine does by hand in a new drawing.
    EXPECT_EQ(opened->GetKernel().GetEntities().size(), 2u);
    EXPECT_EQ(frame->GetDrawingView()->GetDisplayList().GetPrims().size(), 2u);
}

TEST_F(Dr2dViewTest, ARubberBandShowsInTheViewUntilItsArgumentEnds)
{
    const int savedSnap = g_cDr2dObj.m_snap.mode;
    // With snapping off the argument takes the cursor's own point, so nothing pulls the band away
    // from the row sampled at its middle. The mode is global and is put back at the end.
    g_cDr2dObj.m_snap.mode = 0;
    const COLORREF back = g_cDr2dObj.m_display.back;
    const POINT base = Screen(20, 100);
    const POINT to = Screen(200, 100);
    const POINT middle {(base.x + to.x) / 2, base.y};
    Repaint();
    ASSERT_EQ(PixelAt(*m_view, middle.x, middle.y), back);
    // The owner outlives the argument, which lives in the inner block and notifies it. The owner
    // is pushed first and popped last, so the command stack does not keep a pointer to a local
    // object that is gone.
    PointOwner owner;
    g_cDr2dObj.PushCommand(CComKernel::kCommand, &owner);
    CDR2D_DisplayPoint point;
    {
        CArg_Point argument(&g_cDr2dObj, &owner, 37563, 20613, &point, CPointArgument::kLine,
                            CDR2D_DisplayPoint(20, 100));
        g_cDr2dObj.PushCommand(CComKernel::kArgument, &argument);
        argument.OnMouseMove(0, to.x, to.y);
        AfxPumpMessage();
        // The band is XORed over the background, so the expected pixel is the XOR of the two
        // colours and not the band's colour itself.
        EXPECT_EQ(PixelAt(*m_view, middle.x, middle.y), back ^ g_cDr2dObj.m_display.rubber1) << "the band, XORed";
        // The click ends the argument: the owner is told once, and the band must be gone while the
        // argument object still exists, not only once it is destroyed.
        argument.OnLButtonDown(0, to.x, to.y);
        EXPECT_EQ(owner.done, 1);
        AfxPumpMessage();
        EXPECT_EQ(PixelAt(*m_view, middle.x, middle.y), back) << "gone with its argument";
    }
    g_cDr2dObj.PopCommand(FALSE);
    g_cDr2dObj.m_snap.mode = savedSnap;
}

TEST_F(Dr2dViewTest, ASavedProjectDrawingWritesItsPreviewFromTheOpenView)
{
    AddLine(Layer(2), 10, 10, 90, 10);
    ASSERT_NE(m_doc->GetModelerDoc(), nullptr);
    // Marks the drawing as part of a project. Saving then also writes a picture beside it, under
    // the drawing's name with the extension WJB.
    m_doc->GetModelerDoc()->GetModelInfo()->inProject = 1;
    const std::string path = PathOf("project.qdw");
    ASSERT_TRUE(m_doc->OnSaveDocument(path.c_str()));
    const std::string preview = PathOf("project.WJB");
    ASSERT_TRUE(std::filesystem::exists(preview));
    EXPECT_EQ(std::filesystem::file_size(preview), 230454u);
}

TEST_F(Dr2dViewTest, LayerNameAndScaleFromThePopupAndTheirColumns)
{
    struct Case {
        const char* what;
        bool popup;          // through the right click's popup, else a click on the column
        UINT id;
        const char* first;   // what is typed
        const char* second;
        bool ok;
        const char* name;    // the layer afterwards
        int numerator;
        int denominator;
        double lineEnd;      // x of the line's far end afterwards
    };
    // A null name means the layer keeps the name it was reset to. Scaling moves the line's end
    // with it: 2/4 is stored as 1/2, so 200 becomes 100, and 1/5 makes it 40.
    const Case cases[] = {
        {"renamed from the popup", true, 50017, "壁面", nullptr, true, "壁面", 1, 1, 200},
        {"renamed by the name column", false, 50017, "外柵", nullptr, true, "外柵", 1, 1, 200},
        {"rename cancelled", true, 50017, "壁面", nullptr, false, nullptr, 1, 1, 200},
        {"scale 2/4 taken as 1/2 scales the entities by half", true, 50018, "2", "4", true, nullptr, 1, 2, 100},
        {"scale by the scale column", false, 50018, "1", "5", true, nullptr, 1, 5, 40},
        {"scale unchanged stores nothing", true, 50018, "1", "1", true, nullptr, 1, 1, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CDR2D_Layer* pLayer = Layer(6);
        ASSERT_NE(pLayer, nullptr);
        // All cases share layer 6, so its scale and name are reset first. The modified flag is
        // cleared only after that, as these calls can set it, and the new line is added at scale
        // 1/1 so that its end starts at 200.
        m_doc->SetLayerScale(pLayer, 1, 1);
        m_doc->RenameLayer(pLayer, "線");
        m_doc->SetModifiedFlag(FALSE);
        CDR2D_Line* pLine = AddLine(pLayer, 0, 0, 200, 0);
        CDialogResponder responder;
        // The answer must be queued before the click, because the dialog runs inside the click's
        // handling and returns only once it has been closed. Renaming opens dialog 1562, scaling
        // 1563.
        responder.Then(c.id == 50017 ? 1562 : 1563, [&](CDialogDriver& d) {
            if (c.id == 50017) {
                EXPECT_EQ(d.Text(4101), "線");
                d.Type(4101, c.first);
            } else {
                EXPECT_EQ(d.Text(4101), "1");
                EXPECT_EQ(d.Text(4102), "1");
                d.Type(4101, c.first);
                d.Type(4102, c.second);
            }
            d.Click(c.ok ? IDOK : IDCANCEL);
        });
        if (c.popup) {
            CPopupMenuChooser chooser;
            chooser.Then(c.id);
            NMLISTVIEW notify;
            notify.hdr.idFrom = CDr2dLayerView::kLayerList;
            notify.hdr.code = NM_RCLICK;
            notify.iItem = RowOf(pLayer);
            // Sends the notification the list control would send on a right click, so the pane's
            // own handler opens the popup and the chooser picks the item.
            m_pane->SendMessage(WM_NOTIFY, CDr2dLayerView::kLayerList, LPARAM(&notify));
            AfxPumpMessage();
            EXPECT_TRUE(chooser.Missed().empty());
        } else {
            m_pane->ClickRow(RowOf(pLayer), c.id == 50017 ? 120 : 200);
        }
        // Zero shows that the expected dialog really came up. Otherwise the checks inside the
        // answer would have been skipped without notice.
        EXPECT_EQ(responder.Pending(), 0);
        EXPECT_EQ(pLayer->GetName(), CString(c.name ? c.name : "線"));
        EXPECT_EQ(pLayer->m_nScaleNumerator, c.numerator);
        EXPECT_EQ(pLayer->m_nScaleDenominator, c.denominator);
        // Changed only if OK was pressed and there is something new: a name, or a denominator
        // other than 1. Confirming 1/1 on a layer at 1/1 must leave the document unmodified.
        const bool changed = c.ok && (c.name || c.denominator != 1);
        EXPECT_EQ(m_doc->IsModified() != 0, changed);
        Geo2dPoint end {};
        pLine->GetEndPoint(&end);
        EXPECT_NEAR(end.x, c.lineEnd, 1e-9);
    }
}

// The row of a name with an underscore is not the row of the name with a blank in its place.
TEST_F(Dr2dViewTest, ALayerRowShowsTheUnderscoresOfItsName)
{
    CLayerListCtrl& list = m_pane->GetList();
    CDR2D_Layer* pLayer = Layer(3);
    ASSERT_NE(pLayer, nullptr);
    // The name is the third column, so its cell starts after the widths of columns 0 and 1 and
    // ends one column width further on.
    int nameLeft = 0;
    for (int column = 0; column < 2; ++column) nameLeft += list.GetColumnWidth(column);
    const int nameRight = nameLeft + list.GetColumnWidth(2);
    const int height = list.MeasureItem();
    // Renames the layer, draws its row into a fresh memory bitmap and returns the pixels of the
    // name cell alone, so that the other columns cannot cause a difference.
    const auto nameCell = [&](const char* name) {
        m_doc->RenameLayer(pLayer, name);
        CDC dc;
        // EXPECT and not ASSERT, because a failing ASSERT returns without a value, which a lambda
        // returning a vector does not allow.
        EXPECT_TRUE(dc.CreateMemoryDC(nameRight, height));
        DRAWITEMSTRUCT draw {};
        draw.CtlType = ODT_LISTVIEW;
        draw.rcItem = RECT {0, 0, nameRight, height};
        draw.hDC = dc.GetSafeHdc();
        draw.itemData = ULONG_PTR(pLayer);
        list.DrawItem(&draw, &m_doc->GetKernel());
        std::vector<COLORREF> pixels;
        for (int y = 0; y < height; ++y)
            for (int x = nameLeft; x < nameRight; ++x) pixels.push_back(dc.GetPixel(x, y));
        return pixels;
    };
    // The two names differ only in that one character. Equal pixels would mean the underscore was
    // swallowed or cut off when the row was drawn.
    EXPECT_NE(nameCell("ベース_1"), nameCell("ベース 1"));
    EXPECT_NE(nameCell("レイヤ_1"), nameCell("レイヤ 1"));
}

TEST_F(Dr2dViewTest, LayerPopupOffersNameScaleColourAndProperties)
{
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(164));
    CMenu* popup = menu.GetSubMenu(0);
    ASSERT_NE(popup, nullptr);
    m_pane->PreparePopup(*popup, RowOf(Layer(4)));
    const struct {
        UINT id;
        bool enabled;
    } items[] = {{50017, true}, {50018, true}, {50019, true}, {50004, true}};
    // Also fails for an item missing from the menu: GetMenuState then gives -1, which has the
    // MF_GRAYED bit set.
    for (const auto& item : items)
        EXPECT_EQ((popup->GetMenuState(item.id, MF_BYCOMMAND) & MF_GRAYED) == 0, item.enabled) << item.id;
}

TEST_F(Dr2dViewTest, LayerPropertiesFromThePopup)
{
    CDR2D_Layer* pLayer = Layer(6);
    ASSERT_NE(pLayer, nullptr);
    m_doc->SetLayerScale(pLayer, 1, 1);
    // Cleared after the scale reset, so the flag checked at the end can only come from the dialog.
    m_doc->SetModifiedFlag(FALSE);
    CDR2D_Line* pLine = AddLine(pLayer, 0, 0, 200, 0);
    CDialogResponder responder;
    // The dialog shows the layer's present number, 6, and takes a new number, name and scale
    // denominator in one go. At scale 1/2 the line's end moves from 200 to 100.
    responder.Then(1311, [&](CDialogDriver& d) {
        EXPECT_EQ(d.Text(4101), "6");
        EXPECT_EQ(d.Caption(), "ﾌﾟﾛﾊﾟﾃｨ");
        d.Type(4101, "66");
        d.Type(4102, "墓石");
        d.Type(4104, "2");
        d.Click(4302);
        d.Click(IDOK);
    });
    CPopupMenuChooser chooser;
    chooser.Then(50004);
    NMLISTVIEW notify;
    notify.hdr.idFrom = CDr2dLayerView::kLayerList;
    notify.hdr.code = NM_RCLICK;
    notify.iItem = RowOf(pLayer);
    m_pane->SendMessage(WM_NOTIFY, CDr2dLayerView::kLayerList, LPARAM(&notify));
    AfxPumpMessage();
    EXPECT_EQ(responder.Pending(), 0);
    // The pointer still names the same layer although its number is now 66; looking it up again
    // with Layer(6) would no longer find it.
    EXPECT_EQ(pLayer->GetNumber(), 66);
    EXPECT_EQ(pLayer->GetName(), "墓石");
    EXPECT_EQ(pLayer->m_nScaleDenominator, 2);
    EXPECT_EQ(pLayer->m_nFlag, 0);
    EXPECT_TRUE(m_doc->IsModified());
    Geo2dPoint end {};
    pLine->GetEndPoint(&end);
    EXPECT_NEAR(end.x, 100.0, 1e-9) << "the entities follow the scale";
}

TEST_F(Dr2dViewTest, PrintingAsksForThePrintSettingsFirst)
{
    struct Case {
        const char* what;
        int button;
        const char* scale;
        const char* offsetX;
        bool printed;
        double scaleAfter;
        double offsetAfter;
    };
    // The dialog states the scale in percent and the settings hold a factor: 100 shows for 1.0,
    // and 50 typed in becomes 0.5. The offset is taken over as typed.
    const Case cases[] = {
        {"cancel prints nothing and keeps the settings", IDCANCEL, "50", "10", false, 1.0, 0.0},
        {"OK takes the settings back and prints", IDOK, "50", "10", true, 0.5, 10.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Back to the defaults in each round, so that the dialog opens at 100 percent and a
        // cancelled round can be seen to change nothing.
        m_view->SetPrintSettings(Dr2dPrintSettings());
        // Each case has its own file name, so the check for the file cannot be met by the other
        // case's output.
        const std::string output = PathOf(c.button == IDOK ? "printed.pdf" : "cancelled.pdf");
        AfxSetPrintOutputFile(output.c_str());
        CDialogResponder responder;
        responder.Then(1349, [&](CDialogDriver& d) {
            EXPECT_EQ(std::atof(d.Text(7080).c_str()), 100.0);
            d.Type(7080, c.scale);
            d.Type(7081, c.offsetX);
            d.Click(c.button);
        });
        m_view->SendMessage(WM_COMMAND, ID_FILE_PRINT);
        AfxPumpMessage();
        AfxSetPrintOutputFile(nullptr);
        EXPECT_EQ(responder.Pending(), 0);
        EXPECT_EQ(std::filesystem::exists(output), c.printed);
        EXPECT_DOUBLE_EQ(m_view->GetPrintSettings().scale, c.scaleAfter);
        EXPECT_DOUBLE_EQ(m_view->GetPrintSettings().offsetX, c.offsetAfter);
    }
}

TEST_F(Dr2dViewTest, FileItemsSaveAndCloseTheDrawing)
{
    // The items have a handler, so the menus enable them.
    for (const UINT id : {ID_FILE_CLOSE, ID_FILE_SAVE, ID_FILE_SAVE_AS, 37646u, 37647u}) {
        // With a handler info passed in, OnCmdMsg only reports whether a handler exists and does
        // not run it, so asking about close or save as has no effect here.
        AFX_CMDHANDLERINFO info;
        EXPECT_TRUE(m_doc->OnCmdMsg(id, CN_COMMAND, nullptr, &info)) << id;
    }

    AddLine(Layer(2), 10, 10, 90, 10);
    const std::string path = PathOf("saved.qdw");
    // Gives the drawing a path for the save command to write to; FALSE keeps it out of the list of
    // recent files.
    m_doc->SetPathName(path.c_str(), FALSE);
    m_doc->SetModifiedFlag();
    EXPECT_TRUE(m_doc->OnCmdMsg(ID_FILE_SAVE, CN_COMMAND, nullptr, nullptr));
    EXPECT_TRUE(std::filesystem::exists(path));
    // Being unmodified also matters for the close below, since closing a changed document asks
    // whether to save it.
    EXPECT_FALSE(m_doc->IsModified());

    // Closing can destroy the document and its view, so m_doc, m_view and m_pane are not used from
    // here on. TearDown touches none of them.
    EXPECT_TRUE(m_doc->OnCmdMsg(ID_FILE_CLOSE, CN_COMMAND, nullptr, nullptr));
    AfxPumpMessage();
    EXPECT_EQ(dynamic_cast<CChildFrame2D*>(g_pMainFrame->MDIGetActive()), nullptr) << "the drawing's window closed";
}

}  // namespace
