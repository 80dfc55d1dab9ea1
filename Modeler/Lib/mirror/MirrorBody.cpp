/*
 * Keeps a body's shells, loops, edges, vertices, guides and roles in step with the modelling
 * kernel, and passes drawing, picking, attributes and export on to them. The elements sit in
 * numbered maps that own them. A build first reads the body's own layer, name and render links,
 * then goes through the entity kinds by the kernel's change codes; shells come last, from a kernel
 * list, because they refer to loops. Build mode 3 stops after the attributes and the elements that
 * take them over. Drawing and picking walk the maps, filtered by the viewport's switches and the
 * pick filter.
 */
#include "Lib/MirrorBody.h"

#include "Archive.h"
#include "Lib/DisplayTables.h"
#include "Lib/Edge.h"
#include "GLScopes.h"
#include "Lib/GLViewport.h"
#include "Lib/GuidePoint.h"
#include "Lib/GuideSeam.h"
#include "Lib/KitErrorLevel.h"
#include "KitModel.h"
#include "Lib/Layer.h"
#include "Lib/Loop.h"
#include "Lib/Primitive.h"
#include "Role.h"
#include "Lib/Shell.h"
#include "Lib/Vertex.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstring>
#include <functional>

IMPLEMENT_SERIAL(CBody, CElement, 0)

namespace {

// Display switches of the viewport that show guide seams, guide points and roles.
constexpr int kShowSeams = 5;
constexpr int kShowPoints = 6;
constexpr int kShowRoles = 7;

// A mask tested against the body's display style, unlike the three constants above, which are
// indexes into the viewport's switch table.
constexpr int kGlClipBit = 8;

bool Shows(const CGLViewport* view, int displaySwitch)
{
    return view->m_displaySwitches[displaySwitch] != 0;
}

// True when the filter takes something that is reached through a shell. Loops, edges and vertices
// have no pick pass of their own here, so any one of these four filters is enough to send the
// shells through picking.
bool TakesContents(const CDisplayTables* tables)
{
    return tables->PickFilterTakes(PF_SHELLS) || tables->PickFilterTakes(PF_LOOPS) ||
           tables->PickFilterTakes(PF_EDGES) || tables->PickFilterTakes(PF_VERTICES);
}

// False means nothing within the body can be picked by itself; the pick methods then treat the
// body as one whole.
bool TakesAnyInside(const CDisplayTables* tables)
{
    return TakesContents(tables) || tables->PickFilterTakes(PF_ROLES) || tables->PickFilterTakes(PF_GUIDESEAMS) ||
           tables->PickFilterTakes(PF_GUIDEPOINTS);
}

// Enables clip plane 0 for a scope when the display style asks for it, and restores its state.
class ClipPlaneScope {
public:
    // The style is a set of bits: 12 contains 8 and turns the plane on, while 7 does not and
    // leaves the GL state untouched.
    explicit ClipPlaneScope(int displayStyle) : m_active((displayStyle & kGlClipBit) != 0)
    {
        if (m_active) {
            // The old state has to be read before the enable, otherwise the destructor could not
            // tell whether the plane was already on.
            m_wasOn = glIsEnabled(GL_CLIP_PLANE0);
            glEnable(GL_CLIP_PLANE0);
        }
    }
    ~ClipPlaneScope()
    {
        // A plane that was on before the scope stays on, so nested scopes do not switch it off for
        // the outer one.
        if (m_active && !m_wasOn)
            glDisable(GL_CLIP_PLANE0);
    }
    // A copy would run the destructor a second time and could disable the plane while the first
    // scope is still drawing.
    ClipPlaneScope(const ClipPlaneScope&) = delete;
    ClipPlaneScope& operator=(const ClipPlaneScope&) = delete;

private:
    bool m_active;
    GLboolean m_wasOn = GL_FALSE;
};

// How one kind of body entity answers the change codes.
enum class Family { Loops, EdgesVertices, Guides, Roles };

// Describes one kind to SyncKind: how to count its numbers, read a change code and create an
// element. Shells have no such record, because SyncShells works from a list of numbers instead of
// a count.
struct EntityKind {
    Family family;
    int kindCode;
    int (*count)(int body, int* out);
    int (*access)(int body, int n);
    int (*hidden)(int body, int n);   // guides only: the kit's hidden query
    std::function<CElement*(int body, int n)> create;
};

}  // namespace

// ---- CElementMap --------------------------------------------------------------------------------

