// What a page offers the panels inside it: the panel finds its page as the parent of its parent window
// (the page's control 6002) and asks it to mark its previews out of date after each change.
#pragma once

#include "AfxTypes.h"

class CRenderPreviewHost {
public:
    virtual ~CRenderPreviewHost() = default;
    // changed: the previews' pictures are out of date; else they are only repainted.
    virtual void RepaintPreview(BOOL changed) = 0;
};
