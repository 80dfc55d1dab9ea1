// CSheet2DSerch: the object snap settings in three pages: the snap kinds and aperture (with the once
// button and the "Search" section's recall and register), the special targets, and the cursor cross with
// the snap preview. The live settings change only on OK.
#pragma once

#include "2D/Dr2dSheet.h"

class CPage2DSerch1 : public CPropertyPage {
public:
    CPage2DSerch1();

    int m_nMode = 0;
    int m_nArea = 8;
    int m_bOnce = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void ShowModes();
    void OnModeBox(UINT nId);
    void OnAllOn();
    void OnAllOff();
    void OnOnce();
    void OnRecall();
    void OnRegister();
    DECLARE_MESSAGE_MAP()
};

class CPage2DSerch2 : public CPropertyPage {
public:
    CPage2DSerch2();

    int m_nTargets = 0;

protected:
    BOOL OnInitDialog() override;
    void OnTargetBox(UINT nId);
    DECLARE_MESSAGE_MAP()
};

class CPage2DSerch3 : public CPropertyPage {
public:
    CPage2DSerch3();

    int m_nCrossType = 0;   // 0 a small cross, 1 the full-view crosshair
    int m_bCircle = 0;
    int m_bNavi = 1;
    int m_nSpeed = 300;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void UpdatePreviewControls();
    void OnHScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar);
    DECLARE_MESSAGE_MAP()
};

class CSheet2DSerch : public CDr2dSheet {
public:
    CSheet2DSerch(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);

    // Ends a one-shot snap choice, shows the lasting settings and takes the pages' values on OK; the once
    // button makes the page's snap kinds serve the next point only.
    void EditCurrentSettings();

    CPage2DSerch1 m_page1;
    CPage2DSerch2 m_page2;
    CPage2DSerch3 m_page3;
};
