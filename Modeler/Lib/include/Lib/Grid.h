// CGrid: the work-plane grid of a viewport: what it shows (lines or points), its spacing and line
// counts, and its placement on the work plane. The system settings keep the user's grid in the same
// class ("GridEx"); a view copies it into its viewport. The grid compiles its drawing into a GL display
// list that it rebuilds after every change of plane or grid.
#pragma once

#include "GLContext.h"
#include "Lib/Matrix.h"
#include "Object.h"

class CDisplayAttributes;
class CGLViewport;

class CGrid : public CObject {
public:
    CGrid() = default;
    // Flags, spacings, counts, the three further ints and both matrices; the copy compiles its own list.
    CGrid(const CGrid& other) : CObject() { Copy(other); }
    CGrid& operator=(const CGrid& other)
    {
        Copy(other);
        return *this;
    }
    void Copy(const CGrid& other);

    // The plane record (origin, normal, X direction) becomes the placement: Y = normal × X. Returns 1.
    int SetPlane(const double plane[9]);
    // Adds 1 to each even count and marks the grid changed; returns count Y.
    int MakeOdd();

    // The grid in the plane: lines in the display list's attribute 10 with the centre lines in
    // attribute 0, or points in attribute 9. Nothing while the grid is hidden, while the viewport prints
    // without its print-grid flag, or while it shows a white background or hides the grid.
    void Draw(const CDisplayAttributes* displayList, CGLViewport* view);
    // Deletes the compiled list while a context of its list space is current: a view that shares another's
    // lists leaves no grid behind in them when it closes.
    void DeleteList();

    // Index k of the point sequence 0, 1, -1, 2, -2, ... for n = 1, 2, 3, ...
    static int PointIndex(int n) { return n % 2 == 0 ? n / 2 : -(n - 1) / 2; }

    static constexpr int kShown = 0x10;
    static constexpr int kLines = 0x2;
    static constexpr int kPoints = 0x1;

    int m_nFlags = 18;            // kShown, kLines, kPoints (lines win when both are set)
    double m_dSpacingX = 10.0;
    double m_dSpacingY = 10.0;
    int m_nCountX = 31;
    int m_nCountY = 31;
    int m_anFurther[3] = {1, 1, 0};   // carried along with the grid; its drawing does not read them
    int m_bChanged = 1;           // the list must be compiled again
    unsigned m_nList = 0;         // the compiled grid; 0 before the first compilation
    GLListSpace m_listSpace = 0;  // the list space m_nList was compiled in
    CMatrix m_placement;          // grid plane to model
    CMatrix m_inverse;            // model to grid plane

private:
    void DrawLines(const CDisplayAttributes* displayList, CGLViewport* view);
    void DrawPoints(const CDisplayAttributes* displayList, CGLViewport* view);
    void Segment(double x1, double y1, double x2, double y2) const;
};
