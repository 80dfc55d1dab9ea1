// The drawing road as a user takes it in the running program: a drawing of two lines opened from the toolbar,
// a combined dimension put between their ends with the mouse and its dialog, undone and redone from the
// drawing's toolbar, saved, and the file opened again; with what the view's picture and the file show.
#include "2D/C2dDrawModeBar.h"
#include "2D/CChildFrame2D.h"
#include "2D/CDR2D_Dimension.h"
#include "2D/CDR2D_Kernel.h"
#include "2D/CDR2D_Layer.h"
#include "2D/CDR2D_Line.h"
#include "2D/CDr2dDoc.h"
#include "2D/CDr2dLayerView.h"
#include "2D/CDr2dObj.h"
#include "2D/CDr2dView.h"
#include "2D/CComKernel.h"
#include "2D/CValueInputWnd2D.h"
#include "ColorDialog.h"
#include "Controls.h"
#include "CommandIds.h"
#include "2D/DrawingFile.h"
#include "2D/DrawModeCombos.h"
#include "IniFile.h"
#include "shell/PreviewButton.h"
#include "PropertySheet.h"
#include "StoneRoad.h"
#include "shell/ToolbarManager2D.h"
#include "testing/IndependentReaders.h"

#include <filesystem>

namespace {

constexpr UINT kStandardBar = 39200;
constexpr UINT kDrawingStandardBar = 39240;
constexpr UINT kDrawingViewBar = 39243;
constexpr UINT kDraftingBar = 39244;
constexpr UINT kEditingBar = 39242;
constexpr UINT kSettingsBar = 39247;
constexpr UINT kDrawingInformationDialog = 1350;

class DrawingRoad : public StoneRoad {
protected:
    void SetUp() override
    {
        StoneRoad::SetUp();
        m_unit = g_cDr2dObj.GetInputUnit();
        g_cDr2dObj.SetInputUnit(0);
        m_dimensions = g_cDr2dObj.GetDimensionSettings();
        tagDimAttr attr = m_dimensions;
        attr.ColPoint = 2;
        attr.ZeroSuppress = 1;
        g_cDr2dObj.SetDimensionSettings(attr);
    }
    void TearDown() override
    {
        g_cDr2dObj.CancelCommand();
        g_cDr2dObj.SetDimensionSettings(m_dimensions);
        g_cDr2dObj.SetInputUnit(m_unit);
        StoneRoad::TearDown();
    }

    // A drawing file of two lines on layer 1, (0, 0)-(40, 0) and (40, 0)-(40, 10).
    std::string TwoLines()
    {
        CDR2D_Kernel drawing;
        drawing.SetScale(1, 1);
        drawing.SetPaperWidth(297);
        drawing.SetPaperHeight(210);
        auto* pLayer = new CDR2D_Layer(1, "外形", RGB(0, 0, 0));
        drawing.AddDrawLayer(pLayer, 1);
        drawing.SetCurrentLayer(pLayer);
        const Geo2dPoint ends[][2] = {{{0, 0, 0}, {40, 0, 0}}, {{40, 0, 0}, {40, 10, 0}}};
        for (const auto& end : ends) {
            auto* pLine = new CDR2D_Line(pLayer);
            pLine->Set(&end[0], &end[1], 0, 1);
            drawing.AddEntity(pLine, 1);
        }
        const std::string path = PathOf("lines.qdw");
        CString message;
        EXPECT_EQ(WriteQdwFile(path.c_str(), drawing, QdwFileForm::compound, {}, message), QdwWriteResult::written)
            << message;
        return path;
    }

    // The open command from the 3D document's standard toolbar, the file typed into its dialog; the drawing's
    // view, null when none opened.
    CDr2dView* OpenDrawing(const std::string& path)
    {
        CDialogResponder responder;
        responder.Then(IDD_FILE_OPEN, [&](CDialogDriver& d) {
            d.Type(IDC_FILE_NAME, path.c_str());
            d.Click(IDOK);
        });
        ClickToolbarButton(kStandardBar, ID_FILE_OPEN_DRAWING);
        EXPECT_EQ(responder.Pending(), 0);
        auto* frame = dynamic_cast<CChildFrame2D*>(m_frame->MDIGetActive());
        return frame ? frame->GetDrawingView() : nullptr;
    }

