// CDisplayList: construction, reset and clearing, the model binding, drawing, temporary primitives,
// rubber bands and the views' overlays.
#include "Lib/DisplayList.h"

#include "Archive.h"
#include "Lib/Frame.h"
#include "Lib/GLRender.h"
#include "GLScopes.h"
#include "Lib/GLViewport.h"
#include "Gdi.h"
#include "Lib/KitScopes.h"
#include "KitModel.h"
#include "Lib/Layer.h"
#include "Lib/MirrorModel.h"
#include "Lib/Primitive.h"
#include "Lib/PrimitivePolyline.h"
#include "Lib/Shell.h"
#include "renderdata/RenderMaterialPropertyList.h"
#include "renderdata/SceneLists.h"
#include "Lib/Site.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cstring>

IMPLEMENT_SERIAL(CDisplayList, CObject, 0)

CDisplaySettings g_displaySettings;

namespace {

const char* const kLayerNames[kColorTableSize] = {
    "Default",     "WHITE",     "RED",         "GREEN",     "BLUE",    "CYAN",     "MAGENTA",
    "YELLOW",      "BLACK",     "AQUAMARINE",  "BROWN",     "CADET_BLUE", "TURQUOISE", "MAPLE_SUGAR",
    "GREY",        "KHAKI",     "ORANGE",      "PLUM",      "SEA_GREEN", "SKY_BLUE", "DARK_BLUE",
    "THISLE",      "VIOLET",    "VIOLE_RED",   "YELLOW_GREEN",
};

// The depth-range factors that put the hit lists' state colours in front of coplanar model faces.
constexpr double kOverrideDepth = 0.998;
// The smaller factor lies nearer the viewer, so extra hits cover selection hits, and those cover
// overrides. With the full depth range, a face at depth 0.5 moves to 0.49875 for the selection and
// to 0.4985 for the extra hits.
constexpr double kSelectionDepth = 0.9975;
constexpr double kExtraDepth = 0.997;

bool IsImageMode(const CGLViewport* view)
{
    return view->IsImageMode() != 0;
}

}  // namespace

CDisplayList::CDisplayList(CDisplayListDocument* document)
    : m_pDocument(document),
      m_pExtraHits(std::make_unique<CPickHitList>()),
      m_pSelectionHits(std::make_unique<CPickHitList>()),
      m_pOverrideHits(std::make_unique<CPickHitList>()),
      m_pAxes(std::make_unique<CAxisIndicator>()),
      m_ownSceneLists(std::make_unique<CSceneLists>())
{
    // Reset already uses the axis indicator, so the members made in the initialiser list must
    // exist before it runs.
    Reset();
}

CDisplayList::~CDisplayList()
{
    Clear();
}

// With a document its scene lists are used, shared with whatever else asks the document for them;
// the list's own ones serve only when there is no document.
CSceneLists& CDisplayList::SceneLists()
{
    return m_pDocument ? m_pDocument->GetSceneLists() : *m_ownSceneLists;
}

const CSceneLists& CDisplayList::SceneLists() const
{
    return m_pDocument ? m_pDocument->GetSceneLists() : *m_ownSceneLists;
}

CGLViewport* CDisplayList::MasterViewport() const
{
    return m_pDocument ? m_pDocument->GetMasterViewport() : nullptr;
}

int CDisplayList::FileVersion() const
{
    return m_pDocument ? m_pDocument->GetFileVersion() : kNewDocumentVersion;
}

// ---- Lifecycle ----------------------------------------------------------------------------------------------

