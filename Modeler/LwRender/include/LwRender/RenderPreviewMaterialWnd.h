// CRenderPreviewMaterialWnd: the preview of the settings pages: a child window that renders the page's
// scene (CRenderPreviewRenderer) when clicked and shows the picture from its image file, with the
// caption of the page's object at the bottom. While the preview is out of date a pattern darkens it.
#pragma once

#include "AfxString.h"
#include "LwRender/RenderPreviewRenderer.h"
#include "Wnd.h"

// An object of the owning page whose caption text the preview draws.
class CRenderPreviewCaptionSource {
public:
    virtual ~CRenderPreviewCaptionSource() = default;
    virtual CString GetCaptionText() const = 0;
};

class CRenderPreviewMaterialWnd : public CWnd {
public:
    CRenderPreviewMaterialWnd() = default;

    // Renders the scene: toFile into the image file at 100 × 100, else into the window (writing the
    // image file too); with stored image only, shows the stored image. 1, or 0 when the scene cannot be
    // rendered ("Rendering Fail!" traced).
    int Render(int toFile);
    // The page's values stored and rendered into the file at path; the image path stays; 1.
    int RenderToFile(const char* path);
    // Copies the picture file over the image path; the preview is up to date when the copy worked.
    void SetImageFile(const char* source);
    // Draws the out-of-date pattern at once when the preview was up to date and is visible.
    void MarkOutOfDate();

    CRenderPreviewRenderer renderer;
    CString imagePath;
    const CRenderPreviewCaptionSource* captionSource = nullptr;
    int upToDate = 0;
    int hasImage = 0;
    int noCaption = 0;
    int enabled = 1;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    void OnSize(UINT nType, int cx, int cy);
    void OnPaint();
    void OnLButtonDown(UINT nFlags, CPoint point);
    LRESULT OnRenderingDone(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    void DrawCaption(CDC& dc, const RECT& client);
    void DrawOutOfDate(CDC& dc, const RECT& client);
};

// A container that shows a preview inset by 2 pixels on every side and paints nothing itself.
class CRenderPreviewFrame : public CWnd {
public:
    CRenderPreviewMaterialWnd preview;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnPaint();
    DECLARE_MESSAGE_MAP()
};
