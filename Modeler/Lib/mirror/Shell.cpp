/*
 * Gathers a shell's loops, edges and vertices from its body and draws them in batches where it
 * can. While a sequence is open, from BeginSequence to EndSequence, shells add runs to the streams
 * in the shared g_sequence and FlushSequence draws them later, so whatever draws by itself must
 * flush first. An unchanged shell adds its runs again from a kept walk, RejoinBody does the same
 * for a body and ReplaySequence for the whole model. A batched method that returns false has drawn
 * nothing and leaves the elements to draw one by one.
 */
#include "Lib/Shell.h"

#include "Archive.h"
#include "Lib/DisplayTables.h"
#include "Lib/Edge.h"
#include "GLScopes.h"
#include "Lib/GLRender.h"
#include "Lib/GLViewport.h"
#include "KitCore.h"
#include "KitModel.h"
#include "Lib/Layer.h"
#include "Lib/Loop.h"
#include "Lib/MirrorBody.h"
#include "Lib/Vertex.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstring>
#include <deque>

IMPLEMENT_SERIAL(CShell, CElement, 0)

namespace {

constexpr int kLoopKind = 3;   // a shell's attributes live on its loops
constexpr int kSolidShell = 3;
constexpr int kClipStyle = 8;
constexpr double kWireDepthShare = 0.9985;

std::string DefaultName(int body, int shell)
{
    char text[64];
    // Body 2, shell 5 gives "シェル 2-5".
    std::snprintf(text, sizeof text, "シェル %d-%d", body, shell);
    return text;
}

void Widen(CCoord& low, CCoord& high, const CCoord& otherLow, const CCoord& otherHigh)
{
    low = CCoord(std::min(low.x, otherLow.x), std::min(low.y, otherLow.y), std::min(low.z, otherLow.z));
    high = CCoord(std::max(high.x, otherHigh.x), std::max(high.y, otherHigh.y), std::max(high.z, otherHigh.z));
}

// The numbers the kit lists, each looked up by find; the list is freed.
template <class T, class Find>
void Gather(int* list, int count, std::vector<T*>& out, Find find)
{
    // A number the body does not know is left out, so the result can be shorter than the kit's
    // list but never holds a null.
    for (int i = 0; i < count; ++i)
        if (T* element = find(list[i]))
            out.push_back(element);
    db_Free(list);
}

}  // namespace

// The serialization macros create the object through this constructor, before a body and number
// are known.
CShell::CShell() : CElement(ELEM_SHELL, 0) {}

CShell::CShell(int body, int shellNumber) : CElement(ELEM_SHELL, shellNumber), bodyNumber(body)
{
    name = DefaultName(body, shellNumber);
}

// ---- Building ---------------------------------------------------------------------------------------------------

int CShell::Build(CDisplayTables* displayList, CElement* ownerBody, int mode)
{
    // Links the shell to elements that already exist: the loops, edges and vertices are looked up
    // in the body, so the body must hold them before this runs. The pointers are borrowed, and
    // each Build replaces them. Without an owner body the lists stay empty.
    CElement::Build(displayList, ownerBody, mode);
    m_loops.clear();
    m_edges.clear();
    m_vertices.clear();
    CBody* body = ownerBody && ownerBody->kind == ELEM_BODY ? static_cast<CBody*>(ownerBody) : nullptr;
    shellType = rbShType(bodyNumber, number);
    trimmed = 0;
    innerLoops = 0;
    if (!body)
        return 1;

    int count = 0;
    int* list = rbShLoop(bodyNumber, number, &count);
    for (int i = 0; i < count; ++i) {
        CLoop* loop = body->FindLoop(list[i]);
        if (!loop)
            continue;
        // The loop read its box from the kit when it last changed; asking again costs as much as meshing
        // a curved face, for every face of the body on every update.
        if (m_loops.empty()) {
            // The first loop found sets the box instead of widening it. Otherwise the box of the
            // previous build would stay inside the new one, and a shell that shrank would keep its
            // old size.
            boxMin = loop->boxMin;
            boxMax = loop->boxMax;
        } else {
            Widen(boxMin, boxMax, loop->boxMin, loop->boxMax);
        }
        m_loops.push_back(loop);
        // One loop with the property is enough to mark the whole shell.
        trimmed |= loop->trimmed ? 1 : 0;
        innerLoops |= loop->innerLoops ? 1 : 0;
    }
    db_Free(list);

    list = rbShEdge(bodyNumber, number, &count);
    Gather(list, count, m_edges, [body](int n) { return body->FindEdge(n); });
    list = rbShVertex(bodyNumber, number, &count);
    Gather(list, count, m_vertices, [body](int n) { return body->FindVertex(n); });
    // Other elements: what was kept of the walks over them no longer holds.
    Touch();
    return 1;
}

void CShell::BuildPrimitives(CDisplayTables* displayList, CElement* ownerBody, int mode)
{
    // A style of 0 counts as not set, and the owner's style is taken over, which SetDisplayStyle
    // also passes to the loops.
    if (displayStyle == 0 && ownerBody)
        SetDisplayStyle(ownerBody->GetDisplayStyle());

    int shellLayer = -1;
    std::string shellName;
    for (CLoop* loop : m_loops) {
        // An inner loop does not carry the shell's attributes itself; they are read from its
        // parent loop.
        const int attributeLoop =
            rbLGCType(bodyNumber, loop->number) == LOOP_INNER ? rbLPloop(bodyNumber, loop->number) : loop->number;
        loop->BuildPrimitives(displayList, this, mode);
        // The first loop that has a layer or a name decides. -1 and the empty string mark what is
        // still being looked for.
        if (shellLayer == -1 && atIsName(bodyNumber, attributeLoop, kLoopKind, "SHLAYER") == 1)
            atGet(bodyNumber, attributeLoop, kLoopKind, "SHLAYER", 4, &shellLayer);
        if (shellName.empty() && atIsName(bodyNumber, attributeLoop, kLoopKind, "SHNAME") == 1) {
            char buffer[256] = {};
            // The read may fill the buffer to its last byte, so the length is bounded instead of
            // relying on a terminator.
            if (atGet(bodyNumber, attributeLoop, kLoopKind, "SHNAME", sizeof buffer, buffer) > 0)
                shellName.assign(buffer, strnlen(buffer, sizeof buffer));
        }
    }
    if (shellLayer == -1 && ownerBody)
        shellLayer = ownerBody->GetLayer();
    // SetLayer runs after every loop's BuildPrimitives, since it looks at which loops are still
    // without a layer of their own.
    SetLayer(shellLayer);
    // Without a name in the kernel, the default replaces the present name only when syncMark is
    // set; otherwise the present name stays.
    if (!shellName.empty())
        SetName(shellName);
    else if (syncMark)
        name = DefaultName(bodyNumber, number);
}

