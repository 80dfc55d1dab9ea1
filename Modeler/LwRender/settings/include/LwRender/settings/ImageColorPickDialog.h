// CImageColorPickDialog (template 1405): shows a picture at one of six zooms (0.25 to 8) inside a
// scrolled frame and picks one of its colours by a click, or in the colour dialog. With its check on,
// the picked colour is shown cut away over a pattern, so the user sees what the colour will take out.
// Opening always starts on pure red with the check on. A click beyond the picture's pixels picks
// nothing. The dialog reads the picture only; it writes no file.
#pragma once

#include "widgets/ColorButton.h"
#include "Controls.h"
#include "Dialog.h"
#include "Gdi.h"
#include "ImageBitmap.h"
#include "RangeControls.h"

#include <memory>

class CImageColorPickDialog;

// The picture frame (6085): paints what the dialog draws and hands its clicks to the dialog.
class CImagePickFrame : public CStatic {
public:
    CImageColorPickDialog* m_pDialog = nullptr;

protected:
    void OnPaint();
    void OnLButtonUp(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()
};

class CImageColorPickDialog : public CDialog {
public:
    explicit CImageColorPickDialog(CWnd* pParent = nullptr);

    struct Scroll {
        int position = 0;
        int minimum = 0;
        int maximum = 0;
        int page = 0;
    };

    // The zoom of the buttons 6100, 6101, 6086, 6087, 6088, 6102; the scroll state reset.
    void SetZoom(double zoom);
    // Both bars' state from the frame and the picture at the zoom.
    void ResetScroll();
    // One scroll code on the bar's state, as the bars move it.
    static void ApplyScrollCode(Scroll& scroll, UINT code, UINT thumb);
    // The pick at a point of the dialog's client area; 1 when a pixel of the picture was picked.
    int PickAt(CPoint point);
    // The mask of the picked colour and the picture with that colour black, for the cut-away view.
    void BuildMask();
    void PaintPicture(CDC& dc, const CRect& client);

    CString m_strImagePath;
    CImageBitmap m_image;
    Scroll m_horizontal;
    Scroll m_vertical;
    int m_nPickedX = 0;
    int m_nPickedY = 0;
    COLORREF m_crPicked = 0xFFFFFF;
    double m_dZoom = 1.0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnZoomButton(UINT nID);
    void OnColourButton();
    void OnTransparencyCheck();
    void OnHScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar);
    void OnVScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar);
    void OnLButtonUp(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    void UpdateScrollBars();
    void RepaintFrame();

    CImagePickFrame m_frame;
    CColorButton m_colourButton;
    CSliderCtrl m_verticalBar;
    CSliderCtrl m_horizontalBar;
    std::unique_ptr<CBitmap> m_pCutOut;
    std::unique_ptr<CBitmap> m_pMask;
};
