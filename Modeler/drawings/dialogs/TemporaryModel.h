// A 3D document of its own for a dialog's embedded view: made through the 3D template without showing its window,
// then closed without a question about saving, the project's view and model current again.
#pragma once

#include "AfxTypes.h"

class CFrameWnd;
class CModelerDoc;
class CModelerView;
class CWnd;

// The view moved into the dialog onto the place (dialog pixels): the default camera, display switches 0, 1, 2, 5,
// 6, 14, 16 and 17 on and the others off, fitted to the model, shown but disabled (it only shows, or takes its
// input from the dialog), the active 3D view with its model current. Returns the view's parent before.
CWnd* EmbedView(CModelerView& view, CWnd& dialog, const RECT& place);
// The view back to its parent (its frame when there was none), enabled, its document not modified.
void ReleaseView(CModelerView& view, CWnd* pHome, CFrameWnd* pFrame);

class CTemporaryModel {
public:
    // Null members when the document could not be made.
    CTemporaryModel();
    ~CTemporaryModel() { Close(); }
    CTemporaryModel(const CTemporaryModel&) = delete;
    CTemporaryModel& operator=(const CTemporaryModel&) = delete;

    // The view becomes the active 3D view and the document's model the kernel's current one.
    void MakeCurrent() const;
    // Closes the document's window; the project's view becomes active and its model current again.
    void Close(CModelerView* pProjectView = nullptr);

    CModelerDoc* m_pDocument = nullptr;
    CModelerView* m_pView = nullptr;
    CFrameWnd* m_pFrame = nullptr;
};
