// The display-list manager: its layers and settings, annotations, the model binding, what a frame
// draws (and when it draws nothing), marked points, temporary primitives, and the figures drawn over the views.
#include "DisplayListFixture.h"

#include "Lib/Frame.h"
#include "Lib/MirrorBody.h"
#include "Lib/PrimitivePoint.h"
#include "Lib/PrimitivePolyline.h"

#include <algorithm>
#include <functional>

namespace {

const std::vector<int> kBlack = {0, 0, 0};
const std::vector<int> kWhite = {255, 255, 255};

// A horizontal line across the view at model y, in window pixels row 100 - y.
std::unique_ptr<CLine> LineAt(double y)
{
    // A new object comes back on each call, so two calls with the same y give equal lines at
    // different addresses, which the cancelling tests below rely on. Model x shows in window
    // column 100 + x, so the line runs from column 20 to 180.
    return std::make_unique<CLine>(CCoord(-80, y, 0), CCoord(80, y, 0));
}

// The table probes both ends of the index range. The 25 layers have indices 0 to 24, so 25 is the
// first one past the end, and like -1 and 1000 it must give the default layer and not null.
TEST_F(DisplayListTest, ResetBuildsTwentyFiveLayersFromTheColourTable)
{
    g_displaySettings.stateAttributes[DA_BODY].material.color = CColor(0.5f, 0.5f, 0.5f, 1.0f);
    g_displaySettings.colorTable[2] = RGB(255, 0, 0);
    g_displaySettings.colorTable[24] = RGB(154, 205, 50);
    // The settings are written before this call because it builds the layers anew from them. Layer
    // 0 takes the body state's colour and the numbered layers take theirs from the colour table.
    displayList->DeleteContents();
    EXPECT_EQ(displayList->layers.GetCount(), 25);
    const struct {
        int index;
        const char* name;
        CColor colour;
    } cases[] = {
        {0, "Default", CColor(0.5f, 0.5f, 0.5f, 1.0f)},
        {2, "RED", CColor(1.0f, 0.0f, 0.0f, 1.0f)},
        {24, "YELLOW_GREEN", CColor(154 / 255.0f, 205 / 255.0f, 50 / 255.0f, 1.0f)},
        {25, "Default", CColor(0.5f, 0.5f, 0.5f, 1.0f)},
        {-1, "Default", CColor(0.5f, 0.5f, 0.5f, 1.0f)},
        {1000, "Default", CColor(0.5f, 0.5f, 0.5f, 1.0f)},
    };
    for (const auto& c : cases) {
        const CLayer* layer = displayList->GetLayer(c.index);
        ASSERT_NE(layer, nullptr) << c.index;
        EXPECT_EQ(layer->name, c.name) << c.index;
        EXPECT_FALSE(layer->attribute.material.color.IsDifferent(c.colour)) << c.index;
        EXPECT_EQ(layer->visible, 1);
        EXPECT_EQ(layer->locked, 0);
    }
    EXPECT_EQ(displayList->m_aCameras.size(), 5u);
    EXPECT_EQ(displayList->m_bDrawEnabled, 1);
}

// Numbers come from a running count, not from the lowest free slot: after 1, 2 and 3 are given and
// 2 is removed, the next annotation gets 4. Only clearing the list starts again at 1.
TEST_F(DisplayListTest, AnnotationsAreNumberedWithoutReuseUntilCleared)
{
    // These live on the stack and are passed by address, so the list must refer to them without
    // owning them: removing an annotation must not delete it.
    CLine a, b, c, d;
    EXPECT_EQ(displayList->AddAnnotation(&a), 1);
    EXPECT_EQ(displayList->AddAnnotation(&b), 2);
    EXPECT_EQ(displayList->AddAnnotation(&c), 3);
    EXPECT_EQ(displayList->RemoveAnnotation(2), 1);
    // The return value tells whether something was removed, so a second removal of the same number
    // gives 0.
    EXPECT_EQ(displayList->RemoveAnnotation(2), 0);
    EXPECT_EQ(displayList->AddAnnotation(&d), 4);
    EXPECT_EQ(d.number, 4);
    EXPECT_EQ(displayList->FindAnnotation(3), &c);
    EXPECT_EQ(displayList->FindAnnotation(2), nullptr);
    EXPECT_EQ(displayList->RemoveAnnotationOf(&a), 1);
    displayList->Clear();
    EXPECT_EQ(displayList->AddAnnotation(&a), 1);
}

TEST_F(DisplayListTest, NothingIsDrawnWhenDisabledWithoutAModelOrInAnImageMode)
{
    // The reference picture is taken before there is a model. Each row is judged by whether its
    // whole image differs from this one, so the background and grid must stay the same throughout.
    const std::vector<BYTE> empty = drawFrame();
    blockBody(-20, -20, 0, 40, 40, 10);
    const struct {
        const char* name;
        bool model;
        int enabled;
        int displayMode;
        bool drawn;
    } cases[] = {
        {"no model", false, 1, 1, false},
        {"disabled", true, 0, 1, false},
        {"rendered image", true, 1, 16, false},
        {"drawn", true, 1, 1, true},
    };
    for (const auto& c : cases) {
        // Emptying the list drops the model the row before may have bound, so each row starts
        // without one and binds it only if it asks to.
        displayList->DeleteContents();
        if (c.model)
            displayList->SetModel(1);
        // This is set after the list is emptied, so that a reset made there can't overwrite the
        // row's value.
        displayList->m_bDrawEnabled = c.enabled;
        view.SetDisplayMode(c.displayMode);
        EXPECT_EQ(drawFrame() != empty, c.drawn) << c.name;
    }
}

// Two kinds of hits take two state colours: elements added as selection hits show the target
// colour, here red, and those added as plain hits show the reference colour, here cyan.
TEST_F(DisplayListTest, SelectedElementsAreDrawnInTheirStateColourOverTheModel)
{
    g_displaySettings.stateAttributes[DA_TARGET].material.color = CColor(1.0f, 0.0f, 0.0f, 1.0f);
    g_displaySettings.stateAttributes[DA_REFERENCE].material.color = CColor(0.0f, 1.0f, 1.0f, 1.0f);
    displayList->DeleteContents();
    const int first = blockBody(-60, -20, 0, 40, 40, 10);
    const int second = blockBody(20, -20, 0, 40, 40, 10);
    displayList->SetModel(1);
    CIdArray ids;
    // One slot serves both calls. The first block must stay red after its id is overwritten with
    // the second's, so the hits can't depend on this array later.
    ids.ElementAt(0) = CId(ELEM_BODY, 1, first, 0, 0);
    displayList->AddSelectionHits(ids);
    ids.ElementAt(0) = CId(ELEM_BODY, 1, second, 0, 0);
    displayList->AddHits(ids);
    const std::vector<BYTE> image = drawFrame();
    // The blocks' left edges run along x = -60 and x = 20 (window columns 40 and 120), over the grid.
    const auto edgeColour = [&](int column) {
        // Row 95 is model y 5, well inside the edges, which run from y -20 to 20. One column
        // either side allows for rounding, and the first pixel that is neither black nor white
        // counts as the edge. If there is none, the black returned below fails the comparison.
        for (int x = column - 1; x <= column + 1; ++x)
            if (rgb(image, x, 95) != kWhite && rgb(image, x, 95) != kBlack)
                return rgb(image, x, 95);
        return kBlack;
    };
    EXPECT_EQ(edgeColour(40), (std::vector<int>{255, 0, 0})) << "selected";
    EXPECT_EQ(edgeColour(120), (std::vector<int>{0, 255, 255})) << "marked";
}

TEST_F(DisplayListTest, ARebuildOfADeletedKernelModelDropsTheMirror)
{
    int second = 0, unused = 0;
    prCreModel(&second, &unused, nullptr, nullptr);
    ASSERT_NE(second, 0);
    displayList->SetModel(second);
    ASSERT_NE(displayList->GetModel(), nullptr);
    EXPECT_EQ(displayList->GetModel()->number, second);
    // The model is deleted in the kernel only, so the display list still holds a mirror of
    // something that no longer exists. Rebuild has to notice this, drop the mirror and return 0.
    prDelModel(second);
    ASSERT_EQ(dbErrCode & 3, 0);
    EXPECT_EQ(displayList->Rebuild(), 0);
    EXPECT_EQ(displayList->GetModel(), nullptr);
    EXPECT_EQ(displayList->model, nullptr);
    // With no model bound at all, a further rebuild must also return 0 and do no harm.
    EXPECT_EQ(displayList->Rebuild(), 0);
}

TEST_F(DisplayListTest, MarkedPointsAreMappedThroughTheCurrentFrameAndDrawnBlack)
{
    // The points are drawn black, so a white background is needed to tell them from an empty
    // pixel.
    view.m_backgroundColor = CColor(1.0f, 1.0f, 1.0f, 1.0f);
    // The frame's origin is at x = 30 and its axes run along the model's, so mapping a point only
    // adds 30 to its x.
    run("#h{Plane[[30,0,0],[0,0,1],[1,0,0]]} $deffrm1 $selfrm $pop $defbd $bndfrm;");
    displayList->SetModel(1);
    // Off the grid lines, which lie in the same plane.
    const CCoord points[2] = {CCoord(3, 3, 0), CCoord(13, 23, 0)};
    rbSetMcMode(1);
    displayList->AddMarkedPoints(2, points);
    ASSERT_EQ(displayList->MarkedPoints().size(), 2u);
    // The points are stored already mapped: 13 + 30 = 43. The second point is therefore model (43,
    // 23), which is window pixel (143, 77), and the first is (33, 3), at (133, 97).
    EXPECT_EQ(displayList->MarkedPoints()[1].x, 43);
    const std::vector<BYTE> image = drawFrame();
    EXPECT_EQ(rgb(image, 133, 97), kBlack);
    EXPECT_EQ(rgb(image, 143, 77), kBlack);
    displayList->ClearTempPoints();
    EXPECT_EQ(rgb(drawFrame(), 143, 77), kWhite);
}

// Mode 768 keeps a primitive in the list itself and mode 1024 gives it to the element named by the
// id. It is refused, with 0 returned, when that element doesn't exist or the mode is 5.
TEST_F(DisplayListTest, TemporaryPrimitivesAreKeptOrHandedToTheirElementByMode)
{
    const int body = blockBody(0, 0, 0, 10, 10, 10);
    displayList->SetModel(1);
    CElement* element = displayList->FindElement(ELEM_BODY, body, 0);
    ASSERT_NE(element, nullptr);
    const struct {
        int mode;
        CId id;
        int kept;
        int temporaries;
        int onElement;
    } cases[] = {
        {768, CId(), 1, 1, 0},
        {1024, CId(ELEM_BODY, 0, body, 0, 0), 1, 1, 1},
        {1024, CId(ELEM_BODY, 0, body + 7, 0, 0), 0, 1, 1},
        {5, CId(), 0, 1, 1},
    };
    // The counts in the table add up from row to row, since nothing is erased in between. The
    // order of the rows therefore matters: the refused third and fourth rows must leave both
    // counts at 1.
    for (const auto& c : cases) {
        auto point = std::make_unique<CPointPrimitive>();
        const int kept = displayList->AddTemporaryPrimitive(c.mode, point.get(), c.id);
        EXPECT_EQ(kept, c.kept) << c.mode;
        // Ownership passes only when the call returns nonzero. Then the pointer is released here,
        // or the primitive would be deleted twice; after a refusal the smart pointer still owns it
        // and frees it.
        if (kept)
            point.release();
        EXPECT_EQ(displayList->GetTemporaryPrimitiveCount(), c.temporaries) << c.mode;
        EXPECT_EQ(element->GetPrimitiveCount(), c.onElement) << c.mode;
    }
    // Erasing on an element leaves the list's own primitive alone, which is why the count below is
    // still 1.
    EXPECT_EQ(displayList->EraseTemporary(&view, 1024, CId(ELEM_BODY, 0, body, 0, 0)), 1);
    EXPECT_EQ(element->GetPrimitiveCount(), 0);
    EXPECT_EQ(displayList->GetTemporaryPrimitiveCount(), 1);
    document.scheduled.clear();
    EXPECT_EQ(displayList->EraseTemporary(&view, 768, CId()), 1);
    EXPECT_EQ(displayList->GetTemporaryPrimitiveCount(), 0);
    EXPECT_EQ(document.scheduled.size(), 1u) << "the view repaints without the drawing";
    // Erasing an empty group still returns 1, so the result doesn't tell whether there was
    // anything to erase. Only the unchanged number of scheduled paints shows it.
    EXPECT_EQ(displayList->EraseTemporary(&view, 768, CId()), 1);
    EXPECT_EQ(document.scheduled.size(), 1u) << "erasing nothing leaves the picture";
}

// The rubber-band pen of these tests: cyan.
constexpr int kPen[3] = {0, 255, 255};

// Drawing a figure works as a switch: the first call adds it to what the view paints and an equal
// second call takes it away. Neither call touches the picture itself, they only schedule a paint.
TEST_F(DisplayListTest, AFigureDrawnOnceShowsInTheNextPaintAndDrawnTwiceIsGone)
{
    blockBody(-20, -20, 0, 40, 40, 10);
    displayList->SetModel(1);
    g_displaySettings.stateAttributes[DA_RUBBER_BAND].material.color = CColor(0.0f, 1.0f, 1.0f, 1.0f);
    displayList->DeleteContents();
    // The model is bound again because emptying the list, needed for the new pen colour, has
    // dropped it.
    displayList->SetModel(1);
    CPolyline screenLine;   // a triangle whose base crosses the middle of the view, in normalised device coordinates
    screenLine.AddPoint(CCoord(-0.5, 0.0, 0));
    screenLine.AddPoint(CCoord(0.5, 0.0, 0));
    screenLine.AddPoint(CCoord(0.5, 0.5, 0));
    const struct {
        const char* name;
        std::function<void(CDisplayList&, CGLViewport*)> draw;
        int x, y;   // a pixel of the figure, y downward, or of the row above it: the line runs between the two
    } cases[] = {
        {"rubber band", [](CDisplayList& list, CGLViewport* v) { list.DrawRubberBand(LineAt(10).get(), v); }, 100, 90},
        {"screen overlay", [&](CDisplayList& list, CGLViewport* v) { list.DrawOverlay(&screenLine, v); }, 70, 100},
    };
    // Both values of the logic operation setting must give the same results, so the expectations
    // below don't depend on it.
    for (int logic : {1, 0}) {
        SetGLSetting(kGLLogicOperation, logic);
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << ", logic operation " << logic);
            // This paint is the reference for the end of the pass, when the figure is gone again.
            // It also shows that the pass before left nothing behind.
            const std::vector<BYTE> before = paintFrame();
            const std::vector<BYTE> shown = picture();
            document.scheduled.clear();
            // The rubber band's line is a temporary that is destroyed as this call returns. The
            // later paints still need its shape, so the list can't rely on the pointer, and the
            // second drawing must be matched by shape and not by address.
            c.draw(*displayList, &view);
            EXPECT_EQ(picture(), shown) << "nothing is drawn outside the view's paint";
            EXPECT_EQ(document.scheduled, std::vector<CGLViewport*>{&view}) << "the paint is scheduled";
            const std::vector<BYTE> drawn = paintFrame();
            const std::vector<int> pen(kPen, kPen + 3);
            EXPECT_TRUE(rgb(drawn, c.x, c.y) == pen || rgb(drawn, c.x, c.y - 1) == pen);
            EXPECT_EQ(paintFrame(), drawn) << "the figure stays over every paint";
            c.draw(*displayList, &view);   // a new figure drawing the same
            EXPECT_EQ(paintFrame(), before);
        }
    }
}