    // A click on the button of the drawing toolbar, shown and enabled through the frame's route.
    void ClickDrawingButton(UINT barId, UINT commandId)
    {
        ClickButtonOf(m_frame->GetToolbarManager2D()->GetToolBar(barId), commandId);
    }

    POINT PixelOf(double x, double y) const
    {
        return m_drawingView->GetDisplayList().WorldToScreen(CDR2D_DisplayPoint(x, y));
    }
    void MoveTo(double x, double y)
    {
        const POINT at = PixelOf(x, y);
        m_drawingView->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
        Pump();
    }
    void ClickAt(double x, double y)
    {
        const POINT at = PixelOf(x, y);
        SCOPED_TRACE(testing::Message() << "at " << at.x << "," << at.y);
        const LPARAM where = MAKELPARAM(at.x, at.y);
        m_drawingView->SendMessage(WM_MOUSEMOVE, 0, where);
        m_drawingView->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, where);
        m_drawingView->SendMessage(WM_LBUTTONUP, 0, where);
        Pump();
    }

    // The layer's black and the greys of the stroke font's smoothed lines; not the grid's or the sheet's colour.
    static bool IsInk(COLORREF c)
    {
        return GetRValue(c) == GetGValue(c) && GetGValue(c) == GetBValue(c) && GetRValue(c) < 200;
    }
    // The inked pixels of the picture in a box of drawing coordinates, the rows of y = skipY left out.
    int Ink(const Picture& picture, double x0, double y0, double x1, double y1, double skipY = 1e9) const
    {
        const POINT a = PixelOf(x0, y1), b = PixelOf(x1, y0);
        const LONG skipRow = PixelOf(0, skipY).y;
        int count = 0;
        for (LONG y = std::max<LONG>(a.y, 0); y <= std::min<LONG>(b.y, picture.height - 1); ++y)
            for (LONG x = std::max<LONG>(a.x, 0); x <= std::min<LONG>(b.x, picture.width - 1); ++x)
                if (std::abs(y - skipRow) > 1 && IsInk(picture.At(int(x), int(y)))) ++count;
        return count;
    }

    static std::vector<CDR2D_Dimension*> Dimensions(CDr2dDoc& doc)
    {
        std::vector<CDR2D_Dimension*> found;
        for (CDR2D_Entity* pEntity : doc.GetKernel().GetEntities())
            if (auto* p = dynamic_cast<CDR2D_Dimension*>(pEntity); p && !p->GetOwnerGroup()) found.push_back(p);
        return found;
    }

    // Whether the drawing-mode bar's layer box lists the layer of the number.
    static bool BarListsLayer(int number)
    {
        C2dDrawModeBar* bar = C2dDrawModeBar::Find();
        if (!bar) return false;
        bar->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
        auto* button = dynamic_cast<CLayerComboBoxButton*>(bar->GetButton(bar->CommandToIndex(37614)));
        CLayerComboBox* box = button ? button->GetLayerBox() : nullptr;
        if (!box) return false;
        for (int i = 0; i < box->GetCount(); ++i)
            if (reinterpret_cast<CDR2D_Layer*>(box->GetItemData(i))->GetNumber() == number) return true;
        return false;
    }

    tagDimAttr m_dimensions;
    int m_unit = 0;
    CDr2dView* m_drawingView = nullptr;
};