CElement* CElementMap::Find(int number) const
{
    // Numbers from zero up are looked up directly, with null for a gap or a number past the end.
    // Negative numbers cannot index the vector and are searched for in their bucket.
    if (number >= 0)
        return size_t(number) < m_byKey.size() ? m_byKey[size_t(number)] : nullptr;
    for (CElement* element : m_buckets[Bucket(number)])
        if (element->key == number)
            return element;
    return nullptr;
}

// Takes ownership of the element and deletes whatever held its number before. The element itself
// must not already be stored here under that number, or the first step would delete it.
void CElementMap::Store(CElement* element)
{
    Remove(element->number);
    // The key records the number the element was filed under, and lookups of negative numbers
    // compare against it. Changing number on a stored element does not move it; take it out,
    // change it and store it again, as Renumber does.
    element->key = element->number;
    m_buckets[Bucket(element->key)].push_back(element);
    if (element->key >= 0) {
        // Grows just far enough: storing number 7 in an empty map makes eight slots, with 0 to 6
        // null.
        if (size_t(element->key) >= m_byKey.size())
            m_byKey.resize(size_t(element->key) + 1, nullptr);
        m_byKey[size_t(element->key)] = element;
    }
    ++m_count;
    Changed(element);
}

// Tells the owner that the contents changed; a map without an owner changes silently.
void CElementMap::Changed(const CElement* element)
{
    if (m_owner)
        m_owner->Touch(element);
}

// Takes the element out without deleting it, so the caller owns it afterwards. Returns null for an
// unknown number, and then reports no change.
CElement* CElementMap::Take(int number)
{
    CElement* element = Find(number);
    if (!element)
        return nullptr;
    // The slot is emptied but the vector keeps its length, so the other numbers stay at their
    // index.
    if (number >= 0)
        m_byKey[size_t(number)] = nullptr;
    auto& bucket = m_buckets[Bucket(number)];
    bucket.erase(std::find(bucket.begin(), bucket.end(), element));
    --m_count;
    // The owner is told while the element is still alive. Remove deletes it only after this
    // returns, so the pointer handed on is valid during the call.
    Changed(element);
    return element;
}

// Returns 1 when an element was deleted and 0 for an unknown number, where the delete acts on null
// and does nothing.
int CElementMap::Remove(int number)
{
    CElement* element = Take(number);
    delete element;
    return element ? 1 : 0;
}

// Reports a single change for the whole map instead of one per element, and none if the map was
// already empty.
void CElementMap::RemoveAll()
{
    const bool any = m_count > 0;
    DeleteAll();
    if (any)
        Changed();
}

// Deletes through the buckets, which hold every stored element; the vector by key has only those
// with numbers from zero up. No change is reported from here.
void CElementMap::DeleteAll()
{
    for (auto& bucket : m_buckets) {
        for (CElement* element : bucket)
            delete element;
        bucket.clear();
    }
    m_byKey.clear();
    m_count = 0;
}

// Gives a copy of the pointers, so a caller can remove elements from the map while going through
// the result. The map still owns the elements.
std::vector<CElement*> CElementMap::Elements() const
{
    std::vector<CElement*> out;
    out.reserve(size_t(m_count));
    ForEach([&](CElement* element) { out.push_back(element); });
    return out;
}

// ---- CBody --------------------------------------------------------------------------------------

CBody::CBody() : CElement(ELEM_BODY, 0) {}

CBody::CBody(int bodyNumber) : CElement(ELEM_BODY, bodyNumber)
{
    // A default that ReadName replaces when it finds a name; body 3 starts as "グループ 3".
    name = FormatString("グループ %d", bodyNumber);
}

CBody::~CBody()
{
    // Shells go first because they refer to loops, which are deleted next.
    shells.RemoveAll();
    loops.RemoveAll();
    edges.RemoveAll();
    vertices.RemoveAll();
    roles.RemoveAll();
    guideSeams.RemoveAll();
    guidePoints.RemoveAll();
}

// Mode 3 refreshes attributes only and leaves the set of elements and the box as they are. Other
// modes go on to bring each map in line with the kernel and read the box again.
int CBody::Build(CDisplayTables* displayList, CElement* ownerElement, int mode)
{
    CElement::Build(displayList, ownerElement, mode);
    BuildPrimitives(displayList, ownerElement, mode);
    if (mode != 3) {
        SyncLoops(displayList);
        SyncEdges(displayList);
        SyncVertices(displayList);
        SyncGuideSeams(displayList);
        SyncGuidePoints(displayList);
        SyncRoles(displayList);
        // Has to follow SyncLoops, since building a shell relies on the loops being up to date.
        SyncShells(displayList);
        // A body without topology is not asked for its box and keeps this zero box, rather than
        // the one from an earlier build.
        boxMin = CCoord(0, 0, 0);
        boxMax = CCoord(0, 0, 0);
        if (raBNoTopology(number) != 1) {
            double box[6] = {};
            raBBoundBox(number, box);
            boxMin = CCoord(box[0], box[1], box[2]);
            boxMax = CCoord(box[3], box[4], box[5]);
        }
    }
    ClearKitLevelTwo();
    return 1;
}

