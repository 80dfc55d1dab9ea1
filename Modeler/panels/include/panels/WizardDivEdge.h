// CWizardDivEdge: how the divide command divides edges. The method page (template 1075) offers 0 by a plane
// (the plane page follows), 1 by a surface, 2 by a length (edit 5021, needs a length above 0) and 3 by a count
// (edit 5222, needs at least 2); each edit is available with its method only.
#pragma once

#include "panels/WizardDiv.h"

class CWizardDivEdge;

class CPageDivEdgeMode : public CPageDivMode {
    DECLARE_DYNCREATE(CPageDivEdgeMode)
public:
    explicit CPageDivEdgeMode(CWizardDivEdge* wizard = nullptr);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnChangeLength();
    void OnChangeCount();
    void EnableEdits() override;
    bool LacksValue() const override;

    CWizardDivEdge* m_pWizard;

    DECLARE_MESSAGE_MAP()
};

class CPageDivEdgePlane : public CPageDivPlane {
    DECLARE_DYNCREATE(CPageDivEdgePlane)
public:
    explicit CPageDivEdgePlane(CWizardDivEdge* wizard = nullptr);
};

class CWizardDivEdge : public CWizardDiv {
    DECLARE_DYNAMIC(CWizardDivEdge)
public:
    CWizardDivEdge(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);

    // Runs both pages in wizard mode, the length in the display unit meanwhile (in millimetres again
    // afterwards, whatever the result); ID_WIZFINISH when the user finished.
    INT_PTR RunWizard();

    double m_dLength = 0.0;
    int m_nCount = 3;
    CPageDivEdgeMode* m_pModePage = nullptr;
    CPageDivEdgePlane* m_pPlanePage = nullptr;
};