bool CShell::LoopsFlagged() const
{
    // A shell without loops counts as not flagged.
    return std::any_of(m_loops.begin(), m_loops.end(),
                       [this](const CLoop* loop) { return rbLAccess(bodyNumber, loop->number) != 0; });
}

CId& CShell::GetId(CId& out) const
{
    return out = CId(ELEM_SHELL, 0, bodyNumber, number, 0);
}

// Loops keep a layer of their own, while edges and vertices always follow the shell. For layer 5
// and loops with layers -1 and 7, the loops end at 5 and 7 and every edge and vertex at 5.
void CShell::SetLayer(int n)
{
    layer = n;
    for (CLoop* loop : m_loops)
        if (loop->GetLayer() == -1)
            loop->SetLayer(n);
    for (CEdge* edge : m_edges)
        edge->SetLayer(n);
    for (CVertex* vertex : m_vertices)
        vertex->SetLayer(n);
}

int CShell::SetDisplayStyle(int value)
{
    // Only loops are given the style; edges and vertices are not touched.
    for (CLoop* loop : m_loops)
        loop->SetDisplayStyle(value);
    return CElement::SetDisplayStyle(value);
}

int CShell::SetVisible(int on, int recursive)
{
    // Without recursive only the shell's own flag changes, which already hides the whole shell
    // from Draw.
    if (recursive) {
        for (CLoop* loop : m_loops)
            loop->SetVisible(on, recursive);
        for (CEdge* edge : m_edges)
            edge->SetVisible(on, recursive);
        for (CVertex* vertex : m_vertices)
            vertex->SetVisible(on, recursive);
    }
    return CElement::SetVisible(on, recursive);
}

int CShell::LoadDisplayAttributes()
{
    // When the shell's own flags cannot be loaded the elements are not asked either, and 0 tells
    // the caller so.
    if (!LoadKernelFlags(rbLStatus(bodyNumber, number), bodyNumber, number, kLoopKind, "SHDISP", "SHLOCK"))
        return 0;
    for (CLoop* loop : m_loops)
        loop->LoadDisplayAttributes();
    for (CEdge* edge : m_edges)
        edge->LoadDisplayAttributes();
    for (CVertex* vertex : m_vertices)
        vertex->LoadDisplayAttributes();
    return 1;
}

int CShell::SaveDisplayAttributes()
{
    // Saving mirrors loading: a failure for the shell's own flags stops before any element is
    // saved.
    if (!SaveKernelFlags(rbLStatus(bodyNumber, number), bodyNumber, number, kLoopKind, "SHDISP", "SHLOCK"))
        return 0;
    for (CLoop* loop : m_loops)
        loop->SaveDisplayAttributes();
    for (CEdge* edge : m_edges)
        edge->SaveDisplayAttributes();
    for (CVertex* vertex : m_vertices)
        vertex->SaveDisplayAttributes();
    return 1;
}

// ---- Drawing ----------------------------------------------------------------------------------------------------

void CShell::Draw(CDisplayTables* displayList, CGLViewport* view)
{
    if (!visible)
        return;
    // A shell that joins the model's sequence sets no state: the streams set it when they draw. One that does not
    // draws after what the shells before it left in the streams.
    if (!JoinsSequence()) {
        FlushSequence();
        SetCulling(view);
    }
    if (matrix) {
        glPushMatrix();
        glMultMatrixd(&matrix->m[0][0]);
    }
    // Mode 1 with option 1 set to 1 shows shaded faces with edges; otherwise modes 1 and 2 show
    // wires, mode 4 faces and mode 8 hidden lines.
    const int mode = view->GetDisplayMode();
    const int option1 = view->GetOption(1);
    // Wires win over faces drawn at the full depth range.
    const bool narrowDepth = mode == 2 || (mode == 1 && option1 == 0);
    GLfloat depthRange[2] = {0, 1};
    if (narrowDepth) {
        // The present range is read first so that it can be put back at the end. From 0 to 1 it
        // becomes 0 to 0.9985, which brings the wires slightly nearer than faces at the same
        // place.
        glGetFloatv(GL_DEPTH_RANGE, depthRange);
        glDepthRange(depthRange[0], depthRange[1] * kWireDepthShare);
    }
    const bool clip = (displayStyle & kClipStyle) != 0;
    // The plane is turned off afterwards only if it was off before, because the body may have
    // turned it on for all its shells.
    const GLboolean clipWasOn = clip ? glIsEnabled(GL_CLIP_PLANE0) : GL_FALSE;
    if (clip)
        glEnable(GL_CLIP_PLANE0);

    if (mode == 1 && option1 == 1) {
        DrawShadedWithEdges(displayList, view);
    } else if (mode == 1 || mode == 2) {
        DrawWire(displayList, view);
    } else if ((mode == 4 && !DrawFacesBatched(displayList, view)) ||
               (mode == 8 && !DrawHiddenLineBatched(displayList, view))) {
        // Reached in modes 4 and 8 when the batch was refused. The loops now draw at once, so what
        // earlier shells left in the streams has to be drawn first and this shell's culling set.
        LeaveSequence(view);
        TessellateChangedFaces(displayList);
        for (CLoop* loop : m_loops)
            loop->Draw(displayList, view);
    }

    if (clip && !clipWasOn)
        glDisable(GL_CLIP_PLANE0);
    if (narrowDepth)
        glDepthRange(depthRange[0], depthRange[1]);
    if (matrix)
        glPopMatrix();
}

void CShell::SetCulling(CGLViewport* view) const
{
    if (Culls(view))
        glEnable(GL_CULL_FACE);
    else
        glDisable(GL_CULL_FACE);
}

bool CShell::Culls(CGLViewport* view) const
{
    // A solid's back faces are hidden by its front faces, so dropping them changes nothing. A
    // shell of another type can be seen from both sides and must keep them.
    return shellType == kSolidShell && view->CanCullFaces();
}

void CShell::LeaveSequence(CGLViewport* view)
{
    // A shell outside the sequence was already flushed and given its culling at the start of Draw.
    if (!JoinsSequence())
        return;
    FlushSequence();
    // The flushed runs leave culling as the last of them needed it, so it is set again for this
    // shell.
    SetCulling(view);
}