// The stored attribute wins. Without it, and only during loading, the body's kernel colour is
// turned into a layer. If neither source gives a result, the present layer stays.
void CBody::ReadLayer(CDisplayTables* displayList)
{
    int value = 0;
    // The value counts only if the read returns exactly the 4 bytes of the integer.
    if (atIsName(number, 0, ELEM_BODY, "LAYER") == 1 && atGet(number, 0, ELEM_BODY, "LAYER", 4, &value) == 4) {
        SetLayer(value);
        return;
    }
    if (!displayList->loading)
        return;
    char colourName[16] = {};
    ColorRec record{};
    if (enGetBodyColor(number, colourName) != 0 || enGetNameColor(colourName, &record) != 0)
        return;
    CLayer colourLayer;
    // Starts from the default body attribute, so whatever the kit colour does not set keeps the
    // default.
    colourLayer.attribute = displayList->Attribute(DA_BODY);
    colourLayer.attribute.material.FromKitColor(record);
    colourLayer.number = -1;
    colourLayer.name = colourLayer.attribute.material.name;
    colourLayer.visible = 1;
    displayList->layers.FindOrAddByMaterial(colourLayer);
    // The number is read back after the lookup, which has to replace the -1 set above with that of
    // the layer found or added.
    SetLayer(colourLayer.number);
}

// Prefers the stored name attribute; a read result of -1 means there is none. The kernel's own
// name is tried only during loading, and an empty one is passed over.
void CBody::ReadName(CDisplayTables* displayList)
{
    char buffer[257] = {};
    const int size = atGet(number, 0, ELEM_BODY, "BDNAME", 256, buffer);
    if (size == -1) {
        // The missing attribute is an expected case, so the error code it may have left is reset
        // before anything else looks at it.
        dbErrCode = 0;
        // A body the kernel has no name for keeps its default name rather than none.
        const char* kernelName = displayList->loading ? rbBName(number) : nullptr;
        if (kernelName && *kernelName)
            SetName(kernelName);
        return;
    }
    // Ends the name at the first zero byte or at the reported size, whichever comes first. A size
    // of 300 is cut to 256, so the read stays inside the buffer.
    SetName(std::string(buffer, strnlen(buffer, std::min(size, 256))));
}

void CBody::BuildPrimitives(CDisplayTables* displayList, CElement*, int mode)
{
    // The old values are saved before anything is read, because mode 3 compares against them to
    // decide whether the shells must follow.
    const int oldLayer = layer;
    const std::string oldName = name;
    const int oldMaterial = renderMaterial;
    const int oldTexture = textureSpace;
    const double oldScale = textureScale;
    ReadLayer(displayList);
    ClearKitLevelTwo();
    ReadName(displayList);
    // The material comes first, since the texture and scale conversions below are given
    // renderMaterial.
    displayList->ConvertBodyMaterial(number, renderMaterial);
    displayList->ConvertBodyTexture(number, textureSpace, renderMaterial);
    displayList->ConvertBodyTextureScale(number, textureScale, renderMaterial);
    if (mode == 3) {
        // The body's own layer, name and render links reach every shell; otherwise only the shells whose loops
        // the kernel flags take their attributes again.
        const bool own = layer != oldLayer || name != oldName || renderMaterial != oldMaterial ||
                         textureSpace != oldTexture || textureScale != oldScale;
        guideSeams.ForEach([&](CElement* e) { e->BuildPrimitives(displayList, this, 3); });
        guidePoints.ForEach([&](CElement* e) { e->BuildPrimitives(displayList, this, 3); });
        shells.ForEach([&](CElement* e) {
            if (own || static_cast<CShell*>(e)->LoopsFlagged()) e->BuildPrimitives(displayList, this, 3);
        });
        roles.ForEach([&](CElement* e) { e->BuildPrimitives(displayList, this, 3); });
    }
}

// ---- Synchronisation ----------------------------------------------------------------------------