TEST_F(DisplayListTest, FiguresCancelOnlyTheirEqualsAndFollowTheCamera)
{
    g_displaySettings.stateAttributes[DA_RUBBER_BAND].material.color = CColor(0.0f, 1.0f, 1.0f, 1.0f);
    displayList->DeleteContents();
    blockBody(-20, -20, 0, 40, 40, 10);
    displayList->SetModel(1);
    const std::vector<int> pen(kPen, kPen + 3);
    const std::vector<BYTE> empty = paintFrame();

    // Bands at y 10 and 30; the first drawn again leaves the second.
    displayList->DrawRubberBand(LineAt(10).get(), &view);
    // The three calls switch y 10 on, y 30 on and y 10 off. Row 90 must then be free of the pen
    // and row 70 must show it.
    displayList->DrawRubberBand(LineAt(30).get(), &view);
    displayList->DrawRubberBand(LineAt(10).get(), &view);
    std::vector<BYTE> frame = paintFrame();
    EXPECT_NE(rgb(frame, 100, 90), pen);
    EXPECT_EQ(rgb(frame, 100, 70), pen);

    // Zoomed in twice: the band is drawn at its model place, and the same band drawn after the camera moved
    // takes it away.
    CCamera camera = view.GetCamera();
    // Halving the view size doubles the scale: y 30 now lies 60 pixels above the middle row 100,
    // at row 40, and row 70 must no longer show the band.
    camera.viewSize = 50;
    view.SetCamera(camera);
    frame = paintFrame();
    EXPECT_EQ(rgb(frame, 100, 40), pen);
    EXPECT_NE(rgb(frame, 100, 70), pen);
    // This cancels the band although the camera has changed since it was drawn, so figures have to
    // be compared in model coordinates and not in pixels.
    displayList->DrawRubberBand(LineAt(30).get(), &view);
    camera.viewSize = 100;
    view.SetCamera(camera);
    // The first camera is back, so the whole image can be compared with the one taken at the
    // start.
    EXPECT_EQ(paintFrame(), empty);
}

