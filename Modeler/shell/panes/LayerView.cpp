#include "LayerView.h"

IMPLEMENT_DYNCREATE(CLayerView, CListViewEx)
