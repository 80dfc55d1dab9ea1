// Placing a 2D part into a drawing: where the copies land, the scale corrections of the part's and the
// drawing's scales, layers made for the part, the undo step, and the part left as it was.
#include "2D/CChildFrame2D.h"
#include "2D/CDR2D_DisplayPrim.h"
#include "2D/CDR2D_Feedback.h"
#include "2D/CDR2D_Kernel.h"
#include "2D/CDR2D_Layer.h"
#include "2D/CDR2D_Line.h"
#include "2D/CDR2D_Parts.h"
#include "2D/CDr2dDoc.h"
#include "2D/CDr2dObj.h"
#include "CReg_PartsCall.h"
#include "CReg_PartsReg.h"
#include "2D/CValueInputWnd2D.h"
#include "DialogResponder.h"
#include "FileDialog.h"
#include "2D/CDr2dView.h"
#include "DrawingViewFixture.h"
#include "shell/MainFrame.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <numbers>

namespace {

// MakePart supplies a part that has been through a real file, the tests place it, and LinesOn with
// ExpectLine compare what arrived in the drawing.
class PartsPlacementTest : public DrawingViewFixture {
protected:
    CDR2D_Kernel& Drawing() { return m_doc->GetKernel(); }

    // A part of two lines on part layers 2 and 7, registered at the reference point from a drawing of the
    // scale given, written to a parts file and read back.
    std::unique_ptr<CDR2D_Parts> MakePart(int numerator, int denominator, Geo2dPoint reference, int layerDenominator = 0)
    {
        // This drawing is gone when the function returns; the part handed back is built from the
        // file alone, so it holds nothing of it.
        CDR2D_Kernel source;
        source.SetScale(numerator, denominator);
        auto* pLayer2 = new CDR2D_Layer(2, "外形", RGB(255, 0, 0));
        auto* pLayer7 = new CDR2D_Layer(7, "文字", RGB(0, 0, 255));
        for (CDR2D_Layer* pLayer : {pLayer2, pLayer7}) {
            pLayer->m_nScaleNumerator = numerator;
            pLayer->m_nScaleDenominator = layerDenominator ? layerDenominator : denominator;
            source.AddDrawLayer(pLayer, 1);
        }
        CDR2D_DisplayList list;
        std::vector<CDR2D_DisplayPrim*> selection;
        // Measured from the reference point (10, 10), the layer 2 line runs from (0, 0) to (20, 0)
        // and the layer 7 line from (20, 0) to (20, 10). The expected coordinates in the tests
        // follow from these.
        const Geo2dPoint a = {10, 10, 0}, b = {30, 10, 0}, c = {30, 20, 0};
        for (auto [pLayer, from, to] : {std::tuple{pLayer2, a, b}, std::tuple{pLayer7, b, c}}) {
            auto* pLine = new CDR2D_Line(pLayer);
            const Geo2dPoint start = from, end = to;
            pLine->Set(&start, &end, 0, 1);
            source.AddEntity(pLine, 1);
            // SetEntities takes display primitives and not entities, so the line must be in a
            // display list before its primitive is asked for.
            pLine->AddToDisplayList(&list);
            selection.push_back(pLine->GetDisplayPrim());
        }
        CDR2D_Parts part;
        part.SetScale(numerator, denominator);
        part.MergeLayers(source.GetDrawLayers());
        part.SetEntities(selection, reference);
        part.SetPathName(PathOf("part.qdp").c_str());
        CString message;
        EXPECT_NE(part.Save({}, message), QdwWriteResult::failed) << message;
        auto read = std::make_unique<CDR2D_Parts>();
        read->SetPathName(PathOf("part.qdp").c_str());
        CString error;
        EXPECT_TRUE(read->Load(error)) << error;
        return read;
    }

    // The lines of the drawing on the layer of that number, as (x1, y1, x2, y2).
    std::vector<std::array<double, 4>> LinesOn(int number)
    {
        std::vector<std::array<double, 4>> lines;
        for (CDR2D_Entity* pEntity : Drawing().GetEntities())
            if (pEntity->GetType() == DR2D_TYPE_LINE && pEntity->GetLayer() && pEntity->GetLayer()->GetNumber() == number) {
                Geo2dPoint a, b;
                pEntity->GetStartPoint(&a);
                pEntity->GetEndPoint(&b);
                lines.push_back({a.x, a.y, b.x, b.y});
            }
        return lines;
    }