void CShell::DrawWire(CDisplayTables* displayList, CGLViewport* view)
{
    for (CLoop* loop : m_loops)
        loop->Draw(displayList, view);
    // Batching gives up the split between flat and other elements, so it is not tried in mode 2
    // with option 2. Vertices have no batch and draw one by one in each branch.
    if (!(view->GetDisplayMode() == 2 && view->GetOption(2)) && DrawEdgesBatched(displayList, view)) {
        for (CVertex* vertex : m_vertices)
            vertex->Draw(displayList, view);
    } else if (view->GetDisplayMode() == 2 && view->GetOption(2)) {
        // Elements that lie in 2D come last, so they are on top.
        for (int flat : {0, 1}) {
            for (CEdge* edge : m_edges)
                if ((edge->is2D != 0) == (flat != 0))
                    edge->Draw(displayList, view);
            for (CVertex* vertex : m_vertices)
                if ((vertex->is2D != 0) == (flat != 0))
                    vertex->Draw(displayList, view);
        }
    } else {
        for (CEdge* edge : m_edges)
            edge->Draw(displayList, view);
        for (CVertex* vertex : m_vertices)
            vertex->Draw(displayList, view);
    }
    DrawPrimitives(displayList, view, state);
}

void CShell::DrawShadedWithEdges(CDisplayTables* displayList, CGLViewport* view)
{
    {
        LightingOff off;
        // The walk counter tells afterwards whether the edges came from a kept walk: it moves on
        // whenever a walk could not be reused.
        const int walks = m_walks;
        if (!DrawEdgesBatched(displayList, view)) {
            LeaveSequence(view);
            for (CEdge* edge : m_edges)
                edge->Draw(displayList, view);
        }
        // The vertices that draw by themselves are kept with the edges' walk (the key holds the dots switch).
        const bool keptEdges = m_keptEdges.valid && m_walks == walks;
        // The vertices are walked when the edges were walked afresh, or when the last walk found a
        // vertex that draws. A kept walk with vertexDraws false skips them altogether.
        if (!keptEdges || m_keptEdges.vertexDraws) {
            const bool dots = view->m_displaySwitches[3] != 0;
            bool vertexDraws = false;
            for (CVertex* vertex : m_vertices)
                if (!vertex->IsStateSet() && ((vertex->dot && dots) || vertex->GetPrimitiveCount() > 0)) {
                    vertexDraws = true;
                    // The vertex draws immediately, so the edges collected so far must reach the
                    // screen before it.
                    LeaveSequence(view);
                    vertex->Draw(displayList, view);
                }
            m_keptEdges.vertexDraws = vertexDraws;
        }
        if (GetPrimitiveCount() > 0)
            LeaveSequence(view);
        for (int i = 0; i < GetPrimitiveCount(); ++i)
            GetPrimitive(i)->Draw(view);
    }
    // Read once before the faces are tried. If a joining shell's batch is refused, the second
    // attempt below is skipped, because it would be refused again.
    const bool joins = JoinsSequence();
    if (joins && DrawFacesBatched(displayList, view))
        return;
    LeaveSequence(view);
    // Pushes the faces back so that edges in the same plane stay visible. Faces in the streams get
    // the same offset from FlushSequence, which is why the joining path returns before this.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1, 1);
    if (joins || !DrawFacesBatched(displayList, view)) {
        TessellateChangedFaces(displayList);
        for (CLoop* loop : m_loops)
            loop->Draw(displayList, view);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

// ---- Batched drawing --------------------------------------------------------------------------------------------

namespace {

bool Shows(CDisplayTables* displayList, const CElement* element)
{
    return element->visible && displayList->GetLayer(element->layer)->visible;
}

// The layer records of a shell's elements, which mostly share one.
class LayerLookup {
public:
    explicit LayerLookup(CDisplayTables* displayList) : m_displayList(displayList) {}
    const CLayer* Find(int number)
    {
        // The null test makes the first call look up the layer even when it asks for number 0, the
        // initial value of m_number.
        if (!m_record || number != m_number) {
            m_number = number;
            m_record = m_displayList->GetLayer(number);
        }
        return m_record;
    }

private:
    CDisplayTables* m_displayList;
    int m_number = 0;
    const CLayer* m_record = nullptr;
};

void RecordPolyline(const CPolyline& polyline, CBatchGeometry& geometry)
{
    for (int i = 0; i < polyline.GetCount(); ++i)
        geometry.Add(polyline.Points()[i]);
    // Each polyline closes its own strip; otherwise the end of one edge would be joined to the
    // start of the next.
    geometry.EndStrip();
}

bool IsFaceLoop(const CLoop* loop)
{
    // Other loops, such as inner ones, do not stand for a face of their own.
    return loop->loopType == LOOP_FACE_NEEDING_SURFACE || loop->loopType == LOOP_FACE;
}

// The state of a run of faces drawn in a sequence: its material and whether back faces are culled.
struct FaceState {
    CAttribute attribute;
    bool cull;
};

// The state of a run of hidden-line faces: the chord error that pushes them back and whether back faces are culled.
struct FillState {
    double chordError;
    bool cull;
    bool operator==(const FillState&) const = default;
};

// The sequence the model draws its shells in: the streams they join their runs to, and the states the runs'
// keys name. Inside it nothing draws between the shells but what flushes the streams first.
struct Sequence {
    CShellStreams* streams = nullptr;
    CDisplayTables* displayList = nullptr;
    CGLViewport* view = nullptr;
    int mode = 0;
    unsigned tablesStamp = 0;   // the display list's drawing stamp in this frame
    int flushes = 0;            // how often something drew between the shells
    bool keyed = false;         // the sequence may be kept under key
    CDrawKey key;
    std::vector<FaceState> faceStates;
    std::vector<CAttribute> edgeStates;
    std::vector<FillState> fillStates;
    const CAttribute* inForce = nullptr;   // the faces' material the last run left in force; null when unknown
    bool rejoinable = false;    // the streams' last kept sequence had this one's key but for the model's stamp
    size_t nextKept = 0;        // the body of the last kept sequence that the next body drawn is checked against
    std::vector<CShellStreams::BodyRuns> bodyRuns;
} g_sequence;

// The key of a face run's state: the last one's when the state is the same.
int FaceKey(const CAttribute& attribute, bool cull)
{
    // Only the last state is compared, so states A, B, A give the keys 0, 1, 2. That keeps the
    // cost the same however many states there are.
    auto& states = g_sequence.faceStates;
    if (states.empty() || states.back().cull != cull || !SameGLState(states.back().attribute, attribute))
        states.push_back({attribute, cull});
    return int(states.size()) - 1;
}

int EdgeKey(const CAttribute& attribute)
{
    auto& states = g_sequence.edgeStates;
    if (states.empty() || !SameGLState(states.back(), attribute))
        states.push_back(attribute);
    return int(states.size()) - 1;
}

int FillKey(double chordError, bool cull)
{
    auto& states = g_sequence.fillStates;
    const FillState state {chordError, cull};
    // Here all states are searched, so an error that returns later gets its old key back: 0.1,
    // 0.2, 0.1 give the keys 0, 1, 0.
    const auto found = std::find(states.begin(), states.end(), state);
    if (found != states.end())
        return int(found - states.begin());
    states.push_back(state);
    return int(states.size()) - 1;
}

// The material unless it is the one in force; remembered as in force while the streams draw.
void ApplyFaceMaterial(const CAttribute& attribute, bool remember)
{
    // Remembering works by pointer, so the attribute must stay where it is until inForce is reset.
    // With remember false the next call applies its material in any case.
    if (!g_sequence.inForce || !SameGLState(*g_sequence.inForce, attribute))
        attribute.ApplyGL(1);
    g_sequence.inForce = remember ? &attribute : nullptr;
}

// The view's and the tables' part of a key; false where nothing is kept (printing, a line image).
bool ViewKey(CDisplayTables* displayList, CGLViewport* view, unsigned tablesStamp, CDrawKey& key)
{
    key = CDrawKey();
    if (view->m_bPrinting || view->m_bLineImage)
        return false;
    key.tables = displayList;
    key.tablesStamp = tablesStamp;
    key.lists = CDrawBatch::UsableHere();
    key.mode = view->GetDisplayMode();
    key.option1 = view->GetOption(1);
    key.dots = view->m_displaySwitches[3] != 0;
    key.ngLoops = view->m_displaySwitches[14] != 0;
    // Silhouettes depend on the direction of view, so it enters the key in hidden-line mode only.
    // In the other modes the view can turn without making the key differ.
    if (key.mode == 8) {
        const CLoop::SilhouetteView seen = CLoop::SilhouetteViewOf(view);
        key.silhouettes = seen.on;
        std::copy(seen.along, seen.along + 3, key.along);
    }
    return true;
}

// The faces of a batch's member loop, strips as the strip setting is now (the loops keep their polygons, so that
// the batch can record them again alike).
std::function<void(const void*, CBatchGeometry&)> RecordLoopFaces()
{
    // Strip runs draw only where the strip setting is on; the triangles always.
    const bool strips = GetGLSetting(kGLTriangleStrip) != 0;
    // The strip setting is captured by value, so every loop of one batch update is recorded under
    // the same setting.
    return [strips](const void* loop, CBatchGeometry& geometry) {
        static_cast<const CLoop*>(loop)->RecordFaces(geometry, strips);
    };
}

CAttribute HiddenWire(CDisplayTables* displayList, CGLViewport* view)
{
    CAttribute wire = displayList->Attribute(DA_HIDDWIRE);
    if (view->m_bPrinting)
        wire.material.color = PrintColour(view, wire.material.color);
    return wire;
}

}  // namespace

// Opens the sequence. Every shell drawn until EndSequence may add to these streams, and the
// display list and view must stay valid until then. A stamp of 0 means that the sequence is not to
// be kept.
void CShell::BeginSequence(CShellStreams& streams, CDisplayTables* displayList, CGLViewport* view, unsigned stamp,
                           const void* last)
{
    g_sequence.streams = &streams;
    g_sequence.displayList = displayList;
    g_sequence.view = view;
    g_sequence.mode = view->GetDisplayMode();
    g_sequence.tablesStamp = displayList->DrawingStamp();
    g_sequence.flushes = 0;
    g_sequence.keyed = stamp != 0 && ViewKey(displayList, view, g_sequence.tablesStamp, g_sequence.key);
    g_sequence.key.cull = view->CanCullFaces() != 0;
    g_sequence.key.last = last;
    // A body draws the same whatever the model's stamp and whichever body is drawn last.
    CDrawKey kept = streams.key, now = g_sequence.key;
    // The stamp and the last body are blanked on both sides of the comparison, since they concern
    // the model as a whole. What remains, the view and the tables, decides whether single bodies
    // can be taken over.
    kept.stamp = 0;
    kept.last = now.last = nullptr;
    g_sequence.rejoinable = streams.replayable && g_sequence.keyed && kept == now;
    g_sequence.nextKept = 0;
    g_sequence.bodyRuns.clear();
    // Cleared only after rejoinable was worked out from it. It stays false until EndSequence, so a
    // sequence that is not finished cannot be replayed.
    streams.replayable = false;
    g_sequence.faceStates.clear();
    g_sequence.edgeStates.clear();
    g_sequence.fillStates.clear();
    g_sequence.inForce = nullptr;
    for (CDrawStream* stream : {&streams.faces, &streams.edges, &streams.hiddenLines, &streams.hiddenFills})
        stream->Begin();
}

// What the streams hold, drawn in the order shells draw them: edges before faces, hidden lines before the faces
// that hide them.
void CShell::FlushSequence()
{
    CShellStreams* streams = g_sequence.streams;
    if (!streams)
        return;
    // Each flush is counted because something then draws between the runs. EndSequence keeps a
    // sequence only if this is still 0, as a replay could not repeat that other drawing.
    ++g_sequence.flushes;
    CDisplayTables* displayList = g_sequence.displayList;
    CGLViewport* view = g_sequence.view;
    if (!streams->edges.Empty()) {
        LightingOff off;
        streams->edges.Draw([](int key) { g_sequence.edgeStates[size_t(key)].ApplyGL(0); });
    }
    if (!streams->faces.Empty()) {
        // Faces are lit, also when the flush comes from within an unlit stretch: the edges of a shell that meet a
        // vertex drawing by itself.
        LightingOn on;
        // The offset matches the one in DrawShadedWithEdges, so faces look the same whether they
        // go through the streams or not.
        const bool offset = g_sequence.mode == 1;   // shaded with edges: the faces behind their edges
        if (offset) {
            glEnable(GL_POLYGON_OFFSET_FILL);
            glPolygonOffset(1, 1);
        }
        // Culled faces show only their fronts, so the back colour two-sided lighting works out for every
        // vertex is left out: the same picture for less vertex work.
        GLint twoSided = 0;
        glGetIntegerv(GL_LIGHT_MODEL_TWO_SIDE, &twoSided);
        streams->faces.Draw([twoSided](int key) {
            const FaceState& state = g_sequence.faceStates[size_t(key)];
            state.cull ? glEnable(GL_CULL_FACE) : glDisable(GL_CULL_FACE);
            glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, state.cull ? 0 : twoSided);
            ApplyFaceMaterial(state.attribute, true);
        });
        glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, twoSided);
        if (offset)
            glDisable(GL_POLYGON_OFFSET_FILL);
    }
    if (!streams->hiddenLines.Empty() || !streams->hiddenFills.Empty()) {
        LightingOff off;
        const CAttribute wire = HiddenWire(displayList, view);
        // All hidden lines share one attribute, so their key is ignored here; only the fills have
        // states that differ.
        streams->hiddenLines.Draw([&](int) { wire.ApplyGL(0); });
        streams->hiddenFills.Draw([&](int key) {
            const FillState& state = g_sequence.fillStates[size_t(key)];
            state.cull ? glEnable(GL_CULL_FACE) : glDisable(GL_CULL_FACE);
            CLoop::ApplyHiddenLineFill(displayList, view, state.chordError);
        });
        glDisable(GL_POLYGON_OFFSET_FILL);
    }
    // The states of what was drawn go; keys of later runs start again.
    g_sequence.faceStates.clear();
    g_sequence.edgeStates.clear();
    g_sequence.fillStates.clear();
    g_sequence.inForce = nullptr;
}

