#include "HistoryView.h"

IMPLEMENT_DYNCREATE(CHistoryView, CView)

void CHistoryView::OnDraw(CDC*) {}
