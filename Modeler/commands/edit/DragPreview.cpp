// The preview of the move and copy commands: the elements, or their stone boxes, drawn at the cursor while the
// target point is chosen. It is built once per target step by running the command's own kernel work with the
// target on the base point and winding the model back to the node before that trial at once; it is then shown
// moved by the cursor's offset from the base point, as the click there would move the elements.
#include "commands/DragCommand.h"

#include "framework/BoxFeedback.h"
#include "framework/CommandHost.h"
#include "shell/CQuietTextScope.h"
#include "Lib/DisplayList.h"
#include "shell/HistoryBranch.h"
#include "KitCore.h"
#include "KitModel.h"
#include "framework/LiveBodies.h"
#include "shell/ModelerAppServices.h"
#include "stone/StoneFrames.h"
#include "shell/SystemSettings.h"

#include <algorithm>

namespace {

// The bodies in use and the shells of the current body, to tell what a trial made.
struct ModelContents {
    std::vector<int> bodies;
    std::vector<int> shells;

    static ModelContents Now()
    {
        ModelContents contents;
        contents.bodies = LiveBodyNumbers();
        int shellCount = 0;
        int* shells = rbBShell(rbBCurrent(), &shellCount);
        for (int i = 0; i < shellCount; ++i) contents.shells.push_back(shells[i]);
        if (shells) db_Free(shells);
        return contents;
    }
};

void Append(CIdArray& ids, const CId& id)
{
    ids.ElementAt(ids.GetSize()) = id;
}

bool Contains(const std::vector<int>& list, int value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

int CDragCommand::BuildDragPreview(CModelerView* view)
{
    CModelerDoc* document = view ? ViewFace(view)->GetDocument() : nullptr;
    if (!document) return 0;
    // In another document's view the trial is the transfer into that document's model: both models are noted
    // and both wound back.
    CModelerDoc* source = m_pSourceDoc ? m_pSourceDoc : document;
    ICommandDocument* face = DocumentFace(document);
    ICommandDocument* sourceFace = DocumentFace(source);
    const bool across = source != document && m_nSourceModel != face->GetKernelModel();
    const int simulation = g_cSystemSettings.m_bSimulation;
    const CQuietTextScope scope(face);
    const CQuietTextScope sourceScope(sourceFace);
    CModelerDoc* const ownDoc = m_pDoc;
    m_pDoc = document;
    const int separate = m_bSeparate;
    m_bSeparate = PicksBodies() ? separate : (TrialMakesNewElements() ? 0 : 1);
    m_pTargetDoc = document;
    m_nTargetModel = face->GetKernelModel();
    m_bCrossDocument = across ? 1 : 0;
    const CPickArgument target = m_args[3];
    m_args[3].Reset();
    m_args[3].AddPoint(BasePoint());
    void* sourceBefore = nullptr;
    if (across) {
        sourceFace->SelectModel(m_nSourceModel);
        sourceBefore = trGetCurrentNode();
    }
    face->SelectModel(0);
    if (!across) face->ExecuteCommand(FormatString("#F{FID[%d]} $selfrm;", rbFCurrent()), 1, 0);
    void* before = trGetCurrentNode();
    const ModelContents was = ModelContents::Now();
    const bool applied =
        !across ? Apply() : (PicksBodies() ? ApplyBodiesAcross() : ApplyShellsAcross(!TrialMakesNewElements()));
    face->SelectModel(0);

    // What to show: the picked elements where the trial moved them, or the elements it made.
    CIdArray ids;
    const int model = rbMCurrent();
    if (!TrialMakesNewElements() && !across) {
        for (int i = 0; i < m_args[0].GetPickCount(); ++i) {
            const CId pick = m_args[0].GetPickedId(i);
            Append(ids, PicksBodies() ? CId(kKindBody, pick.model, pick.body, 0, 0)
                                  : CId(kKindShell, pick.model, pick.body, pick.entity, 0));
        }
    } else if (applied) {
        const ModelContents now = ModelContents::Now();
        if (PicksBodies()) {
            for (int body : now.bodies)
                if (!Contains(was.bodies, body)) Append(ids, CId(kKindBody, model, body, 0, 0));
        } else {
            for (int shell : now.shells)
                if (!Contains(was.shells, shell)) Append(ids, CId(kKindShell, model, rbBCurrent(), shell, 0));
        }
    }
    int result = 0;
    CDisplayList* list = face->GetDisplayList();
    if (simulation == 2 && list) {
        if (!applied || !list->BuildDragLists(ids, ViewFace(view)->GetViewport(), 1)) list->m_nDragLists = -1;
    } else if (simulation == 1) {
        m_corners.clear();
        for (int i = 0; applied && i < ids.GetSize(); ++i) {
            const CId id = ids.GetAt(i);
            std::array<CCoord, 8> corners{};
            result = id.kind == kKindBody ? GetBodyStoneBoxCorners(*face, id.body, corners, 1)
                                          : GetShellStoneBoxCorners(*face, id.body, id.entity, corners, 1);
            if (result) m_corners.push_back(corners);
        }
        m_bCorners = true;
    }
    if (across) {
        sourceFace->SelectModel(m_nSourceModel);
        RollBackAfter(sourceFace, sourceBefore);
        sourceFace->UpdateMirror(0);
        face->SelectModel(0);
    }
    RollBackAfter(face, before);
    if (across) face->UpdateMirror(0);
    m_args[3] = target;
    m_bSeparate = separate;
    m_pDoc = ownDoc;
    return result;
}

void CDragCommand::RemovePreview(CModelerDoc* document)
{
    ICommandDocument* face = DocumentFace(document);
    if (face)
        if (CDisplayList* list = face->GetDisplayList()) list->DeleteDragLists();
    m_corners.clear();
    m_bCorners = false;
    if (face && g_cSystemSettings.m_bSimulation != 0) face->RedrawViews();
}

void CDragCommand::DrawFeedback(CModelerView* view, int show)
{
    const int simulation = g_cSystemSettings.m_bSimulation;
    if (simulation == 0 || m_nStep != 3) {
        CModelCommand::DrawFeedback(view, show);
        return;
    }
    CModelerDoc* document = view ? ViewFace(view)->GetDocument() : nullptr;
    CModelerAppServices* app = GetModelerAppServices();
    if (!document || !IsForDocument(document) || !app || app->GetActiveModelerDoc() != document || m_bBusy ||
        !m_args[0].HasPicks())
        return;
    CCoord target = m_ptLast;
    if (m_args[3].GetSubKind() == 4 && m_args[3].GetPickCount() == 1) {
        const CCoord first = m_args[3].GetValue(0);
        target = CCoord((first.x + target.x) / 2, (first.y + target.y) / 2, (first.z + target.z) / 2);
    }
    const CCoord offset = target.Minus(BasePoint());
    m_bBusy = 1;
    if (m_pTargetDoc && m_pTargetDoc != document) RemovePreview(m_pTargetDoc);
    CDisplayList* list = DocumentFace(document)->GetDisplayList();
    if (simulation == 2 && list) {
        if (list->m_nDragLists == 0) BuildDragPreview(view);
        const bool moved = offset.x != list->m_ptDragOffset.x || offset.y != list->m_ptDragOffset.y ||
                           offset.z != list->m_ptDragOffset.z;
        list->m_ptDragOffset = offset;
        if (moved) DocumentFace(document)->RedrawViews();
    } else if (simulation == 1 && list) {
        if (!m_bCorners) BuildDragPreview(view);
        for (const auto& box : m_corners) DrawBoxFeedback(*list, box, offset);
    }
    m_bBusy = 0;
}
