// A 3D document of its own for a dialog's embedded view: made through the 3D template without showing its window,
// then closed without a question about saving, the project's view and model current again.
#pragma once

class CFrameWnd;
class CModelerDoc;
class CModelerView;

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
