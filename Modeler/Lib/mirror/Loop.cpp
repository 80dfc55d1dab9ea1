/*
 * Mirrors one kernel loop: its edges, layer and materials, and for a face loop the polygons that
 * stand for its surfaces. Build only marks the mesh as stale; EnsureTessellation, or
 * EnsureTessellations for many loops at once, remakes it when it is needed. Screen drawing,
 * batches and the render primitive all read m_polygons, while VRML output tessellates afresh.
 * Display lists, silhouettes and the render primitive are caches over that mesh or the surfaces,
 * kept valid by flags and by geometry stamps. Kernel errors arrive in dbErrCode and are cleared
 * where they are expected.
 */
#include "Lib/Loop.h"

#include "Archive.h"
#include "Lib/DrawBatch.h"
#include "Lib/DisplayTables.h"
#include "Lib/Edge.h"
#include "Formcore.h"
#include "Lib/GLRender.h"
#include "GLScopes.h"
#include "Lib/GLViewport.h"
#include "KernelTolerance.h"
#include "Lib/KitErrorLevel.h"
#include "KitModel.h"
#include "Lib/Layer.h"
#include "Meshlane.h"
#include "Lib/MirrorBody.h"
#include "Lib/MirrorModel.h"
#include "PickContext.h"
#include "Lib/PrimitivePolyline.h"
#include "Registry.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstring>

IMPLEMENT_SERIAL(CLoop, CElement, 0)

namespace {

// GL settings of "View\OpenGL".

constexpr int kStripsWanted = 0x80;
constexpr int kIsoWireSwitch = 15;
// This switch works in reverse: when it is set, silhouettes are off.
constexpr int kNoSilhouetteSwitch = 25;
constexpr int kLoopKind = 3;

// glLists of a loop: the iso wires, then the faces.
constexpr int kIsoWireList = 0;
constexpr int kFaceList = 1;

// The severity sits in the lowest two bits of dbErrCode, so a code of 6 gives level 2. Callers
// here treat 2 and above as a failed call.
int Level()
{
    return dbErrCode & 3;
}

bool IsFace(int loopType)
{
    return loopType == LOOP_FACE_NEEDING_SURFACE || loopType == LOOP_FACE;
}

// The format must take two integers, body then loop, and text beyond 127 characters is cut.
void Trace(int body, int loop, const char* format, int line)
{
    char text[128];
    std::snprintf(text, sizeof text, format, body, loop);
    TraceLog(__FILE__, line, text);
}

// Surface kinds that have iso-parameter curves, and those that are converted to rational Bézier first.
bool HasIsoCurves(int kind)
{
    switch (kind) {
    case 80: case 96: case 112: case 128: case 144: case 176: case 192:
        return true;
    default:
        return false;
    }
}

// BuildIsoWires turns these into kind 96, which HasIsoCurves accepts.
bool ConvertedForIsoCurves(int kind)
{
    return kind == 16 || kind == 32 || kind == 48 || kind == 64;
}

// The polylines of every curve of a kit table.
void AppendPolylines(const CurveTable& table, std::vector<std::unique_ptr<CPolyline>>& out)
{
    for (int g = 0; g < table.count; ++g) {
        for (int c = 0; c < table.groups[g].count; ++c) {
            auto polyline = std::make_unique<CPolyline>();
            // A curve that gives no polyline is dropped without an error. The table stays the
            // caller's to free.
            if (polyline->SetFromCurve(&table.groups[g].curves[c]))
                out.push_back(std::move(polyline));
        }
    }
}

}  // namespace

CLoop::CLoop() : CElement(ELEM_LOOP, 0) {}

CLoop::CLoop(int body, int loopNumber) : CElement(ELEM_LOOP, loopNumber), bodyNumber(body)
{
    char text[64];
    std::snprintf(text, sizeof text, "ループ %d-%d", body, loopNumber);
    name = text;
}

CLoop::~CLoop()
{
    edges.SetSize(0);
    m_isoWires.clear();
    // Lists, polygons and the render primitive are held by plain handles, so each needs its own
    // release here.
    for (unsigned& list : glLists)
        ForgetList(list);
    FreePolygons();
    if (renderPrimitive)
        LiPrimitiveDestroy(renderPrimitive);
    renderPrimitive = nullptr;
}

CLayer* CLoop::Layer(CDisplayTables* displayList) const
{
    return displayList->GetLayer(layer);
}

// An inner loop has no attributes of its own here: its layer and material are read under the loop
// that rbLPloop returns.
int CLoop::AttributeLoop() const
{
    return rbLGCType(bodyNumber, number) == LOOP_INNER ? rbLPloop(bodyNumber, number) : number;
}

void CLoop::ApplyStateColour(CDisplayTables* displayList, CAttribute& attr, int flags)
{
    // attr is overwritten as a whole, so callers may pass a fresh one. Faces start from their
    // layer's colour, other loops from DA_GILOOP, and the base class then applies the state on
    // top.
    attr = IsFace(loopType) ? Layer(displayList)->attribute : displayList->Attribute(DA_GILOOP);
    CElement::ApplyStateColour(displayList, attr, flags);
}

// ---- Building ---------------------------------------------------------------------------------------------------