namespace {

// One kind's pass: every number up to the kernel's count, by its change code, then the mirrors of
// numbers the kernel reports gone. afterStep runs for every element that exists after its step.
void SyncKind(CBody& body, CDisplayTables* displayList, CElementMap& map, const EntityKind& kind,
              const std::function<void(CElement*)>& beforeDelete,
              const std::function<void(CElement*, int)>& afterStep)
{
    // Change codes as handled here: 0 builds only what is missing, 1 builds in full, 2 deletes, 3
    // refreshes attributes, and 4, 10 and 11 are passed on as the build mode where the kind allows
    // it.
    const int b = body.number;
    const int count = kind.count(b, nullptr);
    auto erase = [&](int n) {
        if (CElement* e = map.Find(n)) {
            if (beforeDelete)
                beforeDelete(e);
            map.Remove(n);
        }
    };
    auto ensure = [&](int n) {
        CElement* e = map.Find(n);
        if (!e) {
            e = kind.create(b, n);
            map.Store(e);
        }
        return e;
    };
    for (int i = 1; i <= count; ++i) {
        // Looked up before the step, so that the cases below can tell an element that existed from
        // one that ensure is about to create.
        CElement* e = map.Find(i);
        const int a = kind.access(b, i);
        // Code 2 is left to the switch, which deletes the element anyway, so the type is not asked
        // for a role that is gone.
        if (kind.family == Family::Roles && a != 2 && rbRPCType(b, i) != 0) {
            // Roles the mirror does not show have no element at all.
            erase(i);
            rbClrAccess(b, i, kind.kindCode);
            continue;
        }
        switch (a) {
        case 0:
            // Code 0 means unchanged, so an existing element is left alone; only a number with no
            // element yet gets a first build.
            if (!e)
                ensure(i)->Build(displayList, &body, 0);
            break;
        case 1:
            ensure(i)->Build(displayList, &body, 1);
            break;
        case 2:
            erase(i);
            break;
        case 3:
            // A new loop, edge or vertex has no geometry to keep, so an attribute change on a
            // number not yet mirrored becomes a full build with mode 1. Guides and roles get mode
            // 3 either way.
            if (kind.family == Family::Loops || kind.family == Family::EdgesVertices)
                ensure(i)->Build(displayList, &body, e ? 3 : 1);
            else
                ensure(i)->Build(displayList, &body, 3);
            break;
        case 4:
        case 10:
            // A hidden guide without an element is not created by these codes, while one already
            // mirrored is still rebuilt. The family test comes first because hidden is null for
            // the other kinds.
            if (kind.family == Family::Guides && !e && kind.hidden(b, i) == 1)
                break;
            ensure(i)->Build(displayList, &body, a);
            break;
        case 11:
            if (kind.family == Family::Loops || kind.family == Family::Roles)
                ensure(i)->Build(displayList, &body, 11);
            break;
        default:
            break;
        }
        // Looked up again because the step may have deleted the element or created it. This runs
        // before the code is cleared, and a itself still holds the code that was acted on.
        if (afterStep)
            if (CElement* kept = map.Find(i))
                afterStep(kept, a);
        rbClrAccess(b, i, kind.kindCode);
    }
    // Catches elements above the current count: if it falls from 6 to 5, the loop above never
    // visits 6. Elements() gives a copy, so erasing does not disturb the walk.
    for (CElement* e : map.Elements())
        if (kind.access(b, e->number) == 2)
            erase(e->number);
}

}  // namespace

void CBody::SyncLoops(CDisplayTables* displayList)
{
    const EntityKind kind{Family::Loops, ELEM_LOOP, rbBLoopNumber, rbLAccess, nullptr,
                          [](int b, int n) -> CElement* { return new CLoop(b, n); }};
    // Both flags are gathered afresh from the loops that remain after their step, so they drop
    // back to 0 when the last such loop is gone.
    trimmed = 0;
    innerLoops = 0;
    // The first callback gives back a loop's material reference before the loop is deleted; the
    // second keeps the change code in syncMark, since SyncKind clears it in the kernel right
    // afterwards.
    SyncKind(
        *this, displayList, loops, kind,
        [&](CElement* e) { static_cast<CLoop*>(e)->ReleaseMaterialRef(displayList); },
        [&](CElement* e, int a) {
            e->syncMark = a;
            trimmed |= e->trimmed ? 1 : 0;
            innerLoops |= e->innerLoops ? 1 : 0;
        });
}

void CBody::SyncEdges(CDisplayTables* displayList)
{
    const EntityKind kind{Family::EdgesVertices, ELEM_EDGE, rbBEdgeNumber, rbEAccess, nullptr,
                          [](int b, int n) -> CElement* { return new CEdge(b, n); }};
    SyncKind(*this, displayList, edges, kind, nullptr, nullptr);
}

