// CSheet2DView: the display settings in two pages: decimals, line display, dialog placement, the scale,
// sheet frame and grid with their pitches (in the input unit), the view's colours and the "DispData" and
// "Color" sections' recall and register; the zoom and scroll steps. Apply and Help open the drawing and
// guide-line settings.
#pragma once

#include "2D/CDr2dObj.h"
#include "widgets/ColorButton.h"
#include "2D/Dr2dSheet.h"

constexpr int kDisplayColourCount = 7;

class CPage2DDisplay1 : public CPropertyPage {
public:
    CPage2DDisplay1();

    // The page's copy of the display values; the colours in the order of the colour items.
    void SetValues(const DisplaySettings& display);
    void GetValues(DisplaySettings& display) const;

    int m_nDecimal = 2;
    int m_nLineType = 1;
    int m_nDialogPos = 0;
    int m_bScaleDisp = 1;
    int m_bSheetDisp = 1;
    int m_bGridDisp = 1;
    int m_bDispText = 0;
    double m_dScalePitch = 100.0;   // in the input unit
    double m_dGridPitch = 10.0;
    COLORREF m_colours[kDisplayColourCount] = {};
    int m_nColourItem = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void Refresh(int item);
    void OnColourItem();
    void OnChooseColour();
    void OnRecall();
    void OnRegister();
    void OnOK() override;
    BOOL OnKillActive() override;
    BOOL TakeControls();
    DECLARE_MESSAGE_MAP()

    CColorButton m_swatch;
};

class CPage2DDisplay2 : public CPropertyPage {
public:
    CPage2DDisplay2();

    int m_nZoomFactor1 = 20;
    int m_nZoomFactor2 = 40;
    int m_nZoomAtCursor = 0;
    int m_nScrollDivisor1 = 4;
    int m_nScrollDivisor2 = 1;

protected:
    BOOL OnInitDialog() override;
    void Refresh();
    void OnZoomFactor1();
    void OnZoomFactor2();
    void OnOK() override;
    BOOL OnKillActive() override;
    DECLARE_MESSAGE_MAP()
};

class CSheet2DView : public CDr2dSheet {
public:
    CSheet2DView(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);

    // Runs the sheet over the live display settings; on IDOK they take the pages' values.
    int EditCurrentSettings();

    BOOL OnInitDialog() override;

    CPage2DDisplay1 m_page1;
    CPage2DDisplay2 m_page2;

protected:
    void OnDrawSettings();
    void OnGuideSettings();
    DECLARE_MESSAGE_MAP()
};
