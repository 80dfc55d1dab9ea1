// CCameraView: the viewpoint pane of the workspace, the document's saved viewpoints by name. A click gives
// the active 3D view that viewpoint; the popup menu registers the current view as a viewpoint, deletes one
// or renames one in place. Row i always shows viewpoint i of the display list's array; at most one row
// holds the viewpoint of the last colour perspective, a new one replacing the old.
#pragma once

#include "shell/ListViewEx.h"

class CCamera;
class CDisplayList;
class CModelerDoc;

class CCameraView : public CListViewEx {
    DECLARE_DYNCREATE(CCameraView)
public:
    CModelerDoc* GetDocument() const;

    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;

    // Appends the row of a viewpoint just added to the array (an older colour-perspective viewpoint goes);
    // the new row's index, -1 when it cannot be made.
    int AddViewpointRow(const CCamera& camera);
    // The viewpoint of the row becomes the active 3D view's camera.
    void ApplyViewpoint(int row);

    int m_nSelected = -1;

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    CDisplayList* DisplayList() const;
    void OnClick(NMHDR* pNotify, LRESULT* pResult);
    void OnRightClick(NMHDR* pNotify, LRESULT* pResult);
    void OnEndLabelEdit(NMHDR* pNotify, LRESULT* pResult);
    void OnRegister();
    void OnDelete();
    void OnRename();
    void OnUpdateMenu(CCmdUI* pCmdUI);
    int HitRow() const;

    BOOL m_bUpdating = FALSE;

    DECLARE_MESSAGE_MAP()
};