    // Compares within 1e-9, since a quarter turn computed with floating-point pi does not give
    // exact coordinates.
    static void ExpectLine(const std::array<double, 4>& line, std::array<double, 4> expected, const char* what)
    {
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(line[size_t(i)], expected[size_t(i)], 1e-9) << what << " coordinate " << i;
    }

};

TEST_F(PartsPlacementTest, TheCallCommandAsksAgainForAnUnreadableFileAndPlacesAtEachClick)
{
    // Only the file part.qdp that this call leaves behind matters here; the command reads it by
    // name.
    std::unique_ptr<CDR2D_Parts> made = MakePart(1, 1, {10, 10, 0});
    Drawing().SetScale(1, 1);
    const std::string broken = PathOf("broken.qdp");
    std::ofstream(broken) << "QDP.VANTREL but nothing after it";
    // The input unit belongs to the global object, so it is kept here and put back at the end.
    const int unit = g_cDr2dObj.GetInputUnit();
    g_cDr2dObj.SetInputUnit(0);
    m_view->GetDisplayList().SetGridOrigin(0, 0);

    CDialogResponder responder;
    // The answers are used up in the order they are queued: the broken file first, then the open
    // dialog that comes again, then dialog 1333.
    responder.Then(IDD_FILE_OPEN, [&broken](CDialogDriver& d) {
        d.Type(IDC_FILE_NAME, broken.c_str());
        d.Click(IDOK);
    });
    responder.Then(IDD_FILE_OPEN, [this](CDialogDriver& d) {
        d.Type(IDC_FILE_NAME, PathOf("part.qdp").c_str());
        d.Click(IDOK);
    });
    responder.Then(1333, [](CDialogDriver& d) { d.Click(IDOK); });
    // Drops earlier messages, so that the single one counted below comes from the command.
    m_messages.Clear();
    ASSERT_TRUE(g_cDr2dObj.RouteCommand(37654));
    EXPECT_EQ(responder.Pending(), 0);
    ASSERT_EQ(m_messages.Texts().size(), 1u) << "the reader's message for the broken file";
    EXPECT_NE(m_messages.Texts()[0].find("broken.qdp"), CString::npos) << m_messages.Texts()[0];
    auto* pCommand = dynamic_cast<CReg_Parts_Call*>(g_cDr2dObj.GetCurrent() ? g_cDr2dObj.GetCurrent() : nullptr);
    const auto* pArgument = dynamic_cast<const CComArgment*>(g_cDr2dObj.GetCurrent());
    ASSERT_TRUE(pArgument != nullptr || pCommand != nullptr);
    EXPECT_EQ(pArgument ? pArgument->m_nPromptId : 0, 51041);
    // The part hangs at the cursor: its outlines are live figures of the view.
    const POINT cursor = m_view->GetDisplayList().WorldToScreen(CDR2D_DisplayPoint(40, 30));
    g_cDr2dObj.GetCurrent()->OnMouseMove(0, cursor.x, cursor.y);
    // One live figure for each line of the part, before any point has been given.
    EXPECT_EQ(m_view->GetDisplayList().GetFeedback().GetCount(), 2) << "the two lines' outlines";

    // The points are typed into the value window, not clicked. The command stays current after the
    // first one, so the second places another copy without choosing the file again.
    for (const char* at : {"50,50", "100,0"}) {
        g_cDr2dObj.GetCurrent()->OnCharInput(0);
        g_wndValueInput2D.OnKeyChar('=', 1, 0);
        if (CWnd* box = g_wndValueInput2D.GetDlgItem(CValueEntryWnd::kEntryBox)) box->SetWindowText(at);
        g_wndValueInput2D.SendMessage(WM_COMMAND, IDOK, 0);
    }
    const auto lines = LinesOn(2);
    ASSERT_EQ(lines.size(), 2u) << "one copy a click";
    // The line's (0, 0)-(20, 0) moved by the typed point (50, 50).
    ExpectLine(lines[0], {50, 50, 70, 50}, "first click");
    ExpectLine(lines[1], {100, 0, 120, 0}, "second click");
    // The command would go on asking for points, so it is ended here, and the global value window
    // is closed so that it does not stay open for later tests.
    g_cDr2dObj.CancelCommand();
    if (g_wndValueInput2D.m_hWnd) g_wndValueInput2D.DestroyWindow();
    g_cDr2dObj.SetInputUnit(unit);
}

// The line on part layer 2 is 20 long. Scale 2 with a quarter turn takes its end (20, 0) to (0,
// 40), so it lies at (50, 90) once placed. In the last case 5 / 10 and 20 / 40 each give a half,
// and 20 * 1/2 * 1/2 = 5 ends at (55, 50).
TEST_F(PartsPlacementTest, PlacedLinesLieWhereThePartPutsThem)
{
    struct Case {
        const char* what;
        int partNumerator, partDenominator;   // the part drawing's scale
        int partLayerDenominator;             // the part layers' own scale 1 : n, 0 for the part's
        int numerator, denominator;           // the drawing's scale
        int layerDenominator;                 // the drawing's layer 2 own scale 1 : n, 0 for the drawing's
        double scale, angle;
        std::array<double, 4> onLayer2;       // the line of part layer 2 placed at (50, 50)
    } cases[] = {
        {"same scales: 40 further in x and y", 1, 1, 0, 1, 1, 0, 1.0, 0.0, {50, 50, 70, 50}},
        {"scale 2 and a quarter turn about the reference point", 1, 1, 0, 1, 1, 0, 2.0, std::numbers::pi / 2,
         {50, 50, 50, 90}},
        {"a part of 1/10 into a drawing of 1/20, layers at their drawings' scales", 1, 10, 0, 1, 20, 0, 1.0, 0.0,
         {50, 50, 70, 50}},
        {"part layer 1/5 in a part of 1/10, drawing layer 1/40 in a drawing of 1/20: both halve", 1, 10, 5, 1, 20, 40,
         1.0, 0.0, {50, 50, 55, 50}},
    };
    for (const Case& c : cases) {
        // Walks a copy of the entity list, because RemoveEntity changes the list itself. Clearing
        // it lets each case expect exactly one line on a layer.
        for (CDR2D_Entity* pEntity : CDR2D_EntityList(Drawing().GetEntities())) Drawing().RemoveEntity(pEntity, 1);
        Drawing().SetScale(c.numerator, c.denominator);
        CDR2D_Layer* pLayer2 = Drawing().SerchLayer(2);
        ASSERT_NE(pLayer2, nullptr);
        // Layer 2 stays in the drawing from case to case, so its own scale is switched off again
        // where a case has none; otherwise the scale of an earlier case would carry over.
        pLayer2->m_bOwnScale = c.layerDenominator ? 1 : 0;
        pLayer2->m_nScaleNumerator = 1;
        pLayer2->m_nScaleDenominator = c.layerDenominator ? c.layerDenominator : c.denominator;
        std::unique_ptr<CDR2D_Parts> part =
            MakePart(c.partNumerator, c.partDenominator, {10, 10, 0}, c.partLayerDenominator);
        const size_t partEntities = part->GetEntities().size();
        // The base point is (0, 0, 0) because the part's entities are already stored relative to
        // its reference point; passing (10, 10, 0) here would shift them a second time.
        ASSERT_EQ(m_view->PlaceParts(37654, {}, part->GetEntities(), part->GetScale(), c.scale, c.angle, {0, 0, 0},
                                     {50, 50, 0}),
                  1)
            << c.what;
        const auto lines = LinesOn(2);
        ASSERT_EQ(lines.size(), 1u) << c.what;
        ExpectLine(lines[0], c.onLayer2, c.what);
        EXPECT_EQ(LinesOn(7).size(), 1u) << c.what;
        // Placing works on copies: the part has as many entities as before, and they still lie on
        // its own layers, so it can be placed again.
        EXPECT_EQ(part->GetEntities().size(), partEntities) << c.what;
        EXPECT_EQ(part->GetEntities()[0]->GetLayer()->GetNumber(), 2) << "the part keeps its layers: " << c.what;
    }
}

// Follows a layer made for a placement from its creation to the undo, with a second placement
// between to show that an existing layer is used again.
TEST_F(PartsPlacementTest, MissingLayersAreMadeInTheStepAndUndoneWithIt)
{
    std::unique_ptr<CDR2D_Parts> part = MakePart(1, 1, {10, 10, 0});
    Drawing().SetScale(1, 1);
    // Layer 7 must be absent, or the placement would have nothing to make.
    if (CDR2D_Layer* pOld = Drawing().SerchLayer(7)) Drawing().RemoveDrawLayer(pOld, 1);
    ASSERT_EQ(m_view->PlaceParts(37654, {}, part->GetEntities(), 1.0, 1.0, 0.0, {0, 0, 0}, {50, 50, 0}), 1);
    CDR2D_Layer* pMade = Drawing().SerchLayer(7);
    ASSERT_NE(pMade, nullptr);
    // The made layer takes the colour of the part's layer but not its name.
    EXPECT_EQ(pMade->GetName(), "");
    EXPECT_EQ(pMade->GetColor(), RGB(0, 0, 255)) << "the part layer's settings";
    // Placing twice gives two independent sets.
    ASSERT_EQ(m_view->PlaceParts(37654, {}, part->GetEntities(), 1.0, 1.0, 0.0, {0, 0, 0}, {50, 50, 0}), 1);
    EXPECT_EQ(LinesOn(7).size(), 2u);
    m_doc->GetKernel().Undo(&m_view->GetDisplayList());
    // One undo for each placement. The layer was made in the first placement's step, so it goes
    // with this second undo.
    m_doc->GetKernel().Undo(&m_view->GetDisplayList());
    EXPECT_EQ(LinesOn(7).size(), 0u);
    EXPECT_EQ(Drawing().SerchLayer(7), nullptr) << "the made layer goes with the step";

    // Returns 0 for the refused scale where the earlier placements returned 1. Layer 2 is empty at
    // this point because both placements were undone.
    EXPECT_EQ(m_view->PlaceParts(37654, {}, part->GetEntities(), 1.0, 1e-7, 0.0, {0, 0, 0}, {50, 50, 0}), 0);
    EXPECT_EQ(LinesOn(2).size(), 0u) << "a scale below 1e-6 places nothing";
}

}  // namespace

