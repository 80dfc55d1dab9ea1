/*
 * Holds one drawing: its entities, its draw and guide layers, its scale and paper data, and the
 * steps behind undo and redo. Adding or removing an entity or layer changes the live lists and,
 * unless bNoHistory is set, is recorded in m_pCurrentHistory. SetHistoryMark opens a step,
 * CloseHistoryMark appends it to m_history, and Undo and Redo move m_pCurrentHistory along that
 * list. Live lists and steps share the same objects, so outside the destructor an object is
 * deleted only when neither of them refers to it.
 */
#include "2D/CDR2D_Kernel.h"

#include "Archive.h"
#include "2D/CDR2D_Group.h"
#include "CDR2D_History.h"
#include "2D/CDR2D_Layer.h"
#include "2D/Dr2dHost.h"
#include "EntityKinds.h"
#include "Registry.h"

#include <algorithm>

const char* const DR2D_HISTORY_NEW = "新規作成";
const char* const DR2D_HISTORY_READ = "ﾌｧｲﾙ読込み";
const char* const DR2D_HISTORY_SAVE = "ﾌｧｲﾙ保存";

IMPLEMENT_SERIAL(CDR2D_Kernel, CObject, 1)

namespace {

bool IsAnnotationType(int nType)
{
    return nType == DR2D_TYPE_DIMENSION || nType == DR2D_TYPE_LEADER || nType == DR2D_TYPE_BALLOON;
}

}  // namespace

CDR2D_Kernel::CDR2D_Kernel()
{
    const Dr2dDrawingDefaults defaults = Dr2dHost::Current().ReadDrawingDefaults();
    m_nScaleNumerator = defaults.scaleNumerator;
    m_nScaleDenominator = defaults.scaleDenominator;
    m_nPaperCode = defaults.paperCode;
    m_nOrientation = defaults.orientation;
    m_dPaperWidth = defaults.paperWidth;
    m_dPaperHeight = defaults.paperHeight;
    // m_dScale is denominator over numerator, so a drawing at 1:50 has 50. A zero in either part
    // leaves the member at its initial value.
    if (m_nScaleNumerator != 0 && m_nScaleDenominator != 0)
        m_dScale = double(m_nScaleDenominator) / double(m_nScaleNumerator);
}

CDR2D_Kernel::~CDR2D_Kernel()
{
    Dr2dHost::Current().OnKernelDestroyed(this);

    // Each object out of the drawing once, however many steps refer to it.
    std::unordered_set<CDR2D_Entity*> entities;
    std::unordered_set<CDR2D_Layer*> layers;
    for (const CDR2D_History* pStep : Steps()) pStep->CollectObjects(entities, layers);
    // Live objects are taken out of the sets, which leaves those that only steps refer to.
    // Everything is collected before the first step is deleted, since a deleted step can't be
    // asked any more.
    for (CDR2D_Entity* pEntity : m_entities.Order()) entities.erase(pEntity);
    for (const CDR2D_LayerList* pList : {&m_drawLayers, &m_guideLayers})
        for (CDR2D_Layer* pLayer : *pList) layers.erase(pLayer);
    for (const CDR2D_History* pStep : Steps()) delete pStep;
    for (CDR2D_Entity* pEntity : entities) delete pEntity;
    for (CDR2D_Layer* pLayer : layers) delete pLayer;

    for (CDR2D_Entity* pEntity : m_entities.Order()) delete pEntity;
    for (CDR2D_Layer* pLayer : m_drawLayers) delete pLayer;
    for (CDR2D_Layer* pLayer : m_guideLayers) delete pLayer;
}

// ---- entities

int CDR2D_Kernel::AddEntity(CDR2D_Entity* pEntity, int bNoHistory)
{
    if (m_entities.Add(pEntity)) {
        pEntity->m_pStore = this;
        if (!bNoHistory && m_pCurrentHistory) m_pCurrentHistory->RecordAddedEntity(pEntity);
    }
    pEntity->SetLive(1);
    return 1;
}

