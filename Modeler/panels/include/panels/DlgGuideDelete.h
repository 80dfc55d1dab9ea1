// The guide delete panels: the delete mode (1 the picked guides, 2 all but the picked ones, 3 all plane
// guides, 4 all space guides, 5 every guide) and whether only the current body is worked on. In a parallel
// view (the restricted flag) the plane and space modes and the body option cannot be chosen.
#pragma once

#include "Dialog.h"

class CDlgGuideDelete : public CDialog {
public:
    int m_nMode = 1;
    int m_bActiveBody = 0;
    int m_bRestricted = 0;

protected:
    CDlgGuideDelete(UINT nIDTemplate, int checkId, CWnd* pParent);
    BOOL OnInitDialog() override;
    void OnMode(UINT id);
    void OnActiveBody();
    void OnOK() override;

    DECLARE_MESSAGE_MAP()

private:
    void ApplyRestriction();
    int m_nCheckId;
};

class CDlgGuideSeamDelete : public CDlgGuideDelete {
public:
    explicit CDlgGuideSeamDelete(CWnd* pParent = nullptr);

protected:
    DECLARE_MESSAGE_MAP()
};

class CDlgGuidePointDelete : public CDlgGuideDelete {
public:
    explicit CDlgGuidePointDelete(CWnd* pParent = nullptr);

protected:
    DECLARE_MESSAGE_MAP()
};