int CLoop::Build(CDisplayTables* displayList, CElement* ownerElement, int mode)
{
    CElement::Build(displayList, ownerElement, mode);
    // Even mode 3 marks the loop as rebuilt, but it keeps the edges, type, mesh and box as they
    // were.
    rebuilt = 1;
    if (mode == 3)
        return 1;

    edges.SetSize(0);
    loopType = rbLGCType(bodyNumber, number);
    if (loopType != LOOP_INNER) {
        surfaceType = raLType(bodyNumber, number);
        int trim = 0;
        rbLTrim(bodyNumber, number, &trim);
        trimmed = trim;
        int inner = 0;
        rbLCloopNum(bodyNumber, number, &inner);
        innerLoops = inner != 0;
    } else {
        // An inner loop is not asked for its surface type, trim or inner count; surfaceType and
        // trimmed keep their former values.
        innerLoops = 1;
    }

    int count = 0;
    // The array holds two integers for each edge, the edge number first: edge 2 is read from
    // pairs[4]. The kernel allocates it, so it goes back through db_Free.
    int* pairs = rbLEdgeVertex(bodyNumber, number, &count);
    ClearKitLevelTwo();
    const int modelNumber = displayList->model ? displayList->model->number : 0;
    for (int i = 0; i < count; ++i) {
        const int edge = pairs[2 * i];
        edges.ElementAt(edges.GetSize()) = CId(ELEM_EDGE, modelNumber, bodyNumber, edge, 0);
        // Edges are stored as ids and not as pointers. One that has no element yet is still
        // listed, and only its ReadLoopKinds call is skipped.
        CElement* element = displayList->FindElement(ELEM_EDGE, bodyNumber, edge);
        if (element && element->kind == ELEM_EDGE)
            static_cast<CEdge*>(element)->ReadLoopKinds();
    }
    db_Free(pairs);

    // The old polygons stay in memory until EnsureTessellation replaces them, so a rebuild of many
    // loops costs no meshing for those that are never drawn.
    tessellated = 0;
    renderPrimitiveBuilt = 0;
    double box[6] = {};
    raLBoundBox(bodyNumber, number, box);
    boxMin = CCoord(box[0], box[1], box[2]);
    boxMax = CCoord(box[3], box[4], box[5]);
    ClearKitLevelTwo();
    return 1;
}

void CLoop::BuildPrimitives(CDisplayTables* displayList, CElement* ownerShell, int)
{
    const int attributeLoop = AttributeLoop();
    // Style 0 counts as unset and takes the owner's style; a style already chosen is kept.
    if (displayStyle == 0 && ownerShell)
        SetDisplayStyle(ownerShell->GetDisplayStyle());

    if (atIsName(bodyNumber, attributeLoop, kLoopKind, "LAYER") == 1) {
        int value = 0;
        // The value is used only if all four bytes came back; otherwise the loop keeps its present
        // layer.
        if (atGet(bodyNumber, attributeLoop, kLoopKind, "LAYER", 4, &value) == 4)
            SetLayer(value);
    } else if (displayList->loading) {
        // A model from before layers: its kernel colours become layers of their own.
        char colourName[16] = {};
        // The loop's own colour goes before the body's: the second call runs only if the first
        // does not return 0.
        if (enGetLoopColor(bodyNumber, attributeLoop, colourName) == 0 || enGetBodyColor(bodyNumber, colourName) == 0) {
            ColorRec record{};
            enGetNameColor(colourName, &record);
            CMaterial material;
            material.FromKitColor(record);
            CLayer colourLayer;
            colourLayer.number = -1;
            colourLayer.name = material.name;
            colourLayer.visible = 1;
            colourLayer.attribute = displayList->Attribute(DA_BODY);
            colourLayer.attribute.material = material;
            // SetLayer reads the number back from colourLayer after this call, so it relies on the
            // call replacing the -1 set above.
            displayList->layers.FindOrAddByMaterial(colourLayer);
            SetLayer(colourLayer.number);
        }
    } else {
        // Outside loading, a loop without a LAYER attribute gets -1.
        SetLayer(-1);
    }
    ClearKitLevelTwo();

    // Each conversion tries the loop and falls back to the body. The material pair goes first
    // because the texture and scale calls are handed the materialNumber it settles.
    if (!displayList->ConvertLoopMaterial(bodyNumber, attributeLoop, materialNumber))
        displayList->ConvertBodyMaterial(bodyNumber, materialNumber);
    if (!displayList->ConvertLoopTexture(bodyNumber, attributeLoop, textureNumber, materialNumber))
        displayList->ConvertBodyTexture(bodyNumber, textureNumber, materialNumber);
    if (!displayList->ConvertLoopTextureScale(bodyNumber, attributeLoop, textureScale, materialNumber))
        displayList->ConvertBodyTextureScale(bodyNumber, textureScale, materialNumber);
}

CId& CLoop::GetId(CId& out) const
{
    return out = CId(ELEM_LOOP, 0, bodyNumber, number, 0);
}

int CLoop::LoadDisplayAttributes()
{
    return LoadKernelFlags(rbLStatus(bodyNumber, number), bodyNumber, number, kLoopKind);
}

int CLoop::SaveDisplayAttributes()
{
    return SaveKernelFlags(rbLStatus(bodyNumber, number), bodyNumber, number, kLoopKind);
}

// ---- Tessellation -----------------------------------------------------------------------------------------------

void CLoop::FreePolygons()
{
    // The stamp moves only when there are polygons to lose, so freeing an empty mesh does not make
    // silhouettes stale.
    if (!m_polygons.empty())
        m_geometryStamp = NextGeometryStamp();
    for (dbPolygon& polygon : m_polygons)
        sfFreePoly(&polygon);
    m_polygons.clear();
}

