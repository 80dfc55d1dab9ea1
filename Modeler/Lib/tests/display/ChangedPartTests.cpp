// A frame after an edit drawn only in the part the edit reaches (FindChangedPart, BeginFrame with a part), the rest
// kept from the last frame: the picture must be the one a whole frame draws, pixel for pixel, and a view that
// changed or a change the list cannot bound must give no part.
#include "DisplayListFixture.h"

#include "KitCore.h"
#include "Lib/DisplaySettings.h"
#include "Lib/PrimitivePolyline.h"

#include <functional>
#include <string>

namespace {

// A row of eight blocks seen from in front and above, so that the tall ones hide parts of those behind, on three
// layers in turn, so that each block's faces and edges draw apart from its neighbours'. The last block made is the
// current body, drawn last, so the part of an edit that makes another body current takes in its box too: the edits
// are near it, so that the part leaves the first blocks out.
class ChangedPartTest : public DisplayListTest {
protected:
    static constexpr int kBlocks = 8;

    void SetUp() override
    {
        DisplayListTest::SetUp();
        CCamera camera = view.GetCamera();
        camera.eye = CCoord(0, -300, 300);
        camera.target = CCoord(0, 0, 0);
        camera.up = CCoord(0, 0.7071, 0.7071);
        camera.projection = 0;
        camera.viewSize = 100;
        camera.zoom = 0.5;
        camera.nearClip = 10;
        camera.farClip = 2000;
        view.SetCamera(camera);
        build();
    }

    // The blocks in a fresh kit and display list.
    void rebuild()
    {
        restart();
        build();
    }

    void build()
    {
        blocks.clear();
        const CColor colours[] = {{0.9f, 0.9f, 0.9f, 1.0f}, {0.9f, 0.2f, 0.2f, 1.0f}, {0.2f, 0.9f, 0.2f, 1.0f}};
        for (int layer = 1; layer <= 3; ++layer)
            displayList->GetLayer(layer)->attribute.material.color = colours[layer - 1];
        displayList->SetModel(1);
        for (int i = 0; i < kBlocks; ++i) {
            displayList->layers.current = 1 + i % 3;
            blocks.push_back(blockBody(left(i), -10 + 8 * (i % 2), 0, 18, 20, 20 + 12 * (i % 3)));
            displayList->Rebuild();
        }
    }

    // Block i's lowest x and its middle.
    static double left(int i) { return -95 + 24 * i; }
    static double middleX(int i) { return left(i) + 9; }
    static double middleY(int i) { return 8 * (i % 2); }

    // A hole of radius 6 through the body from x, y up.
    void cutHole(int body, double x, double y)
    {
        run("#h{Plane[[" + std::to_string(x) + "," + std::to_string(y) + ",-10],[0,0,1],[1,0,0]]} $deffrm1 $selfrm $pop "
            "$defbd $bndfrm;");
        run("#c{Coord[0,0,0]} #r{6} #l{200} #j{4} $Cylind;");
        const int tool = rbBCurrent();
        run("#B{BID[" + std::to_string(body) + "]} #B{BID[" + std::to_string(tool) + "]} $differ2 $pop;");
    }

    void deleteBody(int body) { run("#B{BID[" + std::to_string(body) + "]} #m{0} $delbd;"); }

    // The frame drawn only in the part; false when no part was given or the view refused it.
    bool partFrame(std::vector<BYTE>& image, GLFramePart& part)
    {
        if (!displayList->FindChangedPart(&view, part) || !view.BeginFrame(part))
            return false;
        image.resize(std::size_t(view.GetImageSize()));
        displayList->Draw(&view);
        view.ReadImage(image.data());
        view.EndFrame();
        return true;
    }