TEST_F(DrawingRoad, ADimensionPutBetweenTwoLinesIsUndoneRedoneSavedAndOpenedAgain)
{
    const std::string path = TwoLines();
    m_drawingView = OpenDrawing(path);
    ASSERT_NE(m_drawingView, nullptr);
    CDr2dDoc& doc = *m_drawingView->GetDocument();
    ASSERT_EQ(doc.GetKernel().GetEntities().size(), 2u);
    // The lines fill the view, which then shows them at half that size.
    ClickDrawingButton(kDrawingViewBar, ID_2D_EXTENTS);
    ClickDrawingButton(kDrawingViewBar, ID_2D_ZOOM_OUT);

    // The combined dimension: the two ends, a move straight below the middle, a click; its dialog confirmed.
    ClickDrawingButton(kDraftingBar, ID_2D_COMBINED_DIMENSION);
    ClickAt(0, 0);
    ClickAt(40, 10);
    MoveTo(20, -15);
    CDialogResponder responder;
    CString offered;
    responder.Then(1343, [&offered](CDialogDriver& d) {
        offered = d.Text(7031);
        d.Click(IDOK);
    });
    ClickAt(20, -15);
    EXPECT_EQ(responder.Pending(), 0);
    EXPECT_EQ(offered, "40");
    ASSERT_EQ(Dimensions(doc).size(), 1u);
    MoveTo(55, 40);   // the cursor's cross away from the dimension

    // The dimension line along y = -15 between the extension lines, its arrow heads at both ends and its text
    // above the middle, in the layer's black.
    const auto expectDimension = [&](const Picture& picture, bool shown) {
        const POINT from = PixelOf(1, -15), to = PixelOf(39, -15);
        int line = 0;
        for (LONG x = from.x; x <= to.x; ++x) line += IsInk(picture.At(int(x), int(from.y))) ? 1 : 0;
        const int width = int(to.x - from.x) + 1;
        const int start = Ink(picture, 0.3, -16.5, 3.5, -13.5, -15), end = Ink(picture, 36.5, -16.5, 39.7, -13.5, -15);
        const int text = Ink(picture, 15, -14.2, 25, -9);
        if (shown) {
            EXPECT_GT(line, width * 9 / 10) << "the dimension line";
            EXPECT_GT(start, 20) << "the start arrow";
            EXPECT_GT(end, 20) << "the end arrow";
            EXPECT_GT(text, 50) << "the text";
        } else {
            EXPECT_EQ(line + start + end + text, 0) << "nothing of the dimension";
        }
    };
    expectDimension(Grab(m_drawingView), true);

    ClickDrawingButton(kDrawingStandardBar, ID_2D_UNDO);
    EXPECT_TRUE(Dimensions(doc).empty());
    expectDimension(Grab(m_drawingView), false);
    ClickDrawingButton(kDrawingStandardBar, ID_2D_REDO);
    EXPECT_EQ(Dimensions(doc).size(), 1u);
    expectDimension(Grab(m_drawingView), true);

    // Saved under its own path, closed, and opened again from the toolbar.
    ClickDrawingButton(kDrawingStandardBar, ID_FILE_SAVE);
    EXPECT_FALSE(doc.IsModified());
    m_frame->MDIGetActive()->SendMessage(WM_CLOSE);
    Pump();
    m_drawingView = OpenDrawing(path);
    ASSERT_NE(m_drawingView, nullptr);
    const std::vector<CDR2D_Dimension*> reopened = Dimensions(*m_drawingView->GetDocument());
    ASSERT_EQ(reopened.size(), 1u);
    EXPECT_EQ(reopened[0]->GetDimKind(), CDR2D_Dimension::kLinear);
    ASSERT_NE(reopened[0]->GetText(), nullptr);
    EXPECT_EQ(*reopened[0]->GetText(), "40");
}

// A layer added on the drawing settings' layer page from the settings toolbar, and taken away again by undo.
TEST_F(DrawingRoad, ALayerAddedOnTheLayerPageIsUndone)
{
    m_drawingView = OpenDrawing(TwoLines());
    ASSERT_NE(m_drawingView, nullptr);
    CDr2dDoc& doc = *m_drawingView->GetDocument();
    CDialogResponder responder;
    responder.Then(ID_2D_DRAW_SETTINGS, [](CDialogDriver& d) {
        auto& sheet = dynamic_cast<CPropertySheet&>(d.Dialog());
        ASSERT_TRUE(sheet.SetActivePage(1));
        CDialogDriver(*sheet.GetActivePage()).Click(4206);
        d.Click(IDOK);
    });
    responder.Then(1311, [](CDialogDriver& d) {
        EXPECT_EQ(d.Text(4101), "2");
        d.Type(4101, "5");
        d.Type(4102, "墓石");
        d.Click(5095);
        d.Click(IDOK);
    });
    responder.Then(IDD_CHOOSE_COLOR, [](CDialogDriver& d) { ChooseColour(d, RGB(255, 0, 0)); });
    ClickButtonOf(m_frame->GetToolbarManager2D()->GetToolBar(kSettingsBar), ID_2D_DRAW_SETTINGS);
    Pump();
    EXPECT_EQ(responder.Pending(), 0);
    CDR2D_Layer* added = doc.GetKernel().SerchLayer(5);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->GetName(), "墓石");
    EXPECT_EQ(added->GetColor(), RGB(255, 0, 0));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(BarListsLayer(5)) << "the drawing-mode bar lists the new layer";

    ClickDrawingButton(kDrawingStandardBar, ID_2D_UNDO);
    EXPECT_EQ(doc.GetKernel().SerchLayer(5), nullptr);
    EXPECT_NE(doc.GetKernel().SerchLayer(1), nullptr);
    EXPECT_FALSE(BarListsLayer(5));
}