int CDR2D_Kernel::AddEntityTree(CDR2D_Entity* pEntity, int bNoHistory)
{
    const int nAnswer = AddEntity(pEntity, bNoHistory);
    if (IsGroupType(pEntity->GetType())) {
        const CDR2D_EntityList children = static_cast<CDR2D_Group*>(pEntity)->GetChildren();
        for (CDR2D_Entity* pChild : children) AddEntityTree(pChild, bNoHistory);
    }
    return nAnswer;
}

void CDR2D_Kernel::ReserveEntities(std::size_t count)
{
    m_entities.Reserve(count);
}

void CDR2D_Kernel::ReserveRemovals(std::size_t count)
{
    if (m_pCurrentHistory) m_pCurrentHistory->ReserveRemovedEntities(count);
}

void CDR2D_Kernel::MoveContentTo(CDR2D_Kernel& target)
{
    for (const CString& revision : m_revisions) target.m_revisions.Add(revision);
    for (const CString& key : m_attributeKeys) target.m_attributeKeys.Add(key);
    for (const CString& value : m_attributeValues) target.m_attributeValues.Add(value);
    m_revisions.RemoveAll();
    m_attributeKeys.RemoveAll();
    m_attributeValues.RemoveAll();
    // The list is copied because RemoveDrawLayer erases from the member being walked. Taking out
    // skips this kernel's history, while adding is recorded in the target's current step if it has
    // one. EnterLayer compares each layer with the target's scale, so a 1:10 layer moved into a
    // 1:50 drawing gets its own-scale flag.
    const CDR2D_LayerList drawLayers = m_drawLayers;
    for (CDR2D_Layer* pLayer : drawLayers) {
        RemoveDrawLayer(pLayer, 1);
        target.AddDrawLayer(pLayer, 0);
    }
    const CDR2D_LayerList guideLayers = m_guideLayers;
    for (CDR2D_Layer* pLayer : guideLayers) {
        RemoveGuideLayer(pLayer, 1);
        target.AddGuideLayer(pLayer, 0);
    }
    // Both would otherwise point at layers that the target now holds and deletes.
    m_pCurrentLayer = nullptr;
    m_pCurrentGuideLayer = nullptr;
    // Taken out last first and added in file order, with room made for them all first.
    const CDR2D_EntityList entities = m_entities.Order();
    for (auto it = entities.rbegin(); it != entities.rend(); ++it) RemoveEntity(*it, 1);
    target.ReserveEntities(entities.size());
    for (CDR2D_Entity* pEntity : entities) target.AddEntity(pEntity, 0);
}

// With bNoHistory set, or with no current step, the entity is only detached and not deleted, so
// the caller can add it elsewhere, as MoveContentTo does. With history it may be deleted before
// this returns, and the caller must not use the pointer again.
int CDR2D_Kernel::RemoveEntity(CDR2D_Entity* pEntity, int bNoHistory)
{
    if (!m_entities.Remove(pEntity)) return 1;
    pEntity->m_pStore = nullptr;
    pEntity->SetLive(0);
    if (!bNoHistory && m_pCurrentHistory && m_pCurrentHistory->RecordRemovedEntity(pEntity)) {
        // The step added it itself; an earlier step that removed it before may still need it.
        pEntity->RemoveFromOwnerGroup();
        if (!StepRefersTo(pEntity)) delete pEntity;
    }
    return 1;
}

// ---- layers

bool CDR2D_Kernel::Contains(const CDR2D_LayerList& list, const CDR2D_Layer* pLayer)
{
    return std::find(list.begin(), list.end(), pLayer) != list.end();
}

void CDR2D_Kernel::InsertSorted(CDR2D_Layer* pLayer)
{
    // The test is strictly greater, so a layer goes behind others of the same number: a second 3
    // put into 0, 3, 7 lands just before 7. With no greater number it goes to the end.
    const auto it = std::find_if(m_drawLayers.begin(), m_drawLayers.end(),
                                 [pLayer](const CDR2D_Layer* p) { return p->GetNumber() > pLayer->GetNumber(); });
    m_drawLayers.insert(it, pLayer);
}

