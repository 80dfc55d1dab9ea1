/*
 * Keeps the building site as a rectangle or as an outline of points, finds the site point nearest
 * to a given point, and draws the site with one point or edge marked on request. Build reads sizes
 * and outline from kernel attributes and only then derives the nine grid points from the sizes. An
 * outline, where there is one, replaces the grid in searching and drawing. NearestIndex returns an
 * index into whichever is in use, and DrawSite takes that index as its highlight.
 */
#include "Lib/Site.h"

#include "Archive.h"
#include "Lib/DisplayTables.h"
#include "GLScopes.h"
#include "Lib/GLViewport.h"
#include "KitCore.h"
#include "KitGeometry.h"
#include "KitModel.h"
#include "Lib/UnderlayImage.h"

#include <GL/gl.h>

#include <climits>
#include <cstdint>

IMPLEMENT_SERIAL(CSite, CFrame, 0)

namespace {

constexpr int kPointBytes = 2 * sizeof(double);
// The rectangle's six lines as pairs of grid indices: bottom, middle and top across, then left,
// middle and right upward.
constexpr int kGridLines[6][2] = {{0, 2}, {3, 5}, {6, 8}, {0, 6}, {1, 7}, {2, 8}};
// The edge through each midpoint: index of that edge's line in kGridLines, by midpoint index.
int EdgeLineOfMidpoint(int midpoint)
{
    switch (midpoint) {
    case 1: return 0;   // bottom
    case 3: return 3;   // left
    case 5: return 5;   // right
    default: return 2;  // 7, top
    }
}

// Leaves value untouched unless the attribute exists with exactly the length of a double, so the
// caller keeps its earlier size.
bool ReadDouble(const char* name, double& value)
{
    if (atIsName(1, 0, ELEM_FRAME, name) != 1)
        return false;
    double read = 0;
    if (atGet(1, 0, ELEM_FRAME, name, sizeof read, &read) != int(sizeof read))
        return false;
    value = read;
    return true;
}

void Vertex(const CCoord& p) { glVertex3d(p.x, p.y, p.z); }

void Line(const CCoord& a, const CCoord& b)
{
    glBegin(GL_LINES);
    Vertex(a);
    Vertex(b);
    glEnd();
}

// The kit's current work frame.
CFrameTransform CurrentFrame()
{
    CFrameTransform frame;
    rbFMatrix(rbFCurrent(), frame.frameToWorld, frame.worldToFrame);
    return frame;
}

}  // namespace

CSite::CSite() : CFrame(1)
{
    name = "敷地";
}

void CSite::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << width << depth << std::int32_t(outline.size());
        for (const CCoord& p : outline)
            WriteCoord(ar, p);
        return;
    }
    std::int32_t count = 0;
    ar >> width >> depth >> count;
    outline.clear();
    // Point by point: a count larger than the archive holds ends at its end, not in one allocation.
    for (std::int32_t i = 0; i < count; ++i) {
        CCoord p;
        ReadCoord(ar, p);
        outline.push_back(p);
    }
}

int CSite::Build(CDisplayTables* displayList, CElement* ownerElement, int mode)
{
    CFrame::Build(displayList, ownerElement, mode);
    ReadSiteAttributes();
    ComputeGridPoints();
    return 1;
}

void CSite::ReadSiteAttributes()
{
    ReadDouble("F_S_W", width);
    ReadDouble("F_S_D", depth);
    int count = 0;
    if (atIsName(1, 0, ELEM_FRAME, "F_S_N") == 1 &&
        atGet(1, 0, ELEM_FRAME, "F_S_N", sizeof count, &count) == int(sizeof count)) {
        // A stored count of 0 brings back the rectangle; a missing count keeps the present
        // outline. The upper bound keeps count * 16 within an int for ReadOutline.
        if (count == 0)
            outline.clear();
        else if (count > 0 && count <= INT_MAX / kPointBytes && atIsName(1, 0, ELEM_FRAME, "F_S_P") == 1)
            ReadOutline(count);
    }
    // A missing attribute is a level-2 error of the kit, not a failure of the build.
    if ((dbErrCode & 3) == 2)
        dbErrCode = 0;
}