// The settings as the office sets them up: the display's background and decimals from the settings toolbar,
// the drawing's project folder and name from its information, the dimension height registered for the next start.
TEST_F(DrawingRoad, DisplayDrawingInformationAndRegisteredSettingsTakeEffect)
{
    const CString dataFolder = g_cSystemSettings.m_strDataFolder;
    const CString templateFile = g_cSystemSettings.m_strTemplateFile;
    const DisplaySettings display = g_cDr2dObj.m_display;
    const tagDimAttr dimensions = g_cDr2dObj.GetDimensionSettings();
    // The drawing lies in the data folder.
    const std::filesystem::path data = std::filesystem::path(PathOf("lines.qdw")).parent_path();
    g_cSystemSettings.m_strDataFolder = data.string().c_str();
    g_cSystemSettings.m_strTemplateFile = PathOf("Kiravel2D.ini").c_str();
    g_cDr2dObj.RefreshProfilePath(FALSE);

    m_drawingView = OpenDrawing(TwoLines());
    ASSERT_NE(m_drawingView, nullptr);
    CDr2dDoc& doc = *m_drawingView->GetDocument();

    // Three decimals and a black background.
    CDialogResponder responder;
    responder.Then(ID_2D_DISPLAY_SETTINGS, [](CDialogDriver& d) {
        d.Choose(5102, 4);   // the background's colour item
        d.Click(5095);
        d.Type(4101, "3");
        d.Click(IDOK);
    });
    responder.Then(IDD_CHOOSE_COLOR, [](CDialogDriver& d) {
        for (int id : {IDC_COLOR_RED, IDC_COLOR_GREEN, IDC_COLOR_BLUE}) d.Type(id, "0");
        d.Click(IDOK);
    });
    ClickDrawingButton(kSettingsBar, ID_2D_DISPLAY_SETTINGS);
    EXPECT_EQ(responder.Pending(), 0);
    EXPECT_EQ(g_cDr2dObj.GetDisplayDecimals(), 3);
    const Picture shown = Grab(m_drawingView);
    EXPECT_EQ(shown.At(2, shown.height / 2), RGB(0, 0, 0)) << "the background outside the sheet";
    responder.Then(ID_2D_DISPLAY_SETTINGS, [](CDialogDriver& d) {
        EXPECT_EQ(d.Text(4103), "10.000") << "the grid pitch with three decimals";
        d.Click(IDCANCEL);
    });
    ClickDrawingButton(kSettingsBar, ID_2D_DISPLAY_SETTINGS);
    EXPECT_EQ(responder.Pending(), 0);

    // The project folder P1 and the name A1: the folder is made under the data folder, Save writes there.
    responder.Then(kDrawingInformationDialog, [](CDialogDriver& d) {
        d.Type(7092, "P1");
        d.Type(7093, "A1");
        d.Click(IDOK);
    });
    m_frame->SendMessage(WM_COMMAND, ID_2D_DRAWING_INFO);
    Pump();
    EXPECT_EQ(responder.Pending(), 0);
    const std::filesystem::path project = data / "P1";
    EXPECT_TRUE(std::filesystem::is_directory(project));
    ClickDrawingButton(kDrawingStandardBar, ID_FILE_SAVE);
    EXPECT_TRUE(std::filesystem::exists(project / "A1.qdw"));
    EXPECT_FALSE(doc.IsModified());

    // A registered text height is in the file, and a fresh read of it, as at the next start, holds it.
    responder.Then(ID_2D_DIMENSION_SETTINGS, [](CDialogDriver& d) {
        d.Type(4101, "5");
        d.Click(5142);
        d.Click(IDOK);
    });
    ClickDrawingButton(kSettingsBar, ID_2D_DIMENSION_SETTINGS);
    EXPECT_EQ(responder.Pending(), 0);
    CIniFile file;
    ASSERT_TRUE(file.Load(g_cSystemSettings.m_strTemplateFile.c_str()));
    CString height;
    EXPECT_TRUE(file.GetString("Dimension", "StrHeight", height));
    EXPECT_EQ(std::string(height.c_str()), "5.000000");
    tagDimAttr changed = g_cDr2dObj.GetDimensionSettings();
    changed.StrHeight = 2;
    g_cDr2dObj.SetDimensionSettings(changed);
    g_cDr2dObj.RefreshProfilePath(TRUE);
    EXPECT_EQ(g_cDr2dObj.GetDimensionSettings().StrHeight, 5.0);

    g_cDr2dObj.m_display = display;
    g_cDr2dObj.SetDimensionSettings(dimensions);
    g_cSystemSettings.m_strDataFolder = dataFolder;
    g_cSystemSettings.m_strTemplateFile = templateFile;
    g_cDr2dObj.RefreshProfilePath(FALSE);
}