// Returns 1 only when the mesh was remade. A return of 0 means either that it was still valid or
// that the kernel gave no surfaces; in the second case tessellated stays 0 and the next call tries
// again.
int CLoop::EnsureTessellation()
{
    if (tessellated)
        return 0;
    FreePolygons();
    facesCompiled = 0;   // the faces list holds the polygons just freed
    // A loop that is not a face skips this block and counts as tessellated with no polygons.
    if (IsFace(rbLGCType(bodyNumber, number))) {
        SurfSet set{};
        raLSurfSet(bodyNumber, number, &set);
        if (Level() >= 2 || set.count == 0) {
            dbErrCode = 0;
            sf_FreeSfset(&set);
            return 0;
        }
        const bool strips = GetGLSetting(kGLTriangleStrip) != 0;
        // A negative tolerance is stored as an error of 0, so the polygon offset derived from it
        // never falls below its base.
        m_chordError = std::max(CPolyline::divisionTolerance, 0.0);
        for (int i = 0; i < set.count; ++i) {
            dbPolygon polygon{};
            // One refused surface does not spoil the face: the others are kept. A record that is
            // pushed belongs to m_polygons until FreePolygons, while a refused one is freed at
            // once.
            if (TessellateSurface(&set.surfaces[i], &polygon, strips))
                m_polygons.push_back(polygon);
            else
                sfFreePoly(&polygon);
        }
        sf_FreeSfset(&set);
    }
    tessellated = 1;
    m_geometryStamp = NextGeometryStamp();
    return 1;
}

// Meshes the faces of many loops in one Formcore call. It is only a shortcut: loops it leaves
// stale are picked up later by EnsureTessellation, which also has the Meshlane fallback.
void CLoop::EnsureTessellations(const std::vector<CLoop*>& loops)
{
    if (!g_pcFormcore)
        return;
    // One stale loop and its surfaces. first is the place of its first surface in the joint array:
    // after a loop with 2 surfaces the next one has first = 2, so its surface 1 is found at index
    // 3.
    struct Stale {
        CLoop* loop;
        SurfSet set;
        std::size_t first;
    };
    std::vector<Stale> stale;
    std::vector<dbSurface> surfaces;
    for (CLoop* loop : loops) {
        if (loop->tessellated || !IsFace(rbLGCType(loop->bodyNumber, loop->number)))
            continue;
        SurfSet set{};
        raLSurfSet(loop->bodyNumber, loop->number, &set);
        if (Level() >= 2 || set.count == 0) {
            dbErrCode = 0;
            sf_FreeSfset(&set);
            continue;
        }
        stale.push_back({loop, set, surfaces.size()});
        surfaces.insert(surfaces.end(), set.surfaces, set.surfaces + set.count);
    }
    // A single stale loop gains nothing from the joint call and is left to EnsureTessellation.
    if (stale.size() > 1) {
        const bool strips = GetGLSetting(kGLTriangleStrip) != 0;
        const int mode = CPolyline::divisionMethod;
        std::vector<dbPolygon> polygons(surfaces.size());
        std::vector<int> done(surfaces.size(), 0);
        g_pcFormcore->sfTessellateMany(surfaces.data(), int(surfaces.size()), CPolyline::divisionCount,
                                       CPolyline::divisionTolerance, strips ? mode | kStripsWanted : mode,
                                       polygons.data(), done.data());
        for (const Stale& s : stale) {
            const auto begin = done.begin() + std::ptrdiff_t(s.first);
            // A loop is taken only if every one of its surfaces succeeded. With results 1, 0, 1
            // even the two good polygons are freed and the loop stays stale.
            const bool whole = std::all_of(begin, begin + s.set.count, [](int d) { return d == 1; });
            for (int i = 0; i < s.set.count; ++i) {
                dbPolygon& polygon = polygons[s.first + std::size_t(i)];
                if (whole) {
                    // The old mesh goes just before the first new polygon is stored; freeing it
                    // later would delete the new ones too.
                    if (i == 0) {
                        s.loop->FreePolygons();
                        s.loop->facesCompiled = 0;
                        s.loop->m_chordError = std::max(CPolyline::divisionTolerance, 0.0);
                    }
                    s.loop->m_polygons.push_back(polygon);
                } else {
                    sfFreePoly(&polygon);
                }
            }
            if (whole) {
                s.loop->tessellated = 1;
                s.loop->m_geometryStamp = NextGeometryStamp();
            }
        }
    }
    // The joint array holds copies of the surface records, so the sets are released only after the
    // tessellation has read them.
    for (Stale& s : stale)
        sf_FreeSfset(&s.set);
}

// Setting the flags first forces a new mesh even where nothing changed; the display list and
// render primitive must then follow it.
int CLoop::Retessellate()
{
    rebuilt = 1;
    tessellated = 0;
    facesCompiled = 0;
    renderPrimitiveBuilt = 0;
    return EnsureTessellation();
}

// Formcore first; a surface it refuses goes to Meshlane when it has an area, else it is skipped.
int CLoop::TessellateSurface(dbSurface* surface, dbPolygon* polygon, bool strips)
{
    if (!g_pcFormcore)
        return 0;
    const int count = CPolyline::divisionCount;
    const double tolerance = CPolyline::divisionTolerance;
    const int mode = CPolyline::divisionMethod;
    g_pcFormcore->sfTessellate(surface, count, tolerance, strips ? mode | kStripsWanted : mode, nullptr, polygon);
    // Only level 2 counts as a refusal. At any other level the polygon Formcore wrote is accepted.
    if (Level() != 2)
        return 1;
    dbErrCode = 0;
    const double area = sfSurfArea(surface, 8, 0);
    // Written as a negated comparison so that an area that is not a number also counts as none.
    if (Level() >= 2 || !(std::fabs(area) > dbEps)) {
        dbErrCode = 0;
        return 0;
    }
    sfFreePoly(polygon);   // Meshlane takes a cleared record
    if (!g_pcMeshlane)
        return 0;
    // The strips bit is masked out, so Meshlane is never asked for strips: a mode of 0x83 is
    // passed on as 3.
    return g_pcMeshlane->sfTessellate(surface, count, tolerance, mode & ~kStripsWanted, nullptr, polygon);
}

// ---- Faces ------------------------------------------------------------------------------------------------------

