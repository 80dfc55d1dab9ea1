// What the 2D document asks of a view that shows its drawing: the view's display list, through which the
// document renders its preview pictures off screen, and a rebuild of the display after the drawing was read.
#pragma once

#include "AfxTypes.h"

class CDR2D_DisplayList;

class CDr2dListView {
public:
    virtual ~CDr2dListView() = default;
    virtual CDR2D_DisplayList& GetDisplayList() = 0;
    virtual BOOL RefreshAfterDocument() = 0;
};