// The own-scale flag is only raised here, not cleared. Scales are compared part by part, so 2:100
// in a 1:50 drawing counts as different.
void CDR2D_Kernel::EnterLayer(CDR2D_Layer* pLayer, int bNoHistory)
{
    if (!bNoHistory && m_pCurrentHistory) m_pCurrentHistory->RecordAddedLayer(pLayer);
    pLayer->SetInUse(1);
    if (pLayer->m_nScaleNumerator != m_nScaleNumerator || pLayer->m_nScaleDenominator != m_nScaleDenominator)
        pLayer->m_bOwnScale = 1;
}

// The layer isn't deleted here. Its cleared in-use flag is what RemoveEntitiesOfRemovedLayers
// looks for, so entities on it stay in the store until that runs.
int CDR2D_Kernel::LeaveLayer(CDR2D_LayerList& list, CDR2D_Layer* pLayer, int bNoHistory)
{
    const auto it = std::find(list.begin(), list.end(), pLayer);
    if (it == list.end()) return 1;
    list.erase(it);
    if (!bNoHistory && m_pCurrentHistory) m_pCurrentHistory->RecordRemovedLayer(pLayer);
    pLayer->SetInUse(0);
    return 1;
}

int CDR2D_Kernel::AddDrawLayer(CDR2D_Layer* pLayer, int bNoHistory)
{
    if (Contains(m_drawLayers, pLayer)) return 1;
    InsertSorted(pLayer);
    EnterLayer(pLayer, bNoHistory);
    return 1;
}

int CDR2D_Kernel::RemoveDrawLayer(CDR2D_Layer* pLayer, int bNoHistory)
{
    return LeaveLayer(m_drawLayers, pLayer, bNoHistory);
}

int CDR2D_Kernel::AddGuideLayer(CDR2D_Layer* pLayer, int bNoHistory)
{
    if (Contains(m_guideLayers, pLayer)) return 1;
    m_guideLayers.push_back(pLayer);
    EnterLayer(pLayer, bNoHistory);
    return 1;
}

int CDR2D_Kernel::RemoveGuideLayer(CDR2D_Layer* pLayer, int bNoHistory)
{
    return LeaveLayer(m_guideLayers, pLayer, bNoHistory);
}

CDR2D_Layer* CDR2D_Kernel::SerchLayer(int nNumber) const
{
    if (nNumber >= 0 && m_drawLayers.empty())
        TraceLog("Modeler\\2D\\DR2D_Entity", 8498, "CDR2D_Kernel::SerchLayer - LayerList is Empty!\n");
    const CDR2D_LayerList& list = nNumber >= 0 ? m_drawLayers : m_guideLayers;
    for (CDR2D_Layer* pLayer : list)
        if (pLayer->GetNumber() == nNumber) return pLayer;
    return nullptr;
}

int CDR2D_Kernel::SetCurrentLayer(CDR2D_Layer* pLayer)
{
    if (pLayer && pLayer->IsGuideLayer()) return 0;
    m_pCurrentLayer = pLayer;
    Dr2dHost::Current().OnCurrentLayerChanged(this);
    return 1;
}

int CDR2D_Kernel::SetCurrentGuideLayer(CDR2D_Layer* pLayer)
{
    if (pLayer && !pLayer->IsGuideLayer()) return 0;
    m_pCurrentGuideLayer = pLayer;
    return 1;
}

int CDR2D_Kernel::GetLastUsedLayerNumber() const
{
    int nLast = -1;
    for (const CDR2D_Layer* pLayer : m_drawLayers)
        if (pLayer->IsInUse()) nLast = std::max(nLast, pLayer->GetNumber());
    return nLast;
}