void CLoop::EmitPolygons(bool strips, bool vertexArrays)
{
    auto vertex = [](const dbPolygon& p, int index) {
        glNormal3dv(p.normals[index]);
        glVertex3dv(p.points[index]);
    };
    auto bindArrays = [](const dbPolygon& p) {
        // A stride of 0 means that the points and the normals each lie packed as three doubles per
        // vertex.
        glVertexPointer(3, GL_DOUBLE, 0, p.points);
        glNormalPointer(GL_DOUBLE, 0, p.normals);
    };
    if (vertexArrays) {
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_NORMAL_ARRAY);
    }
    if (strips) {
        for (const dbPolygon& p : m_polygons) {
            if (vertexArrays)
                bindArrays(p);
            for (const dbPolyRun* run = p.runs; run; run = run->next) {
                if (run->kind != 1)
                    continue;
                // In this mode a run of any length but 3 is drawn as a strip of its own.
                if (run->count != 3) {
                    if (vertexArrays) {
                        glDrawElements(GL_TRIANGLE_STRIP, run->count, GL_UNSIGNED_INT, run->indices);
                    } else {
                        glBegin(GL_TRIANGLE_STRIP);
                        for (int k = 0; k < run->count; ++k)
                            vertex(p, run->indices[k]);
                        glEnd();
                    }
                    continue;
                }
                // The triangles come last: one block takes them all and ends the polygon.
                glBegin(GL_TRIANGLES);
                // This inner walk goes on from the first triangle to the end of the polygon, so it
                // relies on the tessellator putting longer runs before the triangles. A longer run
                // behind them would be passed over.
                for (const dbPolyRun* t = run; t; t = t->next) {
                    if (t->kind != 1 || t->count != 3)
                        continue;
                    for (int k = 0; k < 3; ++k)
                        vertexArrays ? glArrayElement(t->indices[k]) : vertex(p, t->indices[k]);
                }
                glEnd();
                break;
            }
        }
    } else if (vertexArrays) {
        for (const dbPolygon& p : m_polygons) {
            // The array pointers must not change between glBegin and glEnd, so each polygon needs
            // its own block here; without arrays one block serves them all.
            bindArrays(p);
            glBegin(GL_TRIANGLES);
            for (const dbPolyRun* run = p.runs; run; run = run->next)
                if (run->kind == 1 && run->count == 3)
                    for (int k = 0; k < 3; ++k)
                        glArrayElement(run->indices[k]);
            glEnd();
        }
    } else {
        glBegin(GL_TRIANGLES);
        for (const dbPolygon& p : m_polygons)
            for (const dbPolyRun* run = p.runs; run; run = run->next)
                if (run->kind == 1 && run->count == 3)
                    for (int k = 0; k < 3; ++k)
                        vertex(p, run->indices[k]);
        glEnd();
    }
    if (vertexArrays) {
        // Client states are not undone by glEndList, so they are switched off by hand.
        glDisableClientState(GL_VERTEX_ARRAY);
        glDisableClientState(GL_NORMAL_ARRAY);
    }
}

// Returns the compiled list of the faces, or 0 for an empty mesh. Callers must test for 0 before
// they use it.
unsigned CLoop::FaceList()
{
    unsigned& list = glLists[kFaceList];
    if (m_polygons.empty()) {
        ForgetList(list);
        return 0;
    }
    // The list is compiled anew after a mesh change or when the context no longer knows the name.
    // A name that is still valid is used again, so only its contents change.
    if (!facesCompiled || !list || !glIsList(list)) {
        if (!list || !glIsList(list))
            list = glGenLists(1);
        glNewList(list, GL_COMPILE);
        EmitPolygons(GetGLSetting(kGLTriangleStrip) != 0, GetGLSetting(kGLVertexArray) != 0);
        glEndList();
        facesCompiled = 1;
    }
    return list;
}

// Brings the mesh up to date before compiling. The 0 it returns may mean an empty mesh or a
// context where lists can't be used.
unsigned CLoop::CompileFaceList()
{
    EnsureTessellation();
    return ListsUsableHere() ? FaceList() : 0;
}

// Only forgets the name, with no GL call to delete the list. The next FaceList generates a new
// one.
void CLoop::ReleaseFaceList()
{
    glLists[kFaceList] = 0;
    facesCompiled = 0;
}

void CLoop::RecordFaces(CBatchGeometry& geometry, bool strips) const
{
    for (const dbPolygon& p : m_polygons) {
        // Run indices count within one polygon, so they are shifted by the vertices already
        // recorded: with 10 in the geometry, corner 2 becomes 12.
        const int base = geometry.VertexCount();
        for (int i = 0; i < p.count; ++i)
            geometry.Add(p.points[i], p.normals[i]);
        for (const dbPolyRun* run = p.runs; run; run = run->next) {
            // Without strips a run longer than a triangle is left out, as in EmitPolygons.
            if (run->kind != 1 || (run->count != 3 && !strips))
                continue;
            const int* corner = run->indices;
            if (run->count == 3) {
                geometry.AddTriangle(base + corner[0], base + corner[1], base + corner[2]);
                continue;
            }
            // Every other triangle of a strip turns the other way round.
            for (int k = 2; k < run->count; ++k) {
                // For a strip a, b, c, d the step k = 2 gives a, b, c and k = 3 gives c, b, d.
                // Swapping the first two corners keeps both facing the same way.
                if (k % 2)
                    geometry.AddTriangle(base + corner[k - 1], base + corner[k - 2], base + corner[k]);
                else
                    geometry.AddTriangle(base + corner[k - 2], base + corner[k - 1], base + corner[k]);
            }
        }
    }
}

// Draws the polygons as they stand and does not tessellate, so callers that need a current mesh
// call EnsureTessellation first.
void CLoop::DrawFaces()
{
    if (!GetGLSetting(kGLShareList) || !ListsUsableHere()) {
        EmitPolygons(GetGLSetting(kGLTriangleStrip) != 0, GetGLSetting(kGLVertexArray) != 0);
        return;
    }
    if (const unsigned list = FaceList())
        glCallList(list);
}