// A drawing of two layers: a red line (0, 0)-(100, 0) on layer 1 and a blue one (50, -30)-(50, 30) on layer 2.
std::string TwoLayers(const std::string& path)
{
    CDR2D_Kernel drawing;
    drawing.SetScale(1, 1);
    drawing.SetPaperWidth(297);
    drawing.SetPaperHeight(210);
    auto* pRed = new CDR2D_Layer(1, "外形", RGB(200, 0, 0));
    auto* pBlue = new CDR2D_Layer(2, "中心", RGB(0, 0, 200));
    drawing.AddDrawLayer(pRed, 1);
    drawing.AddDrawLayer(pBlue, 1);
    drawing.SetCurrentLayer(pRed);
    const struct {
        CDR2D_Layer* layer;
        Geo2dPoint a, b;
    } lines[] = {{pRed, {0, 0, 0}, {100, 0, 0}}, {pBlue, {50, -30, 0}, {50, 30, 0}}};
    for (const auto& line : lines) {
        auto* pLine = new CDR2D_Line(line.layer);
        pLine->Set(&line.a, &line.b, 0, 1);
        drawing.AddEntity(pLine, 1);
    }
    CString message;
    EXPECT_EQ(WriteQdwFile(path.c_str(), drawing, QdwFileForm::compound, {}, message), QdwWriteResult::written)
        << message;
    return path;
}

