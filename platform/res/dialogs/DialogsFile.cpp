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

const AfxDialogControl kDeformPartControls[] = {
    {0xFFFF, "STATIC", "変形する寸法を選び、新しい値を入力して Enter を押してください。", kStatic, 7, 7, 206, 10},
    {4601, "SysListView32", "", kLayerList, 7, 20, 206, 100},
    {0xFFFF, "STATIC", "値(&V):", kStatic, 7, 128, 40, 10},
    {4102, "EDIT", "", kEdit, 50, 126, 80, 13},
    {0xFFFF, "STATIC", "説明:", kStatic, 7, 144, 40, 10},
    {4101, "EDIT", "", kResultEdit, 7, 156, 206, 40},
    {4201, "BUTTON", "元に戻す(&U)", kButtonGroup, 7, 202, 64, 14},
    {4202, "BUTTON", "最初に戻す(&S)", kButton, 78, 202, 64, 14},
    {4203, "BUTTON", "やり直し(&R)", kButton, 149, 202, 64, 14},
    {1, "BUTTON", "OK", kDefault, 95, 224, 56, 14},
    {2, "BUTTON", "キャンセル", kButton, 157, 224, 56, 14},
};
const AfxDialogTemplate kDeformPart = {IDD_DEFORM_PART, "変形部材", kPanel, 0, 0, 220, 246, kPanelFont, 9,
                                       kDeformPartControls};
const AfxResourceRegistration s_deformPart("KORVEN", kDeformPart);

const AfxDialogControl kVariablePartControls[] = {
    {0xFFFF, "STATIC", "回転角度(&A):", kStatic, 7, 9, 56, 10},
    {4101, "EDIT", "", kEdit, 66, 7, 50, 13},
    {4202, "BUTTON", "－回転", kButton, 122, 6, 44, 14},
    {4203, "BUTTON", "＋回転", kButton, 170, 6, 44, 14},
    {4301, "BUTTON", "原点に中心を合わせる(&C)", kCheckGroup, 7, 28, 150, 12},
    {1, "BUTTON", "OK", kDefault, 96, 48, 56, 14},
    {2, "BUTTON", "キャンセル", kButton, 158, 48, 56, 14},
};
const AfxDialogTemplate kVariablePart = {IDD_VARIABLE_PART, "敷地", kPanel, 0, 0, 221, 70, kPanelFont, 9,
                                         kVariablePartControls};
const AfxResourceRegistration s_variablePart("KORVEN", kVariablePart);

}  // namespace