void CDR2D_Kernel::CountLayerEntities()
{
    for (CDR2D_Layer* pLayer : m_guideLayers) pLayer->m_nEntityCount = 0;
    for (CDR2D_Layer* pLayer : m_drawLayers) pLayer->m_nEntityCount = 0;
    for (const CDR2D_Entity* pEntity : m_entities.Order())
        if (CDR2D_Layer* pLayer = pEntity->GetLayer()) ++pLayer->m_nEntityCount;
}

void CDR2D_Kernel::RemoveEntitiesOfRemovedLayers()
{
    // Removing with history may delete an entity the current step added, so each one is looked up again.
    const CDR2D_EntityList entities = m_entities.Order();
    for (CDR2D_Entity* pEntity : entities) {
        if (!m_entities.Contains(pEntity)) continue;
        const CDR2D_Layer* pLayer = pEntity->GetLayer();
        // Entities without a layer are kept. The others leave their group first, so that it
        // doesn't go on listing a member that may be deleted.
        if (!pLayer || pLayer->IsInUse()) continue;
        pEntity->RemoveFromOwnerGroup();
        RemoveEntity(pEntity, 0);
    }
}

void CDR2D_Kernel::MergeLayers(const CDR2D_LayerList& layers)
{
    for (const CDR2D_Layer* pSource : layers) {
        CDR2D_Layer* pLayer = SerchLayer(pSource->GetNumber());
        if (!pLayer) {
            pLayer = new CDR2D_Layer(0, "", 0);
            if (pSource->IsGuideLayer())
                AddGuideLayer(pLayer, 0);
            else
                AddDrawLayer(pLayer, 0);
        }
        // CopyFrom also overwrites the in-use flag and the scale values that adding the layer has
        // just settled, so the source's state wins.
        pLayer->CopyFrom(*pSource);
        // The new layer was placed as number 0; it moves to the place of its own number.
        if (!pLayer->IsGuideLayer()) {
            m_drawLayers.erase(std::find(m_drawLayers.begin(), m_drawLayers.end(), pLayer));
            InsertSorted(pLayer);
        }
    }
}

// ---- scale

void CDR2D_Kernel::SetScale(int nNumerator, int nDenominator)
{
    // Entities of a layer with its own scale are kept at drawing factor / layer factor, so a new drawing
    // factor rescales them by new / current factor. A layer whose own scale becomes the drawing scale
    // follows the drawing from now on, which needs the same factor.
    if (nNumerator != 0 && nDenominator != 0) {
        // Going from 1:50 to 1:100 gives 100 / 50 = 2. Entities of a 1:10 layer stood at 50 / 10 =
        // 5 and now stand at 100 / 10 = 10; those of a 1:100 layer go from 0.5 to 1, and that
        // layer gives up its own scale. m_dScale must still be the old factor here, so AssignScale
        // comes last.
        const double dFactor = (double(nDenominator) / double(nNumerator)) / m_dScale;
        for (CDR2D_Layer* pLayer : m_drawLayers) {
            if (!pLayer->m_bOwnScale) continue;
            if (pLayer->m_nScaleNumerator == nNumerator && pLayer->m_nScaleDenominator == nDenominator)
                pLayer->m_bOwnScale = 0;
            ScaleLayerEntities(pLayer, dFactor);
        }
    }
    for (CDR2D_Layer* pLayer : m_drawLayers) {
        if (pLayer->m_bOwnScale) continue;
        pLayer->m_nScaleNumerator = nNumerator;
        pLayer->m_nScaleDenominator = nDenominator;
    }
    AssignScale(nNumerator, nDenominator);
}

void CDR2D_Kernel::AssignScale(int nNumerator, int nDenominator)
{
    m_nScaleNumerator = nNumerator;
    m_nScaleDenominator = nDenominator;
    if (nNumerator != 0 && nDenominator != 0) m_dScale = double(nDenominator) / double(nNumerator);
}

