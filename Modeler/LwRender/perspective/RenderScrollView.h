// CRenderScrollView: the view of a colour perspective. It renders the 3D document's model into a
// viewport of its own, keeps the finished render (colour and alpha) and the picture made of it, shows
// the picture zoomed (fit, or a factor) and scrolled, blends a background photograph under the render
// by its alpha, restores the plain render and exports the picture as BMP, TIFF, JPEG or PNG.
#pragma once

#include "AfxString.h"
#include "ImageBitmap.h"
#include "PerspectivePicture.h"
#include "ScrollView.h"

#include <memory>

class CGLViewport;
class CLwRender;
class CModelerDoc;
class CCmdUI;

constexpr double kZoomFit = 256.0;

class CRenderScrollView : public CScrollView {
    DECLARE_DYNCREATE(CRenderScrollView)
public:
    CRenderScrollView();
    ~CRenderScrollView() override;

    // ---- set by the creating command
    void SetRenderSource(CModelerDoc* document) { m_pRenderSource = document; }
    CModelerDoc* GetRenderSource() const { return m_pRenderSource; }
    CGLViewport* GetViewport() const { return m_pViewport.get(); }
    CLwRender* GetLwRender() const { return m_pLwRender.get(); }
    void SetRenderImageSize(int width, int height);
    // The matched camera of the source bridge, word for word.
    void SetRenderView(const CLwRender& source);
    // Fit zoom, no picture until the next render, the frame's zoom box on its fit entry.
    void ResetZoom();
    int m_bDpi300 = 0;

    // ---- zoom
    void SetZoom(double zoom);
    double GetZoom() const { return m_dZoom; }
    double GetScale() const { return m_dScale; }
    void UpdateScrollSizes();
    void UpdateScale();
    CSize GetDisplaySize() const;
    CPoint ClientToImage(CPoint point) const;

    // ---- the picture
    BOOL IsImageReady() const { return m_bImageReady; }
    const CImageBitmap& GetPicture() const { return m_picture; }
    const RenderCopy& GetRenderCopy() const { return m_render; }
    // Takes the finished render from the render image buffer ("RENDERING_DONE").
    void BuildPicture();
    // A picture shown without a render (an image file opened as a picture window): at zoom 1, the
    // picture's size as the scroll size; no render to lay a photograph under.
    void ShowImage(CImageBitmap picture);
    // The photograph resampled to the picture's size under the render; FALSE after the message when
    // the file cannot be read or resampled.
    BOOL LoadBackgroundFile(const char* path);
    // The plain render again, from its file; FALSE after the message when it cannot be read.
    BOOL RestoreBackground();
    // Writes the picture: 30058 BMP, 30059 TIFF, 30060 JPEG (quality 95), 30066 PNG; FALSE when not written.
    BOOL WritePicture(UINT kind, const char* path) const;
    const CString& GetRenderFile() const { return m_strRenderFile; }

    void OnDraw(CDC* pDC) override;
    void OnInitialUpdate() override;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    void OnSize(UINT nType, int cx, int cy);
    LRESULT OnRenderDoExecute(WPARAM, LPARAM);
    LRESULT OnRenderingDone(WPARAM, LPARAM);
    void OnSavePictureAs(UINT id);
    void OnLoadBackground();
    void OnRestoreBackground();
    void OnUpdateWhenIdle(CCmdUI* pCmdUI);
    void OnUpdateWithSource(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()

private:
    void SavePictureToSource();

    std::unique_ptr<CGLViewport> m_pViewport;
    std::unique_ptr<CLwRender> m_pLwRender;
    CModelerDoc* m_pRenderSource = nullptr;
    double m_dZoom = 1.0;
    double m_dScale = 1.0;
    BOOL m_bImageReady = FALSE;
    RenderCopy m_render;
    CImageBitmap m_picture;
    CString m_strRenderFile;
};
