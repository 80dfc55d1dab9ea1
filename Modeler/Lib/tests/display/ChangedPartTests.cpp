// A frame after an edit drawn only in the part the edit reaches (FindChangedPart, BeginFrame with a part), the rest
// kept from the last frame: the picture must be the one a whole frame draws, pixel for pixel, and a view that
// changed, a surface another viewport drew into or a change the list cannot bound must give no par
#include "DisplayListFixture.h"

#include "KitCore.h"

#include <functional>
#include <string>

namespace {

// A row of four blocks seen from in front and above, so that the tall ones hide parts of those behind.
class ChangedPartTest : public DisplayListTest {
protected:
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

    // The blocks in a fresh kit and display lis
    void rebuild()
    {
        restart();
        build();
    }

    void build()
    {
        blocks.clear();
        for (int i = 0; i < 4; ++i)
            blocks.push_back(blockBody(-80 + 40 * i, -10 + 15 * (i % 2), 0, 30, 20, 20 + 15 * (i % 3)));
        displayList->SetModel(1);
    }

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

    // The frame drawn only in the part; false when no part was given or the view refused i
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
        {"a hole cut, shaded", 4, 0, [this] { cutHole(blocks[1], -40, -5); }},
        {"a hole cut, shaded with edges", 1, 1, [this] { cutHole(blocks[2], 0, 10); }},
        {"a hole cut, hidden lines", 8, 0, [this] { cutHole(blocks[1], -40, -5); }},
        {"a body deleted, edges 14 pixels wide", 1, 1, [this] { deleteBody(blocks[1]); }, 8},
        {"a body taken away and made again across two others", 4, 0,
         [this] {
             deleteBody(blocks[0]);
             blocks[0] = blockBody(-50, -20, 0, 60, 50, 70);
         }},
        {"a body deleted, shaded with edges", 1, 1, [this] { deleteBody(blocks[3]); }},
        {"a hole cut while another viewport of the size drew", 4, 0,
         [this] {
             cutHole(blocks[1], -40, -5);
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
            displayList->GetLayer(0)->attribute.lineWidth = c.edgeWidth;
        drawFrame();
        const int fence = trMarkFence();
        c.apply();
        displayList->Rebuild();
        std::vector<BYTE> part;
        GLFramePart drawnPart;
        ASSERT_TRUE(partFrame(part, drawnPart));
        EXPECT_FALSE(drawnPart.IsEmpty());
        EXPECT_LT((drawnPart.x1 - drawnPart.x0) * (drawnPart.y1 - drawnPart.y0), kSize * kSize);
        const std::vector<BYTE> whole = drawFrame();
        EXPECT_TRUE(part == whole);
        // The edit undone: back to the first picture, again in a par
        trUdGotoFence(fence);
        trDeleteFence(fence);
        displayList->Rebuild();
        drawFrame();
        ASSERT_TRUE(partFrame(part, drawnPart));
        EXPECT_TRUE(part == drawFrame());
        view.SetOption(1, 0);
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
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        rebuild();
        view.SetDisplayMode(4);
        drawFrame();
        cutHole(blocks[1], -40, -5);
        displayList->Rebuild();
        c.apply();
        EXPECT_EQ(displayList->FindChangedPart(&view, part), c.partGiven ? 1 : 0);
        if (c.partGiven) {
            EXPECT_EQ(view.BeginFrame(part), 0);
        }
        // The whole frame after it makes parts possible again.
        drawFrame();
        view.SetDisplayMode(4);
        displayList->ClearMarkedPoints();
    }
}

}  // namespace