int CDR2D_Kernel::ScaleLayerEntities(CDR2D_Layer* pLayer, double dFactor)
{
    Geo2dMatrix scaling;
    scaling.m[0] = dFactor;
    scaling.m[5] = dFactor;
    scaling.m[10] = dFactor;
    // Plain groups are scaled through their members; dimensions, leaders and balloons scale their own.
    for (CDR2D_Entity* pEntity : m_entities.Order()) {
        if (pEntity->GetLayer() != pLayer || pEntity->GetType() == DR2D_TYPE_GROUP) continue;
        const CDR2D_Group* pOwner = pEntity->GetOwnerGroup();
        if (pOwner && IsAnnotationType(pOwner->GetType())) continue;
        pEntity->Transform(scaling);
        pEntity->RebuildDisplayPrim();
    }
    for (CDR2D_Entity* pEntity : m_entities.Order()) pEntity->RebuildDisplayPrim();
    return 1;
}

// ---- drawing information

void CDR2D_Kernel::GetFirstDate(int date[3]) const
{
    std::copy(m_firstDate, m_firstDate + 3, date);
}

void CDR2D_Kernel::SetFirstDate(const int date[3])
{
    std::copy(date, date + 3, m_firstDate);
}

void CDR2D_Kernel::GetSecondDate(int date[3]) const
{
    std::copy(m_secondDate, m_secondDate + 3, date);
}

void CDR2D_Kernel::SetSecondDate(const int date[3])
{
    std::copy(date, date + 3, m_secondDate);
}

// ---- history

int CDR2D_Kernel::IndexOfStep(const CDR2D_History* pStep) const
{
    const auto it = std::find(m_history.begin(), m_history.end(), pStep);
    // -1 also marks the open step, which joins m_history only in CloseHistoryMark; Undo, Redo and
    // Steps rely on that to tell it from a closed one.
    return it == m_history.end() ? -1 : int(it - m_history.begin());
}

bool CDR2D_Kernel::StepRefersTo(const CDR2D_Entity* pEntity) const
{
    const std::vector<const CDR2D_History*> steps = Steps();
    return std::any_of(steps.begin(), steps.end(), [pEntity](const CDR2D_History* p) { return p->RefersTo(pEntity); });
}

// Gives the closed steps in order, then the open one if there is one. A closed current step is
// already listed and isn't added twice, which matters where the destructor deletes each pointer.
std::vector<const CDR2D_History*> CDR2D_Kernel::Steps() const
{
    std::vector<const CDR2D_History*> steps(m_history.begin(), m_history.end());
    if (m_pCurrentHistory && IndexOfStep(m_pCurrentHistory) < 0) steps.push_back(m_pCurrentHistory);
    return steps;
}

void CDR2D_Kernel::DiscardUndoneSteps()
{
    // With five steps and the current one at index 2, nKeep is 3 and indices 4 and 3 go. With no
    // current step nKeep is 0 and the whole list goes.
    const std::size_t nKeep = m_pCurrentHistory ? std::size_t(IndexOfStep(m_pCurrentHistory) + 1) : 0;
    std::unordered_set<CDR2D_Entity*> entities;
    std::unordered_set<CDR2D_Layer*> layers;
    while (m_history.size() > nKeep) {
        CDR2D_History* pStep = m_history.back();
        m_history.pop_back();
        pStep->CollectObjects(entities, layers);
        delete pStep;
    }
    // Objects are judged only after all dropped steps are off the list, because Steps() would
    // otherwise still count their references.
    DeleteUnreferenced(entities, layers);
}

void CDR2D_Kernel::DeleteUnreferenced(const std::unordered_set<CDR2D_Entity*>& entities,
                                      const std::unordered_set<CDR2D_Layer*>& layers)
{
    std::unordered_set<CDR2D_Entity*> referredEntities;
    std::unordered_set<CDR2D_Layer*> referredLayers;
    for (const CDR2D_History* pStep : Steps()) pStep->CollectObjects(referredEntities, referredLayers);
    for (CDR2D_Entity* pEntity : entities) {
        if (!m_entities.Contains(pEntity) && !referredEntities.count(pEntity)) delete pEntity;
    }
    for (CDR2D_Layer* pLayer : layers) {
        const bool bInDrawing = Contains(m_drawLayers, pLayer) || Contains(m_guideLayers, pLayer);
        if (!bInDrawing && !referredLayers.count(pLayer)) delete pLayer;
    }
}