void CBody::SyncVertices(CDisplayTables* displayList)
{
    const EntityKind kind{Family::EdgesVertices, ELEM_VERTEX, rbBVertexNumber, rbVAccess, nullptr,
                          [](int b, int n) -> CElement* { return new CVertex(b, n); }};
    SyncKind(*this, displayList, vertices, kind, nullptr, [](CElement* e, int access) {
        // A wire end that gained an edge (or a corner that lost one) keeps its shape and its code 0.
        if (access == 0 || access == 3) static_cast<CVertex*>(e)->ReadEdgeCount();
    });
}

void CBody::SyncGuideSeams(CDisplayTables* displayList)
{
    const EntityKind kind{Family::Guides, ELEM_GUIDESEAM, rbBSeamNumber, rbSAccess, rbSHidden,
                          [](int b, int n) -> CElement* { return new CGuideSeam(b, n); }};
    SyncKind(*this, displayList, guideSeams, kind, nullptr, nullptr);
}

void CBody::SyncGuidePoints(CDisplayTables* displayList)
{
    const EntityKind kind{Family::Guides, ELEM_GUIDEPOINT, rbBPointNumber, rbPAccess, rbPHidden,
                          [](int b, int n) -> CElement* { return new CGuidePoint(b, n); }};
    SyncKind(*this, displayList, guidePoints, kind, nullptr, nullptr);
}

void CBody::SyncRoles(CDisplayTables* displayList)
{
    const EntityKind kind{Family::Roles, ELEM_ROLE, rbBRoleNumber, rbRAccess, nullptr,
                          [](int b, int n) -> CElement* { return new CRole(b, n); }};
    SyncKind(*this, displayList, roles, kind, nullptr, nullptr);
}

// Shells are matched by number against the kernel's list. Their syncMark holds 2 for not listed, 4
// for listed and already known, and 1 for new.
void CBody::SyncShells(CDisplayTables* displayList)
{
    ClearedKitFailure();
    int count = 0;
    int* list = rbBShell(number, &count);

    // Every shell counts as gone until the kernel lists it; one that carries a pending number moves
    // there first. A moved shell the kernel does not list goes too: its loop references are stale.
    std::vector<CShell*> moved;
    for (CElement* e : shells.Elements()) {
        auto* shell = static_cast<CShell*>(e);
        shell->syncMark = 2;
        // A pending number of 0 means no move. Take keeps the shell alive while it is outside the
        // map.
        if (shell->pendingNumber != 0)
            moved.push_back(static_cast<CShell*>(shells.Take(shell->number)));
    }
    // All moving shells are out before the first is stored, because Store deletes whoever holds
    // the number. With 1 moving to 2 and 2 to 1, storing one at a time would delete the other
    // shell.
    for (CShell* shell : moved) {
        shell->number = shell->pendingNumber;
        shell->pendingNumber = 0;
        shells.Store(shell);
    }

    for (int i = 0; i < count; ++i) {
        auto* shell = FindShell(list[i]);
        if (shell) {
            shell->syncMark = 4;
        } else {
            shell = new CShell(number, list[i]);
            shells.Store(shell);
            shell->syncMark = 1;
        }
        // Known and new shells alike get a full build, followed by their primitives.
        shell->Build(displayList, this, 1);
        shell->BuildPrimitives(displayList, this, 1);
    }
    // The kernel hands the list over to this method, so it is freed once the last number has been
    // read.
    db_Free(list);

    // Still marked 2 means the kernel did not list the shell, whether or not it was moved above.
    for (CElement* e : shells.Elements())
        if (e->syncMark == 2)
            shells.Remove(e->number);
}

// ---- Lookups and maintenance --------------------------------------------------------------------

CShell* CBody::FindShell(int n) const { return static_cast<CShell*>(shells.Find(n)); }
CLoop* CBody::FindLoop(int n) const { return static_cast<CLoop*>(loops.Find(n)); }
CEdge* CBody::FindEdge(int n) const { return static_cast<CEdge*>(edges.Find(n)); }
CVertex* CBody::FindVertex(int n) const { return static_cast<CVertex*>(vertices.Find(n)); }
CRole* CBody::FindRole(int n) const { return static_cast<CRole*>(roles.Find(n)); }
CGuideSeam* CBody::FindGuideSeam(int n) const { return static_cast<CGuideSeam*>(guideSeams.Find(n)); }
CGuidePoint* CBody::FindGuidePoint(int n) const { return static_cast<CGuidePoint*>(guidePoints.Find(n)); }

