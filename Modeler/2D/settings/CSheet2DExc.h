// CSheet2DExc: the options of the drawing generation from the 3D model in four pages: the views, hidden
// lines, dimensions and the others, with the "Exchange" section's recall and register on the sheet.
#pragma once

#include "2D/CDr2dObj.h"
#include "2D/Dr2dSheet.h"

class CPage2DExcLay : public CPropertyPage {
public:
    CPage2DExcLay();
    void Refresh();

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnCorner(UINT nId);
    void OnIso();
    DECLARE_MESSAGE_MAP()
};

class CPage2DExcHide : public CPropertyPage {
public:
    CPage2DExcHide();
    void Refresh();

protected:
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnHideMode();
    void OnHideType(UINT nId);
    void OnEdge();
    void OnDivision();
    DECLARE_MESSAGE_MAP()
};

class CPage2DExcIsome : public CPropertyPage {
public:
    CPage2DExcIsome();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};

class CPage2DExcOther : public CPropertyPage {
public:
    CPage2DExcOther();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};

class CSheet2DExc : public CDr2dSheet {
public:
    CSheet2DExc(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);

    // The generation options of the switchboard; on IDOK they take the pages' values.
    int EditSettings();

    ExchangeSettings m_record;

    CPage2DExcLay m_layPage;
    CPage2DExcHide m_hidePage;
    CPage2DExcIsome m_dimensionPage;
    CPage2DExcOther m_otherPage;

protected:
    void OnRecall() override;
    void OnRegister() override;
};
