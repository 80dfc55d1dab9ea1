#include "Lib/Grid.h"

#include "Lib/DisplayAttributes.h"
#include "Lib/GLRender.h"
#include "GLScopes.h"
#include "Lib/GLViewport.h"
#include "KitGeometry.h"

#include <GL/gl.h>

#include <cstring>

namespace {

// An attribute as the grid applies it: its colour through the viewport's print adjustment while printing.
void ApplyGridAttribute(const CDisplayAttributes* displayList, CGLViewport* view, int index)
{
    CAttribute attribute(displayList->Attribute(index));
    if (view->m_bPrinting)
        view->GetDrawColor(attribute.material.color);
    attribute.ApplyGL(0);
}

struct Span {
    double from;
    double to;
};

// The lines of one direction reach from -(count / 2) spacings (one spacing less for an even count) to
// count / 2 spacings.
Span LineSpan(int count, double spacing)
{
    const int half = count / 2;
    return {-half * spacing + (count % 2 == 0 ? spacing : 0.0), half * spacing};
}

// Every fifth line from the centre is twice as wide.
float LineWidth(int index)
{
    return index % 5 == 0 ? 2.0f : 1.0f;
}

// The lattice lines of one direction, line(i) for i = 1 to half spacings, then for i = -1 to -half; each run of
// lines of one width with one draw instead of one a line.
template <class Line>
void DrawLattice(int half, const Line& line)
{
    for (int sign : {1, -1})
        for (int i = 1; i <= half;) {
            const float width = LineWidth(i);
            glLineWidth(width);
            glBegin(GL_LINES);
            for (; i <= half && LineWidth(i) == width; ++i)
                line(sign * i);
            glEnd();
        }
}

}  // namespace

void CGrid::Copy(const CGrid& other)
{
    m_nFlags = other.m_nFlags;
    m_dSpacingX = other.m_dSpacingX;
    m_dSpacingY = other.m_dSpacingY;
    m_nCountX = other.m_nCountX;
    m_nCountY = other.m_nCountY;
    std::memcpy(m_anFurther, other.m_anFurther, sizeof m_anFurther);
    m_placement = other.m_placement;
    m_inverse = other.m_inverse;
}

int CGrid::SetPlane(const double plane[9])
{
    const double* origin = plane;
    const double* normal = plane + 3;
    const double* xDirection = plane + 6;
    const CCoord y = CCoord(normal[0], normal[1], normal[2]).Cross(CCoord(xDirection[0], xDirection[1], xDirection[2]));
    const double yDirection[3] = {y.x, y.y, y.z};
    clMakeMatrix(origin, xDirection, yDirection, normal, &m_placement.m[0][0], &m_inverse.m[0][0]);
    m_bChanged = 1;
    return 1;
}

int CGrid::MakeOdd()
{
    if (m_nCountX % 2 == 0)
        ++m_nCountX;
    if (m_nCountY % 2 == 0)
        ++m_nCountY;
    m_bChanged = 1;
    return m_nCountY;
}

void CGrid::Draw(const CDisplayAttributes* displayList, CGLViewport* view)
{
    if (!(m_nFlags & kShown) || (view->m_bPrinting && !view->m_bPrintGrid) || view->m_bWhiteBackground ||
        view->m_bHideGrid)
        return;
    const CCoord normal = view->GetViewNormal();
    glNormal3d(normal.x, normal.y, normal.z);
    glPushAttrib(GL_ENABLE_BIT);
    glDisable(GL_LIGHTING);
    const auto drawing = [&] {
        if (m_nFlags & kLines)
            DrawLines(displayList, view);
        else if (m_nFlags & kPoints)
            DrawPoints(displayList, view);
    };
    if (GetGLSetting(kGLShareList)) {
        if (!m_nList || !glIsList(m_nList) || m_bChanged) {
            DeleteList();
            m_nList = glGenLists(1);
            m_listSpace = CGLContext::CurrentListSpace();
            glNewList(m_nList, GL_COMPILE);
            drawing();
            glEndList();
            m_bChanged = 0;
        }
        glCallList(m_nList);
    } else {
        drawing();
    }
    glPopAttrib();
}

void CGrid::DeleteList()
{
    if (m_nList && m_listSpace == CGLContext::CurrentListSpace() && glIsList(m_nList))
        glDeleteLists(m_nList, 1);
    m_nList = 0;
}

// The ends of a segment in the plane, between glBegin(GL_LINES) and glEnd.
void CGrid::Segment(double x1, double y1, double x2, double y2) const
{
    const double from[3] = {x1, y1, 0.0};
    const double to[3] = {x2, y2, 0.0};
    double a[3];
    double b[3];
    clTransCoord(&m_placement.m[0][0], from, a);
    clTransCoord(&m_placement.m[0][0], to, b);
    glVertex3dv(a);
    glVertex3dv(b);
}

// The lines cross in one plane, where the one drawn first keeps the pixel: they are drawn in a fixed order, lines
// of one width next to each other between one glBegin and glEnd.
void CGrid::DrawLines(const CDisplayAttributes* displayList, CGLViewport* view)
{
    const Span xSpan = LineSpan(m_nCountX, m_dSpacingX);
    const Span ySpan = LineSpan(m_nCountY, m_dSpacingY);
    ApplyGridAttribute(displayList, view, DA_LATTICE_GRID);
    DrawLattice(m_nCountX / 2, [&](int i) { Segment(i * m_dSpacingX, ySpan.from, i * m_dSpacingX, ySpan.to); });
    ApplyGridAttribute(displayList, view, DA_FRAME);
    glBegin(GL_LINES);
    Segment(0.0, ySpan.from, 0.0, ySpan.to);
    glEnd();

    ApplyGridAttribute(displayList, view, DA_LATTICE_GRID);
    DrawLattice(m_nCountY / 2, [&](int j) { Segment(xSpan.from, j * m_dSpacingY, xSpan.to, j * m_dSpacingY); });
    ApplyGridAttribute(displayList, view, DA_FRAME);
    glBegin(GL_LINES);
    Segment(xSpan.from, 0.0, xSpan.to, 0.0);
    glEnd();
}

void CGrid::DrawPoints(const CDisplayAttributes* displayList, CGLViewport* view)
{
    ApplyGridAttribute(displayList, view, DA_POINT_GRID);
    glBegin(GL_POINTS);
    for (int i = 1; i <= m_nCountY; ++i) {
        for (int j = 1; j <= m_nCountX; ++j) {
            const double p[3] = {PointIndex(j) * m_dSpacingX, PointIndex(i) * m_dSpacingY, 0.0};
            double mapped[3];
            clTransCoord(&m_placement.m[0][0], p, mapped);
            glVertex3dv(mapped);
        }
    }
    glEnd();
}
