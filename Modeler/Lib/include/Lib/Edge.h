// CEdge: the mirror of one edge of a kernel body. It holds the edge's curve as a drawable polyline,
// whether the edge lies in the plane of 2D work and whether it borders an NG loop (kernel loop type
// 2), keeps its display and lock flags in step with the kernel attributes "DISP" and "LOCK", and
// draws and picks itself. A body owns its edges; shells and loops refer to them.
#pragma once

#include "Lib/Element.h"
#include "Lib/PrimitivePolyline.h"

class CEdge : public CElement {
    DECLARE_SERIAL(CEdge)
public:
    CEdge();
    // Named "稜線 body-edge".
    CEdge(int bodyNumber, int edgeNumber);
    // Frees the curve's kit points and the compiled GL list.
    ~CEdge() override;

    void Draw(CDisplayTables* displayList, CGLViewport* view) override;
    void DrawState(CDisplayTables* displayList, CGLViewport* view, int flags) override;
    void DrawPickFiltered(CDisplayTables* displayList, CGLViewport* view, CPickContext* pick, int flag) override;
    // Unless mode is 3: the curve, the loop kinds and the 2D test; 0 when the kernel has no curve.
    int Build(CDisplayTables* displayList, CElement* ownerElement, int mode) override;
    CId& GetId(CId& out) const override;
    int LoadDisplayAttributes() override;
    int SaveDisplayAttributes() override;

    // The curve in the edge's drawing attribute (layer, NG-loop, override and state colours).
    void DrawEdge(CDisplayTables* displayList, CGLViewport* view, int flags);
    // That attribute; false when the edge is not drawn (hidden, on a hidden layer, or left out of the plane view).
    bool DrawingAttribute(CDisplayTables* displayList, CGLViewport* view, int flags, CAttribute& drawing) const;
    // Changes whenever the curve is read again.
    unsigned GeometryStamp() const { return m_geometryStamp; }
    // The curve in the "HiddWire" attribute for the hidden-line mode.
    void DrawHiddenWire(CDisplayTables* displayList, CGLViewport* view);
    // 1 with the curve read; 0, the polyline empty, when the kernel gives none.
    int RebuildCurve();
    // NG-loop flag from the two loops on the edge; always 1.
    int ReadLoopKinds();
    // 2D flag from the kit's 2D test; always 1.
    int ReadIs2D();

    int bodyNumber = 0;
    CPolyline curve;
    CElementField<int> ngLoop {this, 0};
    int is2D = 0;
    int listStale = 1;   // the compiled list (glLists[0]) must be compiled again

private:
    unsigned m_geometryStamp = 0;

    // Calls the compiled curve, compiling it first when there is none; with stale set a stale
    // list is dropped first. Without shared lists the polyline draws directly.
    void DrawCurve(CGLViewport* view, bool honourStale);
};