void CLoop::DrawFaceOutlines()
{
    GLint modes[2] = {GL_FILL, GL_FILL};
    // GL returns the front and back modes as a pair. Only the front is changed, so only modes[0]
    // is put back.
    glGetIntegerv(GL_POLYGON_MODE, modes);
    glPolygonMode(GL_FRONT, GL_LINE);
    glColor3f(1, 1, 1);
    DrawFaces();
    glPolygonMode(GL_FRONT, modes[0]);
}

// ---- Drawing ----------------------------------------------------------------------------------------------------

void CLoop::Draw(CDisplayTables* displayList, CGLViewport* view)
{
    if (!visible || !Layer(displayList)->visible)
        return;
    // The mesh is brought up to date in every mode, even where only wires or edges follow.
    EnsureTessellation();
    const int mode = view->GetDisplayMode();
    if ((mode == 1 && view->GetOption(1) == 1) || mode == 4) {
        CAttribute attr;
        ApplyStateColour(displayList, attr, state);
        const bool lineImage = view->m_bLineImage != 0;
        // The lighting state is remembered so that it is switched on again only if it was on
        // before.
        const GLboolean lit = glIsEnabled(GL_LIGHTING);
        if (lineImage) {
            // In a line image the faces are plain white, and lighting goes off so that shading
            // can't tint them.
            attr.material.color.r = attr.material.color.g = attr.material.color.b = 1.0f;
            glDisable(GL_LIGHTING);
        }
        attr.ApplyGL(1);
        DrawFaces();
        if (lineImage && lit)
            glEnable(GL_LIGHTING);
    } else if (mode == 1) {
        // A style bit makes this face show its surface in wire mode. Without one, iso wires are
        // drawn if their switch is on.
        if (displayStyle & (LOOP_STYLE_LIT_FACES | LOOP_STYLE_FACE_OUTLINES)) {
            glPushAttrib(GL_ENABLE_BIT);
            glEnable(GL_LIGHTING);
            Layer(displayList)->attribute.ApplyGL(1);
            if (displayStyle & LOOP_STYLE_FACE_OUTLINES)
                DrawFaceOutlines();
            else
                DrawFaces();
            glPopAttrib();
        } else if (view->m_displaySwitches[kIsoWireSwitch]) {
            DrawIsoWires();
        }
    } else if (mode == 8) {
        DrawHiddenLine(displayList, view);
    }
    DrawPrimitives(displayList, view, state);
}

void CLoop::DrawState(CDisplayTables* displayList, CGLViewport* view, int flags)
{
    // The loop's own state wins whenever it is not 0; the flags passed in count only for a loop
    // with no state.
    const int bits = (flags == STATE_OWN || state) ? state : flags;
    CAttribute attr;
    ApplyStateColour(displayList, attr, bits);
    attr.ApplyGL(1);
    DrawEdges(displayList, view, bits);
    DrawPrimitives(displayList, view, bits);
}

void CLoop::DrawPrimitives(CDisplayTables* displayList, CGLViewport* view, int flags)
{
    LightingOff off;
    CElement::DrawPrimitives(displayList, view, flags);
}

void CLoop::DrawEdges(CDisplayTables* displayList, CGLViewport* view, int flags)
{
    LightingOff off;
    for (int i = 0; i < edges.GetSize(); ++i) {
        const CId id = edges.GetAt(i);
        // Edges are looked up at each draw, so one that has left the tables is skipped and leaves
        // no dangling pointer here.
        CElement* element = displayList->FindElement(id.kind, id.body, id.entity);
        if (element && element->kind == ELEM_EDGE)
            static_cast<CEdge*>(element)->DrawEdge(displayList, view, flags);
    }
}

void CLoop::PickDraw(CDisplayTables* displayList, CGLViewport* view)
{
    const CLayer* layerRecord = Layer(displayList);
    if (!visible || lock || !layerRecord->visible || layerRecord->locked)
        return;
    // Faces are hit anywhere on their surface. Other loops have no polygons, so their edges are
    // drawn for picking.
    if (IsFace(loopType))
        DrawFaces();
    else
        DrawEdges(displayList, view, state);
    DrawPrimitives(displayList, view, state);
}

void CLoop::DrawPickFiltered(CDisplayTables* displayList, CGLViewport* view, CPickContext* pick, int)
{
    // The box test spares drawing a face that the pick line misses. A loop of surface type 0, or a
    // call without a pick context, is drawn untested.
    if (surfaceType != 0 && pick) {
        const double box[6] = {boxMin.x, boxMin.y, boxMin.z, boxMax.x, boxMax.y, boxMax.z};
        if (clBoxLine(box, pick->line) != 1)
            return;
    }
    PickNames names(number, ELEM_LOOP);
    PickDraw(displayList, view);
}

// ---- Iso wires and hidden lines ---------------------------------------------------------------------------------