namespace {

// Runs the command from picking the lines to the saved file, then reads the file back with new
// objects, so the checks rest on what was written and not on what is in memory.
TEST_F(PartsPlacementTest, TheRegisterCommandSavesANewFileWithItsPreview)
{
    Drawing().SetScale(1, 1);
    // The shown area encloses both lines, so the world points picked below fall on pixels inside
    // the view.
    m_view->ZoomToRect(CDR2D_DisplayPoint(-10, -10), CDR2D_DisplayPoint(60, 40));
    AfxPumpMessage();
    const int unit = g_cDr2dObj.GetInputUnit();
    g_cDr2dObj.SetInputUnit(0);
    m_view->GetDisplayList().SetGridOrigin(0, 0);
    std::vector<CDR2D_Line*> lines;
    for (auto [x1, y1, x2, y2] : {std::array<double, 4>{10, 10, 30, 10}, std::array<double, 4>{30, 10, 30, 20}}) {
        const Geo2dPoint a = {x1, y1, 0}, b = {x2, y2, 0};
        auto* pLine = new CDR2D_Line(Drawing().SerchLayer(2));
        pLine->Set(&a, &b, 0, 1);
        Drawing().AddEntity(pLine, 1);
        pLine->AddToDisplayList(&m_view->GetDisplayList());
        lines.push_back(pLine);
    }
    const std::string path = PathOf("new part.qdp");
    CDialogResponder responder;
    // Queued before the command starts, as the dialog opens while the command is handling its
    // input.
    responder.Then(IDD_FILE_SAVE, [&path](CDialogDriver& d) {
        d.Type(IDC_FILE_NAME, path.c_str());
        d.Click(IDOK);
    });
    // Another setting of the global object; it is restored below together with the input unit.
    const int method = g_cDr2dObj.m_nSelectionMethod;
    g_cDr2dObj.m_nSelectionMethod = 0;
    ASSERT_TRUE(g_cDr2dObj.RouteCommand(37653));
    // The middle of each line, (20, 10) and (30, 15), away from the corner (30, 10) they share,
    // where a pick could take either.
    for (const POINT at : {m_view->GetDisplayList().WorldToScreen(CDR2D_DisplayPoint(20, 10)),
                           m_view->GetDisplayList().WorldToScreen(CDR2D_DisplayPoint(30, 15))}) {
        g_cDr2dObj.GetCurrent()->OnMouseMove(0, at.x, at.y);
        g_cDr2dObj.GetCurrent()->OnLButtonDown(0, at.x, at.y);
    }
    g_cDr2dObj.GetCurrent()->InputId(50002);
    g_cDr2dObj.GetCurrent()->OnCharInput(0);
    g_wndValueInput2D.OnKeyChar('=', 1, 0);
    // The reference point, at the start of the first line; in the file that start therefore
    // becomes (0, 0).
    if (CWnd* box = g_wndValueInput2D.GetDlgItem(CValueEntryWnd::kEntryBox)) box->SetWindowText("10,10");
    g_wndValueInput2D.SendMessage(WM_COMMAND, IDOK, 0);
    EXPECT_EQ(responder.Pending(), 0) << "a name of a file that does not exist yet is taken";
    g_cDr2dObj.CancelCommand();
    if (g_wndValueInput2D.m_hWnd) g_wndValueInput2D.DestroyWindow();
    g_cDr2dObj.SetInputUnit(unit);
    g_cDr2dObj.m_nSelectionMethod = method;

    CDR2D_Parts part;
    part.SetPathName(path.c_str());
    CString error;
    ASSERT_TRUE(part.Load(error)) << error;
    ASSERT_EQ(part.GetEntities().size(), 2u);
    Geo2dPoint start;
    part.GetEntities()[0]->GetStartPoint(&start);
    EXPECT_NEAR(start.x, 0, 1e-9) << "relative to the reference point";
    EXPECT_NEAR(start.y, 0, 1e-9);
    // A second object that never calls Load: the preview can be read from the file by its path
    // alone.
    CDR2D_Parts preview;
    preview.SetPathName(path.c_str());
    EXPECT_NE(preview.ReadPreview(160, 120), nullptr) << "the file carries the hidden drawing's picture";
}

}  // namespace
