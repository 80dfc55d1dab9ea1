// CLayerView: the colour pane of the workspace, the document's layers. A list of the document that
// shows nothing yet.
#pragma once

#include "ListViewEx.h"

class CLayerView : public CListViewEx {
    DECLARE_DYNCREATE(CLayerView)
};
