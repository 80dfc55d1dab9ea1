// The dialogs of an underlay picture: the open dialog that chooses its file and the property sheet
// of its five pages (brightness with a preview, display size with the aspect kept, anchor and
// position, rotation, two-sided drawing).
#pragma once

#include "ImageBitmap.h"
#include "PropertySheet.h"
#include "RangeControls.h"

#include <string>

class CUnderlayImage;

// The BMP or JPEG open dialog starting in the folder; false when cancelled.
bool ChooseUnderlayFile(const std::string& folder, std::string& chosen);
// The sheet on the underlay; 1 on OK with every page's values copied back, 0 on Cancel.
int RunUnderlayPropertySheet(CUnderlayImage& underlay);

// The picture's preview: an owner-drawn button showing the picture scaled to fit.
class CUnderlayPreview : public CButton {
public:
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    CImageBitmap picture;
};

class CSketchPropertyPage1 : public CPropertyPage {
public:
    CSketchPropertyPage1(const CUnderlayImage& underlay);
    float m_fBrightness;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnVScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar);
    // The preview at the current brightness: the picture's bytes times it.
    void UpdatePreview();
    DECLARE_MESSAGE_MAP()

private:
    const CUnderlayImage& m_underlay;
    CImageBitmap m_picture;
    CUnderlayPreview m_preview;
    CSliderCtrl m_slider;
};

class CSketchPropertyPage2 : public CPropertyPage {
public:
    CSketchPropertyPage2(const CUnderlayImage& underlay);
    int m_nWidth;
    int m_nHeight;
    int m_nOpenWidth;
    int m_nOpenHeight;
    bool m_bChanged = false;

protected:
    BOOL OnInitDialog() override;
    void OnByWidth();
    void OnByHeight();
    void OnWidthChange();
    void OnHeightChange();
    // Every edit shows the size; the edit handlers do not hear it.
    void ShowSize(int width, int height);
    DECLARE_MESSAGE_MAP()

private:
    const CUnderlayImage& m_underlay;
    bool m_bShowing = false;
};

class CSketchPropertyPage3 : public CPropertyPage {
public:
    CSketchPropertyPage3(const CUnderlayImage& underlay);
    int m_nAnchor;
    float m_fX;
    float m_fY;

protected:
    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;
    void OnAnchor(UINT nID);
    void EnablePairs();
    DECLARE_MESSAGE_MAP()

private:
    const CUnderlayImage& m_underlay;
};

class CSketchPropertyPage4 : public CPropertyPage {
public:
    CSketchPropertyPage4(const CUnderlayImage& underlay);
    int m_nRotation;

protected:
    BOOL OnInitDialog() override;
    void OnRotation(UINT nID);
    DECLARE_MESSAGE_MAP()

private:
    const CUnderlayImage& m_underlay;
};

class CSketchPropertyPage5 : public CPropertyPage {
public:
    CSketchPropertyPage5(const CUnderlayImage& underlay);
    unsigned char m_bTwoSided;

protected:
    BOOL OnInitDialog() override;
    void OnTwoSided();
    DECLARE_MESSAGE_MAP()

private:
    const CUnderlayImage& m_underlay;
};
