// Dialog templates: the element property sheet's information page (1138: the report 4101), the material page
// (1133: preview 5093, name 4102, colour 5574, the six factors' edits and sliders) and the layer attribute page
// (1143: line styles 4401-4404, line widths 4405-4408).
#include "DialogStyles.h"
#include "RangeControls.h"

namespace {

constexpr DWORD kOwnerButton = kControl | WS_TABSTOP | BS_OWNERDRAW;
constexpr DWORD kFactorSlider = kControl | WS_TABSTOP;

const AfxDialogControl kPageInformationControls[] = {
    {4101, "EDIT", "", kResultEdit, 6, 6, 288, 190},
};
const AfxDialogTemplate kPageInformation = {1138, "情報", kPage, 0, 0, 300, 202, kPanelFont, 9,
                                            kPageInformationControls};
const AfxResourceRegistration s_pageInformation("KORVEN", kPageInformation);

// One row a factor: its label, edit and slider.
#define FACTOR_ROW(label, labelId, edit, slider, y)                                                              \
    {labelId, "STATIC", label, kStatic, 104, y + 2, 44, 8}, {edit, "EDIT", "", kEdit, 150, y, 24, 12},           \
        {slider, "msctls_trackbar32", "", kFactorSlider, 178, y, 110, 14}

const AfxDialogControl kPageMaterialControls[] = {
    {5093, "BUTTON", "", kOwnerButton, 6, 6, 90, 90},
    {5100, "STATIC", "名称", kStatic, 104, 8, 30, 8},
    {4102, "EDIT", "", kEdit, 136, 6, 152, 12},
    {5101, "STATIC", "色", kStatic, 104, 26, 30, 8},
    {5574, "BUTTON", "", kOwnerButton, 136, 22, 40, 16},
    FACTOR_ROW("環境光", 5102, 5487, 5481, 44),
    FACTOR_ROW("拡散光", 5103, 5488, 5480, 62),
    FACTOR_ROW("鏡面光", 5104, 5489, 5482, 80),
    FACTOR_ROW("放射光", 5105, 5162, 5517, 98),
    FACTOR_ROW("光沢", 5106, 5589, 5587, 116),
    FACTOR_ROW("透明度", 5107, 5491, 5483, 134),
};
#undef FACTOR_ROW
const AfxDialogTemplate kPageMaterial = {1133, "マテリアル", kPage, 0, 0, 300, 156, kPanelFont, 9,
                                         kPageMaterialControls};
const AfxResourceRegistration s_pageMaterial("KORVEN", kPageMaterial);

const AfxDialogControl kPageLayerAttributeControls[] = {
    {5110, "BUTTON", "線種", kGroupBox, 6, 4, 140, 70},
    {4401, "BUTTON", "実線", kRadioFirst, 14, 16, 120, 10},
    {4402, "BUTTON", "破線", kRadio, 14, 30, 120, 10},
    {4403, "BUTTON", "粗い破線", kRadio, 14, 44, 120, 10},
    {4404, "BUTTON", "一点鎖線", kRadio, 14, 58, 120, 10},
    {5111, "BUTTON", "線幅", kGroupBox, 154, 4, 140, 70},
    {4405, "BUTTON", "細線", kRadioFirst, 162, 16, 120, 10},
    {4406, "BUTTON", "中線", kRadio, 162, 30, 120, 10},
    {4407, "BUTTON", "太線", kRadio, 162, 44, 120, 10},
    {4408, "BUTTON", "極太線", kRadio, 162, 58, 120, 10},
};
const AfxDialogTemplate kPageLayerAttribute = {1143, "線", kPage, 0, 0, 300, 80, kPanelFont, 9,
                                               kPageLayerAttributeControls};
const AfxResourceRegistration s_pageLayerAttribute("KORVEN", kPageLayerAttribute);

}  // namespace