void CLoop::BuildIsoWires()
{
    m_isoWires.clear();
    ForgetList(glLists[kIsoWireList]);
    // Set before anything can fail, so a loop that yields no wires is not tried again at every
    // draw.
    wiresBuilt = 1;
    if (!IsFace(loopType))
        return;
    SurfSet set{};
    raLSurfSet(bodyNumber, number, &set);
    ClearKitLevelTwo();
    for (int i = 0; i < set.count; ++i) {
        dbSurface* surface = &set.surfaces[i];
        dbSurface converted{};
        if (surface->kind == 976)
            continue;
        if (ConvertedForIsoCurves(surface->kind)) {
            if (!sfConvert(surface, 96, &converted)) {
                ClearKitLevelTwo();
                continue;
            }
            surface = &converted;
        }
        if (HasIsoCurves(surface->kind)) {
            dbCurve curves[2] = {};
            // Asks for the two curves through the middle of the parameter range, one in each
            // direction.
            sfIsoPrmCurve(surface, 0.5, 0.5, &curves[0], &curves[1]);
            if (Level() == 2) {
                dbErrCode = 0;
            } else {
                for (dbCurve& curve : curves) {
                    CurveSeq one{1, &curve};
                    // crCstabDivByBound works on tables, so each curve is wrapped as one group of
                    // one curve. The pieces it returns, and not the whole curve, become the wires.
                    CurveTable table{1, &one};
                    CurveTable pieces{};
                    crCstabDivByBound(surface, &table, &pieces);
                    ClearKitLevelTwo();
                    AppendPolylines(pieces, m_isoWires);
                    cv_FreeCstab(&pieces);
                }
            }
            for (dbCurve& curve : curves)
                cv_FreeCurve(&curve);
        }
        // Only a converted surface is freed here; the others belong to the set and go with it.
        if (surface == &converted)
            sf_FreeSurf(&converted);
    }
    sf_FreeSfset(&set);
}

void CLoop::DrawIsoWires()
{
    if (!wiresBuilt)
        BuildIsoWires();
    // Without shared lists the wires are drawn directly. Otherwise they are compiled once, and
    // BuildIsoWires drops the list whenever it remakes them.
    if (!GetGLSetting(kGLShareList) || !ListsUsableHere()) {
        for (auto& wire : m_isoWires)
            wire->Draw(nullptr);
        return;
    }
    unsigned& list = glLists[kIsoWireList];
    if (!list || !glIsList(list)) {
        list = glGenLists(1);
        glNewList(list, GL_COMPILE);
        for (auto& wire : m_isoWires)
            wire->Draw(nullptr);
        glEndList();
    }
    glCallList(list);
}

// Collects the silhouettes of all surfaces for one view direction. A surface that fails at level 2
// is skipped and its error cleared, so the others still give their curves.
void CLoop::FindSilhouettes(const double along[3])
{
    m_silhouettes.clear();
    SurfSet set{};
    raLSurfSet(bodyNumber, number, &set);
    if (Level() >= 2) {
        dbErrCode = 0;
    } else {
        for (int i = 0; i < set.count; ++i) {
            CurveTable table{};
            sfSilhouette(&set.surfaces[i], along, &table);
            if (Level() == 2)
                dbErrCode = 0;
            else
                AppendPolylines(table, m_silhouettes);
            cv_FreeCstab(&table);
        }
    }
    sf_FreeSfset(&set);
}

CLoop::SilhouetteView CLoop::SilhouetteViewOf(CGLViewport* view)
{
    SilhouetteView seen;
    // With silhouettes off the view is not asked for its direction, and along keeps the value it
    // was made with.
    seen.on = !view->m_displaySwitches[kNoSilhouetteSwitch];
    if (seen.on) {
        CCoord direction;
        view->VectorToWorkPlane(direction);
        seen.along[0] = direction.x;
        seen.along[1] = direction.y;
        seen.along[2] = direction.z;
    }
    return seen;
}

unsigned CLoop::SilhouetteStamp(CGLViewport* view)
{
    return SilhouetteStamp(SilhouetteViewOf(view));
}

// Returns a stamp that changes only when the silhouettes were computed anew, so a caller can
// compare it with the one it kept. They are reused while the switch, the mesh and the direction
// are all the same; the direction is compared exactly, so the slightest turn of the view counts.
unsigned CLoop::SilhouetteStamp(const SilhouetteView& seen)
{
    // Must come first: a new mesh changes m_geometryStamp, which the comparison below reads.
    EnsureTessellation();
    const bool on = seen.on;
    const double* along = seen.along;
    const bool same = m_silhouetteStamp != 0 && on == m_silhouettesOn && m_silhouetteSource == m_geometryStamp &&
                      std::equal(along, along + 3, m_silhouetteAlong);
    if (same)
        return m_silhouetteStamp;
    m_silhouettes.clear();
    if (on)
        FindSilhouettes(along);
    std::copy(along, along + 3, m_silhouetteAlong);
    m_silhouettesOn = on;
    m_silhouetteSource = m_geometryStamp;
    m_silhouetteStamp = NextGeometryStamp();
    return m_silhouetteStamp;
}

void CLoop::EmitSilhouettes()
{
    for (const auto& polyline : m_silhouettes) {
        glBegin(GL_LINE_STRIP);
        for (int i = 0; i < polyline->GetCount(); ++i)
            glVertex3dv(polyline->Points()[i]);
        glEnd();
    }
}

void CLoop::RecordSilhouettes(CBatchGeometry& geometry) const
{
    for (const auto& polyline : m_silhouettes) {
        for (int i = 0; i < polyline->GetCount(); ++i)
            geometry.Add(polyline->Points()[i]);
        // Closes each polyline, so that its last point is not joined to the first of the next.
        geometry.EndStrip();
    }
}

// Lines go first and the faces after them, filled with the background colour. The depth test lets
// a face cover the lines behind it, while the polygon offset pushes it back enough to spare the
// lines that lie on it.
void CLoop::DrawHiddenLine(CDisplayTables* displayList, CGLViewport* view)
{
    if (!IsFace(loopType))
        return;
    LightingOff off;
    // Called for its effect on m_silhouettes, which EmitSilhouettes draws below; the stamp is not
    // needed here.
    SilhouetteStamp(view);

    CAttribute wire = displayList->Attribute(DA_HIDDWIRE);
    if (view->m_bPrinting)
        wire.material.color = PrintColour(view, wire.material.color);
    wire.ApplyGL(0);
    EmitSilhouettes();

    for (int i = 0; i < edges.GetSize(); ++i) {
        const CId id = edges.GetAt(i);
        if (CElement* edge = displayList->FindElement(id.kind, id.body, id.entity))
            edge->Draw(displayList, view);
    }

    ApplyHiddenLineFill(displayList, view, m_chordError);
    DrawFaces();
    // The offset is left enabled by ApplyHiddenLineFill for the faces only, and later fills must
    // not inherit it.
    glDisable(GL_POLYGON_OFFSET_FILL);
}