TEST_F(DrawingRoad, ALayeredDrawingShowsItsColoursHidesALayerTakesTheBarsLayerAndIsSavedAgain)
{
    const std::string path = TwoLayers(PathOf("layers.qdw"));
    m_drawingView = OpenDrawing(path);
    ASSERT_NE(m_drawingView, nullptr);
    CDr2dDoc& doc = *m_drawingView->GetDocument();
    CDR2D_Kernel& kernel = doc.GetKernel();
    ASSERT_EQ(kernel.GetEntities().size(), 2u);
    ClickDrawingButton(kDrawingViewBar, ID_2D_EXTENTS);
    MoveTo(90, 25);   // the cursor's cross away from the lines

    // Each line in its layer's colour where the view projects it.
    const auto colourAt = [&](const Picture& picture, double x, double y) {
        const POINT at = PixelOf(x, y);
        return picture.At(int(at.x), int(at.y));
    };
    Picture shown = Grab(m_drawingView);
    EXPECT_EQ(colourAt(shown, 25, 0), RGB(200, 0, 0));
    EXPECT_EQ(colourAt(shown, 50, 15), RGB(0, 0, 200));

    // The wheel zooms about the cursor: the point under it stays.
    const POINT cursor = PixelOf(25, 0);
    const double zoom = m_drawingView->GetDisplayList().GetZoom();
    POINT onScreen = cursor;
    m_drawingView->ClientToScreen(&onScreen);
    m_drawingView->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, 120), MAKELPARAM(onScreen.x, onScreen.y));
    Pump();
    EXPECT_NE(m_drawingView->GetDisplayList().GetZoom(), zoom);
    const POINT after = PixelOf(25, 0);
    EXPECT_LE(std::abs(after.x - cursor.x) + std::abs(after.y - cursor.y), 2);
    ClickDrawingButton(kDrawingViewBar, ID_2D_EXTENTS);

    // A click on the blue layer's shown mark in the layer pane hides it: its pixels turn the background's.
    auto* frame = dynamic_cast<CChildFrame2D*>(m_frame->MDIGetActive());
    ASSERT_NE(frame, nullptr);
    auto* pane = dynamic_cast<CDr2dLayerView*>(frame->m_wndSplitter.GetPane(0, 0));
    ASSERT_NE(pane, nullptr);
    CDR2D_Layer* pBlue = kernel.GetDrawLayers()[1];
    int blueRow = -1;
    for (int row = 0; row < pane->GetList().GetItemCount(); ++row)
        if (reinterpret_cast<CDR2D_Layer*>(pane->GetList().GetItemData(row)) == pBlue) blueRow = row;
    ASSERT_GE(blueRow, 0);
    // Each row is as high as the list measures it: the 16-pixel state marks are not cut off by the next row.
    RECT rowRect{};
    ASSERT_TRUE(pane->GetList().GetItemRect(blueRow, &rowRect, LVIR_BOUNDS));
    EXPECT_GE(rowRect.bottom - rowRect.top, pane->GetList().MeasureItem());
    pane->ClickRow(blueRow, 20);
    EXPECT_FALSE(pBlue->IsVisible());
    shown = Grab(m_drawingView);
    EXPECT_EQ(colourAt(shown, 50, 15), g_cDr2dObj.m_display.back);
    EXPECT_EQ(colourAt(shown, 25, 0), RGB(200, 0, 0));
    pane->ClickRow(blueRow, 20);
    EXPECT_TRUE(pBlue->IsVisible());

    // The drawing-mode bar shows the drawing; its layer box makes the blue layer current, Undo takes it back.
    C2dDrawModeBar* bar = C2dDrawModeBar::Find();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->IsWindowVisible());
    EXPECT_EQ(bar->GetKernel(), &kernel);
    auto* layerButton = dynamic_cast<CLayerComboBoxButton*>(bar->GetButton(bar->CommandToIndex(37614)));
    ASSERT_NE(layerButton, nullptr);
    CLayerComboBox* box = layerButton->GetLayerBox();
    ASSERT_NE(box, nullptr);
    bar->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    EXPECT_TRUE(box->IsWindowEnabled());
    int blueItem = -1;
    for (int i = 0; i < box->GetCount(); ++i)
        if (reinterpret_cast<CDR2D_Layer*>(box->GetItemData(i)) == pBlue) blueItem = i;
    ASSERT_GE(blueItem, 0);
    CDR2D_Layer* before = kernel.GetCurrentLayer();
    ASSERT_NE(before, pBlue);
    AfxUserChoose(*box, blueItem);
    Pump();
    EXPECT_EQ(kernel.GetCurrentLayer(), pBlue);
    ClickDrawingButton(kDrawingStandardBar, ID_2D_UNDO);
    EXPECT_EQ(kernel.GetCurrentLayer(), before);
    EXPECT_EQ(reinterpret_cast<CDR2D_Layer*>(box->GetItemData(box->GetCurSel())), before);

    // Saved, closed and opened again: the same lines on the same layers.
    doc.SetModifiedFlag(TRUE);
    ClickDrawingButton(kDrawingStandardBar, ID_FILE_SAVE);
    EXPECT_FALSE(doc.IsModified());
    m_frame->MDIGetActive()->SendMessage(WM_CLOSE);
    Pump();
    EXPECT_EQ(bar->GetKernel(), nullptr) << "the bar shows no closed drawing";
    m_drawingView = OpenDrawing(path);
    ASSERT_NE(m_drawingView, nullptr);
    const CDR2D_Kernel& reopened = m_drawingView->GetDocument()->GetKernel();
    ASSERT_EQ(reopened.GetEntities().size(), 2u);
    std::vector<std::pair<int, double>> lines;
    for (const CDR2D_Entity* pEntity : reopened.GetEntities()) {
        const auto* pLine = dynamic_cast<const CDR2D_Line*>(pEntity);
        ASSERT_NE(pLine, nullptr);
        lines.emplace_back(pLine->GetLayer()->GetNumber(), pLine->GetLength());
    }
    EXPECT_EQ(lines, (std::vector<std::pair<int, double>>{{1, 100.0}, {2, 60.0}}));
}