void CDisplayList::Reset()
{
    const CDisplaySettings& settings = g_displaySettings;
    m_bActive = 0;
    // `model` is a plain pointer to the object m_pModel owns. The two change together wherever the
    // model is made or dropped; otherwise `model` would dangle.
    m_pModel.reset();
    model = nullptr;
    for (int i = 0; i < DA_COUNT; ++i)
        attributes[i] = settings.stateAttributes[i];
    std::copy(std::begin(settings.colorTable), std::end(settings.colorTable), m_aColorTable);
    // The division settings are static members of CPolyline, so resetting one display list sets
    // them for the polylines of all lists.
    CPolyline::divisionMethod = settings.divisionMethod;
    CPolyline::divisionCount = settings.divisionCount;
    CPolyline::divisionTolerance = settings.divisionTolerance;
    dimensionAttribute = attributes[DA_ROLE1];   // new 3D dimensions take state attribute 4
    dimensionDecimals = settings.dimensionDecimals;
    unitDisplay = settings.unitDisplay;
    unitFactor = settings.unitFactor;
    lastAnnotation = 0;

    // The layer table is made afresh, with each layer's number equal to its place in the colour
    // table.
    layers.DeleteAll();
    for (int number = 0; number < kColorTableSize; ++number) {
        CLayer layer;
        layer.number = number;
        layer.name = kLayerNames[number];
        layer.attribute = attributes[DA_BODY];
        // Layer 0 keeps the colour of the body attribute; the layers from 1 up take only their
        // colour from the table and the rest from the body attribute.
        if (number > 0)
            layer.attribute.material.color.FromColorRef(m_aColorTable[number]);
        layers.AddCopy(layer);
    }

    // Made after the layers, since the material lists are derived from them. The two plain
    // pointers set next point into this object and must be cleared before it goes.
    m_pRenderMaterials = std::make_unique<CRenderMaterialLists>(this);
    renderMaterials = &m_pRenderMaterials->Document();
    layerRenderMaterials = &m_pRenderMaterials->Model();

    loading = 0;
    m_nDragLists = 0;
    m_pDragLayers.clear();
    m_pDragLists.clear();
    m_bDrawEnabled = 1;
    m_pAxes->ApplySizePreset(settings.axisIndicatorSize);
    m_aCameras.clear();
    m_nViewDisplayMode = 0;
    m_nViewDisplayOptions[0] = m_nViewDisplayOptions[1] = 0;
    AddSampleCameras();
}

// Releases what the list holds but leaves it without layers or render materials, so Reset has to
// follow before the list is used again.
void CDisplayList::Clear()
{
    // Done before the master viewport is made current, because ForgetView makes each view's own
    // context current and ends it again.
    ForgetAllViews();
    m_drawnFrames.clear();
    CGLViewport* master = MasterViewport();
    // The rest is released with the master viewport's context current, when there is one. If
    // BeginGL fails the clearing goes on all the same, and EndGL is left out to keep the calls
    // paired.
    const bool current = master && master->BeginGL();
    if (m_pModel) {
        m_pModel->ReleaseBodies(this);
        m_pModel.reset();
        model = nullptr;
    }
    m_pExtraHits->RemoveAll();
    m_pSelectionHits->RemoveAll();
    m_pOverrideHits->RemoveAll();
    m_aMarkedPoints.clear();
    m_aTempPrimitives.clear();
    m_aTextureNames.RemoveAll();
    m_aMaterialNames.RemoveAll();
    renderMaterials = nullptr;
    layerRenderMaterials = nullptr;
    if (m_pRenderMaterials)
        m_pRenderMaterials->Clear();
    m_pRenderMaterials.reset();
    ClearAnnotations();
    layers.DeleteAll();
    DeleteDragLists();
    if (current)
        master->EndGL();
}

// The order matters: Reset merely empties the table of drag lists and drops the model, whereas
// Clear first calls DeleteDragLists and ReleaseBodies while these are still known.
void CDisplayList::DeleteContents()
{
    Clear();
    Reset();
}

// ---- The model ----------------------------------------------------------------------------------------------

int CDisplayList::SetModel(int modelNumber)
{
    if (!m_pModel) {
        m_pModel = std::make_unique<CModel>(modelNumber);
        model = m_pModel.get();
    } else {
        // A second call keeps the CModel object and gives it the new number; Rebuild then works on
        // that model.
        m_pModel->number = modelNumber;
    }
    // Raised only for the time of this build, so that code called from it can tell a model being
    // set from a later rebuild.
    loading = 1;
    const int result = Rebuild();
    loading = 0;
    return result;
}

