// A profile, a dimension and a measurement as a user makes them in the running program's plan view: a rectangle
// clicked from the drawing toolbar, a line by two typed points, a length dimension put on its front side, the
// distance between two of its corners measured, and the dimension back and drawn after the document is saved and
// opened again.
#include "shell/CValueInputWnd.h"
#include "CommandIds.h"
#include "Lib/DisplayList.h"
#include "Lib/MirrorModel.h"
#include "ResourceIds.h"
#include "StoneRoad.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace {

constexpr UINT kViewBar = 39210;
constexpr UINT kDrawingBar = 39211;
constexpr UINT kGridPanel = 1001;
constexpr int kGridSpacingX = 5096;
constexpr int kGridSpacingY = 5097;

// The live edges of a body with their total length, and the box of its live vertices.
struct Wire {
    int edges = 0, vertices = 0;
    double length = 0;
    CCoord low{1e300, 1e300, 1e300}, high{-1e300, -1e300, -1e300};

    explicit Wire(int body)
    {
        for (int e = 1; e <= rbBEdgeNumber(body); ++e) {
            if (rbEStatus(body, e) != 1) continue;
            ++edges;
            length += raELength(body, e);
        }
        for (int v = 1; v <= rbBVertexNumber(body); ++v) {
            if (rbVStatus(body, v) != 1) continue;
            ++vertices;
            double p[3] = {};
            rbVPosition(body, v, p);
            low = CCoord(std::min(low.x, p[0]), std::min(low.y, p[1]), std::min(low.z, p[2]));
            high = CCoord(std::max(high.x, p[0]), std::max(high.y, p[1]), std::max(high.z, p[2]));
        }
    }
};

class CurvesRoad : public StoneRoad {
protected:
    // Whether a pixel within two of where the model point shows satisfies the test.
    template <class Test>
    bool NearPoint(const Picture& picture, const CCoord& point, Test test) const
    {
        const CPoint at = m_view->GetViewport()->ModelToScreen(point);
        for (int y = at.y - 2; y <= at.y + 2; ++y)
            for (int x = at.x - 2; x <= at.x + 2; ++x)
                if (x >= 0 && y >= 0 && x < picture.width && y < picture.height && test(x, y)) return true;
        return false;
    }

    int DimensionCount() const
    {
        int count = 0;
        while (m_document->GetDisplayList()->GetModel()->FindItem(count)) ++count;
        return count;
    }

    // Whether the dimension's colour shows along its line (through the point its text was placed at), clear of
    // its text.
    bool DimensionColourAlongItsLine() const
    {
        const double y = m_document->GetDisplayList()->GetModel()->FindItem(0)->m_ptOrigin.y;
        const CColor& colour = m_document->GetDisplayList()->dimensionAttribute.material.color;
        const auto channel = [](float c) { return int(c * 255.0f + 0.5f); };
        const Picture picture = Grab(m_view);
        const auto isDimension = [&](int x, int y) {
            const COLORREF p = picture.At(x, y);
            return std::abs(GetRValue(p) - channel(colour.r)) <= 8 && std::abs(GetGValue(p) - channel(colour.g)) <= 8 &&
                   std::abs(GetBValue(p) - channel(colour.b)) <= 8;
        };
        for (const double x : {100.0, 250.0, 750.0, 900.0})
            if (!NearPoint(picture, CCoord(x, y, 0), isDimension)) return false;
        return true;
    }
};