// The drafting road: a new drawing from the 3D toolbar, a line by two clicks from the drafting toolbar, a
// rectangle by two typed corners, its top edge trimmed at the line and the trim undone, the drawing saved as DXF
// (which python3-ezdxf audits clean) and opened again with the same lines.
TEST_F(DrawingRoad, ALineAndARectangleAreTrimmedUndoneSavedAsDxfAndOpenedAgain)
{
    const SnapSettings snap = g_cDr2dObj.m_snap;
    g_cDr2dObj.m_snap.mode = 0;
    ClickToolbarButton(kStandardBar, ID_FILE_NEW_DRAWING);
    auto* frame = dynamic_cast<CChildFrame2D*>(m_frame->MDIGetActive());
    ASSERT_NE(frame, nullptr);
    m_drawingView = frame->GetDrawingView();
    ASSERT_NE(m_drawingView, nullptr);
    CDr2dDoc& doc = *m_drawingView->GetDocument();
    m_drawingView->ZoomToRect(CDR2D_DisplayPoint(0, 0), CDR2D_DisplayPoint(130, 80));
    Pump();
    const auto lines = [&doc] {
        std::vector<CDR2D_Line*> found;
        for (CDR2D_Entity* pEntity : doc.GetKernel().GetEntities())
            if (auto* pLine = dynamic_cast<CDR2D_Line*>(pEntity)) found.push_back(pLine);
        return found;
    };

    ClickDrawingButton(kDraftingBar, ID_2D_LINE);
    ClickAt(60, 5);
    ClickAt(60, 70);
    ASSERT_EQ(lines().size(), 1u);
    MoveTo(150, 150);   // the cursor's cross away from the line
    EXPECT_GT(Ink(Grab(m_drawingView), 59, 15, 61, 60), int(PixelOf(0, 15).y - PixelOf(0, 60).y) * 9 / 10)
        << "the line in the view's picture";

    ClickDrawingButton(kDraftingBar, ID_2D_RECTANGLE);
    for (const char* corner : {"10,10", "110,60"}) {
        g_cDr2dObj.GetCurrent()->OnCharInput(0);
        g_wndValueInput2D.OnKeyChar('=', 1, 0);
        if (CWnd* box = g_wndValueInput2D.GetDlgItem(CValueEntryWnd::kEntryBox)) box->SetWindowText(corner);
        g_wndValueInput2D.SendMessage(WM_COMMAND, IDOK, 0);
        Pump();
    }
    ASSERT_EQ(lines().size(), 5u) << "the line and the rectangle's four sides";

    // The top side's part right of the line goes; undo gives it back.
    const auto topRight = [&lines] {
        double most = 0.0;
        for (CDR2D_Line* pLine : lines()) {
            Geo2dPoint a, b;
            pLine->GetStartPoint(&a);
            pLine->GetEndPoint(&b);
            if (std::fabs(a.y - 60) < 1e-6 && std::fabs(b.y - 60) < 1e-6) most = std::max({most, a.x, b.x});
        }
        return most;
    };
    ClickDrawingButton(kEditingBar, ID_2D_TRIM);
    ClickAt(60, 66);
    ClickAt(90, 60);
    EXPECT_NEAR(topRight(), 60, 0.5) << "trimmed at the line";
    ClickDrawingButton(kDrawingStandardBar, ID_2D_UNDO);
    EXPECT_NEAR(topRight(), 110, 1e-6) << "the trim undone";
    ASSERT_EQ(lines().size(), 5u);

    // The save dialog shows the drawing's own 160 × 120 picture.
    const std::vector<BYTE> picture = doc.RenderPreviewDib(160, 120, FALSE);
    ASSERT_EQ(picture.size(), 58u + 160u * 3u * 120u);
    std::vector<BYTE> expected;
    for (int y = 119; y >= 0; --y)
        for (int x = 0; x < 160; ++x) {
            const BYTE* at = picture.data() + 58 + std::size_t(y) * 160 * 3 + std::size_t(x) * 3;
            expected.insert(expected.end(), {at[0], at[1], at[2], 0});
        }
    std::vector<BYTE> shown;
    const std::string path = PathOf("x.dxf");
    CDialogResponder responder;
    responder.Then(IDD_FILE_SAVE, [&](CDialogDriver& d) {
        const auto* preview = dynamic_cast<CPreviewButton*>(d.Dialog().GetDlgItem(1000));
        if (preview && preview->GetBitmap()) {
            shown.resize(expected.size());
            preview->GetBitmap()->GetBitmapBits(DWORD(shown.size()), shown.data());
        }
        d.Type(IDC_FILE_NAME, path.c_str());
        d.Click(IDOK);
    });
    ClickDrawingButton(kDrawingStandardBar, ID_FILE_SAVE_AS);
    EXPECT_EQ(responder.Pending(), 0);
    EXPECT_EQ(shown, expected);
    bool dark = false;
    for (std::size_t at = 0; at + 3 < expected.size(); at += 4)
        dark = dark || (expected[at] < 64 && expected[at + 1] < 64 && expected[at + 2] < 64);
    EXPECT_TRUE(dark) << "the lines are seen";
    ASSERT_TRUE(std::filesystem::exists(path));
    const ReaderRun audit = RunPython("ezdxf",
                                      "import sys, ezdxf\n"
                                      "doc = ezdxf.readfile(sys.argv[1])\n"
                                      "print('errors', len(doc.audit().errors), 'lines', len(doc.modelspace().query('LINE')))\n",
                                      {path});
    if (audit.readerFound) {
        EXPECT_TRUE(audit.ran) << audit.output;
        EXPECT_EQ(audit.output, "errors 0 lines 5\n");
    }

    m_frame->MDIGetActive()->SendMessage(WM_CLOSE);
    Pump();
    m_drawingView = OpenDrawing(path);
    ASSERT_NE(m_drawingView, nullptr);
    CDr2dDoc& reopened = *m_drawingView->GetDocument();
    int count = 0;
    for (CDR2D_Entity* pEntity : reopened.GetKernel().GetEntities()) count += dynamic_cast<CDR2D_Line*>(pEntity) ? 1 : 0;
    EXPECT_EQ(count, 5);
    g_cDr2dObj.m_snap = snap;
}

