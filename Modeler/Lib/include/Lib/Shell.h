// CShell: the mirror of one shell of a kernel body, the connected set of faces that the user sees as one
// stone or part. It owns no geometry: it refers to the loops, edges and vertices of its body, takes its
// name and layer from the attributes "SHNAME" and "SHLAYER" on its loops, keeps its display and lock flags
// in "SHDISP" and "SHLOCK", and is the unit that the views draw per display mode, that picking enters and
// that the VRML output and the renderer walk. Layers, display flags and styles set on the shell reach its
// loops, edges and vertices.
#pragma once

#include "Lib/DrawBatch.h"
#include "Lib/Element.h"
#include "lw/li.h"

#include <cstdio>
#include <vector>

class CEdge;
class CLoop;
class CVertex;

// What a walk over mirror elements to draw them reads besides the elements, whose changes move the stamp of the
// body or model walked: the tables and their drawing stamp, the view's choices and the element drawn last. What a
// walk found is kept while its key is the same.
struct CDrawKey {
    const CDisplayTables* tables = nullptr;
    unsigned stamp = 0, tablesStamp = 0;
    int mode = 0, option1 = 0;
    bool lists = false;   // the list setting (CDrawBatch::UsableHere)
    bool cull = false, dots = false, ngLoops = false, silhouettes = false;
    double along[3] = {};
    const void* last = nullptr;
    bool operator==(const CDrawKey&) const = default;
};

// What a model keeps to draw its shells in one sequence: the streams that join the runs of every shell, and the
// states the runs of the last sequence named, drawn again while the key of the model is the same.
struct CShellStreams {
    CDrawStream faces {true, false};
    CDrawStream edges {false, false};
    CDrawStream hiddenLines {false, true};
    // Hidden-line faces are all of the background colour: every run of one chord error and culling joins.
    CDrawStream hiddenFills {true, true};

    bool replayable = false;
    CDrawKey key;
    std::vector<CAttribute> faceStates;
    std::vector<char> faceCulls;
    std::vector<CAttribute> edgeStates;
    std::vector<double> chordErrors;   // and whether back faces are culled, for each state of the hidden-line faces
    std::vector<char> fillCulls;
    int replays = 0;   // how often a sequence was drawn again without a walk over the bodies

    // Where each body's runs ended in the streams of the last kept sequence, in drawing order, for RejoinBody.
    struct BodyRuns {
        const CElement* body;
        size_t ends[4];   // faces, edges, hidden lines, hidden-line faces
    };
    std::vector<BodyRuns> bodyRuns;
    int rejoins = 0;   // how often a body's runs were taken again without a walk over its shells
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
    // stamp is the model's and last the body drawn last; EndSequence keeps the sequence to be drawn again when
    // nothing but the sequence's streams drew inside it.
    static void BeginSequence(CShellStreams& streams, CDisplayTables* displayList, CGLViewport* view, unsigned stamp = 0,
                              const void* last = nullptr);
    static void FlushSequence();
    static void EndSequence(unsigned stamp = 0);
    // Draws the last kept sequence again when its key holds for this frame; false, having drawn nothing, otherwise.
    static bool ReplaySequence(CShellStreams& streams, CDisplayTables* displayList, CGLViewport* view,
                               unsigned stamp, const void* last);
    // Inside a sequence, in place of drawing a body that the caller knows unchanged since the last kept sequence:
    // its runs of that sequence join the streams again, when that sequence's key differs only in the model's stamp
    // and the body drawn last; false, having joined nothing, otherwise. After each body, drawn or rejoined,
    // BodyDrawn notes where its runs end.
    static bool RejoinBody(const CElement& body);
    static void BodyDrawn(const CElement& body);

    // How often the shell recorded the arrays that draw its faces, edges and hidden lines in batches, and how
    // often it walked its elements to find what they draw (a frame in which nothing the walk reads changed
    // draws what the last walk kept).
    int BatchBuilds() const;
    int BatchWalks() const { return m_walks; }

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

    using WalkKey = CDrawKey;
    // What a walk found: the states of the batch's runs, for hidden lines their chord errors and stipple, and
    // whether any vertex draws by itself.
    struct KeptWalk {
        bool valid = false;
        WalkKey key;
        std::vector<CAttribute> states;
        std::vector<double> chordErrors;
        bool stippled = false;
        bool vertexDraws = true;
    };
    // The key of this frame, false where nothing is kept (outside the sequence, printing, a line image).
    bool CurrentWalkKey(CDisplayTables* displayList, CGLViewport* view, WalkKey& key) const;
    // Whether the kept walk holds for this frame; otherwise the key the walk about to happen is kept under.
    bool Kept(KeptWalk& kept, CDisplayTables* displayList, CGLViewport* view, WalkKey& key);
    // Keeps a walk just made (the body's stamp read after it: the walk may have tessellated).
    void Keep(KeptWalk& kept, WalkKey key);

    std::vector<CLoop*> m_loops;   // the body's; not owned
    std::vector<CEdge*> m_edges;
    std::vector<CVertex*> m_vertices;
    CDrawBatch m_faceBatch {true};
    CDrawBatch m_edgeBatch {false};
    CDrawBatch m_hiddenLineBatch {false};
    CDrawBatch m_hiddenFillBatch {true};
    KeptWalk m_keptFaces, m_keptEdges, m_keptHidden;
    int m_walks = 0;
};
