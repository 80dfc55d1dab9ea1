/*
 * Runs the editing of the document's trees: picking, dragging, adding, deleting and switching
 * them. The current id, m_nCurrentId, ties the parts together, and the holder's page, the work
 * copy and the selected flags are brought into line with the tree it names. UpdateFromTree(TRUE)
 * stores the page into that tree and FALSE loads it back. Command and holder point at each other,
 * so whichever goes first must cut the link.
 */
#include "TreePlacementCommand.h"

#include "framework/CommandHost.h"
#include "framework/CommandManager.h"
#include "Controls.h"
#include "Lib/DisplayList.h"
#include "Lib/DisplayListDocument.h"
#include "MessageService.h"
#include "RenderItemRows.h"
#include "renderdata/SceneLists.h"
#include "LwRender/settings/TreeHolder.h"

namespace {

constexpr int kGuideSwitch = 20;
constexpr int kPrompt = 20843;

}  // namespace

CTreePlacementCommand::CTreePlacementCommand(int id) : CSceneItemCommand(id) {}

CTreePlacementCommand::~CTreePlacementCommand()
{
    // The link is cut before the window is destroyed, so the closing holder has no command left to
    // call.
    if (m_pTreeHolder) {
        m_pTreeHolder->SetCommand(nullptr);
        m_pTreeHolder->DestroyWindow();
    }
}

int CTreePlacementCommand::OnCommand()
{
    ShowGuideSwitch(kGuideSwitch);
    // Past this test the list holds at least one tree, which front() below relies on. The guide
    // switch is already set, so this way out has to restore it.
    if (!m_pDoc || GetCommandDocument()->GetSceneLists().trees.empty()) {
        AfxMessageBox("樹木が登録されていません。", MB_OK);
        RestoreGuideSwitch();
        CCommandManager::EndCommand();
        return 0;
    }
    // The last selected tree is current; without one the first becomes so. Showing the guides gives
    // each tree its owner and rebuilds its guide.
    for (const auto& tree : GetCommandDocument()->GetSceneLists().trees)
        if (tree->selected) m_nCurrentId = tree->id;
    // A negative id means no current tree. The flag is set together with the id so that the two
    // agree.
    if (m_nCurrentId < 0) {
        CRenderTreeProperty& first = *GetCommandDocument()->GetSceneLists().trees.front();
        first.selected = 1;
        m_nCurrentId = first.id;
    }
    ShowTreeGuides(true);
    if (CRenderTreeProperty* current = GetCurrentItem()) m_workCopy.CopyFrom(*current);
    if (m_pView) GetCommandView()->Invalidate();
    if (!m_pTreeHolder) OpenHolder();
    ShowPrompt(kPrompt);
    return 1;
}

// Both pointers are set before the holder is shown, so code that runs while it opens already finds
// them. If showing fails, the member goes back to null and a later call can try again.
void CTreePlacementCommand::OpenHolder()
{
    auto* holder = new CRenderTreeHolder;
    holder->SetCommand(this);
    m_pTreeHolder = holder;
    if (!ShowNewHolder(holder)) m_pTreeHolder = nullptr;
}

// Never hides the holder: it opens one if there is none and otherwise shows the existing one.
int CTreePlacementCommand::ToggleParamSheet()
{
    if (!m_pTreeHolder)
        OpenHolder();
    else
        m_pTreeHolder->ShowWindow(SW_SHOW);
    return 0;
}

void CTreePlacementCommand::OnCancel()
{
    ShowTreeGuides(false);
    RestoreGuideSwitch();
    if (m_pView) GetCommandView()->Invalidate();
    if (m_pTreeHolder) {
        // Both members are cleared before DestroyWindow, which works through the local pointer, so
        // nothing run by the closing or by the base class's cancel finds a holder that is going
        // away.
        CRenderTreeHolder* holder = m_pTreeHolder;
        m_pTreeHolder = nullptr;
        m_pHolder = nullptr;
        holder->SetCommand(nullptr);
        holder->DestroyWindow();
    }
    CStoneCommand::OnCancel();
}

// The window is closing by itself, so it is only forgotten here, not destroyed. The command runs
// on, and ToggleParamSheet can open a new holder.
void CTreePlacementCommand::OnHolderClosed()
{
    m_pTreeHolder = nullptr;
    m_pHolder = nullptr;
    if (m_pView) GetCommandView()->Invalidate();
}