void CShell::EndSequence(unsigned stamp)
{
    CShellStreams* streams = g_sequence.streams;
    // Kept when only the streams drew: the states their keys name go with them.
    const bool keep = streams && g_sequence.keyed && g_sequence.flushes == 0;
    // The states are copied before the flush below, which empties them in g_sequence. Without them
    // the keys in the kept streams would name nothing.
    if (keep) {
        streams->key = g_sequence.key;
        streams->key.stamp = stamp;
        streams->faceStates.clear();
        streams->faceCulls.clear();
        for (const FaceState& state : g_sequence.faceStates) {
            streams->faceStates.push_back(state.attribute);
            streams->faceCulls.push_back(state.cull);
        }
        streams->edgeStates = g_sequence.edgeStates;
        streams->bodyRuns.swap(g_sequence.bodyRuns);
        streams->chordErrors.clear();
        streams->fillCulls.clear();
        for (const FillState& state : g_sequence.fillStates) {
            streams->chordErrors.push_back(state.chordError);
            streams->fillCulls.push_back(state.cull);
        }
    }
    // This flush also raises the counter, so the decision to keep had to be made earlier.
    FlushSequence();
    if (streams)
        streams->replayable = keep;
    g_sequence.streams = nullptr;
    g_sequence.displayList = nullptr;
    g_sequence.view = nullptr;
}

