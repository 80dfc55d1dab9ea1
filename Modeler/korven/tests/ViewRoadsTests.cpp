// What the view shows a user while a stone is being made and once it is there: the block's rubber band
// following the mouse in the view's picture as the screen shows it, and the first stone inside the view.
#include "DisplayList.h"
#include "StoneRoad.h"

#include <optional>

namespace {

class ViewRoad : public StoneRoad {
protected:
    // The mouse moved to the pixel; the model point under it.
    CCoord MoveMouseTo(const CPoint& at)
    {
        m_view->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
        return m_view->GetCursorPoint();
    }

    // Whether a pixel of the colour lies within two pixels of where the model point shows.
    static bool ColourNear(const Picture& picture, CGLViewport* viewport, const CCoord& point, COLORREF colour)
    {
        const CPoint at = viewport->ModelToScreen(point);
        for (int y = at.y - 2; y <= at.y + 2; ++y)
            for (int x = at.x - 2; x <= at.x + 2; ++x)
                if (x >= 0 && y >= 0 && x < picture.width && y < picture.height && picture.At(x, y) == colour)
                    return true;
        return false;
    }
};

// The middles of the edges of the block base centred on the origin with the corner (x, y).
std::array<CCoord, 4> EdgeMiddles(double x, double y)
{
    return {CCoord(x, 0, 0), CCoord(-x, 0, 0), CCoord(0, y, 0), CCoord(0, -y, 0)};
}

TEST_F(ViewRoad, TheBlocksRubberBandFollowsTheMouseInTheViewsPicture)
{
    CDisplayList* list = m_document->GetDisplayList();
    const COLORREF pen = list->Colour(DA_RUBBER_BAND).ToColorRef();
    CGLViewport* viewport = m_view->GetViewport();
    ClickToolbarButton(kPrimitivesBar, kBlockCommand);
    ASSERT_EQ(CCommandManager::GetCurrentId(), kBlockCommand);
    ClickOn(CCoord(0, 0, 0));
    EXPECT_EQ(m_frame->GetToolbarManager3D()->GetPromptId(), 20733u) << "the centre taken, the sizes asked for";

    const CPoint centre = viewport->ModelToScreen(CCoord(0, 0, 0));
    const CSize moves[] = {{70, -40}, {100, -25}};   // from the centre's pixel, right and up
    std::optional<CCoord> before;
    for (const CSize& move : moves) {
        SCOPED_TRACE(testing::Message() << "mouse moved by " << move.cx << "," << move.cy);
        const CCoord corner = MoveMouseTo(CPoint(centre.x + move.cx, centre.y + move.cy));
        const Picture shown = Grab(m_view);
        for (const CCoord& middle : EdgeMiddles(corner.x, corner.y))
            EXPECT_TRUE(ColourNear(shown, viewport, middle, pen)) << "an edge of the base through " << middle.x
                                                                  << "," << middle.y;
        if (before) {
            for (const CCoord& middle : EdgeMiddles(before->x, before->y))
                EXPECT_FALSE(ColourNear(shown, viewport, middle, pen)) << "the band before is gone at " << middle.x
                                                                       << "," << middle.y;
        }
        before = corner;
    }
}

}  // namespace
