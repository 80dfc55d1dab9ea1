/*
 * Supplies what the render commands share: access to the document's lists, the opening of the
 * settings window, the work frame, the guide switch and the lit tree under the pointer. The list
 * accessors give null without a document, and the helpers built on them test for that before use.
 * Hovering stores just the number of the tree found, and drawing looks that number up again.
 */
#include "commands/StoneCommand.h"

#include "framework/CommandHost.h"
#include "Lib/DisplayList.h"
#include "Lib/DisplayListDocument.h"
#include "Lib/Frame.h"
#include "shell/ModelerAppServices.h"
#include "renderdata/RenderMaterialPropertyList.h"
#include "LwRender/settings/RenderSettingsHolder.h"
#include "renderdata/RenderTreeProperty.h"
#include "shell/ModelerView.h"
#include "renderdata/SceneLists.h"

CStoneCommand::CStoneCommand(int id) : CModelCommand(id) {}

CDisplayList* CStoneCommand::GetDisplayList()
{
    return m_pDoc ? GetCommandDocument()->GetDisplayList() : nullptr;
}

CRenderMaterialPropertyList* CStoneCommand::GetMaterialList()
{
    CDisplayList* list = GetDisplayList();
    return list ? &list->GetRenderMaterials().Document() : nullptr;
}

CRenderEnvironmentList* CStoneCommand::GetEnvironmentList()
{
    return m_pDoc ? &GetCommandDocument()->GetSceneLists().environments : nullptr;
}

void CStoneCommand::Apply() {}
void CStoneCommand::OnHolderClosed() {}
void CStoneCommand::ShowGuides() {}
void CStoneCommand::HideGuides() {}

void CStoneCommand::RepaintHolderPreview()
{
    if (m_pHolder) m_pHolder->RepaintSheetPreview();
}

CRenderEnvironment* CStoneCommand::GetEditedEnvironment() { return nullptr; }
CRenderEnvironment_Background* CStoneCommand::GetEditedBackground() { return nullptr; }
CRenderEnvironment_Foreground* CStoneCommand::GetEditedForeground() { return nullptr; }
CRenderEnvironment* CStoneCommand::GetBackgroundPreviewEnvironment() { return nullptr; }
CRenderEnvironment* CStoneCommand::GetForegroundPreviewEnvironment() { return nullptr; }
void CStoneCommand::ApplyEnvironment() {}
void CStoneCommand::ApplyBackground() {}
void CStoneCommand::ApplyForeground() {}
int CStoneCommand::ApplyAll() { return 0; }
void CStoneCommand::HideGuideFeedback() {}
void CStoneCommand::ShowGuideFeedback() {}
void CStoneCommand::BeginGuideEdit(int) {}
void CStoneCommand::EndGuideEdit(int) {}

// Hiding also forgets the lit tree and gives up the drag cursor, so no highlight outlives the
// guides.
void CStoneCommand::ShowTreeGuides(bool show)
{
    if (!m_pDoc) return;
    if (!show) {
        UnlightTree();
        ShowDragCursor(false);
    }
    for (const auto& tree : GetCommandDocument()->GetSceneLists().trees) {
        if (!tree->displayList) tree->SetOwner(GetDisplayList());
        // A tree read from a file has not placed its guide yet.
        if (show) {
            tree->UpdateGuide();
            tree->ShowGuide();
        } else {
            tree->HideGuide();
        }
    }
}

// Takes over the holder: on failure it is deleted here and the caller must not touch it again.
// m_pHolder is set before Create so that calls made back during creation find it.
bool CStoneCommand::ShowNewHolder(CRenderSettingsHolder* holder)
{
    holder->m_pDisplayList = GetDisplayList();
    holder->m_pView = m_pView;
    m_pHolder = holder;
    if (!holder->Create(m_pView)) {
        m_pHolder = nullptr;
        delete holder;
        return false;
    }
    holder->ShowWindow(SW_SHOW);
    return true;
}

const CFrame* CStoneCommand::WorkFrame()
{
    CDisplayList* list = GetDisplayList();
    return list ? list->GetCurrentFrame() : nullptr;
}

