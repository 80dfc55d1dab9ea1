// CRenderImageSheet (template 1513): edits one scenery item in two tabs, "画像" (the picture file, a
// preview and its pixel size) and "位置" (place and size on the picture, keep aspect, the transparent
// colour). Sizes are shown in a unit chosen on either tab (pixels, millimetres, inches; shaku when it
// comes from the view, with no list entry), at 300 or 180 pixels per inch; a unit chosen on one tab
// follows on the other. Enter and Esc in a tab end the sheet as its OK and Cancel do.
#pragma once

#include "AfxString.h"
#include "Dialog.h"
#include "ImageBitmap.h"

class CSceneryBitmap;
class CRenderImageSheet;

// A tab of the sheet: a child dialog that hands Enter and Esc to the sheet.
class CRenderImagePage : public CDialog {
public:
    CRenderImagePage(UINT nIDTemplate, CRenderImageSheet* sheet)
        : CDialog(nIDTemplate), m_pSheet(sheet), m_nPageTemplate(nIDTemplate)
    {
    }
    BOOL CreatePage(CWnd* parent) { return Create(m_nPageTemplate, parent); }

    // The unit from the other tab; ignored while this tab hands its own on.
    void ReceiveUnit(int unit);

    CString m_strPath;
    int m_nUnit = 1;
    int m_bDpi300 = 0;

protected:
    void OnOK() override;
    void OnCancel() override;
    // The unit list: the three names, the unit selected (none for shaku).
    void FillUnits();
    // The unit chosen in this tab's list, handed to the sheet.
    void OnUnitChange();
    virtual void ShowValues() = 0;
    CString Shown(int pixels) const;
    int Typed(UINT id) const;

    CRenderImageSheet* m_pSheet;
    UINT m_nPageTemplate;
    BOOL m_bUnitBusy = FALSE;
};

class CRenderImagePage_Image : public CRenderImagePage {
public:
    explicit CRenderImagePage_Image(CRenderImageSheet* sheet);

    int m_nWidth = 256;
    int m_nHeight = 256;
    CImageBitmap m_preview;

protected:
    BOOL OnInitDialog() override;
    void OnPaint();
    void ShowValues() override;
    // The picture when the file exists and reads; else the size stays and no preview shows.
    void LoadPreview();

    DECLARE_MESSAGE_MAP()
};

class CRenderImagePage_Frame : public CRenderImagePage {
public:
    explicit CRenderImagePage_Frame(CRenderImageSheet* sheet);

    int m_nX = 0;
    int m_nY = 0;
    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_bKeepAspect = 0;
    int m_bTransparent = 0;
    COLORREF m_crTransparent = 0xFFFFFF;
    double m_dRatio = 1.0;   // width / height at opening

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void ShowValues() override;
    void OnEditChange(UINT nID);
    void OnKeepAspect();
    void OnTransparent();

    DECLARE_MESSAGE_MAP()

private:
    BOOL m_bEditBusy = FALSE;
};

class CRenderImageSheet : public CDialog {
public:
    explicit CRenderImageSheet(CWnd* pParent = nullptr);

    void SetItem(const CSceneryBitmap& item, int dpi300, int unit);
    // The place, keep-aspect flag and transparency into the item.
    void GetItem(CSceneryBitmap& item) const;
    int GetUnit() const { return m_image.m_nUnit; }
    // Hands the unit to both tabs.
    void SetUnit(int unit);

    CRenderImagePage_Image m_image;
    CRenderImagePage_Frame m_frame;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnTabChange(NMHDR* pNMHDR, LRESULT* pResult);
    void ShowTab(int index);

    DECLARE_MESSAGE_MAP()
};
