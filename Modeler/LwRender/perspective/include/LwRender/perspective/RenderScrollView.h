// CRenderScrollView: the view of a colour perspective. It renders the 3D document's model into a
// viewport of its own, keeps the finished render (colour and alpha) and the picture made of it, shows
// the picture zoomed (fit, or a factor) and scrolled, blends a background photograph under the render
// by its alpha, restores the plain render and exports the picture as BMP, TIFF, JPEG or PNG. Text
// frames, company boxes and scenery items lie over the picture: added, selected, moved, resized,
// edited and deleted with the tools (RenderScrollTools.cpp), every change a step of the undo history.
#pragma once

#include "AfxString.h"
#include "ImageBitmap.h"
#include "LwRender/perspective/PerspectivePicture.h"
#include "ImageItemList.h"
#include "RenderScrollHistory.h"
#include "ScrollView.h"
#include "SetupRecords.h"

#include <functional>
#include <memory>
#include <vector>

class CGLViewport;
class CLwRender;
class CModelerDoc;
class CCmdUI;
class CSceneryBitmap;
class CTextFrame;

constexpr double kZoomFit = 256.0;

// The file kinds whose folders the picture dialogs start in and keep: background photographs and
// scenery pictures.
constexpr int kPhotoFileKind = 13;
constexpr int kSceneryFileKind = 31;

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
    // Writes the composed picture: 30058 BMP, 30059 TIFF, 30060 JPEG (quality 95), 30066 PNG; FALSE
    // when not written.
    BOOL WritePicture(UINT kind, const char* path) const;
    // The picture with the shown scenery items and then the shown text frames drawn over it, at the
    // picture's size; never handles or rubber frames. Made again only after a change.
    const CImageBitmap& ComposePicture() const;
    const CString& GetRenderFile() const { return m_strRenderFile; }

    void OnDraw(CDC* pDC) override;
    void OnInitialUpdate() override;
    // Printing: one page, the composed picture fitted into the page and centred.
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    // The composed picture to the clipboard; FALSE without a picture or a clipboard.
    BOOL CopyPictureToClipboard() const;

    // ---- objects on the picture (RenderScrollTools.cpp)
    using TextFrames = std::vector<std::unique_ptr<CTextFrame>>;
    using SceneryItems = std::vector<std::unique_ptr<CSceneryBitmap>>;
    const TextFrames& GetTextFrames() const { return m_aTextFrames; }
    const SceneryItems& GetScenery() const { return m_aScenery; }
    CImageItemList& GetSelection() { return m_listSelect; }
    CImageItemList& GetPlacement() { return m_listPlace; }
    CRenderScrollHistory& GetHistory() { return m_history; }
    int GetMode() const { return m_nMode; }
    // A tool command (37021 … 37041, undo 57643, redo 57644), as the menus send it.
    void OnToolCommand(UINT id);
    // A new scenery item of the picture file at the picture point, following the mouse until a click
    // drops it; FALSE, silently, when the file cannot be read.
    BOOL BeginPlaceScenery(const char* path, CPoint at);

    tagFontSetup m_fontNew;
    tagTextSetup m_textNew = {0, 0, 0};
    CString m_strNewText = "ここに文字を入力してください。";
    tagCampanyInfo m_companyInfo;
    tagTextSetup m_boxLayout = {0, 0, 0};
    tagFontSetup m_boxFonts[kCompanyBoxLines];
    int m_boxAlign[kCompanyBoxLines] = {};
    CString m_boxTexts[kCompanyBoxLines];
    int m_nBoxGroup = 1;
    int m_nUnit = 1;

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
    void OnCopyPicture() { CopyPictureToClipboard(); }
    void OnUpdateWithSource(CCmdUI* pCmdUI);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnContextMenu(CWnd* pWnd, CPoint point);
    void OnBarButton(UINT id);

    void OnUpdateTool(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()

private:
    void SavePictureToSource();

    // ---- tools (RenderScrollTools.cpp)
    CPoint CursorImagePoint() const;
    void AddTextFrame();
    void DropPlaced();
    void EditFrameSize();
    void EditFrameFont();
    void EditFrameText();
    void DeleteAllFrames();
    void PlaceCompanyBox();
    void AddScenery();
    // The picture dialog with its preview, started in the folder of the file kind with the type of the
    // extension last chosen; the path chosen goes to take, and the folder is kept when take answers TRUE.
    BOOL OpenPicture(int fileKind, CString& lastExtension, const std::function<BOOL(const char*)>& take);
    void EditScenery();
    void ReorderScenery(UINT id);
    void CopySceneryToBackground();
    void DeleteSelection();
    void PressSelect(UINT flags, CPoint point);
    void ReleaseSelect();
    // The topmost shown text frame, else the topmost shown scenery item, under the picture point.
    void HitTestObjects(CPoint point, CTextFrame*& frame, CSceneryBitmap*& scenery) const;
    void SelectHit(CTextFrame* frame, CSceneryBitmap* scenery, BOOL withGroup);
    CTextFrame* FirstSelectedFrame() const;
    // The changed-copy pattern: each selected frame replaced by a copy the edit is applied to.
    template <typename Edit> void EditSelectedFrames(Edit edit);
    // Asks to fit a frame narrower or lower than its text to the text.
    void AskToFit(CTextFrame& frame);
    void PurgeDeleted();
    void SetPicture(CImageBitmap picture);
    void DrawOverlay(CDC* dc);
    BOOL IsRendering() const;

    std::unique_ptr<CGLViewport> m_pViewport;
    std::unique_ptr<CLwRender> m_pLwRender;
    CModelerDoc* m_pRenderSource = nullptr;
    double m_dZoom = 1.0;
    double m_dScale = 1.0;
    BOOL m_bImageReady = FALSE;
    RenderCopy m_render;
    CImageBitmap m_picture;
    mutable CComposedPicture m_composed;
    CString m_strRenderFile;
    CImageBitmap m_printPicture;

    TextFrames m_aTextFrames;
    SceneryItems m_aScenery;
    CImageItemList m_listSelect;
    CImageItemList m_listPlace;   // owns the object being placed
    CRenderScrollHistory m_history;
    int m_nMode = 0;
    BOOL m_bDragging = FALSE;
    BOOL m_bResizing = FALSE;
};
