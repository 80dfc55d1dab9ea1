// CDlgReferencePoints (template 1576): the five reference points marked on the site photo, in the
// order the matching model points were picked. The photo is shown stretched to the rendered picture's
// aspect (its larger side as the height) at a zoom of its radio buttons, scrolled by the bars 6083
// and 6084 (a line a pixel, a page two); a click marks the next point, 8106 removes the last, OK only
// with five.
#pragma once

#include "AfxString.h"
#include "Dialog.h"
#include "ImageBitmap.h"
#include "LwRender/perspective/ReferencePointMarks.h"

class CDlgReferencePoints;

// The picture area over the template's frame 6085: draws the photo and the marks, takes the clicks.
class CReferencePictureWnd : public CWnd {
public:
    CDlgReferencePoints* m_pOwner = nullptr;

protected:
    void OnPaint();
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);

    DECLARE_MESSAGE_MAP()
};

class CDlgReferencePoints : public CDialog {
public:
    explicit CDlgReferencePoints(CWnd* parent = nullptr) : CDialog(1576, parent) {}

    CString photoPath;
    double aspect = 4.0 / 3.0;
    int imageWidth = 640;
    int imageHeight = 480;
    double scale = 1.0;
    int hPos = 0;
    int vPos = 0;
    int hMax = 0;
    int vMax = 0;
    CImageBitmap image;
    CReferencePointMarks marks;

    BOOL OnInitDialog() override;

    // Zoom of a radio button 4401 (fit) to 4408.
    void SetZoom(UINT id);
    // A click at a point of the picture area, in its client pixels.
    void MarkAt(CPoint point);
    void RemoveLastPoint();
    void DrawPicture(CDC* dc, const RECT& client) const;
    // A scroll code of a bar applied to its position (codes past SB_BOTTOM are ignored).
    static int ScrolledPosition(int position, int maximum, UINT code, UINT thumb);

protected:
    void OnZoom(UINT id);
    void OnRemoveLast();
    void OnHScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar);
    void OnVScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar);

    DECLARE_MESSAGE_MAP()

private:
    BOOL LoadPhoto(CImageBitmap& photo) const;
    void UpdateState();
    // Both bars: range 0 to the zoomed picture's side, the picture area's size as page, the position.
    void UpdateScrollBars();

    CReferencePictureWnd m_picture;
    BOOL m_bCapturing = FALSE;
    friend class CReferencePictureWnd;
};
