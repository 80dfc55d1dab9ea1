// CShell: the mirror of one shell of a kernel body, the connected set of faces that the user sees as one
// stone or part. It owns no geometry: it refers to the loops, edges and vertices of its body, takes its
// name and layer from the attributes "SHNAME" and "SHLAYER" on its loops, keeps its display and lock flags
// in "SHDISP" and "SHLOCK", and is the unit that the views draw per display mode, that picking enters and
// that the VRML output and the renderer walk. Layers, display flags and styles set on the shell reach its
// loops, edges and vertices.
#pragma once

#include "DrawBatch.h"
#include "Element.h"
#include "lw/li.h"

#include <cstdio>
#include <vector>

class CEdge;
class CLoop;
class CVertex;

// What a model keeps to draw its shells in one sequence: the streams that join the runs of every shell.
struct CShellStreams {
    CDrawStream faces {true, false};
    CDrawStream edges {false, false};
    CDrawStream hiddenLines {false, true};
    // Hidden-line faces are all of the background colour: every run of one chord error joins.
    CDrawStream hiddenFills {true, true};
};

class CShell : public CElement {
    DECLARE_SERIAL(CShell)
public:
    CShell();
    // Named "シェル body-shell".
    CShell(int bodyNumber, int shellNumber);
    ~CShell() override = default;

    void Draw(CDisplayTables* displayList, CGLViewport* view) override;
    void DrawState(CDisplayTables* displayList, CGLViewport* view, int flags) override;
    void DrawPickFiltered(CDisplayTables* displayList, CGLViewport* view, CPickContext* pick, int flag) override;
    void DrawForPick(CDisplayTables* displayList, CGLViewport* view) override;
    // Gathers the loops, edges and vertices the owner body mirrors, the box and the trim flags. Returns 1.
    int Build(CDisplayTables* displayList, CElement* ownerBody, int mode) override;
    // Builds the loops' layers and materials, then the shell's name and layer from theirs.
    void BuildPrimitives(CDisplayTables* displayList, CElement* ownerBody, int mode) override;
    // Whether the kernel flags a change of any of its loops since the flags were last cleared.
    bool LoopsFlagged() const;
    CId& GetId(CId& out) const override;
    // Loops without a layer, and every edge and vertex, take it too.
    void SetLayer(int n) override;
    // Every loop's, then the shell's own; returns the shell's previous value.
    int SetDisplayStyle(int value) override;
    int SetVisible(int on, int recursive) override;
    int LoadDisplayAttributes() override;
    int SaveDisplayAttributes() override;

    int LoopCount() const { return int(m_loops.size()); }
    CLoop* LoopAt(int i) const { return m_loops[i]; }
    int EdgeCount() const { return int(m_edges.size()); }
    CEdge* EdgeAt(int i) const { return m_edges[i]; }
    int VertexCount() const { return int(m_vertices.size()); }
    CVertex* VertexAt(int i) const { return m_vertices[i]; }

    // The edges' and vertices' 2D tests again; 1.
    int Refresh2DFlags();
    // The shell's VRML block (nothing while hidden); 1.
    int WriteVrml(CDisplayTables* displayList, FILE* file);
    // The render primitives of the loops, when the shell is visible.
    void AppendRenderPrimitives(CDisplayTables* displayList, LtPrimRef& list);
    // The loops look their render materials up again; returns the loop count.
    int ResetLoopTessellation(CDisplayTables* displayList);
    // Every loop's colour name into the kernel; 1.
    int WriteLoopColours(CDisplayTables* displayList);

    // Between these the model draws its bodies shaded, shaded with edges or in hidden lines: the shells join
    // their runs of faces, edges and hidden lines to the streams, which draw them at the end, each run of one
    // state with one call, or earlier when something must draw after them (FlushSequence). The streams are the
    // model's, so their buffers last from frame to frame.
    static void BeginSequence(CShellStreams& streams, CDisplayTables* displayList, CGLViewport* view);
    static void FlushSequence();
    static void EndSequence();

    // How often the shell recorded the arrays that draw its faces, edges and hidden lines in batches.
    int BatchBuilds() const;

    int bodyNumber = 0;
    int shellType = 0;   // the kit's rbShType; 3 (solid) allows back-face culling
    int pendingNumber = 0;   // non-zero: the number the next synchronisation moves the shell to

private:
    // Whether the shell draws through the sequence's streams (there is one; no matrix, no clipping).
    bool JoinsSequence() const;
    // Draws what the streams hold and sets the shell's own state, so that the shell may draw directly.
    void LeaveSequence(CGLViewport* view);
    bool Culls(CGLViewport* view) const;
    void SetCulling(CGLViewport* view) const;
    void DrawWire(CDisplayTables* displayList, CGLViewport* view);
    void DrawShadedWithEdges(CDisplayTables* displayList, CGLViewport* view);
    // The visible face loops that changed since they were drawn, tessellated together.
    void TessellateChangedFaces(CDisplayTables* displayList);
    // The batched forms of the loops' faces, the edges and the hidden-line drawing; false, having drawn
    // nothing, where an element must draw itself (lists unusable here, own primitives, a line image).
    bool DrawFacesBatched(CDisplayTables* displayList, CGLViewport* view);
    bool DrawEdgesBatched(CDisplayTables* displayList, CGLViewport* view);
    bool DrawHiddenLineBatched(CDisplayTables* displayList, CGLViewport* view);

    std::vector<CLoop*> m_loops;   // the body's; not owned
    std::vector<CEdge*> m_edges;
    std::vector<CVertex*> m_vertices;
    CDrawBatch m_faceBatch {true};
    CDrawBatch m_edgeBatch {false};
    CDrawBatch m_hiddenLineBatch {false};
    CDrawBatch m_hiddenFillBatch {true};
};