// Next to a silhouette, where a face turns away and a pixel's depth changes the most, the mesh may lie up to the
// chord error in front of the surface the line lies on, for every pixel of depth slope. The faces' polygon offset
// grows by that over the offset of one pixel's slope and one depth unit that keeps lines drawn on a face in front
// of it. Faces seen head-on keep the base offset, so lines just behind them stay hidden.
void CLoop::ApplyHiddenLineFill(CDisplayTables* displayList, CGLViewport* view, double chordError)
{
    int width = 0, height = 0;
    view->GetSize(width, height);
    // The extent handed over is one pixel's share of a screen 2 units wide: 0.002 for 1000 pixels.
    // A view of width 0 gives 0 and avoids the division.
    const double pixel = width > 0 ? view->ScreenExtentToModel(2.0 / width, 1) : 0.0;
    // A chord error of 0.05 with pixels of 0.01 gives 5, so the offset factor below becomes 6. A
    // pixel size near 0 leaves it at 1.
    const double slopeFactor = pixel > dbEps ? chordError / pixel : 0.0;

    const CColor& background = displayList->Colour(DA_BACKGROUND);
    glColor3f(background.r, background.g, background.b);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(float(1.0 + slopeFactor), 1);
}

// ---- Transparency -----------------------------------------------------------------------------------------------

int CLoop::IsTransparent(CDisplayTables* displayList) const
{
    // Takes the layer's material only; the loop's own render material plays no part.
    return std::fabs(Layer(displayList)->attribute.material.transparency) > dbEps ? 1 : 0;
}

CCoord CLoop::GetBoxCentre() const
{
    return CCoord((boxMin.x + boxMax.x) / 2, (boxMin.y + boxMax.y) / 2, (boxMin.z + boxMax.z) / 2);
}

// ---- VRML -------------------------------------------------------------------------------------------------------

int CLoop::WriteVrml(CDisplayTables* displayList, FILE* file)
{
    // Writes nothing and returns 0 unless the loop has status 1 and is neither an inner loop nor
    // LOOP_NG.
    if (rbLStatus(bodyNumber, number) != 1 || loopType == LOOP_INNER || loopType == LOOP_NG)
        return 0;
    SurfSet set{};
    raLSurfSet(bodyNumber, number, &set);
    if (set.count == 0) {
        dbErrCode = 0;
        sf_FreeSfset(&set);
        return 0;
    }
    const CMaterial material = Layer(displayList)->attribute.material;
    const CColor ambient = material.color.Scaled(material.ambient);
    const CColor diffuse = material.color.Scaled(material.diffuse);
    const CColor specular = material.color.Scaled(material.specular);
    std::fprintf(file, "\t\t\tSeparator {\t#Loop %d\n", number);
    std::fprintf(file, "\t\t\t\tMaterial {\n");
    std::fprintf(file, "\t\t\t\t\tambientColor %f %f %f\n", ambient.r, ambient.g, ambient.b);
    std::fprintf(file, "\t\t\t\t\tdiffuseColor %f %f %f\n", diffuse.r, diffuse.g, diffuse.b);
    std::fprintf(file, "\t\t\t\t\tspecularColor %f %f %f\n", specular.r, specular.g, specular.b);
    std::fprintf(file, "\t\t\t\t}\n");

    WriteVrmlSurfaces(file, set.surfaces, set.count, [&](dbSurface& surface, dbPolygon& polygon) {
        // Strips are declined because each run is written as one face of the IndexedFaceSet, where
        // the corners of a strip would be read as an outline.
        return TessellateSurface(&surface, &polygon, false) != 0;
    });
    std::fprintf(file, "\t\t\t}\t#Loop %d\n", number);
    sf_FreeSfset(&set);
    return 1;
}

// Writes one Separator for each surface that can be tessellated and returns how many there were.
// The callback fills a cleared polygon, which is freed here whether it succeeds or not.
int WriteVrmlSurfaces(FILE* file, dbSurface* surfaces, int count,
                      const std::function<bool(dbSurface&, dbPolygon&)>& tessellate)
{
    int written = 0;
    for (int i = 0; i < count; ++i) {
        dbPolygon polygon{};
        if (!tessellate(surfaces[i], polygon)) {
            sfFreePoly(&polygon);
            continue;
        }
        // Numbered by what was written: if surface 1 of three is refused, the others appear as 0
        // and 1.
        std::fprintf(file, "\t\t\t\tSeparator {\t#Surface %d\n", written);
        std::fprintf(file, "\t\t\t\t\tCoordinate3 {\n");
        std::fprintf(file, "\t\t\t\t\t\tpoint [\n");
        for (int v = 0; v < polygon.count; ++v) {
            if (v > 0)
                std::fprintf(file, ",\n");
            // Coordinates are rounded to two decimals, so 12.3456 becomes 12.35.
            std::fprintf(file, "\t\t\t\t\t\t\t%.2f %.2f %.2f", polygon.points[v][0], polygon.points[v][1],
                         polygon.points[v][2]);
        }
        std::fprintf(file, "]\n");
        std::fprintf(file, "\t\t\t\t\t}\t#Coordinate3\n");
        std::fprintf(file, "\t\t\t\t\tIndexedFaceSet {\n");
        std::fprintf(file, "\t\t\t\t\t\tcoordIndex [");
        bool first = true;
        for (const dbPolyRun* run = polygon.runs; run; run = run->next) {
            if (run->kind != 1)
                continue;
            std::fprintf(file, first ? "\n" : ",\n");
            first = false;
            for (int k = 0; k < run->count; ++k)
                std::fprintf(file, k == 0 ? "\t\t\t\t\t\t\t%d" : ", %d", run->indices[k]);
            // The -1 ends a face: a run of 4, 5, 6 is written as "4, 5, 6, -1".
            std::fprintf(file, ", -1");
        }
        std::fprintf(file, "]\n");
        std::fprintf(file, "\t\t\t\t\t}\t#IndexedFaceset\n");
        std::fprintf(file, "\t\t\t\t}\t#Surface %d\n", written);
        sfFreePoly(&polygon);
        ++written;
    }
    return written;
}

