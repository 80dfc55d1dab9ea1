// CHistoryView: the history pane of the workspace, the document's modelling history. A view of the
// document that shows nothing yet.
#pragma once

#include "View.h"

class CHistoryView : public CView {
    DECLARE_DYNCREATE(CHistoryView)
public:
    void OnDraw(CDC* pDC) override;
};
