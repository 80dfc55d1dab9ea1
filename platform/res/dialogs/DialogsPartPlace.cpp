// Dialog template of the catalogue part's placement: the part's view on the left (7, 7 to 215, 255), its
// variables, turn and mirror copies on the right.
#include "DialogStyles.h"

namespace {

const AfxDialogControl kPartPut3Controls[] = {
    {4601, "SysListView32", "", kLayerList, 222, 7, 206, 110},
    {0xFFFF, "STATIC", "回転角度(&A):", kStatic, 222, 126, 56, 10},
    {4101, "EDIT", "", kEdit, 280, 124, 50, 13},
    {4202, "BUTTON", "－回転", kButton, 336, 123, 44, 14},
    {4203, "BUTTON", "＋回転", kButton, 384, 123, 44, 14},
    {4301, "BUTTON", "敷地の左右に鏡像も配置(&L)", kCheckGroup, 222, 146, 160, 12},
    {4302, "BUTTON", "敷地の前後に鏡像も配置(&F)", kCheck, 222, 162, 160, 12},
    {1, "BUTTON", "配  置", kDefault, 310, 241, 56, 14},
    {2, "BUTTON", "キャンセル", kButton, 372, 241, 56, 14},
};
const AfxDialogTemplate kPartPut3 = {IDD_PART_PUT3, "部材配置", kPanel, 0, 0, 435, 262, kPanelFont, 9,
                                     kPartPut3Controls};
const AfxResourceRegistration s_partPut3("KORVEN", kPartPut3);

}  // namespace