void CSite::ReadOutline(int count)
{
    // The stored length is checked against the count before anything is allocated for it.
    double first[2];
    // A buffer for one point is enough to learn the stored length: an outline of four points must
    // give 64.
    const int stored = atGet(1, 0, ELEM_FRAME, "F_S_P", sizeof first, first);
    if (stored != count * kPointBytes)
        return;
    std::vector<double> xy(2 * std::size_t(count));
    if (atGet(1, 0, ELEM_FRAME, "F_S_P", stored, xy.data()) != stored)
        return;
    // Cleared only after the whole array was read, so a failed read leaves the old outline in
    // place.
    outline.clear();
    for (int i = 0; i < count; ++i)
        outline.emplace_back(xy[2 * i], xy[2 * i + 1], 0.0);
}

// Fills the grid row by row from the lower left, centred on the origin. Width 10 and depth 6 put
// index 0 at (-5, -3), index 4 at (0, 0) and index 8 at (5, 3); kGridLines relies on this
// numbering.
void CSite::ComputeGridPoints()
{
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            gridPoints[3 * row + column] = CCoord((column - 1) * width / 2, (row - 1) * depth / 2, 0);
}

// Returns -1 when no point is closer than width + depth; of equally distant points the lower index
// wins. The point is first transformed by the kit's current work frame, because the site's points
// are kept in frame coordinates.
int CSite::NearestIndex(const CCoord& point) const
{
    const CCoord model = CurrentFrame().TransformPoint(point);
    const double p[3] = {model.x, model.y, model.z};
    const CCoord* points = outline.empty() ? gridPoints : outline.data();
    const int count = outline.empty() ? 9 : int(outline.size());
    double limit = width + depth;
    int best = -1;
    for (int i = 0; i < count; ++i) {
        const double q[3] = {points[i].x, points[i].y, points[i].z};
        const double d = clDistPoint(p, q);
        if (d < limit) {
            limit = d;
            best = i;
        }
    }
    return best;
}

CCoord CSite::GetNearestSitePoint(CCoord point) const
{
    const int index = NearestIndex(point);
    const CFrameTransform frame = CurrentFrame();
    if (index < 0)
        return frame.TransformPointInv(CCoord(0, 0, 0));
    return frame.TransformPointInv(outline.empty() ? gridPoints[index] : outline[std::size_t(index)]);
}

// The search must run before point is overwritten with the frame's origin. The result is the
// vector from that origin to the nearest point, zero when none is found or when the grid's centre
// is nearest.
CCoord CSite::GetNearestSiteDirection(CCoord& point) const
{
    const int index = NearestIndex(point);
    const CFrameTransform frame = CurrentFrame();
    point = frame.TransformPointInv(CCoord(0, 0, 0));
    if (index < 0)
        return CCoord(0, 0, 0);
    return frame.TransformVectorInv(outline.empty() ? gridPoints[index] : outline[std::size_t(index)]);
}

void CSite::Draw(CDisplayTables* displayList, CGLViewport* view)
{
    if (!visible || (state & (STATE_TARGET | STATE_SELECT)))
        return;
    const int axesDrawn = IsStateSet() ? 0 : DrawFrame(displayList, view, state);
    DrawSite(displayList, view, state, -1, !axesDrawn);
}

void CSite::DrawState(CDisplayTables* displayList, CGLViewport* view, int flags)
{
    if (visible)
        DrawSite(displayList, view, flags, -1, !DrawFrame(displayList, view, flags));
}