// Returns null for a kind that has no map in a body, so callers have to test the result.
CElementMap* CBody::MapOfKind(int kindCode)
{
    switch (kindCode) {
    case ELEM_LOOP: return &loops;
    case ELEM_EDGE: return &edges;
    case ELEM_VERTEX: return &vertices;
    case ELEM_GUIDESEAM: return &guideSeams;
    case ELEM_GUIDEPOINT: return &guidePoints;
    case ELEM_ROLE: return &roles;
    case ELEM_SHELL: return &shells;
    default: return nullptr;
    }
}

// Returns 0 and changes nothing if the element has no map here or is not the one stored under its
// number. On success, another element that held newNumber is deleted by Store.
int CBody::Renumber(CElement* element, int newNumber)
{
    CElementMap* map = MapOfKind(element->kind);
    if (!map || map->Find(element->number) != element)
        return 0;
    // The element is taken out under its old number before that changes; afterwards the map could
    // no longer find it by number.
    map->Take(element->number);
    element->number = newNumber;
    map->Store(element);
    return 1;
}

void CBody::Clear(CDisplayTables* displayList)
{
    // The references must be given back while the loops still exist, as removing a loop from the
    // map does not do it.
    loops.ForEach([&](CElement* e) { static_cast<CLoop*>(e)->ReleaseMaterialRef(displayList); });
    loops.RemoveAll();
    edges.RemoveAll();
    vertices.RemoveAll();
    guideSeams.RemoveAll();
    guidePoints.RemoveAll();
    roles.RemoveAll();
}

int CBody::Release(CDisplayTables* displayList)
{
    Clear(displayList);
    if (displayList->renderMaterials)
        displayList->renderMaterials->Release(renderMaterial);
    // After the release the body holds no material, so it must not keep the old index.
    renderMaterial = -1;
    return 1;
}

// Guides take their flag straight from the kernel by number, while shells work out their own.
void CBody::UpdatePlaneStates()
{
    shells.ForEach([](CElement* e) { static_cast<CShell*>(e)->Refresh2DFlags(); });
    guideSeams.ForEach([&](CElement* e) { static_cast<CGuideSeam*>(e)->is2D = rbSIs2D(number, e->number); });
    guidePoints.ForEach([&](CElement* e) { static_cast<CGuidePoint*>(e)->is2D = rbPIs2D(number, e->number); });
}

int CBody::RefreshGeometry()
{
    int changed = 0;
    // The |= calls the method on each loop even after one has reported a change, so no element is
    // skipped. Results of 0, 1 and 0 give 1.
    loops.ForEach([&](CElement* e) { changed |= static_cast<CLoop*>(e)->Retessellate(); });
    edges.ForEach([&](CElement* e) { changed |= static_cast<CEdge*>(e)->RebuildCurve(); });
    return changed;
}

// A hidden body adds nothing, even if its shells are visible themselves.
void CBody::AppendRenderPrimitives(CDisplayTables* displayList, LtPrimRef& list)
{
    if (!visible)
        return;
    shells.ForEach([&](CElement* e) { static_cast<CShell*>(e)->AppendRenderPrimitives(displayList, list); });
}

void CBody::ResetRenderMaterials(CDisplayTables* displayList)
{
    shells.ForEach([&](CElement* e) { static_cast<CShell*>(e)->ResetLoopTessellation(displayList); });
}

int CBody::WriteBodyColours(CDisplayTables* displayList)
{
    ColorRec record{};
    // If the layer number finds no layer, the colour name stays empty and the record is written
    // all the same.
    if (const CLayer* bodyLayer = displayList->GetLayer(layer))
        bodyLayer->CopyKitColourName(record.name);
    enSetBodyColor(number, &record);
    shells.ForEach([&](CElement* e) { static_cast<CShell*>(e)->WriteLoopColours(displayList); });
    return 1;
}

void CBody::RebuildRoles(CDisplayTables* displayList)
{
    // Goes by the kernel's numbers and passes over those without an element, because SyncRoles
    // does not mirror every role. Nothing is created or deleted here.
    const int count = rbBRoleNumber(number);
    for (int n = 1; n <= count; ++n)
        if (CRole* role = FindRole(n))
            role->Build(displayList, this, 0);
}

// Each visible body becomes one Separator node around its shells, and its brace is closed below. A
// hidden body writes nothing but still returns 1, so it does not count as a failure.
int CBody::WriteVrml(CDisplayTables* displayList, FILE* file)
{
    if (!visible)
        return 1;
    std::fprintf(file, "\t\tSeparator {\t#Body %d\n", number);
    shells.ForEach([&](CElement* e) { static_cast<CShell*>(e)->WriteVrml(displayList, file); });
    std::fprintf(file, "\t\t}\t#Body %d\n", number);
    return 1;
}

