// Dialog templates: how File New starts, one button for each way; the panels that fit a template model to
// the project: the deformed part's named dimensions and the site's turn and centring.
#include "DialogStyles.h"

namespace {

const AfxDialogControl kNewDocumentChoiceControls[] = {
    {4201, "BUTTON", "物件情報を入力して新規作成(&P)", kDefault, 10, 10, 150, 16},
    {4202, "BUTTON", "物件情報なしで新規作成(&N)", kButton, 10, 30, 150, 16},
    {4203, "BUTTON", "既存のファイルを開く(&O)", kButton, 10, 50, 150, 16},
    {4204, "BUTTON", "テンプレートから新規作成(&T)", kButton, 10, 70, 150, 16},
    {2, "BUTTON", "キャンセル", kButton, 110, 96, 50, 14},
};
const AfxDialogTemplate kNewDocumentChoice = {IDD_NEW_DOCUMENT_CHOICE, "新規作成", kPanel, 0, 0, 170, 118, kPanelFont, 9,
                                              kNewDocumentChoiceControls};
const AfxResourceRegistration s_newDocumentChoice("KORVEN", kNewDocumentChoice);

// The template model's view fills the panel's left part (7, 7 to 215, 255); the controls stand on its right.
const AfxDialogControl kDeformPartControls[] = {
    {0xFFFF, "STATIC", "変形する寸法の値をクリックし、新しい値を入力して Enter を押してください。", kStatic, 222, 7, 206, 18},
    {4601, "SysListView32", "", kLayerList, 222, 28, 206, 110},
    {0xFFFF, "STATIC", "説明:", kStatic, 222, 144, 40, 10},
    {4101, "EDIT", "", kResultEdit, 222, 156, 206, 52},
    {4201, "BUTTON", "元に戻す(&U)", kButtonGroup, 222, 214, 64, 14},
    {4202, "BUTTON", "最初に戻す(&S)", kButton, 293, 214, 64, 14},
    {4203, "BUTTON", "やり直し(&R)", kButton, 364, 214, 64, 14},
    {1, "BUTTON", "OK", kDefault, 310, 241, 56, 14},
    {2, "BUTTON", "キャンセル", kButton, 372, 241, 56, 14},
};
const AfxDialogTemplate kDeformPart = {IDD_DEFORM_PART, "変形部材", kPanel, 0, 0, 435, 262, kPanelFont, 9,
                                       kDeformPartControls};
const AfxResourceRegistration s_deformPart("KORVEN", kDeformPart);

const AfxDialogControl kVariablePartControls[] = {
    {4601, "SysListView32", "", kLayerList, 222, 7, 206, 120},
    {0xFFFF, "STATIC", "回転角度(&A):", kStatic, 222, 136, 56, 10},
    {4101, "EDIT", "", kEdit, 280, 134, 50, 13},
    {4202, "BUTTON", "－回転", kButton, 336, 133, 44, 14},
    {4203, "BUTTON", "＋回転", kButton, 384, 133, 44, 14},
    {4301, "BUTTON", "原点に中心を合わせる(&C)", kCheckGroup, 222, 156, 150, 12},
    {4201, "BUTTON", "基点を指示(&B)", kButton, 222, 174, 80, 14},
    {1, "BUTTON", "OK", kDefault, 310, 241, 56, 14},
    {2, "BUTTON", "キャンセル", kButton, 372, 241, 56, 14},
};
const AfxDialogTemplate kVariablePart = {IDD_VARIABLE_PART, "敷地", kPanel, 0, 0, 435, 262, kPanelFont, 9,
                                         kVariablePartControls};
const AfxResourceRegistration s_variablePart("KORVEN", kVariablePart);

}  // namespace