TEST_F(CurvesRoad, ARectangleClickedInThePlanIsDimensionedMeasuredAndKept)
{
    ClickToolbarButton(kViewBar, ID_VIEW_PLAN);
    ZoomOutUntilSeen({{0, -250, 0}, {1000, 500, 0}});

    // A grid of 500 mm (the grid settings), and each corner taken on a grid point (the search menu's grid entry,
    // for the point asked), so that the clicks on the corners' pixels take the corners themselves.
    CDialogResponder gridPanel;
    gridPanel.Then(kGridPanel, [](CDialogDriver& d) {
        d.Type(kGridSpacingX, "500");
        d.Type(kGridSpacingY, "500");
        d.Click(IDOK);
    });
    Command(ID_OPTIONS_GRID);
    ASSERT_EQ(gridPanel.Pending(), 0);
    const Picture empty = Grab(m_view);
    ClickToolbarButton(kDrawingBar, ID_WIRE_RECTANGLE);
    ASSERT_EQ(CCommandManager::GetCurrentId(), ID_WIRE_RECTANGLE);
    for (const CCoord& corner : {CCoord(0, 0, 0), CCoord(1000, 500, 0)}) {
        Command(ID_SNAP_GRID);
        ClickOn(corner);
    }
    const Wire wire(rbBCurrent());
    EXPECT_EQ(wire.edges, 4);
    EXPECT_EQ(wire.vertices, 4) << "one closed wire";
    EXPECT_NEAR(wire.low.x, 0, 1e-9);
    EXPECT_NEAR(wire.low.y, 0, 1e-9);
    EXPECT_NEAR(wire.high.x, 1000, 1e-9);
    EXPECT_NEAR(wire.high.y, 500, 1e-9);
    EXPECT_NEAR(wire.length, 3000, 1e-6);
    const Picture drawn = Grab(m_view);
    for (const CCoord& side : {CCoord(500, 0, 0), CCoord(1000, 250, 0), CCoord(500, 500, 0), CCoord(0, 250, 0)}) {
        SCOPED_TRACE(testing::Message() << side.x << "," << side.y);
        EXPECT_TRUE(NearPoint(drawn, side, [&](int x, int y) { return drawn.At(x, y) != empty.At(x, y); }))
            << "the side is drawn";
    }
    PressKey(VK_ESCAPE);
    PressKey(VK_ESCAPE);

    // A line by two typed points: the first character typed in the view opens the keyboard value window, Enter
    // there takes the point. The second point is typed quicker than the window takes the focus: the view gets
    // all its characters.
    Command(ID_WIRE_LINE);
    ASSERT_EQ(CCommandManager::GetCurrentId(), ID_WIRE_LINE);
    const int edgesBefore = rbBEdgeNumber(rbBCurrent());
    const std::pair<const char*, bool> points[] = {{"0,700", true}, {"1000,700", false}};
    for (const auto& [typed, waitEachKey] : points) {
        for (const char* c = typed; *c; ++c) {
            m_view->SendMessage(WM_CHAR, UINT((unsigned char)*c), 1);
            if (waitEachKey) Pump();
        }
        Pump();
        ASSERT_TRUE(g_wndValueInput.IsOpen()) << typed;
        CDialogDriver(g_wndValueInput).Key(VK_RETURN);
        Pump();
    }
    const int line = rbBEdgeNumber(rbBCurrent());
    ASSERT_EQ(line, edgesBefore + 1);
    EXPECT_NEAR(raELength(rbBCurrent(), line), 1000, 1e-6);
    PressKey(VK_ESCAPE);
    PressKey(VK_ESCAPE);

    // The front side dimensioned on the plane XY chosen on the frame panel, its text placed 200 below it; the
    // clicks take the wire's corners.
    m_document->SetModifiedFlag(FALSE);
    CDialogResponder responder;
    responder.Then(IDD_FRAME_SELECT, [](CDialogDriver& d) {
        d.Click(5207);
        d.Click(IDOK);
    });
    Command(ID_DIMENSION_LENGTH);
    ASSERT_EQ(CCommandManager::GetCurrentId(), ID_DIMENSION_LENGTH);
    ClickOn(CCoord(0, 0, 0));
    ClickOn(CCoord(1000, 0, 0));
    EXPECT_EQ(responder.Pending(), 0);
    PressEnter();
    ClickOn(CCoord(500, -200, 0));
    ASSERT_EQ(DimensionCount(), 1);
    const CString widthText = "1000.00";
    EXPECT_EQ(m_document->GetDisplayList()->GetModel()->FindItem(0)->m_text.text, widthText);
    EXPECT_TRUE(m_document->IsModified());
    EXPECT_TRUE(DimensionColourAlongItsLine());
    PressKey(VK_ESCAPE);
    PressKey(VK_ESCAPE);

    // The distance between two corners clicked.
    std::vector<std::string> lines;
    responder.Then(IDD_RESULT_TEXT, [&lines](CDialogDriver& d) {
        std::istringstream text(std::string(d.Text(4101)));
        for (std::string line; std::getline(text, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (!line.empty()) lines.push_back(line);
        }
        d.Click(IDOK);
    });
    Command(ID_MEASURE_DISTANCE);
    ASSERT_EQ(CCommandManager::GetCurrentId(), ID_MEASURE_DISTANCE);
    ClickOn(CCoord(0, 0, 0));
    ClickOn(CCoord(1000, 500, 0));
    EXPECT_EQ(responder.Pending(), 0);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "距　　離　：　       1118.03");
    PressKey(VK_ESCAPE);
    PressKey(VK_ESCAPE);

    SaveAndReopen(PathOf("profile.wjl"));
    ClickToolbarButton(kViewBar, ID_VIEW_PLAN);
    ZoomOutUntilSeen({{0, -250, 0}, {1000, 500, 0}});
    ASSERT_EQ(DimensionCount(), 1);
    EXPECT_EQ(m_document->GetDisplayList()->GetModel()->FindItem(0)->m_text.text, widthText);
    EXPECT_TRUE(DimensionColourAlongItsLine()) << "drawn again";
}

}  // namespace
