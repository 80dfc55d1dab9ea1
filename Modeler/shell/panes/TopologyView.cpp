#include "TopologyView.h"

IMPLEMENT_DYNCREATE(CTopologyView, CView)

void CTopologyView::OnDraw(CDC*) {}