// Brings the displayed model in line with the kernel, as the kernel's access code for it directs.
// The result is that of Build, and 0 when there is no model or nothing was built.
int CDisplayList::Rebuild()
{
    if (!m_pModel)
        return 0;
    CGLViewport* master = MasterViewport();
    const bool current = master && master->BeginGL();
    // Hits hold plain pointers to elements. They go before the build, because elements, or the
    // whole model, can disappear in it.
    RemoveHits(nullptr);
    RemoveSelectionHits(nullptr);
    RemoveOverrideHits(nullptr);
    int result = 0;
    {
        const KernelScope kernel(m_pModel->number, true);
        // Kept apart from the model object, which case 2 destroys.
        const int modelNumber = m_pModel->number;
        // Codes 0, 1 and 4 build, differing in the last argument. Code 2 drops the model and
        // leaves `model` null, so the access mark is not cleared and the axes keep their
        // placement. For other codes nothing is built, but the mark is still cleared.
        switch (rbMAccess(modelNumber)) {
        case 0:
            result = m_pModel->Build(this, nullptr, 0);
            break;
        case 1:
        case 4:
            result = m_pModel->Build(this, nullptr, 1);
            break;
        case 2:
            m_pModel->ReleaseBodies(this);
            m_pModel.reset();
            model = nullptr;
            break;
        default:
            break;
        }
        if (m_pModel) {
            rbMClrAccess(modelNumber);
            // The axis indicator follows the kernel's current frame; if that frame is not in the
            // model, the former placement stays.
            if (const CFrame* frame = m_pModel->FindFrame(rbFCurrent()))
                m_pAxes->SetMatrix(CMatrix(frame->frameToWorld));
        }
    }
    if (current)
        master->EndGL();
    return result;
}

CFrame* CDisplayList::GetCurrentFrame() const
{
    return m_pModel ? m_pModel->GetCurrentFrame() : nullptr;
}

CBody* CDisplayList::GetCurrentBody() const
{
    return m_pModel ? m_pModel->GetCurrentBody() : nullptr;
}

CElement* CDisplayList::FindElementById(const CId& id) const
{
    return FindElement(id.kind, id.body, id.entity);
}

CElement* CDisplayList::FindElementByWords(const int words[3]) const
{
    return FindElement(words[0], words[1], words[2]);
}

void CDisplayList::RebuildRoles()
{
    if (!m_pModel)
        return;
    const KernelScope kernel(m_pModel->number, true);
    m_pModel->RebuildRoles(this);
}

int CDisplayList::RebuildPrimitives()
{
    if (!m_pModel)
        return 0;
    m_pModel->BuildPrimitives(this, nullptr, 4);
    return 1;
}

int CDisplayList::InvalidateTessellation()
{
    return m_pModel ? m_pModel->RefreshGeometry() : 0;
}

int CDisplayList::LoadDisplayAttributes()
{
    if (!m_pModel)
        return 0;
    const KernelScope kernel(m_pModel->number, false);
    return m_pModel->LoadDisplayAttributes();
}

int CDisplayList::SaveDisplayAttributes()
{
    if (!m_pModel)
        return 0;
    const KernelScope kernel(m_pModel->number, false);
    return m_pModel->SaveDisplayAttributes();
}

void CDisplayList::CollectRenderPrimitives(LtPrimRef& list)
{
    if (!m_pModel || !m_pRenderMaterials)
        return;
    const KernelScope kernel(m_pModel->number, true);
    // The layers may have changed since the lists were made from them.
    m_pRenderMaterials->Refresh();
    // Follows Refresh, so the shaders are made from the current layers. They stay until
    // ReleaseRenderShaders is called.
    m_pRenderMaterials->CreateShaders();
    m_pModel->AppendRenderPrimitives(this, list);
}

void CDisplayList::ReleaseRenderShaders()
{
    if (m_pRenderMaterials)
        m_pRenderMaterials->DestroyShaders();
}

void CDisplayList::SyncLayerMaterials()
{
    if (m_pRenderMaterials)
        m_pRenderMaterials->Refresh();
}

void CDisplayList::UpdateAxes()
{
    m_pAxes->ApplySizePreset(g_displaySettings.axisIndicatorSize);
}

// An index outside the table, such as -1, gives entry 0 instead of reading past the array.
COLORREF CDisplayList::GetColorTableEntry(int index) const
{
    return index >= 0 && index < kColorTableSize ? m_aColorTable[index] : m_aColorTable[0];
}

// ---- Drawing ------------------------------------------------------------------------------------------------

