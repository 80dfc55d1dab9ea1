// CDlgThickenProfile: how a profile is thickened. Radios 4403/4404 the thick method (0 by length, 1 up to a
// target); edits 4101 and 4102 the first and second thickness (lengths); check 4301 "same forward" (the
// second thickness follows the first); radios 4405-4407 the vector mode (0 one side, 1 the other, 2 both);
// radios 4408-4412 the vector method (0 the profile normal, 1 a typed vector through CDlgThickenDirection,
// 2 two points, 3 up to a plane, 4 up to faces); radios 4401/4402 "Include" 1/0, offered for a flat wire
// only. The owning command hears every change through CThickenPreview to redraw its preview.
#pragma once

#include "Lib/Coord.h"
#include "Dialog.h"

class CDlgThickenProfile;

// What the panel calls back after every change.
class CThickenPreview {
public:
    virtual ~CThickenPreview() = default;
    virtual void ShowPreview(const CDlgThickenProfile& panel) = 0;
};

class CDlgThickenProfile : public CDialog {
public:
    explicit CDlgThickenProfile(CWnd* pParent = nullptr);

    // Both thicknesses in the display unit while the panel runs, in millimetres again unless the run failed.
    INT_PTR DoModalWith();
    // The OK rule: up to a target, or a first thickness (and with both sides a second one) above the
    // kit's tolerance.
    BOOL IsAcceptable() const;

    int m_nThickMethod = 0;
    double m_dLength1 = 0.0;
    double m_dLength2 = 0.0;
    int m_bSameForward = 1;
    int m_nVectorMode = 0;
    int m_nVectorMethod = 0;
    int m_nInclude = 1;
    CCoord m_vector{0.0, 0.0, 1.0};
    int m_bFlatWire = 0;
    CThickenPreview* m_pPreview = nullptr;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnThickMethod(UINT nID);
    void OnVectorMode(UINT nID);
    void OnVectorMethod(UINT nID);
    void OnTypedVector();
    void OnInclude(UINT nID);
    void OnSameForward();
    void OnChangeLength1();
    void OnChangeLength2();
    void Refill();
    // Enables the controls by the values, forces the values the thick method allows, runs the OK rule
    // and asks for the preview.
    void ApplyRules();
    void Enable(int id, BOOL enable);

    DECLARE_MESSAGE_MAP()
};
