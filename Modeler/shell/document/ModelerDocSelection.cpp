// CModelerDoc: the marked element, the selection, the highlight and the temporary points of the
// current display list's model, making a kernel model current, bounding boxes and picks.
#include "shell/ModelerDoc.h"

#include "Lib/Camera.h"
#include "Lib/DisplayList.h"
#include "Lib/Element.h"
#include "Formcore.h"
#include "Lib/GLViewport.h"
#include "KitCore.h"
#include "KitModel.h"
#include "Lib/MirrorModel.h"
#include "shell/ModelerView.h"
#include "shell/TopologyView.h"

#include <algorithm>
#include <cmath>

namespace {

// The kit's model-current mode for the time of a scope.
class ModelCurrentMode {
public:
    explicit ModelCurrentMode(int mode) : m_previous(rbSetMcMode(mode)) {}
    ~ModelCurrentMode() { rbSetMcMode(m_previous); }
    ModelCurrentMode(const ModelCurrentMode&) = delete;
    ModelCurrentMode& operator=(const ModelCurrentMode&) = delete;

private:
    int m_previous;
};

// Boxes merge: the first is taken whole, later ones widen it.
class BoxMerge {
public:
    explicit BoxMerge(double box[6]) : m_box(box) {}

    void Add(const double part[6])
    {
        for (int i = 0; i < 3; ++i) {
            m_box[i] = m_found ? std::min(m_box[i], part[i]) : part[i];
            m_box[i + 3] = m_found ? std::max(m_box[i + 3], part[i + 3]) : part[i + 3];
        }
        m_found = true;
    }
    bool Found() const { return m_found; }

private:
    double* m_box;
    bool m_found = false;
};

CIdArray OneId(const CId& id)
{
    CIdArray ids;
    ids.ElementAt(0) = id;
    return ids;
}

}  // namespace

template <typename Operation>
void CModelerDoc::WithListModel(Operation operation)
{
    const CModel* model = m_pCurrentList->GetModel();
    g_pcFormcore->prPushModel(model ? model->number : 1);
    operation();
    g_pcFormcore->prPopModel();
}

void CModelerDoc::SetCurrentElement(const CId& id)
{
    m_pCurrentList->RemoveHits(nullptr);
    if (id.kind != 0) m_pCurrentList->AddHits(OneId(id));
    m_currentElement = id;
    RedrawViews();
}

void CModelerDoc::SelectDefaultModel()
{
    m_pCurrentList->RemoveHits(nullptr);
    const CModel* model = m_pCurrentList->GetModel();
    m_currentElement = CId(0, model ? model->number : 1, 0, 0, 0);
}

void CModelerDoc::SelectElements(const CIdArray& ids)
{
    WithListModel([&] { m_pCurrentList->AddSelection(ids); });
    SyncTreeSelection(ids);
}

void CModelerDoc::SyncTreeSelection(const CIdArray& ids)
{
    for (POSITION position = GetFirstViewPosition(); position;)
        if (auto* tree = dynamic_cast<CTopologyView*>(GetNextView(position))) tree->SyncSelection(ids);
}

void CModelerDoc::SelectElement(const CId& id)
{
    SelectElements(OneId(id));
}

void CModelerDoc::DeselectElements(const CIdArray* ids)
{
    // With nothing selected no element changes, nor does what the model pane shows.
    if (m_pCurrentList->SelectionHits().IsEmpty()) return;
    WithListModel([&] { m_pCurrentList->RemoveSelection(ids); });
    SyncTreeSelection(ids ? *ids : CIdArray());
}

void CModelerDoc::DeselectElement(const CId& id)
{
    const CIdArray ids = OneId(id);
    DeselectElements(&ids);
}

CIdArray CModelerDoc::GetSelectedElements() const
{
    CIdArray ids;
    for (const CPickHit& hit : m_pCurrentList->SelectionHits()) ids.ElementAt(ids.GetSize()) = hit.m_id;
    return ids;
}

void CModelerDoc::HighlightElements(const CIdArray& ids)
{
    WithListModel([&] { m_pCurrentList->AddHighlight(ids); });
}

void CModelerDoc::HighlightElement(const CId& id)
{
    HighlightElements(OneId(id));
}

void CModelerDoc::UnhighlightElements(const CIdArray* ids)
{
    WithListModel([&] { m_pCurrentList->RemoveHighlight(ids); });
}

void CModelerDoc::UnhighlightElement(const CId& id)
{
    const CIdArray ids = OneId(id);
    UnhighlightElements(&ids);
}