void CDisplayList::Draw(CGLViewport* view)
{
    // A frame without the model leaves nothing to compare the next one with.
    if (!m_bDrawEnabled) {
        m_drawnFrames.erase(view);
        return;
    }
    // Only the low two bits count here: 6 (low bits 2) is reset to 0, while 5 (low bits 1) stays
    // as it is.
    if ((dbErrCode & 3) >= 2)
        dbErrCode = 0;
    if (IsImageMode(view)) {
        m_drawnFrames.erase(view);
        return;
    }
    // A list without a model draws nothing in the frame; the next one can tell it drew nothing either.
    if (!m_pModel) {
        m_drawnFrames[view] = DrawnFrame {.bodiesAlone = DrawsBodiesAlone(view)};
        return;
    }
    // Lives to the end of the function, so the axes and hit lists are drawn under it too; the
    // kernel scope below ends with its block.
    const ModelCoordinates modelCoordinates;
    {
        const KernelScope kernel(m_pModel->number, false);
        view->Grid().Draw(this, view);
        m_pModel->Draw(this, view);
        {
            const LightingOff lighting;
            for (const auto& primitive : m_aTempPrimitives)
                primitive->Draw(view);
            for (CPrimitive* annotation : annotations)
                annotation->Draw(view);
            DrawMarkedPoints();
        }
        DrawDragPreview();
    }
    if (DrawsAxes(view))
        m_pAxes->Draw(view);
    // The hit lists come after the model, as they colour over faces already drawn. NoteDrawn
    // stands last, so that it records the state this finished picture was made from.
    DrawHitLists(view);
    NoteDrawn(view);
}

// ---- The part a change reaches ------------------------------------------------------------------------------

namespace {

bool HasPrimitives(const CElementMap& elements)
{
    bool found = false;
    elements.ForEach([&](CElement* e) { found = found || e->GetPrimitiveCount() > 0; });
    return found;
}

// Nothing of the body draws outside its box: no guides, roles or primitives, no shell drawn through a matrix.
bool StaysInItsBox(const CBody& body)
{
    if (body.GetPrimitiveCount() > 0 || body.roles.GetCount() > 0 || body.guideSeams.GetCount() > 0 ||
        body.guidePoints.GetCount() > 0 || HasPrimitives(body.loops) || HasPrimitives(body.edges) ||
        HasPrimitives(body.vertices))
        return false;
    bool boxed = true;
    body.shells.ForEach(
        [&](CElement* e) { boxed = boxed && !static_cast<CShell*>(e)->matrix && e->GetPrimitiveCount() == 0; });
    return boxed;
}

// Whether the view shows the axes of the site or of the other frames.
bool DrawsFrames(const CGLViewport* view)
{
    return view->m_displaySwitches[0] || view->m_displaySwitches[1];
}

}  // namespace

bool CDisplayList::DrawsAxes(const CGLViewport* view) const
{
    return view->m_displaySwitches[2] && !view->m_bWhiteBackground && !view->m_bHideGrid;
}

// True when the view shows nothing beyond what body boxes, frames and axes can account for.
// Temporary primitives, annotations, marked points, a drag preview, hits or overlays could reach
// outside the boxes, so one of them is enough to rule out a partial redraw.
bool CDisplayList::DrawsBodiesAlone(CGLViewport* view) const
{
    const auto overlays = m_overlays.find(view);
    return m_aTempPrimitives.empty() && annotations.empty() && m_aMarkedPoints.empty() &&
           !(g_displaySettings.dragPreviewStyle == 2 && m_nDragLists > 0) && m_pExtraHits->IsEmpty() &&
           m_pSelectionHits->IsEmpty() && m_pOverrideHits->IsEmpty() &&
           (overlays == m_overlays.end() || overlays->second.IsEmpty());
}

// Copies the values instead of referring to the body, so its old box and number can still be read
// after the body has changed or been deleted.
CDisplayList::DrawnBody CDisplayList::BodyAsDrawn(const CElement& element)
{
    const auto& body = static_cast<const CBody&>(element);
    return {body.number, body.DisplayStamp(), body.boxMin, body.boxMax, StaysInItsBox(body)};
}

CDisplayList::DrawnFrameAxes CDisplayList::FrameAsDrawn(const CElement& element) const
{
    // A frame's axes show with its body: they reach further than the body's box.
    const auto& frame = static_cast<const CFrame&>(element);
    // Frame 1 is not tied to a body's visibility. A frame whose body is not found also counts as
    // shown.
    const CElement* body = frame.number == 1 ? nullptr : FindElement(ELEM_BODY, frame.bodyNumber, 0);
    return {&element, element.DisplayStamp(), !body || body->visible};
}

