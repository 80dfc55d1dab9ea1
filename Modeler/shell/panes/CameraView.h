// CCameraView: the viewpoint pane of the workspace, the document's saved viewpoints. A list of the
// document that shows nothing yet.
#pragma once

#include "ListViewEx.h"

class CCameraView : public CListViewEx {
    DECLARE_DYNCREATE(CCameraView)
};
