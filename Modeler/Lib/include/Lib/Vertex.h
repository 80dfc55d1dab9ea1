// CVertex: the mirror of one vertex of a kernel body: its position, whether one or two edges meet
// at it (a wire vertex, drawn as a dot), whether exactly one does (a stick vertex) and whether it lies
// in 2D. Corners of solids are mirrored and pickable but not drawn in the normal pass.
#pragma once

#include "Lib/Coord.h"
#include "Lib/Element.h"

class CVertex : public CElement {
    DECLARE_SERIAL(CVertex)
public:
    CVertex();
    // Reads the position at once; named "頂点 body-vertex".
    CVertex(int bodyNumber, int vertexNumber);

    void Draw(CDisplayTables* displayList, CGLViewport* view) override;
    void DrawState(CDisplayTables* displayList, CGLViewport* view, int flags) override;
    void DrawPickFiltered(CDisplayTables* displayList, CGLViewport* view, CPickContext* pick, int flag) override;
    // Unless mode is 3: position, edge count and 2D test. Always 1.
    int Build(CDisplayTables* displayList, CElement* ownerElement, int mode) override;
    CId& GetId(CId& out) const override;
    int LoadDisplayAttributes() override;
    int SaveDisplayAttributes() override;

    // One GL point in the vertex's drawing attribute.
    void DrawVertex(CDisplayTables* displayList, CGLViewport* view, int flags);
    // 2D flag from the kit; always 1.
    int ReadIs2D();
    // How many edges meet here, read again: dot and stick. The kernel reports a vertex that gains or loses an
    // edge unchanged when its shape stays, so the synchronisation asks every kept vertex.
    void ReadEdgeCount();

    int bodyNumber = 0;
    CCoord position;
    CElementField<int> dot {this, 0};   // one or two edges meet here
    int is2D = 0;
    int stick = 0;   // exactly one edge meets here
};