// Records what the view's picture was drawn from, for FindChangedPart to compare with the state at
// the next paint.
void CDisplayList::NoteDrawn(CGLViewport* view)
{
    DrawnFrame& drawn = m_drawnFrames[view];
    // Entries are keyed by element pointers of the former model, which mean nothing in another
    // one.
    if (drawn.model != m_pModel.get())
        drawn.bodies.clear();
    drawn.model = m_pModel.get();
    drawn.modelStamp = m_pModel->DisplayStamp();
    drawn.tablesStamp = DrawingStamp();
    drawn.hitChanges = m_nHitChanges;
    drawn.modelVisible = m_pModel->visible;
    drawn.modelState = m_pModel->state;
    drawn.modelStyle = m_pModel->displayStyle;
    drawn.currentBody = m_pModel->GetCurrentBody();
    drawn.currentFrame = m_pModel->GetCurrentFrame();
    drawn.bodiesAlone = DrawsBodiesAlone(view);
    drawn.axes = m_pAxes->placement;
    drawn.axesSize = m_pAxes->viewportSize;
    drawn.frames.clear();
    m_pModel->frames.ForEach([&](CElement* e) { drawn.frames.push_back(FrameAsDrawn(*e)); });
    // The entries are brought up to date in place, since most bodies are unchanged from one frame to the next: the
    // bodies gone go, a body unchanged keeps what was found of it then.
    std::erase_if(drawn.bodies, [&](const auto& entry) {
        // The saved number is looked up and the saved pointer only compared, never followed,
        // because the element may already have been deleted. A new body under an old number is a
        // different element, so the old entry goes.
        return m_pModel->bodies.Find(entry.second.number) != entry.first;
    });
    m_pModel->bodies.ForEach([&](CElement* e) {
        const auto [entry, made] = drawn.bodies.try_emplace(e);
        // A stamp that differs from the recorded one means the body has changed, and only then are
        // its box and contents examined again. This keeps the cost low when few bodies change.
        if (made || entry->second.stamp != e->DisplayStamp())
            entry->second = BodyAsDrawn(*e);
    });
    // A single body that can draw outside its box rules out a partial redraw next time; a model
    // without bodies passes.
    drawn.bodiesBoxed = std::all_of(drawn.bodies.begin(), drawn.bodies.end(),
                                    [](const auto& body) { return body.second.boxed; });
}

// Answers 1 when redrawing `part` is enough, and 0 when the whole view must be drawn, in which
// case `part` may be half filled and has no meaning. An answer of 1 with an empty part means
// nothing has changed.
int CDisplayList::FindChangedPart(CGLViewport* view, GLFramePart& part)
{
    part = GLFramePart();
    const auto found = m_drawnFrames.find(view);
    if (!m_bDrawEnabled || found == m_drawnFrames.end())
        return 0;
    const DrawnFrame& drawn = found->second;
    // Without a model, nothing needs redrawing only if the last picture had no model either and
    // neither state has anything else to show.
    if (!m_pModel)
        return !drawn.model && drawn.bodiesAlone && DrawsBodiesAlone(view) ? 1 : 0;
    const KernelScope kernel(m_pModel->number, false);
    const bool frames = DrawsFrames(view);
    // The work-plane mode dims bodies by the frames' planes.
    if (view->GetDisplayMode() == 2 || drawn.model != m_pModel.get() || !drawn.bodiesAlone || !drawn.bodiesBoxed ||
        !DrawsBodiesAlone(view) ||
        drawn.tablesStamp != DrawingStamp() || drawn.hitChanges != m_nHitChanges ||
        drawn.modelVisible != m_pModel->visible || drawn.modelState != m_pModel->state ||
        drawn.modelStyle != m_pModel->displayStyle ||
        (frames && drawn.currentFrame != m_pModel->GetCurrentFrame()) ||
        (DrawsAxes(view) && (std::memcmp(drawn.axes.m, m_pAxes->placement.m, sizeof drawn.axes.m) != 0 ||
                             drawn.axesSize != m_pAxes->viewportSize)))
        return 0;
    const CElement* currentBody = m_pModel->GetCurrentBody();
    // The current body is compared as well as the stamp, since changing it alters the drawing
    // order.
    if (drawn.modelStamp == m_pModel->DisplayStamp() && drawn.currentBody == currentBody)
        return 1;
    if (frames) {
        size_t frame = 0;
        // When the counts differ this starts as false, and the && below then never indexes the
        // saved frames, which could be fewer than the present ones.
        bool framesSame = drawn.frames.size() == size_t(m_pModel->frames.GetCount());
        m_pModel->frames.ForEach([&](CElement* e) {
            framesSame = framesSame && drawn.frames[frame] == FrameAsDrawn(*e);
            ++frame;
        });
        if (!framesSame)
            return 0;
    }
    // The bodies made or changed since reach the part with their boxes before and after, the bodies deleted since
    // with their boxes before. The current body draws last: a new one and the one before draw in another order.
    bool boxed = true;
    // Adds the screen area of one box, widened by the reach of lines in pixels. A body not
    // confined to its box turns the final answer to 0. For a body that moved, this runs for the
    // old box, to wipe it, and for the new one, to draw it.
    const auto add = [&](const DrawnBody& body) {
        boxed = boxed && body.boxed;
        part.Add(view->PartCovering(body.low, body.high, kLineReachPixels));
    };
    m_pModel->bodies.ForEach([&](CElement* e) {
        const auto before = drawn.bodies.find(e);
        // If the current body passes from A to B, both are added even though their stamps are
        // unchanged, because each now draws at another place in the order.
        const bool reordered = drawn.currentBody != currentBody && (e == currentBody || e == drawn.currentBody);
        if (before != drawn.bodies.end() && before->second.stamp == e->DisplayStamp() && !reordered)
            return;
        if (before != drawn.bodies.end())
            add(before->second);
        add(BodyAsDrawn(*e));
    });
    // Covers deleted bodies and those whose number now belongs to another element; their old boxes
    // must be redrawn to remove them from the picture.
    for (const auto& [element, body] : drawn.bodies)
        if (m_pModel->bodies.Find(body.number) != element)
            add(body);
    return boxed ? 1 : 0;
}

