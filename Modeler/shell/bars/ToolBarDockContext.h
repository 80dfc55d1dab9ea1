// CToolBarDockContext: the dock context of the 3D and 2D toolbars. A toolbar dropped on a dock bar
// remembers that dock bar and the drop rectangle as its most recent dock position and docks through
// the main frame's own docking when its frame is the main frame; dropped elsewhere it floats there.
#pragma once

#include "ControlBar.h"

class CToolBarDockContext : public CDockContext {
public:
    using CDockContext::CDockContext;

    void EndDrag(UINT nDockBarID, const RECT& rect) override;
};