// Draws the last kept sequence again without visiting any shell. The whole key must agree,
// including the model's stamp and the last body; on false nothing has been drawn or changed, and
// the caller goes through the bodies as usual.
bool CShell::ReplaySequence(CShellStreams& streams, CDisplayTables* displayList, CGLViewport* view, unsigned stamp,
                            const void* last)
{
    if (!streams.replayable || g_sequence.streams)
        return false;
    CDrawKey key;
    if (!ViewKey(displayList, view, displayList->DrawingStamp(), key))
        return false;
    key.cull = view->CanCullFaces() != 0;
    key.stamp = stamp;
    key.last = last;
    if (!(key == streams.key))
        return false;
    g_sequence.streams = &streams;
    g_sequence.displayList = displayList;
    g_sequence.view = view;
    g_sequence.mode = key.mode;
    // The states are copied into g_sequence, where FlushSequence looks them up by key and
    // afterwards clears them. The originals stay in the streams for the next replay.
    g_sequence.faceStates.clear();
    for (size_t i = 0; i < streams.faceStates.size(); ++i)
        g_sequence.faceStates.push_back({streams.faceStates[i], streams.faceCulls[i] != 0});
    g_sequence.edgeStates = streams.edgeStates;
    g_sequence.fillStates.clear();
    for (size_t i = 0; i < streams.chordErrors.size(); ++i)
        g_sequence.fillStates.push_back({streams.chordErrors[i], streams.fillCulls[i] != 0});
    g_sequence.inForce = nullptr;
    // Again takes the place of Begin and of the walks that would have added the runs.
    for (CDrawStream* stream : {&streams.faces, &streams.edges, &streams.hiddenLines, &streams.hiddenFills})
        stream->Again();
    FlushSequence();
    g_sequence.streams = nullptr;
    g_sequence.displayList = nullptr;
    g_sequence.view = nullptr;
    ++streams.replays;
    return true;
}

// Takes over a body's runs from the last kept sequence, so that its shells need not be visited. It
// trusts that the body itself is unchanged, which the caller has to know.
bool CShell::RejoinBody(const CElement& body)
{
    if (!g_sequence.streams || !g_sequence.rejoinable)
        return false;
    CShellStreams& streams = *g_sequence.streams;
    const std::vector<CShellStreams::BodyRuns>& kept = streams.bodyRuns;
    // The bodies come in the order they came last time; one deleted since is stepped over.
    size_t& next = g_sequence.nextKept;
    // With A, B, C kept and B deleted, C is found one place further on. Two missing bodies in a
    // row are not stepped over, and the bodies after them are then drawn in the ordinary way.
    if (next + 1 < kept.size() && kept[next].body != &body && kept[next + 1].body == &body)
        ++next;
    if (next >= kept.size() || kept[next].body != &body)
        return false;
    const size_t at = next++;
    static constexpr size_t kNone[4] = {};
    // The kept ends are running totals, so a body starts where the one before it ended. With ends
    // of 4 and 9, the second body's part goes from 4 to 9, and the first one's from 0.
    const size_t* begins = at > 0 ? kept[at - 1].ends : kNone;
    const size_t* ends = kept[at].ends;
    // The old keys count the states of the last sequence, so each is turned into a key of this
    // one. The last sequence's states are still in the streams, because only EndSequence replaces
    // them.
    streams.faces.Rejoin(begins[0], ends[0], [&](int key) {
        return FaceKey(streams.faceStates[size_t(key)], streams.faceCulls[size_t(key)] != 0);
    });
    streams.edges.Rejoin(begins[1], ends[1], [&](int key) { return EdgeKey(streams.edgeStates[size_t(key)]); });
    // Hidden lines have a single state under key 0, so their keys carry over as they are.
    streams.hiddenLines.Rejoin(begins[2], ends[2], [](int key) { return key; });
    streams.hiddenFills.Rejoin(begins[3], ends[3], [&](int key) {
        return FillKey(streams.chordErrors[size_t(key)], streams.fillCulls[size_t(key)] != 0);
    });
    ++streams.rejoins;
    return true;
}