void CDR2D_Kernel::SetHistoryMark(const CString& name)
{
    // A step left open is closed first, so that its changes stay undoable.
    if (m_pCurrentHistory && IndexOfStep(m_pCurrentHistory) < 0) CloseHistoryMark();
    // The current step has to be in the list by now: an open one would have index -1, nKeep would
    // be 0 and every step would be dropped.
    DiscardUndoneSteps();
    m_pCurrentHistory = new CDR2D_History;
    m_pCurrentHistory->SetName(name);
    m_pCurrentHistory->SetLayersBefore(m_pCurrentLayer, m_pCurrentGuideLayer);
}

// Closing the same step twice doesn't list it twice. The step stays current afterwards, so later
// changes with history still go into it until SetHistoryMark opens another. The answer is 0 for a
// marker step or no step, 1 otherwise.
int CDR2D_Kernel::CloseHistoryMark()
{
    if (!m_pCurrentHistory) return 0;
    m_pCurrentHistory->SetLayersAfter(m_pCurrentLayer, m_pCurrentGuideLayer);
    if (IndexOfStep(m_pCurrentHistory) < 0) m_history.push_back(m_pCurrentHistory);
    m_strUndoName = m_pCurrentHistory->GetName();
    m_strRedoName.Empty();
    return m_pCurrentHistory->IsMarker() ? 0 : 1;
}

int CDR2D_Kernel::Undo(CDR2D_DisplayList* pList)
{
    const int nCurrent = IndexOfStep(m_pCurrentHistory);
    // The step at index 0 can't be undone and stays as the base of the list; an open step, whose
    // index is -1, is refused too.
    if (m_history.size() < 2 || nCurrent < 1) return -1;

    m_pCurrentHistory->Undo(pList, this);
    m_strRedoName = m_pCurrentHistory->GetName();
    // With steps 0, 1 and 2 and current 2, step 2 is reversed, its name becomes the redo name and
    // step 1 becomes current. The answer of 0 or 1 speaks of the step now current, not of the one
    // undone.
    m_pCurrentHistory = m_history[std::size_t(nCurrent - 1)];
    m_strUndoName = m_pCurrentHistory->GetName();
    return m_pCurrentHistory->IsMarker() ? 0 : 1;
}

int CDR2D_Kernel::Redo(CDR2D_DisplayList* pList)
{
    if (m_history.empty()) return -1;
    // With no current step the index is -1 and redo starts at step 0. An open step has the same
    // index but is refused by the next test, as is the last step.
    const int nCurrent = m_pCurrentHistory ? IndexOfStep(m_pCurrentHistory) : -1;
    if (m_pCurrentHistory && (nCurrent < 0 || nCurrent + 1 >= int(m_history.size()))) return -1;

    CDR2D_History* pStep = m_history[std::size_t(nCurrent + 1)];
    pStep->Redo(pList, this);
    m_pCurrentHistory = pStep;
    m_strUndoName = pStep->GetName();
    const std::size_t nNext = std::size_t(nCurrent + 2);
    m_strRedoName = nNext < m_history.size() ? m_history[nNext]->GetName() : CString();
    return pStep->IsMarker() ? 0 : 1;
}

int CDR2D_Kernel::GetUndoName(CString& name) const
{
    if (m_strUndoName.IsEmpty() || CDR2D_History::IsMarkerName(m_strUndoName)) return 0;
    name = m_strUndoName;
    return 1;
}

int CDR2D_Kernel::GetRedoName(CString& name) const
{
    if (m_strRedoName.IsEmpty() || CDR2D_History::IsMarkerName(m_strRedoName)) return 0;
    name = m_strRedoName;
    return 1;
}
