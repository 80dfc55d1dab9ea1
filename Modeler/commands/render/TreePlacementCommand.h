// The tree placement command (37007): the trees placed in the model are listed and edited in the tree
// holder over the view: one is current, its type, position, height and rotation are edited on the
// holder's page, a double click in the list switches a tree on or off and delete removes it. The
// trees' guides show while the command runs, and the left button drags a tree across the work plane
// by its guide. Without trees there is nothing to edit: the command says so and ends.
#pragma once

#include "SceneItemCommand.h"

class CListCtrl;
class CRenderTreeHolder;

class CTreePlacementCommand : public CSceneItemCommand<CRenderTreeProperty>, public virtual ITreePlacementTarget {
public:
    explicit CTreePlacementCommand(int id = 37007);
    ~CTreePlacementCommand() override;

    int OnCommand() override;
    int ToggleParamSheet() override;
    void OnCancel() override;
    void OnHolderClosed() override;
    int GetContextMenuRow() override { return 10; }

    // A tree's guide under the pointer starts its drag; the guide under the free pointer is lit.
    int OnLButtonDown(int x, int y) override;
    void OnMouseMove(int flags, int x, int y) override;
    void DrawFeedback(CModelerView* view, int show) override;

    // Makes the tree of the number current and selected, the old one deselected; the holder stores its
    // page into the old tree first and loads from the new one.
    void SelectItem(int id, BOOL fromList = FALSE) override;
    // A new tree, named by the name unless it is empty, or a copy of a template, joins the trees shown
    // and becomes current; its number.
    int AddItem(const CString& name);
    int AddItemFromTemplate(const CRenderTreeProperty& tree);
    // The selected row's tree and row deleted, its guide hidden; the row before becomes current.
    void DeleteSelectedTree(CListCtrl& list) override;
    // The selected row's tree switched on or off.
    void ToggleTreeOn(CListCtrl& list) override;
    // The current tree changed on the page: the working copy taken again, the preview out of date, the
    // view redrawn.
    void ReloadWorkCopy() override;
    const CRenderTreeProperty& GetWorkCopy() const { return m_workCopy; }

    // The current tree's template for the holder's preview.
    CRenderTreeCatalogEntry* GetCurrentTreeEntry() override;

protected:
    void OpenHolder();
    // The dragged tree moves; once dropped its page shows it.
    void MoveDraggedPoint(const CCoord& place) override;
    void OnItemDropped() override;

    CRenderTreeProperty m_workCopy;
    CRenderTreeCatalogEntry m_previewEntry;
    CRenderTreeHolder* m_pTreeHolder = nullptr;
};