// Save As offers the DXF type beside the drawing's: the name typed without an extension under that type is saved
// as a DXF file, which python3-ezdxf reads with the drawing's line.
TEST_F(DrawingRoad, SaveAsOffersTheDxfType)
{
    ClickToolbarButton(kStandardBar, ID_FILE_NEW_DRAWING);
    auto* frame = dynamic_cast<CChildFrame2D*>(m_frame->MDIGetActive());
    ASSERT_NE(frame, nullptr);
    m_drawingView = frame->GetDrawingView();
    CDR2D_Kernel& kernel = m_drawingView->GetDocument()->GetKernel();
    auto* pLine = new CDR2D_Line(kernel.GetCurrentLayer());
    const Geo2dPoint a{10, 16, 0}, b{422, 284, 0};
    pLine->Set(&a, &b, 0, 1);
    kernel.AddEntity(pLine, 1);

    const std::string path = PathOf("balloon");
    std::vector<CString> types;
    CDialogResponder responder;
    responder.Then(IDD_FILE_SAVE, [&](CDialogDriver& d) {
        auto* box = dynamic_cast<CComboBox*>(d.Dialog().GetDlgItem(IDC_FILE_TYPE));
        for (int i = 0; box && i < box->GetCount(); ++i) {
            CString type;
            box->GetLBText(i, type);
            types.push_back(type);
        }
        d.Choose(IDC_FILE_TYPE, 1);
        d.Type(IDC_FILE_NAME, path.c_str());
        d.Click(IDOK);
    });
    ClickDrawingButton(kDrawingStandardBar, ID_FILE_SAVE_AS);
    EXPECT_EQ(responder.Pending(), 0);
    EXPECT_EQ(types, (std::vector<CString>{"2D図面ﾌｧｲﾙ(*.qdw)", "DXFﾌｧｲﾙ(*.dxf)"}));
    ASSERT_TRUE(std::filesystem::exists(path + ".dxf"));
    const ReaderRun read = RunPython("ezdxf",
                                     "import sys, ezdxf\n"
                                     "doc = ezdxf.readfile(sys.argv[1])\n"
                                     "print('errors', len(doc.audit().errors), 'lines', len(doc.modelspace().query('LINE')))\n",
                                     {path + ".dxf"});
    if (read.readerFound) {
        EXPECT_TRUE(read.ran) << read.output;
        EXPECT_EQ(read.output, "errors 0 lines 1\n");
    }
}

}  // namespace
