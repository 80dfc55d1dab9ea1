// The tree placement command (37007): the trees placed in the model are listed and edited in the tree
// holder over the view: one is current, its type, position, height and rotation are edited on the
// holder's page, a double click in the list switches a tree on or off and delete removes it. The
// trees' guides show while the command runs. Without trees there is nothing to edit: the command says
// so and ends.
#pragma once

#include "RenderTreeProperty.h"
#include "StoneCommand.h"

class CListCtrl;
class CRenderTreeHolder;

class CTreePlacementCommand : public CStoneCommand {
public:
    explicit CTreePlacementCommand(int id = 37007);
    ~CTreePlacementCommand() override;

    int OnCommand() override;
    int ToggleParamSheet() override;
    void OnCancel() override;
    void OnHolderClosed() override;
    int GetContextMenuRow() override { return 10; }

    // The tree with the current number, null when there is none.
    CRenderTreeProperty* GetCurrentItem();
    // Makes the tree of the number current and selected, the old one deselected; the holder stores its
    // page into the old tree first and loads from the new one.
    void SelectItem(int id, BOOL fromList = FALSE);
    // One row a tree: its name, image 2 on and 6 off, selected when current, the number as data.
    void FillItemList(CListCtrl& list);
    // The selected row's tree and row deleted, its guide hidden; the row before becomes current.
    void DeleteSelectedTree(CListCtrl& list);
    // The selected row's tree switched on or off.
    void ToggleTreeOn(CListCtrl& list);
    // The current tree changed on the page: the working copy taken again, the preview out of date, the
    // view redrawn.
    void ReloadWorkCopy();
    const CRenderTreeProperty& GetWorkCopy() const { return m_workCopy; }

    // The current tree's template for the holder's preview.
    CRenderTreeCatalogEntry* GetCurrentTreeEntry() override;

protected:
    void OpenHolder();
    CRenderTreeProperty* TreeOfRow(CListCtrl& list, int row);

    int m_nCurrentId = -1;
    CRenderTreeProperty m_workCopy;
    CRenderTreeCatalogEntry m_previewEntry;
    CRenderTreeHolder* m_pTreeHolder = nullptr;
    int m_nSavedSwitch = 0;
};