void CShell::BodyDrawn(const CElement& body)
{
    CShellStreams* streams = g_sequence.streams;
    if (!streams)
        return;
    // Records the streams' sizes after a body. This is needed for rejoined bodies as well as drawn
    // ones, since a body left out would have its runs counted to the next one.
    g_sequence.bodyRuns.push_back({&body, {streams->faces.Size(), streams->edges.Size(),
                                           streams->hiddenLines.Size(), streams->hiddenFills.Size()}});
}

bool CShell::CurrentWalkKey(CDisplayTables* displayList, CGLViewport* view, WalkKey& key) const
{
    // The tables' stamp is the one read when the sequence opened, so all shells of a frame compare
    // with the same value.
    if (!JoinsSequence() || g_sequence.displayList != displayList ||
        !ViewKey(displayList, view, g_sequence.tablesStamp, key))
        return false;
    // Culling is the shell's own here, since two shells in one view can differ in it.
    key.cull = Culls(view);
    return true;
}

// Tells whether the last walk still describes the shell. If not, the kept walk is marked invalid
// at once, so a walk that gives up halfway leaves nothing behind that could be reused.
bool CShell::Kept(KeptWalk& kept, CDisplayTables* displayList, CGLViewport* view, WalkKey& key)
{
    key = WalkKey();
    if (CurrentWalkKey(displayList, view, key)) {
        // The owner's stamp is used where there is an owner, and the shell's own otherwise.
        key.stamp = (owner ? owner : this)->DisplayStamp();
        if (kept.valid && kept.key == key)
            return true;
    } else {
        // A key without tables marks a walk that must not be kept; Keep turns it away.
        key.tables = nullptr;
    }
    kept.valid = false;
    ++m_walks;
    return false;
}

void CShell::Keep(KeptWalk& kept, WalkKey key)
{
    if (!key.tables)
        return;
    // The stamp is read again after the walk, so a change the walk itself made to it does not void
    // the result at the next draw.
    key.stamp = (owner ? owner : this)->DisplayStamp();
    kept.key = key;
    kept.valid = true;
}

int CShell::BatchBuilds() const
{
    return m_faceBatch.Builds() + m_edgeBatch.Builds() + m_hiddenLineBatch.Builds() + m_hiddenFillBatch.Builds();
}

void CShell::TessellateChangedFaces(CDisplayTables* displayList)
{
    // The list is static so that its memory is reused from shell to shell; it means nothing
    // between calls.
    static std::vector<CLoop*> changed;
    changed.clear();
    for (CLoop* loop : m_loops)
        if (!loop->tessellated && Shows(displayList, loop))
            changed.push_back(loop);
    // Working together pays only from two faces on. A single changed face is left to tessellate
    // itself when it is needed.
    if (changed.size() > 1)
        CLoop::EnsureTessellations(changed);
}

bool CShell::JoinsSequence() const
{
    // A clipped body clips its shells while it draws them.
    const bool clipped = (displayStyle & kClipStyle) != 0 || (owner && (owner->GetDisplayStyle() & kClipStyle) != 0);
    // The streams draw later, outside this shell's pushed matrix and enabled clip plane, so a
    // shell that needs either has to draw at once.
    return g_sequence.streams && !matrix && !clipped;
}

bool CShell::DrawFacesBatched(CDisplayTables* displayList, CGLViewport* view)
{
    if (view->m_bLineImage || !CDrawBatch::UsableHere())
        return false;
    WalkKey key;
    // Nothing is walked here: the batch still holds its runs, and m_keptFaces.states has one state
    // for each of them in the same order.
    if (Kept(m_keptFaces, displayList, view, key)) {
        for (int run = 0; run < m_faceBatch.RunCount(); ++run)
            g_sequence.streams->faces.Add(m_faceBatch, run, FaceKey(m_keptFaces.states[size_t(run)], key.cull));
        return true;
    }
    static std::vector<const CAttribute*> runs;
    // A deque keeps its elements in place as it grows, so the pointers in runs to colours added
    // earlier stay valid; a vector could move them.
    static std::deque<CAttribute> stateColours;
    runs.clear();
    stateColours.clear();
    m_faceBatch.Begin();
    LayerLookup layers(displayList);
    bool together = false;   // the changed faces are tessellated together at the first of them
    for (CLoop* loop : m_loops) {
        const CLayer* layer = layers.Find(loop->layer);
        if (!loop->visible || !layer->visible)
            continue;
        // A loop with primitives of its own cannot go into the batch. Nothing has been drawn yet,
        // so the caller can still draw every loop singly.
        if (loop->GetPrimitiveCount() > 0)
            return false;
        if (!loop->tessellated && !together) {
            together = true;
            TessellateChangedFaces(displayList);
        }
        loop->EnsureTessellation();
        if (loop->PolygonCount() == 0)
            continue;
        const CAttribute* attr = &layer->attribute;
        if (loop->state) {
            stateColours.emplace_back();
            loop->ApplyStateColour(displayList, stateColours.back(), loop->state);
            attr = &stateColours.back();
        }
        // Neighbouring loops with the same state share a run. Layers A, A, B, A make three runs,
        // as the order of the loops is kept. The pointers are compared first because that is
        // cheaper than comparing states.
        const bool newRun = runs.empty() || (runs.back() != attr && !SameGLState(*runs.back(), *attr));
        if (newRun)
            runs.push_back(attr);
        m_faceBatch.Add(loop, loop->GeometryStamp(), newRun);
    }
    m_faceBatch.UpdateFromMembers(RecordLoopFaces());
    // The states are copied by value, since runs points to layer records and to a static list that
    // the next shell clears.
    m_keptFaces.states.clear();
    for (const CAttribute* run : runs)
        m_keptFaces.states.push_back(*run);
    Keep(m_keptFaces, key);
    const bool cull = Culls(view);
    for (int run = 0; run < m_faceBatch.RunCount(); ++run) {
        if (JoinsSequence()) {
            g_sequence.streams->faces.Add(m_faceBatch, run, FaceKey(*runs[size_t(run)], cull));
        } else {
            // Outside a sequence the run is drawn straight away, and its material is not
            // remembered, because the attribute may lie in that static list.
            ApplyFaceMaterial(*runs[size_t(run)], false);
            m_faceBatch.DrawRun(run);
        }
    }
    return true;
}

