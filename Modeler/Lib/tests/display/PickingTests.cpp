// Picking through the display list: pick modes with their kind rules and the nearest-hit reduction,
// refinement into pairs, annotation picks, the hit lists and their state bits, and the solid drag
// preview.
#include "DisplayListFixture.h"

#include "Lib/Loop.h"
#include "Lib/MirrorBody.h"
#include "Lib/PrimitivePolyline.h"
#include "Lib/Shell.h"

namespace {

// Drives the display list's picks through drawn frames and compares the references, hit records
// and pixels that come back. Tests with bodies build the blocks in the kernel first, hand the
// model over with SetModel and only then pick, mark or drag. The fixture's view looks straight
// down at one pixel per model unit, with the model's origin at pixel (100, 100) and y running
// upwards. Pixel (x, y) is therefore model (x - 100, 100 - y), which is how the pick positions
// below are worked out.
class PickingTest : public DisplayListTest {
protected:
    // Shaded faces, nearest hits only.
    void SetUp() override
    {
        // The inherited setup runs before the view is changed, so the two settings after it hold
        // for every test that doesn't set its own.
        DisplayListTest::SetUp();
        view.SetDisplayMode(1);
        view.SetOption(1, 1);
    }

    // The references a pick in the 7 × 7 pixel box round (x, y) gives, after one frame was drawn (the
    // loops tessellate in their first drawing).
    std::vector<CId> pick(int mode, int x, int y, int simple = 0)
    {
        drawFrame();
        CIdArray ids;
        // Both calls get the same box, view and array, so a difference between their results comes
        // from the kind of pick alone.
        if (simple)
            displayList->PickSimple(mode, x - 3, y - 3, x + 3, y + 3, &view, ids);
        else
            displayList->Pick(mode, x - 3, y - 3, x + 3, y + 3, &view, ids);
        std::vector<CId> out;
        for (int i = 0; i < ids.GetSize(); ++i)
            out.push_back(ids.GetAt(i));
        return out;
    }