TEST_F(DisplayListTest, FiguresForEveryViewSkipRenderedImagesAndGoWithTheirView)
{
    CGLViewport second(kSize, kSize, FALSE);
    // The second view is aimed like the first, so one pixel, (100, 90), tests the band in both.
    LookStraightDown(second, 100);
    CGLViewport rendered(kSize, kSize, FALSE);
    rendered.SetDisplayMode(16);
    document.views.push_back({&second});
    document.views.push_back({&rendered});
    g_displaySettings.stateAttributes[DA_RUBBER_BAND].material.color = CColor(0.0f, 1.0f, 1.0f, 1.0f);
    displayList->DeleteContents();
    blockBody(-20, -20, 0, 40, 40, 10);
    displayList->SetModel(1);
    const auto band = LineAt(10);
    EXPECT_EQ(displayList->AddRubberBand(band.get()), 1);
    // With no figure given, the bands added before are drawn, and with no view given they go to
    // the document's views. The view in mode 16 is passed over and gets no paint scheduled.
    displayList->DrawRubberBand(nullptr, nullptr);
    EXPECT_EQ(document.scheduled, (std::vector<CGLViewport*>{&view, &second})) << "a rendered image takes none";
    const auto paint = [&](CGLViewport& v) { return rgb(paintFrame(v), 100, 90); };
    const std::vector<int> pen(kPen, kPen + 3);
    EXPECT_EQ(paint(view), pen);
    EXPECT_EQ(paint(second), pen);

    // A view that goes takes its figures along; the other keeps them.
    displayList->ForgetView(&second);
    EXPECT_NE(paint(second), pen);
    EXPECT_EQ(paint(view), pen);
    EXPECT_EQ(displayList->RemoveRubberBand(band.get()), 1);
    // The band was only taken off the list of added bands above. It is emptying the display list
    // that must also clear the figures already drawn over the views.
    displayList->DeleteContents();
    EXPECT_NE(paint(view), pen) << "emptied with the display list";
}

}  // namespace