void CDisplayList::DrawMarkedPoints()
{
    if (m_aMarkedPoints.empty())
        return;
    CAttribute points(CColor(0.0f, 0.0f, 0.0f, 1.0f), 1, 1, 0);
    // Wider than the body lines, so the points stand out: with a body width of 1 the result is 2
    // when the selection width is 2, and 3 otherwise.
    points.lineWidth = attributes[DA_BODY].lineWidth + (attributes[DA_SELECT].lineWidth == 2 ? 1 : 2);
    points.ApplyGL(0);
    glBegin(GL_POINTS);
    for (const CCoord& p : m_aMarkedPoints)
        glVertex3d(p.x, p.y, p.z);
    glEnd();
}

void CDisplayList::DrawDragPreview()
{
    if (g_displaySettings.dragPreviewStyle != 2 || m_nDragLists <= 0)
        return;
    glPushMatrix();
    // The offset is kept in the current frame; each drawing maps it afresh.
    CCoord offset = m_ptDragOffset;
    // The offset is a direction, so the mapped origin is subtracted to cancel the frame's own
    // position. With an unrotated frame at (100,0,0), an offset of (5,0,0) maps to 105 - 100 = 5
    // along X.
    if (const CFrame* frame = GetCurrentFrame())
        offset = frame->TransformPoint(offset).Minus(frame->TransformPoint(CCoord()));
    glTranslatef(GLfloat(offset.x), GLfloat(offset.y), GLfloat(offset.z));
    // Both switches are read before they are changed, so that they can be put back as the caller
    // had them.
    const GLboolean culling = glIsEnabled(GL_CULL_FACE);
    const GLboolean depth = glIsEnabled(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    for (int i = 0; i < m_nDragLists; ++i) {
        // A zero entry holds no list and is skipped; its layer number is not used then.
        if (!m_pDragLists[std::size_t(i)])
            continue;
        GetLayer(m_pDragLayers[std::size_t(i)])->attribute.ApplyGL(1);
        glCallList(m_pDragLists[std::size_t(i)]);
    }
    glPopMatrix();
    if (!depth)
        glDisable(GL_DEPTH_TEST);
    if (culling)
        glEnable(GL_CULL_FACE);
}

void CDisplayList::DrawHitLists(CGLViewport* view)
{
    GLdouble range[2] = {0.0, 1.0};
    // The range in force is read so that each pass scales its far end from the same start, not
    // from the pass before, and so that it can be restored at the end.
    glGetDoublev(GL_DEPTH_RANGE, range);
    const auto drawBoth = [&](CPickHit& hit) {
        if (hit.m_pPrimary)
            hit.m_pPrimary->DrawState(this, view, STATE_OWN);
        if (hit.m_pSecondary)
            hit.m_pSecondary->DrawState(this, view, STATE_OWN);
    };
    glDepthRange(range[0], range[1] * kOverrideDepth);
    for (CPickHit& hit : *m_pOverrideHits)
        drawBoth(hit);
    glDepthRange(range[0], range[1] * kSelectionDepth);
    for (CPickHit& hit : *m_pSelectionHits) {
        // A site is marked only at the picked point: without a hit point nothing is drawn for it,
        // and its secondary element is passed over in either case.
        if (hit.m_pPrimary && hit.m_pPrimary->IsKindOf(RUNTIME_CLASS(CSite))) {
            if (hit.m_pHitPoint)
                hit.m_pPrimary->DrawStateAtPoint(this, view, *hit.m_pHitPoint, STATE_OWN);
            continue;
        }
        drawBoth(hit);
    }
    glDepthRange(range[0], range[1] * kExtraDepth);
    for (CPickHit& hit : *m_pExtraHits)
        drawBoth(hit);
    glDepthRange(range[0], range[1]);
}

// ---- Marked points, rubber bands, temporary primitives ----------------------------------------------------

void CDisplayList::AddMarkedPoints(int count, const CCoord* points)
{
    // The raised count makes FindChangedPart answer 0 for pictures drawn earlier, so the views are
    // drawn whole. A call that adds nothing leaves the count alone.
    if (count > 0)
        ++m_nHitChanges;
    // Points arrive in the current frame's coordinates and are stored mapped through it, so a
    // later change of current frame does not move them. Without a frame they are taken as they
    // come.
    const CFrame* frame = GetCurrentFrame();
    for (int i = 0; i < count; ++i)
        m_aMarkedPoints.push_back(frame ? frame->TransformPoint(points[i]) : points[i]);
}

void CDisplayList::ClearMarkedPoints()
{
    if (!m_aMarkedPoints.empty())
        ++m_nHitChanges;
    m_aMarkedPoints.clear();
}

// A null view stands for all views of the document, which is none without a document. A given view
// yields the document's own entry for it, or a bare entry holding only the viewport if the
// document does not list it.
std::vector<CDisplayListView> CDisplayList::TargetViews(CGLViewport* view) const
{
    std::vector<CDisplayListView> views = m_pDocument ? m_pDocument->GetViews() : std::vector<CDisplayListView>();
    if (!view)
        return views;
    for (const CDisplayListView& v : views)
        if (v.viewport == view)
            return {v};
    return {CDisplayListView{view}};
}

void CDisplayList::DrawRubberBand(CPrimitive* figure, CGLViewport* view)
{
    if (figure) {
        ToggleOverlay(figure, view, false);
        return;
    }
    // A null figure stands for all the rubber bands the list holds.
    for (CPrimitive* band : rubberBands)
        ToggleOverlay(band, view, false);
}

void CDisplayList::DrawOverlay(CPrimitive* figure, CGLViewport* view)
{
    ToggleOverlay(figure, view, true);
}

void CDisplayList::ToggleOverlay(CPrimitive* figure, CGLViewport* view, bool screen)
{
    // Held through a pointer because the kernel scope is wanted only when there is a model, yet
    // must last until all target views are done.
    std::unique_ptr<KernelScope> kernel;
    if (m_pModel)
        kernel = std::make_unique<KernelScope>(m_pModel->number, false);
    const CAttribute& pen = attributes[DA_RUBBER_BAND];
    for (const CDisplayListView& target : TargetViews(view)) {
        CGLViewport* viewport = target.viewport;
        if (IsImageMode(viewport) || !viewport->BeginGL())
            continue;
        // Indexing the map makes an entry at the view's first overlay. The entry is keyed by the
        // plain viewport pointer and stays until ForgetView removes it.
        const bool changed = m_overlays[viewport].Toggle([&] {
            pen.ApplyGL(0);
            if (!screen) {
                figure->Draw(viewport);
                return;
            }
            int width = 0;
            int height = 0;
            viewport->GetSize(width, height);
            glMatrixMode(GL_PROJECTION);
            glPushMatrix();
            glLoadIdentity();
            // One unit is one pixel, with (0,0) at the lower left, so the figure is placed on the
            // window and not in the model.
            gluOrtho2D(0.0, width, 0.0, height);
            glMatrixMode(GL_MODELVIEW);
            glPushMatrix();
            glLoadIdentity();
            figure->DrawNormalizedLoop(viewport);
            // Each matrix stack must be selected before its pop; the modelview mode is left
            // selected at the end.
            glMatrixMode(GL_PROJECTION);
            glPopMatrix();
            glMatrixMode(GL_MODELVIEW);
            glPopMatrix();
        });
        viewport->EndGL();
        if (changed)
            ScheduleRedraw(viewport);
    }
}

void CDisplayList::DrawOverlays(CGLViewport* view)
{
    const auto found = m_overlays.find(view);
    if (found != m_overlays.end() && !IsImageMode(view))
        found->second.Draw();
}

// To be called while the viewport still exists, since its context is made current to clear the
// overlays. The entry is erased even when that fails.
void CDisplayList::ForgetView(CGLViewport* view)
{
    m_drawnFrames.erase(view);
    const auto found = m_overlays.find(view);
    if (found == m_overlays.end())
        return;
    if (view->BeginGL()) {
        found->second.Clear();
        view->EndGL();
    }
    m_overlays.erase(found);
}

void CDisplayList::ForgetAllViews()
{
    // The first entry is fetched anew each time, because ForgetView erases it; that erasure also
    // ends the loop. Drawn frames of views without an overlay entry are not touched here.
    while (!m_overlays.empty())
        ForgetView(m_overlays.begin()->first);
}

void CDisplayList::ClearOverlays()
{
    // Views with something on show are noted first, because ForgetAllViews empties the map. Views
    // without figures need no redraw.
    std::vector<CGLViewport*> shown;
    for (const auto& [view, figures] : m_overlays)
        if (!figures.IsEmpty())
            shown.push_back(view);
    ForgetAllViews();
    for (CGLViewport* view : shown)
        ScheduleRedraw(view);
}

void CDisplayList::ScheduleRedraw(CGLViewport* view)
{
    if (m_pDocument && view)
        m_pDocument->ScheduleRedraw(view);
}

// With the answer 1 the primitive has been handed over, to the kept list or to the element. With
// 0, for an unknown mode or element, it has not been taken and remains the caller's.
int CDisplayList::AddTemporaryPrimitive(int mode, CPrimitive* primitive, const CId& id)
{
    if (mode == kTempKept) {
        m_aTempPrimitives.emplace_back(primitive);
        return 1;
    }
    if (mode == kTempOnElement) {
        CElement* element = FindElementById(id);
        if (!element)
            return 0;
        element->AddPrimitive(primitive);
        return 1;
    }
    return 0;
}

int CDisplayList::EraseTemporary(CGLViewport* view, int mode, const CId& id)
{
    if (!view || !view->HasContext())
        return 0;
    if (mode == kTempKept) {
        // With nothing kept the picture stays as it is.
        if (m_aTempPrimitives.empty())
            return 1;
        m_aTempPrimitives.clear();
    } else if (CElement* element = FindElementById(id)) {
        element->DeletePrimitives();
    }
    ScheduleRedraw(view);
    return 1;
}

// The element is not used: the whole view is put down for redrawing instead.
void CDisplayList::DrawElementFront(CGLViewport* view, CElement*)
{
    ScheduleRedraw(view);
}

void CDisplayList::DrawPrimitiveFront(CGLViewport* view, CPrimitive* primitive)
{
    // Drawn as Draw draws the kept primitives; the next paint puts it in its place among the rest.
    const bool kept = primitive && !m_aTempPrimitives.empty() && m_aTempPrimitives.back().get() == primitive;
    // Only the primitive kept last can go straight over the shown picture. DrawOverShownFrame
    // stands at the end of the condition, so nothing is drawn until all the other tests hold; if
    // it or one of them fails, an ordinary redraw is scheduled.
    if (kept && m_bDrawEnabled && m_pModel && view && !IsImageMode(view) && m_pDocument &&
        m_pDocument->ShowsLastFrame(view) && view->DrawOverShownFrame([&] {
            // The same scopes as in Draw, in the same order, so the primitive looks the same here
            // as at the next full paint.
            const ModelCoordinates modelCoordinates;
            const KernelScope kernel(m_pModel->number, false);
            const LightingOff lighting;
            primitive->Draw(view);
        }))
        return;
    ScheduleRedraw(view);
}