// ---- Element interface --------------------------------------------------------------------------

int CBody::SetDisplayStyle(int value)
{
    shells.ForEach([&](CElement* e) { e->SetDisplayStyle(value); });
    return CElement::SetDisplayStyle(value);
}

int CBody::SetVisible(int on, int recursive)
{
    // Without recursive only the body's own flag changes. Its contents still disappear from view,
    // because Draw returns early for a hidden body.
    if (recursive) {
        shells.ForEach([&](CElement* e) { e->SetVisible(on, recursive); });
        guideSeams.ForEach([&](CElement* e) { e->SetVisible(on, recursive); });
        guidePoints.ForEach([&](CElement* e) { e->SetVisible(on, recursive); });
    }
    return CElement::SetVisible(on, recursive);
}

int CBody::LoadDisplayAttributes()
{
    // If the body's own flags cannot be read, its contents are left untouched. Results from the
    // elements below do not affect the return value.
    if (!LoadKernelFlags(rbBInStatus(number), number, 0, ELEM_BODY))
        return 0;
    for (CElementMap* map : {&shells, &guideSeams, &guidePoints, &roles})
        map->ForEach([](CElement* e) { e->LoadDisplayAttributes(); });
    return 1;
}

int CBody::SaveDisplayAttributes()
{
    // Follows the same order as loading: the body first, then its contents only if that succeeded.
    if (!SaveKernelFlags(rbBInStatus(number), number, 0, ELEM_BODY))
        return 0;
    for (CElementMap* map : {&shells, &guideSeams, &guidePoints, &roles})
        map->ForEach([](CElement* e) { e->SaveDisplayAttributes(); });
    return 1;
}

// ---- Drawing ------------------------------------------------------------------------------------

void CBody::DrawGuides(CDisplayTables* displayList, CGLViewport* view)
{
    if (Shows(view, kShowSeams))
        guideSeams.ForEach([&](CElement* e) { e->Draw(displayList, view); });
    if (Shows(view, kShowPoints))
        guidePoints.ForEach([&](CElement* e) { e->Draw(displayList, view); });
}

void CBody::DrawRoles(CDisplayTables* displayList, CGLViewport* view)
{
    if (Shows(view, kShowRoles))
        roles.ForEach([&](CElement* e) { e->Draw(displayList, view); });
}

void CBody::DrawShells(CDisplayTables* displayList, CGLViewport* view)
{
    shells.ForEach([&](CElement* e) { e->Draw(displayList, view); });
}

void CBody::DrawOwnPrimitives(CGLViewport* view)
{
    for (int i = 0; i < GetPrimitiveCount(); ++i)
        GetPrimitive(i)->Draw(view);
}

void CBody::Draw(CDisplayTables* displayList, CGLViewport* view)
{
    if (!visible)
        return;
    // Lives until the method returns, so the clip plane applies to everything the body draws in
    // any mode.
    ClipPlaneScope clip(displayStyle);
    const int mode = view->GetDisplayMode();
    // Wires, guides and roles draw in the body's material; shaded faces and hidden lines set their own.
    if (mode == 1 || mode == 2)
        displayList->GetLayer(layer)->attribute.ApplyGL(1);
    // The shaded path: guides, roles and own primitives come first without lighting, then the
    // shells with it. The flush test lists what is drawn ahead of the shells, so anything added
    // there belongs in the test too.
    if (mode == 1 && view->GetOption(1)) {
        // What the body draws before its shells comes after what the shells before it left in the model's streams.
        if ((Shows(view, kShowSeams) && guideSeams.GetCount() > 0) ||
            (Shows(view, kShowPoints) && guidePoints.GetCount() > 0) ||
            (Shows(view, kShowRoles) && roles.GetCount() > 0) || GetPrimitiveCount() > 0)
            CShell::FlushSequence();
        {
            // The inner braces end this scope before DrawShells, which brings the lighting back
            // for the shaded faces.
            LightingOff lightingOff;
            DrawGuides(displayList, view);
            DrawRoles(displayList, view);
            DrawOwnPrimitives(view);
        }
        DrawShells(displayList, view);
    } else if (mode == 1 || mode == 2) {
        // Here the shells are drawn as wires too, so lighting stays off for the whole branch.
        LightingOff lightingOff;
        DrawGuides(displayList, view);
        DrawShells(displayList, view);
        DrawRoles(displayList, view);
        DrawOwnPrimitives(view);
    } else if (mode == 4) {
        // Modes 4 and 8 draw shells alone; guides, roles and own primitives are left out.
        DrawShells(displayList, view);
    } else if (mode == 8) {
        DrawShells(displayList, view);
    }
}