void CTreePlacementCommand::SelectItem(int id, BOOL fromList)
{
    // A negative id or the one already current changes nothing; the view is still redrawn.
    if (id >= 0 && id != m_nCurrentId) {
        // The page must be stored while m_nCurrentId still names the old tree, or its edits would
        // go to the new one.
        if (m_pTreeHolder) m_pTreeHolder->UpdateFromTree(TRUE);
        // The preview flags travel from the old tree to the new one; without an old tree both
        // become 0.
        int upToDate = 0, hasImage = 0;
        if (CRenderTreeProperty* previous = GetCurrentItem()) {
            previous->selected = 0;
            previous->UpdateGuide();
            upToDate = previous->previewUpToDate;
            hasImage = previous->previewHasImage;
        }
        m_nCurrentId = id;
        if (CRenderTreeProperty* current = GetCurrentItem()) {
            current->selected = 1;
            current->UpdateGuide();
            current->previewUpToDate = upToDate;
            current->previewHasImage = hasImage;
            m_workCopy.CopyFrom(*current);
        }
        if (m_pTreeHolder) {
            // TRUE comes from a pick in the view, which the list has not seen; the delete passes
            // FALSE, having changed the row itself.
            if (fromList) m_pTreeHolder->RefreshList();
            m_pTreeHolder->UpdateFromTree(FALSE);
        }
    }
    if (m_pView) GetCommandView()->Invalidate();
}

void CTreePlacementCommand::DeleteSelectedTree(CListCtrl& list)
{
    // A negative row means nothing was deleted, so the document is not marked. A row's item data
    // is its tree's id: after row 3 goes, row 2's tree becomes current; after row 0 there is no
    // row before, and the page is only reloaded.
    const int row = DeleteSelectedRow(list);
    if (row < 0) return;
    if (row > 0) SelectItem(int(list.GetItemData(row - 1)), FALSE);
    else if (m_pTreeHolder) m_pTreeHolder->UpdateFromTree(FALSE);
    MarkModified();
}

void CTreePlacementCommand::ToggleTreeOn(CListCtrl& list)
{
    if (ToggleSelectedRow(list)) MarkModified();
}

// An empty name keeps the one Reset gave.
int CTreePlacementCommand::AddItem(const CString& name)
{
    CRenderTreeProperty tree;
    tree.Reset();
    if (!name.IsEmpty()) tree.name = name;
    return AddItemFromTemplate(tree);
}

int CTreePlacementCommand::AddItemFromTemplate(const CRenderTreeProperty& tree)
{
    // Relies on AddItemCopy leaving the new tree current, since GetCurrentItem is how it is
    // reached next.
    const int id = AddItemCopy(tree);
    // The command shows every tree's guide while it runs, its holder open or not.
    if (CRenderTreeProperty* added = GetCurrentItem()) added->ShowGuide();
    MarkModified();
    return id;
}

// The copy is taken before the preview is redrawn, so a preview reading GetWorkCopy sees the new
// values.
void CTreePlacementCommand::ReloadWorkCopy()
{
    if (CRenderTreeProperty* current = GetCurrentItem()) m_workCopy.CopyFrom(*current);
    if (m_pTreeHolder) m_pTreeHolder->RedrawPreview();
    MarkModified();
}

// Returns a member that is filled again at each call, so the caller must not delete it or count on
// its contents after the next call. Null without a current tree.
CRenderTreeCatalogEntry* CTreePlacementCommand::GetCurrentTreeEntry()
{
    const CRenderTreeProperty* current = GetCurrentItem();
    if (!current) return nullptr;
    m_previewEntry.name = current->templateName;
    m_previewEntry.picture.SetFullPath(current->imagePath);
    return &m_previewEntry;
}


// ---- the drag of a tree -------------------------------------------------------------------------------------

int CTreePlacementCommand::OnLButtonDown(int x, int y)
{
    CRenderTreeProperty* tree = ItemUnder(x, y, [](int) { return true; });
    if (!tree || !m_pView) return 1;
    // The guide becomes the drag's feedback, no longer lit.
    UnlightTree();
    // MoveDraggedPoint moves whichever tree is current, so the picked one must become current
    // before the drag starts.
    SelectItem(tree->id, TRUE);
    // The tree is grabbed where the pointer meets the ground plane through its foot.
    CGLViewport* viewport = GetCommandView()->GetViewport();
    const CCoord foot = ToFrame(tree->location);
    // The guide point sets the plane the pointer is projected on, so it has to come before
    // ScreenToWorkPlane.
    viewport->SetGuidePoint(&foot);
    const CCoord grab = viewport->ScreenToWorkPlane(x, y);
    BeginItemDrag(tree->location, &grab);
    return 1;
}

void CTreePlacementCommand::OnMouseMove(int flags, int x, int y)
{
    // Hovering lights guides only while nothing is dragged and the left button is up.
    if (!m_bItemDrag && !(flags & MK_LBUTTON)) HoverTrees(x, y);
    CSceneItemCommand::OnMouseMove(flags, x, y);
}

void CTreePlacementCommand::DrawFeedback(CModelerView* view, int show)
{
    CSceneItemCommand::DrawFeedback(view, show);
    DrawLitTree(view);
}

// Only the location and the guide follow the pointer; the page and the work copy wait for
// OnItemDropped.
void CTreePlacementCommand::MoveDraggedPoint(const CCoord& place)
{
    if (CRenderTreeProperty* tree = GetCurrentItem()) {
        tree->location = place;
        tree->UpdateGuide();
    }
}

void CTreePlacementCommand::OnItemDropped()
{
    if (m_pTreeHolder) m_pTreeHolder->UpdateFromTree(FALSE);
    ReloadWorkCopy();
}
