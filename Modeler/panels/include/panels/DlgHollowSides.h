// The sections of the hollows set by their two side roundings. CDlgHollow2 (1571): the roundings on the left and right
// side, edits 4101 and 4102. CDlgHollow3 (1572): the same and the curve's fullness, radios from 4401 as "Type".
// CDlgHollow4 (1574): the roundings, the flat's height and width (edits 4103, 4104), the curve's fullness (radios from
// 4401) and the side of the flat (radios 4404, 4405, pictured in static 4001 by 12054 or 12055). OK needs every length
// above the kit's tolerance and, in CDlgHollow4, each rounding 0.001 beyond the flat beside it.
#pragma once

#include "Controls.h"
#include "Dialog.h"
#include "Gdi.h"

#include <memory>
#include <vector>

class CDlgHollow2 : public CDialog {
public:
    explicit CDlgHollow2(CWnd* pParent = nullptr);

    // Runs with the caption of the command; the lengths shown in the display unit come back in millimetres for
    // every result but 0.
    INT_PTR DoModalWith(UINT captionId);

    double m_dRoundL = 0.0;
    double m_dRoundR = 0.0;

protected:
    CDlgHollow2(UINT templateId, CWnd* pParent);

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnChangeEdit(UINT nID);
    // The lengths of edits 4101 onwards, in order.
    virtual std::vector<double*> Lengths();
    virtual bool HoldsOk();
    void UpdateOkButton();

    UINT m_nCaptionID = 0;

    DECLARE_MESSAGE_MAP()
};

class CDlgHollow3 : public CDlgHollow2 {
public:
    explicit CDlgHollow3(CWnd* pParent = nullptr);

    // The fullness of the curve, 0 to 2.
    int m_nType = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};

class CDlgHollow4 : public CDlgHollow2 {
public:
    explicit CDlgHollow4(CWnd* pParent = nullptr);

    double m_dFlatH = 0.0;
    double m_dFlatW = 0.0;
    // The fullness of the curve, 0 to 2, and the side of the flat, 0 or 1.
    int m_nType = 0;
    int m_nSide = 0;

    // The picture of the side of the flat.
    UINT PictureId() const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    std::vector<double*> Lengths() override;
    bool HoldsOk() override;
    void OnSide(UINT nID);
    void ApplySide(int side);

    CStatic m_picture;
    std::unique_ptr<CBitmap> m_bitmap;

    DECLARE_MESSAGE_MAP()
};
