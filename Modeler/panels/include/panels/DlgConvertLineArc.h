// CDlgConvertLineArc (1130): for each of two geometry kinds (lines and arcs) whether it is treated (checks 5741,
// 5742), added or converted (radios 5721/5722, 5727/5728) and the geometry code of the conversion (5723-5726 for
// 1-4, 5729/5730 for 2 and 4), enabled only while converting. OK while a kind is on. CDlgConvertPlaneQuad (1131)
// is the same panel for planes and quadric surfaces, its ids 10 higher and its checks 5743, 5744.
#pragma once

#include "Dialog.h"

class CDlgConvertLineArc : public CDialog {
public:
    explicit CDlgConvertLineArc(CWnd* pParent = nullptr);

    int m_bFirst = 1;
    int m_bSecond = 1;
    int m_nFirstMode = 1;
    int m_nSecondMode = 1;
    int m_nFirstGeometry = 2;
    int m_nSecondGeometry = 2;

protected:
    CDlgConvertLineArc(UINT templateId, int offset, int firstCheck, CWnd* pParent);

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void ApplyRules();

private:
    int Id(int base) const { return base + m_nOffset; }

    int m_nOffset = 0;
    int m_nFirstCheck = 5741;
};

class CDlgConvertPlaneQuad : public CDlgConvertLineArc {
public:
    explicit CDlgConvertPlaneQuad(CWnd* pParent = nullptr);
};
