#include "TreePlacementCommand.h"

#include "CommandManager.h"
#include "Controls.h"
#include "DisplayList.h"
#include "DisplayListDocument.h"
#include "MessageService.h"
#include "ModelerDoc.h"
#include "ModelerView.h"
#include "RenderItemRows.h"
#include "TreeHolder.h"

namespace {

constexpr int kGuideSwitch = 20;
constexpr int kPrompt = 20843;

}  // namespace

CTreePlacementCommand::CTreePlacementCommand(int id) : CStoneCommand(id) {}

CTreePlacementCommand::~CTreePlacementCommand()
{
    if (m_pTreeHolder) {
        m_pTreeHolder->SetCommand(nullptr);
        m_pTreeHolder->DestroyWindow();
    }
}

int CTreePlacementCommand::OnCommand()
{
    if (m_pView) {
        m_nSavedSwitch = m_pView->GetDisplaySwitch(kGuideSwitch);
        m_pView->SetDisplaySwitch(kGuideSwitch, 1);
    }
    if (!m_pDoc || m_pDoc->GetSceneLists().trees.empty()) {
        AfxMessageBox("樹木が登録されていません。", MB_OK);
        if (m_pView) m_pView->SetDisplaySwitch(kGuideSwitch, m_nSavedSwitch);
        CCommandManager::EndCommand();
        return 0;
    }
    // The last selected tree is current; without one the first becomes so.
    CDisplayList* owner = GetDisplayList();
    for (const auto& tree : m_pDoc->GetSceneLists().trees) {
        if (!tree->displayList) tree->SetOwner(owner);
        if (tree->selected) m_nCurrentId = tree->id;
    }
    if (m_nCurrentId < 0) {
        CRenderTreeProperty& first = *m_pDoc->GetSceneLists().trees.front();
        first.selected = 1;
        first.UpdateGuide();
        m_nCurrentId = first.id;
    }
    if (CRenderTreeProperty* current = GetCurrentItem()) m_workCopy.CopyFrom(*current);
    ShowTreeGuides(true);
    if (m_pView) m_pView->Invalidate();
    if (!m_pTreeHolder) OpenHolder();
    ShowPrompt(kPrompt);
    return 1;
}

void CTreePlacementCommand::OpenHolder()
{
    auto* holder = new CRenderTreeHolder;
    holder->SetCommand(this);
    holder->m_pDisplayList = GetDisplayList();
    holder->m_pView = m_pView;
    m_pHolder = m_pTreeHolder = holder;
    holder->Create(m_pView);
    holder->ShowWindow(SW_SHOW);
}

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
    if (m_pView) {
        m_pView->SetDisplaySwitch(kGuideSwitch, m_nSavedSwitch);
        m_pView->Invalidate();
    }
    if (m_pTreeHolder) {
        CRenderTreeHolder* holder = m_pTreeHolder;
        m_pTreeHolder = nullptr;
        m_pHolder = nullptr;
        holder->SetCommand(nullptr);
        holder->DestroyWindow();
    }
    CStoneCommand::OnCancel();
}

void CTreePlacementCommand::OnHolderClosed()
{
    m_pTreeHolder = nullptr;
    m_pHolder = nullptr;
    if (m_pView) m_pView->Invalidate();
}

CRenderTreeProperty* CTreePlacementCommand::GetCurrentItem()
{
    CDisplayList* list = GetDisplayList();
    return list && m_nCurrentId >= 0 ? list->FindTree(m_nCurrentId) : nullptr;
}

void CTreePlacementCommand::SelectItem(int id, BOOL fromList)
{
    if (id >= 0 && id != m_nCurrentId) {
        if (m_pTreeHolder) m_pTreeHolder->UpdateFromTree(TRUE);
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
            if (fromList) m_pTreeHolder->RefreshList();
            m_pTreeHolder->UpdateFromTree(FALSE);
        }
    }
    if (m_pView) m_pView->Invalidate();
}

CRenderTreeProperty* CTreePlacementCommand::TreeOfRow(CListCtrl& list, int row)
{
    CDisplayList* trees = GetDisplayList();
    if (!trees || row < 0 || row >= list.GetItemCount()) return nullptr;
    return trees->FindTree(int(list.GetItemData(row)));
}

void CTreePlacementCommand::FillItemList(CListCtrl& list)
{
    list.DeleteAllItems();
    if (!m_pDoc) return;
    for (const auto& tree : m_pDoc->GetSceneLists().trees) ShowItemRow(list, list.GetItemCount(), *tree, true);
    const auto& trees = m_pDoc->GetSceneLists().trees;
    const int first = m_nCurrentId >= 0 ? m_nCurrentId : trees.empty() ? -1 : trees.front()->id;
    if (first >= 0) SelectItem(first, FALSE);
}

void CTreePlacementCommand::DeleteSelectedTree(CListCtrl& list)
{
    const int row = list.GetNextItem(-1, LVNI_SELECTED);
    CRenderTreeProperty* tree = TreeOfRow(list, row);
    CDisplayList* trees = GetDisplayList();
    if (!tree || !trees) return;
    tree->HideGuide();
    if (tree->id == m_nCurrentId) m_nCurrentId = -1;
    trees->RemoveTree(tree->id);
    list.DeleteItem(row);
    if (row > 0) SelectItem(int(list.GetItemData(row - 1)), FALSE);
    else if (m_pTreeHolder) m_pTreeHolder->UpdateFromTree(FALSE);
    if (m_pDoc) m_pDoc->SetModifiedFlag(TRUE);
    if (m_pView) m_pView->Invalidate();
}

void CTreePlacementCommand::ToggleTreeOn(CListCtrl& list)
{
    const int row = list.GetNextItem(-1, LVNI_SELECTED);
    CRenderTreeProperty* tree = TreeOfRow(list, row);
    if (!tree) return;
    tree->enabled = !tree->enabled;
    ShowItemRow(list, row, *tree, false);
    if (m_pDoc) m_pDoc->SetModifiedFlag(TRUE);
    if (m_pView) m_pView->Invalidate();
}

void CTreePlacementCommand::ReloadWorkCopy()
{
    if (CRenderTreeProperty* current = GetCurrentItem()) m_workCopy.CopyFrom(*current);
    if (m_pTreeHolder) m_pTreeHolder->RedrawPreview();
    if (m_pDoc) m_pDoc->SetModifiedFlag(TRUE);
    if (m_pView) m_pView->Invalidate();
}

CRenderTreeCatalogEntry* CTreePlacementCommand::GetCurrentTreeEntry()
{
    const CRenderTreeProperty* current = GetCurrentItem();
    if (!current) return nullptr;
    m_previewEntry.name = current->templateName;
    m_previewEntry.picture.SetFullPath(current->imagePath);
    return &m_previewEntry;
}

