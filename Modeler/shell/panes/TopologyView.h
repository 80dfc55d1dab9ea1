// CTopologyView: the model pane of the workspace, the tree of the document's model. A view of the
// document that shows nothing yet.
#pragma once

#include "View.h"

class CTopologyView : public CView {
    DECLARE_DYNCREATE(CTopologyView)
public:
    void OnDraw(CDC* pDC) override;
};