bool CShell::DrawEdgesBatched(CDisplayTables* displayList, CGLViewport* view)
{
    if (!CDrawBatch::UsableHere())
        return false;
    WalkKey key;
    // Edges go through the streams only in mode 1, where FlushSequence draws them before the
    // faces. In other modes the batch is still used, but it is drawn at once.
    if (g_sequence.mode == 1 && Kept(m_keptEdges, displayList, view, key)) {
        for (int run = 0; run < m_edgeBatch.RunCount(); ++run) {
            const CAttribute& state = m_keptEdges.states[size_t(run)];
            g_sequence.streams->edges.Add(m_edgeBatch, run, EdgeKey(state), state.StipplesLines());
        }
        return true;
    }
    if (g_sequence.mode != 1 || !JoinsSequence()) {
        // Not drawn through the streams: nothing is kept.
        m_keptEdges.valid = false;
        key.tables = nullptr;
    }
    static std::vector<CEdge*> members;
    static std::vector<CAttribute> runs;
    members.clear();
    runs.clear();
    m_edgeBatch.Begin();
    for (CEdge* edge : m_edges) {
        // An edge with its own primitives or its own attribute on the curve needs its own Draw, so
        // the whole shell falls back to single edges.
        if (edge->GetPrimitiveCount() > 0 || edge->curve.ownAttribute)
            return false;
        CAttribute attr;
        // Highlighted edges, edges without points and edges that have no attribute in this view
        // are left out, without refusing the batch.
        if (edge->IsStateSet() || edge->curve.GetCount() == 0 ||
            !edge->DrawingAttribute(displayList, view, edge->state, attr))
            continue;
        const bool newRun = runs.empty() || !SameGLState(runs.back(), attr);
        if (newRun)
            runs.push_back(attr);
        m_edgeBatch.Add(edge, edge->GeometryStamp(), newRun);
        members.push_back(edge);
    }
    // The index passed back counts the calls of Add, so members must be filled in step with them.
    // An edge added to only one of the two would shift every curve after it.
    m_edgeBatch.Update([&](int i, CBatchGeometry& geometry) { RecordPolyline(members[size_t(i)]->curve, geometry); });
    m_keptEdges.states = runs;
    Keep(m_keptEdges, key);
    for (int run = 0; run < m_edgeBatch.RunCount(); ++run) {
        if (JoinsSequence() && g_sequence.mode == 1) {
            g_sequence.streams->edges.Add(m_edgeBatch, run, EdgeKey(runs[size_t(run)]),
                                          runs[size_t(run)].StipplesLines());
        } else {
            runs[size_t(run)].ApplyGL(0);
            m_edgeBatch.DrawRun(run, runs[size_t(run)].StipplesLines());
        }
    }
    return true;
}

// Every visible face's silhouettes and edges (each edge once) in the hidden-wire attribute, then the faces in the
// background colour pushed back by their chord error, a solid's back faces culled as where they draw one by one.
bool CShell::DrawHiddenLineBatched(CDisplayTables* displayList, CGLViewport* view)
{
    if (!CDrawBatch::UsableHere())
        return false;
    WalkKey key;
    if (Kept(m_keptHidden, displayList, view, key)) {
        for (int run = 0; run < m_hiddenLineBatch.RunCount(); ++run)
            g_sequence.streams->hiddenLines.Add(m_hiddenLineBatch, run, 0, m_keptHidden.stippled);
        for (int run = 0; run < m_hiddenFillBatch.RunCount(); ++run)
            g_sequence.streams->hiddenFills.Add(m_hiddenFillBatch, run,
                                                FillKey(m_keptHidden.chordErrors[size_t(run)], key.cull));
        return true;
    }
    static std::vector<CLoop*> faces;
    static std::vector<CElement*> lines;   // loops for their silhouettes, edges for their curves
    static std::vector<double> chordErrors;
    faces.clear();
    lines.clear();
    chordErrors.clear();
    bool together = false;
    for (CLoop* loop : m_loops) {
        if (!Shows(displayList, loop))
            continue;
        // Checked for all visible loops before the first batch begins, including loops that are
        // not faces and would add nothing themselves.
        if (loop->GetPrimitiveCount() > 0)
            return false;
        if (!loop->tessellated && !together) {
            together = true;
            TessellateChangedFaces(displayList);
        }
        if (IsFaceLoop(loop))
            faces.push_back(loop);
    }
    // The faces' edges are found in the tables' model; those of the shell's own body in its map straight away.
    CBody* body = displayList->model && owner && owner->kind == ELEM_BODY && owner->number == bodyNumber
                      ? static_cast<CBody*>(owner)
                      : nullptr;
    const CLoop::SilhouetteView seen = CLoop::SilhouetteViewOf(view);
    m_hiddenLineBatch.Begin();
    for (CLoop* loop : faces) {
        // No line starts a run of its own, since all of them share the hidden-wire state.
        m_hiddenLineBatch.Add(loop, loop->SilhouetteStamp(seen), false);
        lines.push_back(loop);
        for (int i = 0; i < loop->edges.GetSize(); ++i) {
            const CId& id = loop->edges.GetAt(i);
            CElement* element = body && id.kind == ELEM_EDGE && id.body == bodyNumber
                                    ? body->FindEdge(id.entity)
                                    : displayList->FindElement(id.kind, id.body, id.entity);
            // An element of another body changes that body's stamp, not this one's.
            if (element && element->owner != owner)
                key.tables = nullptr;
            if (!element || element->kind != ELEM_EDGE || element->IsStateSet())
                continue;
            auto* edge = static_cast<CEdge*>(element);
            if (edge->GetPrimitiveCount() > 0 || edge->curve.ownAttribute)
                return false;
            // An edge between two faces turns up with both and is added only the first time. The
            // search passes over the whole list, so its cost grows with the number of lines
            // already collected.
            if (std::find(lines.begin(), lines.end(), edge) != lines.end())
                continue;
            m_hiddenLineBatch.Add(edge, edge->GeometryStamp(), false);
            lines.push_back(edge);
        }
    }
    m_hiddenLineBatch.Update([&](int i, CBatchGeometry& geometry) {
        if (lines[size_t(i)]->kind == ELEM_LOOP)
            static_cast<CLoop*>(lines[size_t(i)])->RecordSilhouettes(geometry);
        else
            RecordPolyline(static_cast<CEdge*>(lines[size_t(i)])->curve, geometry);
    });

    m_hiddenFillBatch.Begin();
    for (CLoop* loop : faces) {
        if (loop->PolygonCount() == 0)
            continue;
        // Only neighbours are compared: errors of 0.1, 0.1, 0.2, 0.1 make three runs. A run has
        // one error, because it sets how far the fill is pushed back.
        const bool newRun = chordErrors.empty() || chordErrors.back() != loop->ChordError();
        if (newRun)
            chordErrors.push_back(loop->ChordError());
        m_hiddenFillBatch.Add(loop, loop->GeometryStamp(), newRun);
    }
    m_hiddenFillBatch.UpdateFromMembers(RecordLoopFaces());

    const bool stippled = displayList->Attribute(DA_HIDDWIRE).StipplesLines();
    m_keptHidden.chordErrors = chordErrors;
    m_keptHidden.stippled = stippled;
    // Keep comes after both batches are complete, because one kept walk stands for the lines and
    // the fills together.
    Keep(m_keptHidden, body ? key : WalkKey());
    if (JoinsSequence()) {
        const bool cull = Culls(view);
        for (int run = 0; run < m_hiddenLineBatch.RunCount(); ++run)
            g_sequence.streams->hiddenLines.Add(m_hiddenLineBatch, run, 0, stippled);
        for (int run = 0; run < m_hiddenFillBatch.RunCount(); ++run)
            g_sequence.streams->hiddenFills.Add(m_hiddenFillBatch, run, FillKey(chordErrors[size_t(run)], cull));
        return true;
    }
    // Outside a sequence the same order holds as in FlushSequence: the lines first, then the fills
    // that hide what lies behind them.
    LightingOff off;
    HiddenWire(displayList, view).ApplyGL(0);
    for (int run = 0; run < m_hiddenLineBatch.RunCount(); ++run)
        m_hiddenLineBatch.DrawRun(run, stippled);
    for (int run = 0; run < m_hiddenFillBatch.RunCount(); ++run) {
        CLoop::ApplyHiddenLineFill(displayList, view, chordErrors[size_t(run)]);
        m_hiddenFillBatch.DrawRun(run);
    }
    // Turned off so that the push back of the fills does not reach what is drawn next.
    glDisable(GL_POLYGON_OFFSET_FILL);
    return true;
}