void CBody::DrawState(CDisplayTables* displayList, CGLViewport* view, int flags)
{
    // STATE_OWN is replaced by the body's state before it is passed on, so the contents are drawn
    // in the state of the body and not in their own.
    if (flags == STATE_OWN)
        flags = state;
    if (Shows(view, kShowSeams))
        guideSeams.ForEach([&](CElement* e) { e->DrawState(displayList, view, flags); });
    if (Shows(view, kShowPoints))
        guidePoints.ForEach([&](CElement* e) { e->DrawState(displayList, view, flags); });
    shells.ForEach([&](CElement* e) { e->DrawState(displayList, view, flags); });
    if (Shows(view, kShowRoles))
        roles.ForEach([&](CElement* e) { e->DrawState(displayList, view, flags); });
}

// Draws the contents so that a hit on any of them counts for the body. The caller has already
// pushed the body's number, and each item is drawn in its own state.
void CBody::PickWhole(CDisplayTables* displayList, CGLViewport* view)
{
    shells.ForEach([&](CElement* e) {
        auto* shell = static_cast<CShell*>(e);
        for (int i = 0; i < shell->LoopCount(); ++i)
            shell->LoopAt(i)->PickDraw(displayList, view);
        shell->DrawPrimitives(displayList, view, shell->state);
    });
    if (Shows(view, kShowRoles))
        roles.ForEach([&](CElement* e) { static_cast<CRole*>(e)->DrawRole(displayList, view, e->state); });
    if (Shows(view, kShowSeams))
        guideSeams.ForEach([&](CElement* e) { static_cast<CGuide*>(e)->DrawGuide(displayList, view, e->state); });
    if (Shows(view, kShowPoints))
        guidePoints.ForEach([&](CElement* e) { static_cast<CGuide*>(e)->DrawGuide(displayList, view, e->state); });
}

void CBody::DrawPickFiltered(CDisplayTables* displayList, CGLViewport* view, CPickContext* pick, int flag)
{
    // Both tests come before glPushName, so an early return leaves the name stack balanced.
    if (!visible || lock)
        return;
    // The body's number lies below whatever names its contents push, so a hit record can be traced
    // back to the body.
    glPushName(GLuint(number));
    if (TakesAnyInside(displayList)) {
        if (TakesContents(displayList))
            shells.ForEach([&](CElement* e) { e->DrawPickFiltered(displayList, view, pick, flag); });
        if (Shows(view, kShowRoles) && displayList->PickFilterTakes(PF_ROLES))
            roles.ForEach([&](CElement* e) { e->DrawPickFiltered(displayList, view, pick, flag); });
        // Guides are passed 0 here, while shells and roles receive the caller's flag. They need
        // both the viewport's switch and the pick filter to let them through.
        if (Shows(view, kShowSeams) && displayList->PickFilterTakes(PF_GUIDESEAMS))
            guideSeams.ForEach([&](CElement* e) { e->DrawPickFiltered(displayList, view, pick, 0); });
        if (Shows(view, kShowPoints) && displayList->PickFilterTakes(PF_GUIDEPOINTS))
            guidePoints.ForEach([&](CElement* e) { e->DrawPickFiltered(displayList, view, pick, 0); });
    } else {
        PickWhole(displayList, view);
    }
    glPopName();
}

void CBody::DrawForPick(CDisplayTables* displayList, CGLViewport* view)
{
    if (!visible)
        return;
    // With nothing inside to pick, the base class handles the body as a single element. This has
    // to happen before the push, since the return skips the pop at the end.
    if (!TakesAnyInside(displayList)) {
        CElement::DrawForPick(displayList, view);
        return;
    }
    glPushName(GLuint(number));
    if (TakesContents(displayList))
        shells.ForEach([&](CElement* e) { e->DrawForPick(displayList, view); });
    if (Shows(view, kShowRoles) && displayList->PickFilterTakes(PF_ROLES))
        roles.ForEach([&](CElement* e) { e->DrawForPick(displayList, view); });
    if (Shows(view, kShowSeams) && displayList->PickFilterTakes(PF_GUIDESEAMS))
        guideSeams.ForEach([&](CElement* e) { e->DrawForPick(displayList, view); });
    if (Shows(view, kShowPoints) && displayList->PickFilterTakes(PF_GUIDEPOINTS))
        guidePoints.ForEach([&](CElement* e) { e->DrawForPick(displayList, view); });
    glPopName();
}