void CModelerDoc::AddTempPoints(int count, const CCoord* points)
{
    if (count < 1) return;
    WithListModel([&] { m_pCurrentList->AddTempPoints(count, points); });
}

void CModelerDoc::ClearTempPoints()
{
    WithListModel([&] { m_pCurrentList->ClearTempPoints(); });
}

int CModelerDoc::SelectModel(int model)
{
    if (model == 0) model = GetKernelModel();
    if (rbMCurrent() == model) return 1;
    const BOOL modified = IsModified();
    const int result = ExecuteCommand(FormatString("#M{MID[%d]} $selrmdl;", model), 0, 0);
    enCopyColor(rbMCurrent(), 1);
    SetModifiedFlag(modified);
    const bool ownModel = model == GetKernelModel();
    m_pModelList->m_bActive = ownModel ? 1 : 0;
    m_pStudioList->m_bActive = ownModel ? 0 : 1;
    return result;
}

int CModelerDoc::QueryModelGeometry(const CId& query, double box[6], int mode)
{
    if (rbMInStatus(query.model) != 1) return 0;
    const ModelCurrentMode current(mode);
    g_pcFormcore->prPushModel(query.model);
    BoxMerge merge(box);
    const auto visible = [this](int kind, int body, int entity) {
        const CElement* element = m_pCurrentList->FindElementById(CId(kind, 0, body, entity, 0));
        return element && element->visible;
    };
    const auto addVisibleLoops = [&](int body, int shell) {
        int count = 0;
        int* loops = rbShLoop(body, shell, &count);
        for (int i = 0; i < count; ++i) {
            if (!visible(3, body, loops[i])) continue;
            double part[6];
            raLBoundBox(body, loops[i], part);
            merge.Add(part);
        }
        db_Free(loops);
    };
    const auto hasTopology = [](int body) { return rbBInStatus(body) == 1 && raBNoTopology(body) != 1; };
    double part[6];
    switch (query.kind) {
    case 0: {
        int bodies = 0;
        rbMBodyNumber(query.model, &bodies);
        if (bodies > 0) std::fill(box, box + 6, 0.0);
        for (int body = 1; body <= bodies; ++body) {
            if (!hasTopology(body)) continue;
            int count = 0;
            int* shells = rbBShell(body, &count);
            for (int i = 0; i < count; ++i)
                if (visible(35, body, shells[i])) addVisibleLoops(body, shells[i]);
            db_Free(shells);
        }
        break;
    }
    case 2:
        if (hasTopology(query.body)) {
            int loops = 0;
            rbBLoopNumber(query.body, &loops);
            for (int loop = 1; loop <= loops; ++loop) {
                if (rbLStatus(query.body, loop) != 1 || !visible(3, query.body, loop)) continue;
                raLBoundBox(query.body, loop, part);
                merge.Add(part);
            }
        }
        break;
    case 3:
        raLBoundBox(query.body, query.entity, part);
        merge.Add(part);
        break;
    case 4:
        raEBoundBox(query.body, query.entity, part);
        merge.Add(part);
        break;
    case 35:
        addVisibleLoops(query.body, query.entity);
        break;
    default:
        break;
    }
    g_pcFormcore->prPopModel();
    return merge.Found() ? 1 : 0;
}

int CModelerDoc::FitCameraToModel(CCamera& camera)
{
    double box[6];
    if (!QueryModelGeometry(CId(0, GetKernelModel(), 0, 0, 0), box, 1)) return 0;
    camera.viewSize = std::hypot(box[3] - box[0], box[4] - box[1], box[5] - box[2]);
    camera.SetTarget(CCoord((box[0] + box[3]) / 2, (box[1] + box[4]) / 2, (box[2] + box[5]) / 2));
    camera.zoom = 1.0;
    camera.SetZoomFromScale();
    camera.ResetView();
    return 1;
}

int CModelerDoc::PickNearest(int mode, const RECT& rect, CGLViewport* view, CIdArray& ids, int extra)
{
    if (view->IsImageMode()) return 0;
    int result = 0;
    WithListModel([&] {
        result = m_pCurrentList->PickNearestAt(mode, rect.left, rect.top, rect.right, rect.bottom, view, ids, extra);
    });
    return result;
}

int CModelerDoc::PickInRectangle(int mode, const RECT& rect, CGLViewport* view, CIdArray& ids)
{
    if (view->IsImageMode()) return 0;
    int result = 0;
    WithListModel(
        [&] { result = m_pCurrentList->PickInRectangle(mode, rect.left, rect.top, rect.right, rect.bottom, view, ids); });
    return result;
}