    std::vector<int> blocks;
};

TEST_F(ChangedPartTest, APartFrameShowsWhatAWholeFrameShows)
{
    struct Case {
        const char* edit;
        int mode, option1;
        std::function<void()> apply;
        int edgeWidth = 0;   // the bodies' line width code; 0 leaves the layer's
    };
    const Case cases[] = {
        {"a hole cut, shaded", 4, 0, [this] { cutHole(blocks[6], middleX(6), middleY(6)); }},
        {"a hole cut, shaded with edges", 1, 1, [this] { cutHole(blocks[5], middleX(5), middleY(5)); }},
        {"a hole cut, hidden lines", 8, 0, [this] { cutHole(blocks[5], middleX(5), middleY(5)); }},
        {"a body taken away and made again across two others", 4, 0,
         [this] {
             deleteBody(blocks[5]);
             blocks[5] = blockBody(left(6) - 4, -20, 0, 40, 45, 60);
         }},
        {"a body deleted, shaded with edges", 1, 1, [this] { deleteBody(blocks[6]); }},
        {"a body deleted, edges 14 pixels wide", 1, 1, [this] { deleteBody(blocks[3]); }, 8},
        {"a hole cut while another viewport of the size drew", 4, 0,
         [this] {
             cutHole(blocks[4], middleX(4), middleY(4));
             CGLViewport other(kSize, kSize, FALSE);
             other.m_backgroundColor = CColor(0.0f, 0.0f, 1.0f, 1.0f);
             ASSERT_TRUE(other.BeginFrame());
             other.EndFrame();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit);
        rebuild();
        view.SetDisplayMode(c.mode);
        view.SetOption(1, c.option1);
        if (c.edgeWidth)
            for (int layer = 1; layer <= 3; ++layer)
                displayList->GetLayer(layer)->attribute.lineWidth = c.edgeWidth;
        drawFrame();
        const int fence = trMarkFence();
        c.apply();
        displayList->Rebuild();
        std::vector<BYTE> part;
        GLFramePart drawnPart;
        const int leftOut = displayList->GetModel()->RunsLeftOut();
        ASSERT_TRUE(partFrame(part, drawnPart));
        EXPECT_FALSE(drawnPart.IsEmpty());
        EXPECT_LT((drawnPart.x1 - drawnPart.x0) * (drawnPart.y1 - drawnPart.y0), kSize * kSize);
        // The blocks away from the part were not drawn.
        EXPECT_GT(displayList->GetModel()->RunsLeftOut(), leftOut);
        const std::vector<BYTE> whole = drawFrame();
        EXPECT_TRUE(part == whole);
        // The edit undone: back to the first picture, again in a part.
        trUdGotoFence(fence);
        trDeleteFence(fence);
        displayList->Rebuild();
        ASSERT_TRUE(partFrame(part, drawnPart));
        EXPECT_FALSE(drawnPart.IsEmpty());
        EXPECT_TRUE(part == drawFrame());
    }
}

TEST_F(ChangedPartTest, NothingChangedGivesAnEmptyPartAndTheSamePicture)
{
    view.SetDisplayMode(4);
    const std::vector<BYTE> before = drawFrame();
    std::vector<BYTE> again;
    GLFramePart part;
    ASSERT_TRUE(partFrame(again, part));
    EXPECT_TRUE(part.IsEmpty());
    EXPECT_TRUE(again == before);
}

TEST_F(ChangedPartTest, ABodyHiddenOrShownAgainIsDrawnInAPart)
{
    view.SetDisplayMode(4);
    const std::vector<BYTE> first = drawFrame();
    CElement* body = displayList->FindElement(ELEM_BODY, blocks[5], 0);
    for (int visible : {0, 1}) {
        SCOPED_TRACE(visible);
        body->SetVisible(visible, 1);
        std::vector<BYTE> part;
        GLFramePart drawnPart;
        ASSERT_TRUE(partFrame(part, drawnPart));
        EXPECT_FALSE(drawnPart.IsEmpty());
        EXPECT_TRUE(part == drawFrame());
        EXPECT_EQ(part == first, visible == 1);
    }
}

TEST_F(ChangedPartTest, AFrameThatCannotKeepTheLastOneIsDrawnWhole)
{
    view.SetDisplayMode(4);
    GLFramePart part;
    // Before the list drew in the view.
    EXPECT_EQ(displayList->FindChangedPart(&view, part), 0);
    const struct {
        const char* change;
        std::function<void()> apply;
        bool partGiven;   // the list gives a part; the view refuses it
    } cases[] = {
        {"the camera turned", [this] {
             CCamera camera = view.GetCamera();
             camera.eye = CCoord(10, -300, 300);
             view.SetCamera(camera);
         }, true},
        {"the display mode", [this] { view.SetDisplayMode(8); }, true},
        {"the background", [this] { view.m_backgroundColor = CColor(0.2f, 0.2f, 0.2f, 1.0f); }, true},
        {"a selection shown", [this] {
             CIdArray ids;
             ids.ElementAt(0) = CId(ELEM_BODY, 1, blocks[0], 0, 0);
             displayList->AddSelectionHits(ids);
         }, false},
        {"a frame drawn without the model", [this] {
             displayList->m_bDrawEnabled = 0;
             drawFrame();
             displayList->m_bDrawEnabled = 1;
         }, false},
        {"a marked point", [this] {
             const CCoord point(0, 0, 0);
             displayList->AddMarkedPoints(1, &point);
         }, false},
        {"a line a body holds drawn in another colour", [this] {
             auto* line = new CPolyline;
             line->AddPoint(CCoord(left(0), 0, 40));
             line->AddPoint(CCoord(left(7), 0, 40));
             displayList->FindElement(ELEM_BODY, blocks[0], 0)->AddPrimitive(line);
             drawFrame();
             line->SetAttribute(CAttribute(CColor(1.0f, 0.0f, 1.0f, 1.0f), 1, 1, 1));
         }, false},
        // Last, since the view keeps showing the compass.
        {"the compass drawn at another size", [this] {
             view.m_displaySwitches[2] = 1;
             drawFrame();
             const int size = g_displaySettings.axisIndicatorSize;
             g_displaySettings.axisIndicatorSize = size == 2 ? 1 : 2;
             displayList->UpdateAxes();
             g_displaySettings.axisIndicatorSize = size;
         }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        rebuild();
        view.SetDisplayMode(4);
        drawFrame();
        cutHole(blocks[2], middleX(2), middleY(2));
        displayList->Rebuild();
        c.apply();
        EXPECT_EQ(displayList->FindChangedPart(&view, part), c.partGiven ? 1 : 0);
        if (c.partGiven) {
            EXPECT_EQ(view.BeginFrame(part), 0);
        }
    }
}

}  // namespace
