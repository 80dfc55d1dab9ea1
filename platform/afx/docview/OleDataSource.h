// COleDataSource: data the program offers to a drag it starts, in registered formats (OleDropTarget.h), and the
// drag itself, run by the window system until the data is dropped or the drag is given up.
//
// Tests set a drag catcher: DoDragDrop then hands it the data and the effects allowed and takes its answer as
// the drop's effect, so that no drag waits for a mouse.
#pragma once

#include "OleDropTarget.h"

#include <functional>

class COleDataSource {
public:
    void CacheData(CLIPFORMAT format, std::vector<BYTE> bytes);
    // Offers the format; render makes its bytes when the drop target asks for them.
    void DelayRenderData(CLIPFORMAT format, std::function<std::vector<BYTE>()> render);
    const COleDataObject& GetDataObject() const { return m_data; }
    // The effect the drop target took, DROPEFFECT_NONE when the drag was given up; the drag starts from the
    // window (none: the active window).
    DROPEFFECT DoDragDrop(DROPEFFECT allowed, CWnd* source = nullptr);

private:
    COleDataObject m_data;
    std::vector<CLIPFORMAT> m_formats;
};

using AfxDragCatcher = std::function<DROPEFFECT(const COleDataObject& data, DROPEFFECT allowed)>;
// Set, every drag is handed to it instead of the window system; an empty one ends that.
void AfxSetDragCatcher(AfxDragCatcher catcher);
// Set, every drag is let go over the point of the window's client area, as the user lets it go there: the
// window system's drag enter, move and drop reach the window under the point. A null window ends that.
void AfxSetDragRelease(CWnd* window, POINT at);