// ---- Render primitive -------------------------------------------------------------------------------------------

void CLoop::AppendRenderPrimitive(CDisplayTables* displayList, LtPrimRef& list)
{
    if (!visible)
        return;
    // The primitive is built once and used again until a rebuild or a new tessellation clears the
    // flag.
    if (!renderPrimitiveBuilt)
        BuildRenderPrimitive();
    if (!renderPrimitive)
        return;
    // The lists make new handles for every render, so the primitive takes them each time.
    ApplyRenderMaterial(displayList);
    list = LiPrimitiveReferenceAppend(list, LiPrimitiveReferenceCreate(renderPrimitive));
}

void CLoop::BuildRenderPrimitive()
{
    // Must run before the polygons are read, since Build leaves the old ones in place.
    EnsureTessellation();
    if (renderPrimitiveBuilt)
        return;
    if (renderPrimitive)
        LiPrimitiveDestroy(renderPrimitive);
    renderPrimitive = nullptr;

    LtPrimRef parts = nullptr;
    for (const dbPolygon& p : m_polygons) {
        for (const dbPolyRun* run = p.runs; run; run = run->next) {
            if (run->kind != 1 || run->count < 3)
                continue;
            // A run of three is passed as type 1, a longer one as type 2, so strips go to the
            // renderer whole.
            LiPrimitiveBeginPolygonal(run->count == 3 ? 1 : 2);
            for (int k = 0; k < run->count; ++k) {
                const double* point = p.points[run->indices[k]];
                const double* normal = p.normals[run->indices[k]];
                const float position[3] = {float(point[0]), float(point[1]), float(point[2])};
                const float direction[3] = {float(normal[0]), float(normal[1]), float(normal[2])};
                LiPolygonalAddNewVertex(position, direction);
            }
            const LtPrimitive primitive = LiPrimitiveEndPolygonal();
            // A part that fails is traced and left out, and the remaining runs still go into the
            // primitive.
            if (!primitive)
                Trace(bodyNumber, number, "CLoop[%d-%d] Can not create primitive\n", __LINE__);
            const LtPrimRef reference = primitive ? LiPrimitiveReferenceCreate(primitive) : nullptr;
            if (!reference)
                Trace(bodyNumber, number, "CLoop[%d-%d] Can not create primitive reference!\n", __LINE__);
            if (reference)
                parts = LiPrimitiveReferenceAppend(parts, reference);
            if (!parts)
                Trace(bodyNumber, number, "CLoop[%d-%d] Can not append primitive reference!\n", __LINE__);
        }
    }
    // All parts become one instance. With none, renderPrimitive stays null, yet the flag below is
    // set, so an empty face is not tried at every render.
    if (parts)
        renderPrimitive = LiPrimitiveCreateInstance(parts);
    // The handles belonged to the primitive just replaced; ApplyRenderMaterial fetches them again.
    renderMaterial = nullptr;
    renderTextureSpace = nullptr;
    renderPrimitiveBuilt = 1;
}

void CLoop::ApplyRenderMaterial(CDisplayTables* displayList)
{
    // The face's own material, else its body's, else its layer's.
    int material = materialNumber;
    if (material == -1)
        if (const auto* body = dynamic_cast<const CBody*>(GetOwner()))
            material = body->renderMaterial;
    // The id and the list must change together. A face material of 7 is looked up as 7 in
    // renderMaterials; if face and body both have -1, the layer's number is looked up in
    // layerRenderMaterials.
    CRenderMaterialReferences* list = material == -1 ? displayList->layerRenderMaterials : displayList->renderMaterials;
    const int id = material == -1 ? Layer(displayList)->number : material;
    renderMaterial = list ? list->GetMaterialHandle(id) : nullptr;
    renderTextureSpace = list ? list->GetTextureSpaceShader(id) : nullptr;
    if (!renderPrimitive)
        return;
    // A null handle is not passed on, so the primitive then keeps the material it had.
    if (renderMaterial)
        LiPrimitiveSetMaterial(renderPrimitive, renderMaterial);
    if (renderTextureSpace)
        LiPrimitiveSetTextureSpace(renderPrimitive, renderTextureSpace);
    LiPrimitiveSetSidedness(renderPrimitive, 1);
}

// Drops only the two render handles. The polygons, the flags and the render primitive stay as they
// are.
void CLoop::ResetTessellation(CDisplayTables*)
{
    renderMaterial = nullptr;
    renderTextureSpace = nullptr;
}

void CLoop::ReleaseMaterialRef(CDisplayTables* displayList)
{
    // The reference is given back under the old number, so this must come before materialNumber is
    // cleared.
    if (displayList->renderMaterials)
        displayList->renderMaterials->Release(materialNumber);
    materialNumber = -1;
}

int CLoop::WriteColourName(CDisplayTables* displayList)
{
    char colourName[16] = {};
    // The name comes from the layer, and a change to the loop's own render material does not alter
    // it.
    Layer(displayList)->CopyKitColourName(colourName);
    enSetLoopColor(bodyNumber, number, colourName);
    return 1;
}
