// CPageMaterial: the page of a layer's display material: its name, colour and six lighting factors (ambient,
// diffuse, specular, emission as percentages, shininess 0 to 128, transparency as a percentage), each with an
// edit and a slider, and a lit preview. Read-only when its owner clears m_bEditable before it is shown.
#pragma once

#include "widgets/ColorButton.h"
#include "Lib/Material.h"
#include "widgets/MaterialButton.h"
#include "PropertySheet.h"
#include "RangeControls.h"

#include <array>

class CPageMaterial : public CPropertyPage {
    DECLARE_DYNAMIC(CPageMaterial)
public:
    static constexpr UINT IDD = 1133;
    static constexpr int kFactors = 6;
    // The value edits and sliders in factor order.
    static constexpr std::array<UINT, kFactors> kEdits{5487, 5488, 5489, 5162, 5589, 5491};
    static constexpr std::array<UINT, kFactors> kSliders{5481, 5480, 5482, 5517, 5587, 5483};

    CPageMaterial();

    BOOL OnInitDialog() override;
    // The stored values, sliders, edits, preview and swatch from the material's factors.
    void ShowMaterial(CMaterial material);
    void ShowValue(UINT editId);
    // A factor as its stored value (rounded half away from zero) and back.
    static int StoredValue(int factor, float value);
    static float FactorValue(int factor, int stored);

    CMaterial m_material;
    std::array<int, kFactors> m_values{};
    BOOL m_bEditable = TRUE;

protected:
    void OnNameChange();
    void OnColor();
    void OnValueChange(UINT nID);
    void OnHScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar);
    float& Factor(int factor);
    void UpdatePreview();

    CMaterialButton m_preview;
    CColorButton m_swatch;
    std::array<CSliderCtrl, kFactors> m_sliders;
    BOOL m_bShowing = FALSE;   // the page writes its edits itself

    DECLARE_MESSAGE_MAP()
};