void CShell::DrawState(CDisplayTables* displayList, CGLViewport* view, int flags)
{
    if (!visible)
        return;
    // The shell's own state wins over the flags passed in. With a state of 0 the passed flags
    // reach the elements; with any other state that state does, whatever was passed.
    const int bits = (flags == STATE_OWN || state) ? state : flags;
    for (CLoop* loop : m_loops)
        loop->DrawState(displayList, view, bits);
    for (CEdge* edge : m_edges)
        edge->DrawState(displayList, view, bits);
    for (CVertex* vertex : m_vertices)
        vertex->DrawState(displayList, view, bits);
    DrawPrimitives(displayList, view, bits);
}

void CShell::DrawPickFiltered(CDisplayTables* displayList, CGLViewport* view, CPickContext* pick, int flag)
{
    if (!visible || lock)
        return;
    const bool loops = displayList->PickFilterTakes(PF_LOOPS), edges = displayList->PickFilterTakes(PF_EDGES),
               vertices = displayList->PickFilterTakes(PF_VERTICES);
    // With no filter for parts the shell is picked as a whole: its loops draw under the shell's
    // number and kind. The names hold until the end of this block, so the drawing must stay inside
    // it.
    if (!loops && !edges && !vertices) {
        PickNames names(number, ELEM_SHELL);
        for (CLoop* loop : m_loops)
            loop->PickDraw(displayList, view);
        DrawPrimitives(displayList, view, state);
        return;
    }
    // Otherwise each kind the filter takes is drawn by its elements, which get the pick context
    // and flag passed on.
    if (loops)
        for (CLoop* loop : m_loops)
            loop->DrawPickFiltered(displayList, view, pick, flag);
    if (edges)
        for (CEdge* edge : m_edges)
            edge->DrawPickFiltered(displayList, view, pick, flag);
    if (vertices)
        for (CVertex* vertex : m_vertices)
            vertex->DrawPickFiltered(displayList, view, pick, flag);
}

void CShell::DrawForPick(CDisplayTables* displayList, CGLViewport* view)
{
    if (!visible || lock)
        return;
    const bool loops = displayList->PickFilterTakes(PF_LOOPS), edges = displayList->PickFilterTakes(PF_EDGES),
               vertices = displayList->PickFilterTakes(PF_VERTICES);
    // When the filter takes no part of a shell, the loops alone stand for the whole of it; edges
    // and vertices need their own filter.
    const bool whole = !loops && !edges && !vertices;
    if (whole || loops)
        for (CLoop* loop : m_loops)
            loop->DrawForPick(displayList, view);
    if (edges)
        for (CEdge* edge : m_edges)
            edge->DrawForPick(displayList, view);
    if (vertices)
        for (CVertex* vertex : m_vertices)
            vertex->DrawForPick(displayList, view);
}

// ---- Services of the body and the document ----------------------------------------------------------------------

int CShell::Refresh2DFlags()
{
    // Reads the flags again that DrawWire sorts by in mode 2 with option 2, where flat elements
    // are drawn last.
    for (CEdge* edge : m_edges)
        edge->ReadIs2D();
    for (CVertex* vertex : m_vertices)
        vertex->ReadIs2D();
    return 1;
}

int CShell::WriteVrml(CDisplayTables* displayList, FILE* file)
{
    if (!visible)
        return 1;
    // The loops write themselves between the opening and the closing brace, so both lines must be
    // written or the file's nesting breaks. A hidden shell writes neither and still counts as
    // success.
    std::fprintf(file, "\t\tSeparator {\t#Shell %d\n", number);
    for (CLoop* loop : m_loops)
        loop->WriteVrml(displayList, file);
    std::fprintf(file, "\t\t}\t#Shell %d\n", number);
    return 1;
}

void CShell::AppendRenderPrimitives(CDisplayTables* displayList, LtPrimRef& list)
{
    // A hidden shell adds nothing, so it does not appear in the rendered picture either.
    if (!visible)
        return;
    for (CLoop* loop : m_loops)
        loop->AppendRenderPrimitive(displayList, list);
}

int CShell::ResetLoopTessellation(CDisplayTables* displayList)
{
    // Every loop is reset, hidden ones included, and the number returned is that of all loops in
    // the shell.
    for (CLoop* loop : m_loops)
        loop->ResetTessellation(displayList);
    return LoopCount();
}

int CShell::WriteLoopColours(CDisplayTables* displayList)
{
    for (CLoop* loop : m_loops)
        loop->WriteColourName(displayList);
    return 1;
}
