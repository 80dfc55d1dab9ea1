// Dialog templates of the colour perspective: the zoom bar (1528), whose zoom box the frame places, and
// the photo's reference points (1576: picture 6085, prompt 6099, remove the last point 8106, zoom 4401
// to 4408).
#include "DialogStyles.h"

namespace {

const AfxDialogTemplate kZoomBar = {1528, "", WS_CHILD, 0, 0, 64, 160, kPanelFont, 9, {}};
const AfxResourceRegistration s_zoomBar("KORVEN", kZoomBar);

const AfxDialogControl kReferencePointControls[] = {
    {6099, "STATIC", "下の画像上で、1 つ目の基準点を指示してください。", kStatic, 8, 6, 300, 10},
    {6085, "STATIC", "", kControl | SS_SUNKEN, 8, 20, 320, 240},
    {4002, "BUTTON", "表示倍率", kGroupBox, 336, 16, 70, 128},
    {4401, "BUTTON", "フィット", kRadioFirst, 342, 28, 60, 10},
    {4402, "BUTTON", "3 倍", kRadio, 342, 42, 60, 10},
    {4403, "BUTTON", "2 倍", kRadio, 342, 56, 60, 10},
    {4404, "BUTTON", "1.5 倍", kRadio, 342, 70, 60, 10},
    {4405, "BUTTON", "等倍", kRadio, 342, 84, 60, 10},
    {4406, "BUTTON", "0.75 倍", kRadio, 342, 98, 60, 10},
    {4407, "BUTTON", "0.5 倍", kRadio, 342, 112, 60, 10},
    {4408, "BUTTON", "0.25 倍", kRadio, 342, 126, 60, 10},
    {8106, "BUTTON", "1 点戻す", kButton, 336, 152, 70, 14},
    {1, "BUTTON", "OK", kDefault, 336, 228, 70, 14},
    {2, "BUTTON", "キャンセル", kButton, 336, 246, 70, 14},
};
const AfxDialogTemplate kReferencePoints = {1576, "基準点の指定", kPanel, 0, 0, 414, 268, kPanelFont, 9,
                                            kReferencePointControls};
const AfxResourceRegistration s_referencePoints("KORVEN", kReferencePoints);

}  // namespace