void CSite::DrawStateAtPoint(CDisplayTables* displayList, CGLViewport* view, const CCoord& point, int flags)
{
    if (!visible)
        return;
    const int index = NearestIndex(point);
    if (index < 0)
        return;
    DrawSite(displayList, view, flags, index, true);
}

void CSite::DrawPickFiltered(CDisplayTables* displayList, CGLViewport* view, CPickContext*, int)
{
    if (!visible || GetLock())
        return;
    glPushName(GLuint(number));
    DrawSite(displayList, view, state, -1, !DrawFrame(displayList, view, state));
    glPopName();
}

bool CSite::CanDrawSite(const CGLViewport* view) const
{
    if (view->m_bLineImage || view->m_bImage)
        return false;
    return !outline.empty() || width != 0 || depth != 0;
}

// A highlight of -1 draws the whole site in the state's colour; an index from NearestIndex marks
// that point or edge and leaves the rest plain.
void CSite::DrawSite(CDisplayTables* displayList, CGLViewport* view, int flags, int highlight, bool withUnderlay)
{
    if (!CanDrawSite(view))
        return;
    CAttribute plain(displayList->Attribute(DA_FRAME));
    CAttribute marked(plain);
    ApplyStateColour(displayList, marked, flags);
    if (view->m_bPrinting) {
        plain.material.color = PrintColour(view, plain.material.color);
        marked.material.color = PrintColour(view, marked.material.color);
    }
    LightingOff lighting;
    // The highlight lies in front of geometry it coincides with.
    GLdouble range[2] = {0.0, 1.0};
    if (highlight >= 0) {
        glGetDoublev(GL_DEPTH_RANGE, range);
        // A range of 0 to 1 becomes 0 to 0.9995, so depths come out slightly smaller than those of
        // coincident geometry. The old range is restored before the underlay is drawn.
        glDepthRange(range[0], range[1] * 0.9995);
    }
    const auto point = [&](const CCoord& p) {
        marked.ApplyGL(1);
        glBegin(GL_POINTS);
        Vertex(p);
        glEnd();
    };
    if (!outline.empty()) {
        const int n = int(outline.size());
        // Wraps indices around the closed outline in both directions: with 8 points, -1 gives 7
        // and 8 gives 0.
        const auto at = [&](int i) { return outline[std::size_t(((i % n) + n) % n)]; };
        if (highlight < 0 || highlight % 2 == 0) {
            (highlight < 0 ? marked : plain).ApplyGL();
            glBegin(GL_LINE_LOOP);
            for (const CCoord& p : outline)
                Vertex(p);
            glEnd();
            if (highlight >= 0)
                point(at(highlight));
        } else {
            // An odd point stands for the edge between its neighbours.
            plain.ApplyGL();
            glBegin(GL_LINE_STRIP);
            // Goes the long way round, leaving out the marked edge. With 8 points and highlight 3
            // it visits 4, 5, 6, 7, 0, 1, 2; the marked line from 2 to 4 closes the outline.
            for (int i = highlight + 1; i <= highlight - 1 + n; ++i)
                Vertex(at(i));
            glEnd();
            marked.ApplyGL();
            Line(at(highlight - 1), at(highlight + 1));
        }
    } else {
        // Odd grid indices are the edge midpoints. A highlight of -1 does not count as an edge,
        // since -1 % 2 is -1 in C++.
        const bool edge = highlight % 2 == 1 && highlight != 4;
        const int markedLine = edge ? EdgeLineOfMidpoint(highlight) : -1;
        for (int i = 0; i < 6; ++i) {
            (highlight < 0 || i == markedLine ? marked : plain).ApplyGL();
            Line(gridPoints[kGridLines[i][0]], gridPoints[kGridLines[i][1]]);
        }
        if (highlight >= 0 && !edge)
            point(gridPoints[highlight]);
    }
    if (highlight >= 0)
        glDepthRange(range[0], range[1]);
    if (withUnderlay && underlay)
        underlay->Draw(view);
}