// Without a current frame the point comes back unchanged. FromFrame undoes this as long as the
// current frame stays the same in between.
CCoord CStoneCommand::ToFrame(const CCoord& point)
{
    const CFrame* frame = WorkFrame();
    return frame ? frame->TransformPointInv(point) : point;
}

CCoord CStoneCommand::FromFrame(const CCoord& point)
{
    const CFrame* frame = WorkFrame();
    return frame ? frame->TransformPoint(point) : point;
}

namespace {

constexpr int kDragCursor = 4;
constexpr int kArrowCursor = 1;

}  // namespace

// The old state is saved at the first call and then kept until RestoreGuideSwitch. If the switch
// was 0 and this is called twice, the second call would otherwise save the 1 set by the first, and
// the 0 would be lost.
void CStoneCommand::ShowGuideSwitch(int number)
{
    if (!m_pView) return;
    if (m_nGuideSwitch < 0) {
        m_nGuideSwitch = number;
        m_nSavedGuideSwitch = m_pView->GetDisplaySwitch(number);
    }
    m_pView->SetDisplaySwitch(number, 1);
}

void CStoneCommand::RestoreGuideSwitch()
{
    if (m_pView && m_nGuideSwitch >= 0) m_pView->SetDisplaySwitch(m_nGuideSwitch, m_nSavedGuideSwitch);
    // -1 marks that nothing is saved, so a second restore does nothing.
    m_nGuideSwitch = -1;
}

void CStoneCommand::ShowDragCursor(bool overDraggable)
{
    // Over something that drags, at every move: the view sets its own cursor before each.
    if (m_bDragCursor == int(overDraggable) && !overDraggable) return;
    m_bDragCursor = int(overDraggable);
    if (CModelerAppServices* app = GetModelerAppServices()) app->SetCursorKind(overDraggable ? kDragCursor : kArrowCursor);
}

// Walks the hits in the order the pick gives them and returns the number of the first accepted one
// that belongs to an item, or -1 when none does. If ofGuide answers -1 for model 40 and 6 for
// model 41, the result is 6. group may be null and is written only on success.
int CStoneCommand::ItemNumberUnder(int x, int y, const std::function<bool(int)>& accept,
                                   const std::function<int(CDisplayList&, int)>& ofGuide, int* group)
{
    CDisplayList* list = GetDisplayList();
    if (!list || !m_pView) return -1;
    CIdArray hits;
    if (!list->PickAnnotationsAt(x, y, m_pView->GetViewport(), hits)) return -1;
    for (int index = 0; index < hits.GetSize(); ++index) {
        const CId& hit = hits.GetAt(index);
        if (!accept(hit.entity)) continue;
        const int id = ofGuide(*list, hit.model);
        if (id < 0) continue;
        if (group) *group = hit.entity;
        return id;
    }
    return -1;
}

CRenderTreeProperty* CStoneCommand::TreeUnder(int x, int y)
{
    const int id = ItemNumberUnder(
        x, y, [](int) { return true; },
        [](CDisplayList& list, int guide) { return list.TreeNumberOfGuide(guide); });
    CDisplayList* list = GetDisplayList();
    return list && id >= 0 ? list->FindTree(id) : nullptr;
}

void CStoneCommand::HoverTrees(int x, int y)
{
    CRenderTreeProperty* under = TreeUnder(x, y);
    // The id is kept rather than the pointer: a tree deleted before the next drawing is then
    // simply not found by DrawLitTree.
    m_nLitTree = under ? under->id : -1;
    ShowDragCursor(under != nullptr);
}

void CStoneCommand::UnlightTree()
{
    m_nLitTree = -1;
}

void CStoneCommand::DrawLitTree(CModelerView* view)
{
    CDisplayList* list = GetDisplayList();
    // Views of other documents are skipped, since the tree number has meaning just in the
    // command's own.
    if (!view || view->GetDocument() != m_pDoc || !list || m_nLitTree < 0) return;
    if (CRenderTreeProperty* lit = list->FindTree(m_nLitTree)) lit->DrawGuide(view->GetViewport());
}
