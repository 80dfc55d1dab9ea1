// The wizard of the 2D drawing output: the output kind, then by the kind the work plane, the hidden-line
// treatment, the views of a sheet and the drawing header. Its members carry the answers in and out.
#pragma once

#include "Lib/C2DLayer.h"
#include "PropertySheet.h"

#include <memory>

class CWizard2DCad;

class CPage2DCadMode : public CPropertyPage {
    DECLARE_DYNCREATE(CPage2DCadMode)
public:
    explicit CPage2DCadMode(CWizard2DCad* pWizard = nullptr);

protected:
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    // The pages behind this one are those of the kind chosen.
    LRESULT OnWizardNext() override;
    void OnKind(UINT nID);

    CWizard2DCad* m_pWizard;
    DECLARE_MESSAGE_MAP()
};

class CPage2DCadPlane : public CPropertyPage {
    DECLARE_DYNCREATE(CPage2DCadPlane)
public:
    explicit CPage2DCadPlane(CWizard2DCad* pWizard = nullptr);

protected:
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void OnPlane(UINT nID);
    void OnPicked();
    void OnReverse();

    CWizard2DCad* m_pWizard;
    DECLARE_MESSAGE_MAP()
};

class CPage2DCadHidden : public CPropertyPage {
    DECLARE_DYNCREATE(CPage2DCadHidden)
public:
    explicit CPage2DCadHidden(CWizard2DCad* pWizard = nullptr);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void OnProcessing();
    void OnAttribute(UINT nID);
    void OnCount();
    // The radios and the count follow the check; Next waits for a count above 1 while it is on.
    void Apply();

    CWizard2DCad* m_pWizard;
    DECLARE_MESSAGE_MAP()
};

class CPage2DCadLayout : public CPropertyPage {
    DECLARE_DYNCREATE(CPage2DCadLayout)
public:
    explicit CPage2DCadLayout(CWizard2DCad* pWizard = nullptr);

protected:
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    void OnView(UINT nID);
    void OnIsometric();
    void OnCorner(UINT nID);
    int SelectedCorner() const;

    CWizard2DCad* m_pWizard;
    DECLARE_MESSAGE_MAP()
};

class CPage2DCadDrawInfo : public CPropertyPage {
    DECLARE_DYNCREATE(CPage2DCadDrawInfo)
public:
    explicit CPage2DCadDrawInfo(CWizard2DCad* pWizard = nullptr);

    // Numerator and denominator nonzero, their ratio within 0.00001..100, width and height above 0 and below
    // 10000.
    static BOOL IsValid(const CDrawInfo& info);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnSetActive() override;
    BOOL OnWizardFinish() override;
    void OnEdit();
    void OnPaper(UINT nID);
    void OnOrientation(UINT nID);
    void ShowSize();
    void SetButtons();

    CWizard2DCad* m_pWizard;
    CDrawInfo m_info;
    int m_bFilling = 0;
    DECLARE_MESSAGE_MAP()
};

class CWizard2DCad : public CPropertySheet {
    DECLARE_DYNAMIC(CWizard2DCad)
public:
    CWizard2DCad(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);

    // The five pages in wizard mode; ID_WIZFINISH when the user finished.
    INT_PTR Run();
    // The pages behind the mode page for the output kind.
    void BuildPages();
    // The caption is the first line of the caption string.
    BOOL OnInitDialog() override;

    int m_nMode = 1;
    int m_nPlane = 0;
    int m_bPicked = 0;
    int m_bReverse = 0;
    int m_nHiddenLine = 2;
    int m_bHiddenMode = 0;
    int m_nDivisions = 8;
    int m_views[6] = {1, 0, 1, 1, 0, 0};
    int m_nCorner = 2;
    CDrawInfo m_info;
    int m_nCaptionId;

private:
    std::unique_ptr<CPage2DCadMode> m_pMode;
    std::unique_ptr<CPage2DCadPlane> m_pPlane;
    std::unique_ptr<CPage2DCadHidden> m_pHidden;
    std::unique_ptr<CPage2DCadLayout> m_pLayout;
    std::unique_ptr<CPage2DCadDrawInfo> m_pDrawInfo;
};