    static CIdArray Ids(std::initializer_list<CId> ids)
    {
        CIdArray array;
        // Writing at the index equal to the size relies on ElementAt growing the array by one; the
        // references keep the order of the list, which matters where the first one becomes the
        // primary selection.
        for (const CId& id : ids)
            array.ElementAt(array.GetSize()) = id;
        return array;
    }
};

// Both blocks cover the pick position, and with a thickness of 10 their tops lie at 30 and 10 when
// seen from above. Swapping the heights swaps which body is nearer while the creation order stays,
// so a reduction that merely kept the first or the last hit would fail one of the first two cases.
TEST_F(PickingTest, NearestOnlyModesKeepTheNearerBodyWhateverTheHitOrder)
{
    const struct {
        const char* name;
        double firstHeight, secondHeight;
        int displayMode;
        std::vector<int> bodies;
    } cases[] = {
        {"nearer body first", 20, 0, 1, {1}},
        {"nearer body second", 0, 20, 1, {2}},
        {"work-plane mode keeps both", 0, 20, 2, {1, 2}},
    };
    for (const auto& c : cases) {
        // The expected numbers are 1 and 2 in each case, so the bodies of the previous case must
        // be gone before new ones are built.
        restart();
        blockBody(-20, -20, c.firstHeight, 40, 40, 10);
        blockBody(-20, -20, c.secondHeight, 40, 40, 10);
        displayList->SetModel(1);
        // Set after restart, in case order, so that it overrides the shaded mode for this one
        // pick; mode 2 switches the reduction off even though option 1 is still on.
        view.SetDisplayMode(c.displayMode);
        std::vector<int> bodies;
        for (const CId& id : pick(4, 100, 100)) {
            EXPECT_EQ(id.kind, ELEM_BODY) << c.name;
            EXPECT_EQ(id.model, 1) << c.name;
            bodies.push_back(id.body);
        }
        EXPECT_EQ(bodies, c.bodies) << c.name;
    }
}

TEST_F(PickingTest, WithoutTheShadedOptionEveryHitRemains)
{
    blockBody(-20, -20, 0, 40, 40, 10);
    blockBody(-20, -20, 20, 40, 40, 10);
    displayList->SetModel(1);
    // Same scene as the nearer-body cases, with only the option cleared: the nearest-hit reduction
    // needs both display mode 1 and this option.
    view.SetOption(1, 0);
    EXPECT_EQ(pick(4, 100, 100).size(), 2u);
}

TEST_F(PickingTest, TheSimplePickTakesTheElementsOwnPrimitivesAndNeverReduces)
{
    const int low = blockBody(-20, -20, 0, 40, 40, 10);
    const int high = blockBody(-20, -20, 20, 40, 40, 10);
    displayList->SetModel(1);
    // Each line runs over x = -30 to 30 at y = 0 and so passes through the pick box round (100,
    // 100). The lines are tied to their bodies by the reference, which is why the hits come back
    // as bodies and in the order low, high, although the upper one is nearer.
    for (int body : {low, high})
        displayList->AddTemporaryPrimitive(kTempOnElement, new CLine(CCoord(-30, 0, 5), CCoord(30, 0, 5)),
                                           CId(ELEM_BODY, 0, body, 0, 0));
    const std::vector<CId> ids = pick(4, 100, 100, 1);
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_EQ(ids[0].kind, ELEM_BODY);
    EXPECT_EQ(ids[0].body, low);
    EXPECT_EQ(ids[1].body, high);
}

TEST_F(PickingTest, KindRulesOfThePickModes)
{
    const int body = blockBody(-20, -20, 0, 40, 40, 10);
    displayList->SetModel(1);
    // Pixel (100, 100) is the middle of the top face, far from its borders. The edge mode needs
    // another place: (110, 80) is model (10, 20), right on the edge along y = 20.
    const struct {
        int mode;
        int x, y;
        int kind;
    } cases[] = {
        {4, 100, 100, ELEM_BODY}, {6, 100, 100, ELEM_LOOP}, {13, 100, 100, ELEM_LOOP}, {7, 110, 80, ELEM_EDGE},
        {19, 100, 100, -1},   // nothing of the model is drawn
    };
    for (const auto& c : cases) {
        const std::vector<CId> ids = pick(c.mode, c.x, c.y);
        if (c.kind < 0) {
            EXPECT_TRUE(ids.empty()) << c.mode;
            // A mode that should find nothing has no first reference to look at, so the checks
            // below are left out for it.
            continue;
        }
        ASSERT_FALSE(ids.empty()) << c.mode;
        EXPECT_EQ(ids[0].kind, c.kind) << c.mode;
        EXPECT_EQ(ids[0].body, body) << c.mode;
        if (c.kind == ELEM_LOOP) {
            // Entry 5 of the box is its upper z. The bottom face under the same pixel would give 0
            // here, so 10 shows that the far face was dropped.
            double box[6];
            raLBoundBox(body, ids[0].entity, box);
            EXPECT_EQ(box[5], 10) << "the top face is nearest";
        }
    }
    // All the picks above went through the same display list, so a filter left on by one mode
    // would still be in force for the next pick or drawing.
    for (int filter = 0; filter < PF_COUNT; ++filter)
        EXPECT_EQ(displayList->pickFilter[filter], 0) << "switches are off after a pick";
}

TEST_F(PickingTest, LoopPicksRefineToTheLoopVertexNearestTheCentreRay)
{
    const int body = blockBody(-20, -20, 0, 40, 40, 10);
    displayList->SetModel(1);
    // The positions are model (15, 15), (-15, 15) and (-12, -12). Each lies well inside the face
    // and nearest to one corner, so the vertex comes from the refinement and not from a direct hit
    // on it.
    const struct {
        int x, y;
        double vx, vy;
    } cases[] = {{115, 85, 20, 20}, {85, 85, -20, 20}, {88, 112, -20, -20}};
    for (const auto& c : cases) {
        const std::vector<CId> ids = pick(9, c.x, c.y);
        ASSERT_EQ(ids.size(), 1u);
        EXPECT_EQ(ids[0].kind, 18);
        double position[3];
        // In a pair of kind 18 the sub number is the vertex; a z of 10 places it on the top face.
        rbVPosition(body, ids[0].sub, position);
        EXPECT_EQ(position[0], c.vx);
        EXPECT_EQ(position[1], c.vy);
        EXPECT_EQ(position[2], 10);
    }
}

TEST_F(PickingTest, LoopPicksRefineToTheEdgeNearestTheCentreRay)
{
    const int body = blockBody(-20, -20, 0, 40, 40, 10);
    displayList->SetModel(1);
    // The edge is 3 units away, while the edges along x = -20 and x = 20 are 20 away and the one
    // along y = -20 is 37 away.
    const std::vector<CId> ids = pick(12, 100, 83);   // model (0, 17): nearest the edge along y = 20
    ASSERT_EQ(ids.size(), 1u);
    EXPECT_EQ(ids[0].kind, 16);
    double start[3], end[3];
    // Here the entity number is the edge and the loop is in sub. Both end points must have y = 20,
    // since an edge along x = 20 or x = -20 would share just one of them.
    raEVertexPosition(body, ids[0].entity, start, end);
    EXPECT_EQ(start[1], 20);
    EXPECT_EQ(end[1], 20);
    double box[6];
    raLBoundBox(body, ids[0].sub, box);
    EXPECT_EQ(box[5], 10) << "the loop moves to the sub number";
}

TEST_F(PickingTest, HitListsMarkTheirElementsAndKeepTheFirstSelectionPrimary)
{
    const int a = blockBody(-60, 0, 0, 10, 10, 10);
    const int b = blockBody(0, 0, 0, 10, 10, 10);
    const int c = blockBody(40, 0, 0, 10, 10, 10);
    displayList->SetModel(1);
    // Looks the element up afresh at each call, so the checks read the state as the last list
    // operation left it.
    const auto body = [&](int n) { return displayList->FindElement(ELEM_BODY, n, 0); };
    const CId ia(ELEM_BODY, 1, a, 0, 0), ib(ELEM_BODY, 1, b, 0, 0), ic(ELEM_BODY, 1, c, 0, 0);

    // The first reference becomes the target and the others candidates. Removing it must therefore
    // change two elements: a loses its mark and b moves from candidate to target, while c stays as
    // it was.
    displayList->AddSelectionHits(Ids({ia, ib, ic}));
    EXPECT_EQ(body(a)->state, STATE_TARGET);
    EXPECT_EQ(body(b)->state, STATE_CANDIDATE);
    const CIdArray first = Ids({ia});
    displayList->RemoveSelectionHits(&first);
    EXPECT_EQ(body(a)->state, 0);
    EXPECT_EQ(body(b)->state, STATE_TARGET) << "the next one is the primary selection now";
    EXPECT_EQ(body(c)->state, STATE_CANDIDATE);
    EXPECT_EQ(displayList->SelectionHits().GetCount(), 2);

    displayList->AddOverrideHits(Ids({ia}));
    // The same reference again must neither add a second record nor disturb the state bit.
    displayList->AddOverrideHits(Ids({ia}));
    EXPECT_EQ(displayList->OverrideHits().GetCount(), 1);
    EXPECT_EQ(body(a)->state, STATE_SELECT);

    // No body 99 exists. The record is still kept in the list, so code that walks the hits has to
    // expect a null primary element.
    const CId dead(ELEM_BODY, 1, 99, 0, 0);
    displayList->AddHits(Ids({dead, ic}));
    CPickHit record;
    ASSERT_TRUE(displayList->ExtraHits().Find(dead, record));
    EXPECT_EQ(record.m_pPrimary, nullptr) << "a reference without an element stays without one";
    // The lists mark with separate bits: c is still a selection candidate and gains the reference
    // bit on top.
    EXPECT_EQ(body(c)->state, STATE_CANDIDATE | STATE_REFERENCE);

    // A null pointer empties the whole list. Each list takes back its own bits, so the states
    // reach 0 only after all three calls.
    displayList->RemoveHits(nullptr);
    displayList->RemoveSelectionHits(nullptr);
    displayList->RemoveOverrideHits(nullptr);
    for (int n : {a, b, c})
        EXPECT_EQ(body(n)->state, 0) << n;
    EXPECT_TRUE(displayList->ExtraHits().IsEmpty());
}

TEST_F(PickingTest, PairReferencesMarkBothTheirElements)
{
    const int body = blockBody(-20, -20, 0, 40, 40, 10);
    displayList->SetModel(1);
    int count = 0;
    // The array holds edge and vertex numbers in turn, and the caller frees it with db_Free. The
    // first pair is copied into the reference before that.
    int* pairs = rbLEdgeVertex(body, 1, &count);
    ASSERT_GT(count, 0);
    const CId pair(17, 1, body, pairs[0], pairs[1]);
    db_Free(pairs);
    CPickHit hit;
    EXPECT_EQ(displayList->SetHitState(pair, STATE_REFERENCE, hit), 1);
    ASSERT_NE(hit.m_pPrimary, nullptr);
    ASSERT_NE(hit.m_pSecondary, nullptr);
    EXPECT_EQ(hit.m_pPrimary->kind, ELEM_EDGE);
    EXPECT_EQ(hit.m_pSecondary->kind, ELEM_VERTEX);
    EXPECT_EQ(hit.m_pSecondary->state, STATE_REFERENCE);
}

TEST_F(PickingTest, AnnotationsArePickedWithinThreePixels)
{
    drawFrame();
    CLine line(CCoord(-50, 0, 0), CCoord(50, 0, 0));
    line.kind = PRIM_LINE;
    const int number = displayList->AddAnnotation(&line);
    // The line is drawn along pixel row 100 from column 50 to 150. Rows 102 and 98 are 2 pixels
    // off and hit, rows 104 and 96 are 4 off and miss. Column 20 is on the line's extension but 30
    // pixels before its end, so distance counts to the segment.
    const struct {
        int x, y;
        int found;
    } cases[] = {{100, 102, 1}, {100, 98, 1}, {20, 100, 0}, {100, 104, 0}, {100, 96, 0}};
    for (const auto& c : cases) {
        CId id;
        EXPECT_EQ(displayList->PickAnnotationAt(c.x, c.y, &view, id), c.found) << c.x << "," << c.y;
        if (c.found) {
            // An annotation's reference carries its number in the model field and the primitive's
            // kind in the body field.
            EXPECT_EQ(id.model, number);
            EXPECT_EQ(id.body, PRIM_LINE);
        }
    }
}

TEST_F(PickingTest, DragListsReplayTheFacesOfPickedBodiesAtTheOffset)
{
    g_displaySettings.dragPreviewStyle = 2;
    view.m_backgroundColor = CColor(0.0f, 0.0f, 0.0f, 1.0f);
    const int body = blockBody(-60, -10, 0, 20, 20, 10);
    displayList->SetModel(1);
    drawFrame();
    // A loop reference builds nothing, even though it names a face of the block; the body
    // reference then gives one list for each of the block's six faces.
    EXPECT_EQ(displayList->BuildDragLists(Ids({CId(ELEM_LOOP, 1, body, 1, 0)}), &view, 1), 0);
    EXPECT_EQ(displayList->m_nDragLists, 0);
    EXPECT_EQ(displayList->BuildDragLists(Ids({CId(ELEM_BODY, 1, body, 0, 0)}), &view, 1), 1);
    EXPECT_EQ(displayList->m_nDragLists, 6);
    EXPECT_EQ(displayList->m_bOwnDragLists, 1);
    displayList->m_ptDragOffset = CCoord(100, 0, 0);
    rbSetMcMode(1);
    const std::vector<BYTE> image = drawFrame();
    // The block spans x = -60 to -40 and moves by 100 to 40 to 60. Pixel (147, 97) is model (47,
    // 3), inside the moved block and outside the original, so against the black background any
    // colour there is the preview.
    EXPECT_NE(rgb(image, 147, 97), (std::vector<int>{0, 0, 0})) << "the body's faces at x = 50";
    displayList->DeleteDragLists();
    EXPECT_EQ(displayList->m_nDragLists, 0);
    EXPECT_EQ(rgb(drawFrame(), 147, 97), (std::vector<int>{0, 0, 0}));
}

TEST_F(PickingTest, DragListsStayAtTheirOffsetUnderATurnedFrameInEveryViewFromDrawingToDrawing)
{
    g_displaySettings.dragPreviewStyle = 2;
    view.m_backgroundColor = CColor(0.0f, 0.0f, 0.0f, 1.0f);
    // A second view of the same model at half the scale.
    CGLViewport wide(kSize, kSize, FALSE);
    LookStraightDown(wide, 100);
    // GetCamera's result is changed and set back; at view size 200 a model unit takes half a
    // pixel, so model (34, 46) falls on pixel (100 + 17, 100 - 23).
    CCamera camera = wide.GetCamera();
    camera.viewSize = 200;
    wide.SetCamera(camera);
    wide.m_backgroundColor = view.m_backgroundColor;
    wide.SetDisplayMode(1);
    wide.SetOption(1, 1);
    const int body = blockBody(-60, -10, 0, 20, 20, 10);
    // The frame's X axis is (cos 30°, sin 30°), so an offset of 100 along it is (86.6, 50) in the
    // model and takes the block's centre from (-50, 0) to (36.6, 50).
    run("#h{Plane[[0,0,0],[0,0,1],[0.8660254037844387,0.5,0]]} $deffrm1 $selfrm;");
    displayList->SetModel(1);
    ASSERT_EQ(displayList->BuildDragLists(Ids({CId(ELEM_BODY, 1, body, 0, 0)}), &view, 1), 1);
    displayList->m_ptDragOffset = CCoord(100, 0, 0);
    rbSetMcMode(1);
    // The offset is along the turned frame's X: the moved block stands round (36.6, 50) in the model, not
    // round (50, 0). The points below lie off the grid's lines.
    const struct {
        CGLViewport* target;
        int movedX, movedY, unturnedX, unturnedY;   // model (34, 46) and (54, -4) in the view
    } views[] = {{&view, 134, 54, 154, 104}, {&wide, 117, 77, 127, 102}};
    const std::vector<int> black{0, 0, 0};
    for (const auto& v : views) {
        SCOPED_TRACE(v.target == &view ? "the first view" : "the wide view");
        const std::vector<BYTE> first = drawFrame(*v.target);
        // If drawing stored the turned offset, the second frame would turn it by another 30° to
        // (50, 86.6) and the pictures would differ.
        EXPECT_EQ(first, drawFrame(*v.target)) << "a second drawing turns the preview no further";
        EXPECT_NE(rgb(first, v.movedX, v.movedY), black) << "the preview at its model place";
        EXPECT_EQ(rgb(first, v.unturnedX, v.unturnedY), black) << "not along the model's X";
    }
    // The offset is still in frame coordinates after four drawings in two views, so turning it
    // must work on a separate value.
    EXPECT_EQ(displayList->m_ptDragOffset.x, 100.0);
    EXPECT_EQ(displayList->m_ptDragOffset.y, 0.0);
    displayList->DeleteDragLists();
}

}  // namespace
