// Dialog templates: the primitive-solid panels.
#include "DialogStyles.h"

namespace {

const AfxDialogControl kBlockControls[] = {
    {0xFFFF, "STATIC", "中心 X:", kStatic, 8, 10, 44, 8},
    {4101, "EDIT", "", kEdit, 54, 8, 60, 12},
    {0xFFFF, "STATIC", "中心 Y:", kStatic, 8, 26, 44, 8},
    {4102, "EDIT", "", kEdit, 54, 24, 60, 12},
    {0xFFFF, "STATIC", "中心 Z:", kStatic, 8, 42, 44, 8},
    {4103, "EDIT", "", kEdit, 54, 40, 60, 12},
    {0xFFFF, "STATIC", "長さ X:", kStatic, 8, 58, 44, 8},
    {4104, "EDIT", "", kEdit, 54, 56, 60, 12},
    {0xFFFF, "STATIC", "長さ Y:", kStatic, 8, 74, 44, 8},
    {4105, "EDIT", "", kEdit, 54, 72, 60, 12},
    {0xFFFF, "STATIC", "高さ Z:", kStatic, 8, 90, 44, 8},
    {4106, "EDIT", "", kEdit, 54, 88, 60, 12},
    {5363, "BUTTON", "属性(&A)...", kButton, 8, 106, 60, 14},
    {1, "BUTTON", "OK", kDefault, 18, 126, 40, 14},
    {2, "BUTTON", "キャンセル", kButton, 64, 126, 40, 14},
};
const AfxDialogTemplate kBlock = {1051, "直方体", kPanel, 0, 0, 130, 146, kPanelFont, 9, kBlockControls};
const AfxResourceRegistration s_block("KORVEN", kBlock);

const AfxDialogControl kBlockTwoPointsControls[] = {
    {0xFFFF, "STATIC", "点1 X:", kStatic, 8, 10, 44, 8},
    {4101, "EDIT", "", kEdit, 54, 8, 60, 12},
    {0xFFFF, "STATIC", "点1 Y:", kStatic, 8, 26, 44, 8},
    {4102, "EDIT", "", kEdit, 54, 24, 60, 12},
    {0xFFFF, "STATIC", "点1 Z:", kStatic, 8, 42, 44, 8},
    {4103, "EDIT", "", kEdit, 54, 40, 60, 12},
    {0xFFFF, "STATIC", "点2 X:", kStatic, 8, 58, 44, 8},
    {4104, "EDIT", "", kEdit, 54, 56, 60, 12},
    {0xFFFF, "STATIC", "点2 Y:", kStatic, 8, 74, 44, 8},
    {4105, "EDIT", "", kEdit, 54, 72, 60, 12},
    {0xFFFF, "STATIC", "点2 Z:", kStatic, 8, 90, 44, 8},
    {4106, "EDIT", "", kEdit, 54, 88, 60, 12},
    {0xFFFF, "STATIC", "高さ:", kStatic, 8, 106, 44, 8},
    {4107, "EDIT", "", kEdit, 54, 104, 60, 12},
    {5363, "BUTTON", "属性(&A)...", kButton, 8, 122, 60, 14},
    {1, "BUTTON", "OK", kDefault, 18, 142, 40, 14},
    {2, "BUTTON", "キャンセル", kButton, 64, 142, 40, 14},
};
const AfxDialogTemplate kBlockTwoPoints = {1144, "直方体(2点)", kPanel, 0, 0, 130, 162, kPanelFont, 9, kBlockTwoPointsControls};
const AfxResourceRegistration s_blockTwoPoints("KORVEN", kBlockTwoPoints);

const AfxDialogControl kSphereControls[] = {
    {0xFFFF, "STATIC", "中心 X:", kStatic, 8, 10, 44, 8},
    {4101, "EDIT", "", kEdit, 54, 8, 60, 12},
    {0xFFFF, "STATIC", "中心 Y:", kStatic, 8, 26, 44, 8},
    {4102, "EDIT", "", kEdit, 54, 24, 60, 12},
    {0xFFFF, "STATIC", "中心 Z:", kStatic, 8, 42, 44, 8},
    {4103, "EDIT", "", kEdit, 54, 40, 60, 12},
    {0xFFFF, "STATIC", "半径:", kStatic, 8, 58, 44, 8},
    {4104, "EDIT", "", kEdit, 54, 56, 60, 12},
    {5363, "BUTTON", "属性(&A)...", kButton, 8, 74, 60, 14},
    {1, "BUTTON", "OK", kDefault, 18, 94, 40, 14},
    {2, "BUTTON", "キャンセル", kButton, 64, 94, 40, 14},
};
const AfxDialogTemplate kSphere = {1052, "球", kPanel, 0, 0, 130, 114, kPanelFont, 9, kSphereControls};
const AfxResourceRegistration s_sphere("KORVEN", kSphere);

const AfxDialogControl kCylinderControls[] = {
    {0xFFFF, "STATIC", "中心 X:", kStatic, 8, 10, 44, 8},
    {4101, "EDIT", "", kEdit, 54, 8, 60, 12},
    {0xFFFF, "STATIC", "中心 Y:", kStatic, 8, 26, 44, 8},
    {4102, "EDIT", "", kEdit, 54, 24, 60, 12},
    {0xFFFF, "STATIC", "中心 Z:", kStatic, 8, 42, 44, 8},
    {4103, "EDIT", "", kEdit, 54, 40, 60, 12},
    {0xFFFF, "STATIC", "半径:", kStatic, 8, 58, 44, 8},
    {4104, "EDIT", "", kEdit, 54, 56, 60, 12},
    {0xFFFF, "STATIC", "高さ:", kStatic, 8, 74, 44, 8},
    {4105, "EDIT", "", kEdit, 54, 72, 60, 12},
    {5363, "BUTTON", "属性(&A)...", kButton, 8, 90, 60, 14},
    {1, "BUTTON", "OK", kDefault, 18, 110, 40, 14},
    {2, "BUTTON", "キャンセル", kButton, 64, 110, 40, 14},
};
const AfxDialogTemplate kCylinder = {1053, "円柱", kPanel, 0, 0, 130, 130, kPanelFont, 9, kCylinderControls};
const AfxResourceRegistration s_cylinder("KORVEN", kCylinder);

const AfxDialogControl kCone1Controls[] = {
    {0xFFFF, "STATIC", "中心 X:", kStatic, 8, 10, 44, 8},
    {4101, "EDIT", "", kEdit, 54, 8, 60, 12},
    {0xFFFF, "STATIC", "中心 Y:", kStatic, 8, 26, 44, 8},
    {4102, "EDIT", "", kEdit, 54, 24, 60, 12},
    {0xFFFF, "STATIC", "中心 Z:", kStatic, 8, 42, 44, 8},
    {4103, "EDIT", "", kEdit, 54, 40, 60, 12},
    {0xFFFF, "STATIC", "半径:", kStatic, 8, 58, 44, 8},
    {4104, "EDIT", "", kEdit, 54, 56, 60, 12},
    {0xFFFF, "STATIC", "高さ:", kStatic, 8, 74, 44, 8},
    {4105, "EDIT", "", kEdit, 54, 72, 60, 12},
    {5363, "BUTTON", "属性(&A)...", kButton, 8, 90, 60, 14},
    {1, "BUTTON", "OK", kDefault, 18, 110, 40, 14},
    {2, "BUTTON", "キャンセル", kButton, 64, 110, 40, 14},
};
const AfxDialogTemplate kCone1 = {1055, "円錐", kPanel, 0, 0, 130, 130, kPanelFont, 9, kCone1Controls};
const AfxResourceRegistration s_cone1("KORVEN", kCone1);

const AfxDialogControl kCone3Controls[] = {
    {0xFFFF, "STATIC", "中心 X:", kStatic, 8, 10, 44, 8},
    {4101, "EDIT", "", kEdit, 54, 8, 60, 12},
    {0xFFFF, "STATIC", "中心 Y:", kStatic, 8, 26, 44, 8},
    {4102, "EDIT", "", kEdit, 54, 24, 60, 12},
    {0xFFFF, "STATIC", "中心 Z:", kStatic, 8, 42, 44, 8},
    {4103, "EDIT", "", kEdit, 54, 40, 60, 12},
    {0xFFFF, "STATIC", "下半径:", kStatic, 8, 58, 44, 8},
    {4104, "EDIT", "", kEdit, 54, 56, 60, 12},
    {0xFFFF, "STATIC", "上半径:", kStatic, 8, 74, 44, 8},
    {4105, "EDIT", "", kEdit, 54, 72, 60, 12},
    {0xFFFF, "STATIC", "高さ:", kStatic, 8, 90, 44, 8},
    {4106, "EDIT", "", kEdit, 54, 88, 60, 12},
    {5363, "BUTTON", "属性(&A)...", kButton, 8, 106, 60, 14},
    {1, "BUTTON", "OK", kDefault, 18, 126, 40, 14},
    {2, "BUTTON", "キャンセル", kButton, 64, 126, 40, 14},
};
const AfxDialogTemplate kCone3 = {1056, "円錐台", kPanel, 0, 0, 130, 146, kPanelFont, 9, kCone3Controls};
const AfxResourceRegistration s_cone3("KORVEN", kCone3);

const AfxDialogControl kTubeControls[] = {
    {0xFFFF, "STATIC", "中心 X:", kStatic, 8, 10, 44, 8},
    {4101, "EDIT", "", kEdit, 54, 8, 60, 12},
    {0xFFFF, "STATIC", "中心 Y:", kStatic, 8, 26, 44, 8},
    {4102, "EDIT", "", kEdit, 54, 24, 60, 12},
    {0xFFFF, "STATIC", "中心 Z:", kStatic, 8, 42, 44, 8},
    {4103, "EDIT", "", kEdit, 54, 40, 60, 12},
    {0xFFFF, "STATIC", "外半径:", kStatic, 8, 58, 44, 8},
    {4104, "EDIT", "", kEdit, 54, 56, 60, 12},
    {0xFFFF, "STATIC", "内半径:", kStatic, 8, 74, 44, 8},
    {4105, "EDIT", "", kEdit, 54, 72, 60, 12},
    {0xFFFF, "STATIC", "高さ:", kStatic, 8, 90, 44, 8},
    {4106, "EDIT", "", kEdit, 54, 88, 60, 12},
    {5363, "BUTTON", "属性(&A)...", kButton, 8, 106, 60, 14},
    {1, "BUTTON", "OK", kDefault, 18, 126, 40, 14},
    {2, "BUTTON", "キャンセル", kButton, 64, 126, 40, 14},
};
const AfxDialogTemplate kTube = {1059, "パイプ", kPanel, 0, 0, 130, 146, kPanelFont, 9, kTubeControls};
const AfxResourceRegistration s_tube("KORVEN", kTube);

const AfxDialogControl kTorusControls[] = {
    {0xFFFF, "STATIC", "中心 X:", kStatic, 8, 10, 44, 8},
    {4101, "EDIT", "", kEdit, 54, 8, 60, 12},
    {0xFFFF, "STATIC", "中心 Y:", kStatic, 8, 26, 44, 8},
    {4102, "EDIT", "", kEdit, 54, 24, 60, 12},
    {0xFFFF, "STATIC", "中心 Z:", kStatic, 8, 42, 44, 8},
    {4103, "EDIT", "", kEdit, 54, 40, 60, 12},
    {0xFFFF, "STATIC", "半径:", kStatic, 8, 58, 44, 8},
    {4104, "EDIT", "", kEdit, 54, 56, 60, 12},
    {0xFFFF, "STATIC", "断面半径:", kStatic, 8, 74, 44, 8},
    {4105, "EDIT", "", kEdit, 54, 72, 60, 12},
    {5363, "BUTTON", "属性(&A)...", kButton, 8, 90, 60, 14},
    {1, "BUTTON", "OK", kDefault, 18, 110, 40, 14},
    {2, "BUTTON", "キャンセル", kButton, 64, 110, 40, 14},
};
const AfxDialogTemplate kTorus = {1060, "トーラス", kPanel, 0, 0, 130, 130, kPanelFont, 9, kTorusControls};
const AfxResourceRegistration s_torus("KORVEN", kTorus);

const AfxDialogControl kPrismControls[] = {
    {0xFFFF, "STATIC", "中心 X:", kStatic, 8, 10, 44, 8},
    {4101, "EDIT", "", kEdit, 54, 8, 60, 12},
    {0xFFFF, "STATIC", "中心 Y:", kStatic, 8, 26, 44, 8},
    {4102, "EDIT", "", kEdit, 54, 24, 60, 12},
    {0xFFFF, "STATIC", "中心 Z:", kStatic, 8, 42, 44, 8},
    {4103, "EDIT", "", kEdit, 54, 40, 60, 12},
    {0xFFFF, "STATIC", "半径:", kStatic, 8, 58, 44, 8},
    {4104, "EDIT", "", kEdit, 54, 56, 60, 12},
    {0xFFFF, "STATIC", "高さ:", kStatic, 8, 74, 44, 8},
    {4105, "EDIT", "", kEdit, 54, 72, 60, 12},
    {0xFFFF, "STATIC", "分割数:", kStatic, 8, 90, 44, 8},
    {4106, "EDIT", "", kEdit, 54, 88, 60, 12},
    {4401, "BUTTON", "外接", kRadioFirst, 8, 104, 55, 10},
    {4402, "BUTTON", "内接", kRadio, 66, 104, 55, 10},
    {5363, "BUTTON", "属性(&A)...", kButtonGroup, 8, 120, 60, 14},
    {5374, "BUTTON", "保持(&H)", kButtonGroup, 70, 120, 52, 14},
    {1, "BUTTON", "OK", kDefault, 18, 140, 40, 14},
    {2, "BUTTON", "キャンセル", kButton, 64, 140, 40, 14},
};
const AfxDialogTemplate kPrism = {1054, "角柱", kPanel, 0, 0, 130, 162, kPanelFont, 9, kPrismControls};
const AfxResourceRegistration s_prism("KORVEN", kPrism);

const AfxDialogControl kPyramid1Controls[] = {
    {0xFFFF, "STATIC", "中心 X:", kStatic, 8, 10, 44, 8},
    {4101, "EDIT", "", kEdit, 54, 8, 60, 12},
    {0xFFFF, "STATIC", "中心 Y:", kStatic, 8, 26, 44, 8},
    {4102, "EDIT", "", kEdit, 54, 24, 60, 12},
    {0xFFFF, "STATIC", "中心 Z:", kStatic, 8, 42, 44, 8},
    {4103, "EDIT", "", kEdit, 54, 40, 60, 12},
    {0xFFFF, "STATIC", "半径:", kStatic, 8, 58, 44, 8},
    {4104, "EDIT", "", kEdit, 54, 56, 60, 12},
    {0xFFFF, "STATIC", "高さ:", kStatic, 8, 74, 44, 8},
    {4105, "EDIT", "", kEdit, 54, 72, 60, 12},
    {0xFFFF, "STATIC", "分割数:", kStatic, 8, 90, 44, 8},
    {4106, "EDIT", "", kEdit, 54, 88, 60, 12},
    {4401, "BUTTON", "外接", kRadioFirst, 8, 104, 55, 10},
    {4402, "BUTTON", "内接", kRadio, 66, 104, 55, 10},
    {5363, "BUTTON", "属性(&A)...", kButtonGroup, 8, 120, 60, 14},
    {5374, "BUTTON", "保持(&H)", kButtonGroup, 70, 120, 52, 14},
    {1, "BUTTON", "OK", kDefault, 18, 140, 40, 14},
    {2, "BUTTON", "キャンセル", kButton, 64, 140, 40, 14},
};
const AfxDialogTemplate kPyramid1 = {1057, "角錐", kPanel, 0, 0, 130, 162, kPanelFont, 9, kPyramid1Controls};
const AfxResourceRegistration s_pyramid1("KORVEN", kPyramid1);

const AfxDialogControl kPyramid3Controls[] = {
    {0xFFFF, "STATIC", "中心 X:", kStatic, 8, 10, 44, 8},
    {4101, "EDIT", "", kEdit, 54, 8, 60, 12},
    {0xFFFF, "STATIC", "中心 Y:", kStatic, 8, 26, 44, 8},
    {4102, "EDIT", "", kEdit, 54, 24, 60, 12},
    {0xFFFF, "STATIC", "中心 Z:", kStatic, 8, 42, 44, 8},
    {4103, "EDIT", "", kEdit, 54, 40, 60, 12},
    {0xFFFF, "STATIC", "下半径:", kStatic, 8, 58, 44, 8},
    {4104, "EDIT", "", kEdit, 54, 56, 60, 12},
    {0xFFFF, "STATIC", "上半径:", kStatic, 8, 74, 44, 8},
    {4105, "EDIT", "", kEdit, 54, 72, 60, 12},
    {0xFFFF, "STATIC", "高さ:", kStatic, 8, 90, 44, 8},
    {4106, "EDIT", "", kEdit, 54, 88, 60, 12},
    {0xFFFF, "STATIC", "分割数:", kStatic, 8, 106, 44, 8},
    {4107, "EDIT", "", kEdit, 54, 104, 60, 12},
    {4401, "BUTTON", "外接", kRadioFirst, 8, 120, 55, 10},
    {4402, "BUTTON", "内接", kRadio, 66, 120, 55, 10},
    {5363, "BUTTON", "属性(&A)...", kButtonGroup, 8, 136, 60, 14},
    {5374, "BUTTON", "保持(&H)", kButtonGroup, 70, 136, 52, 14},
    {1, "BUTTON", "OK", kDefault, 18, 156, 40, 14},
    {2, "BUTTON", "キャンセル", kButton, 64, 156, 40, 14},
};
const AfxDialogTemplate kPyramid3 = {1058, "角錐台", kPanel, 0, 0, 130, 178, kPanelFont, 9, kPyramid3Controls};
const AfxResourceRegistration s_pyramid3("KORVEN", kPyramid3);

const AfxDialogControl kPolyhedronControls[] = {
    {0xFFFF, "STATIC", "中心 X:", kStatic, 8, 10, 44, 8},
    {4101, "EDIT", "", kEdit, 54, 8, 60, 12},
    {0xFFFF, "STATIC", "中心 Y:", kStatic, 8, 26, 44, 8},
    {4102, "EDIT", "", kEdit, 54, 24, 60, 12},
    {0xFFFF, "STATIC", "中心 Z:", kStatic, 8, 42, 44, 8},
    {4103, "EDIT", "", kEdit, 54, 40, 60, 12},
    {0xFFFF, "STATIC", "半径:", kStatic, 8, 58, 44, 8},
    {4104, "EDIT", "", kEdit, 54, 56, 60, 12},
    {0xFFFF, "STATIC", "種類:", kStatic, 8, 74, 44, 8},
    {5023, "COMBOBOX", "", kComboList, 54, 72, 60, 80},
    {4401, "BUTTON", "内側", kRadioFirst, 8, 88, 55, 10},
    {4402, "BUTTON", "外側", kRadio, 66, 88, 55, 10},
    {5363, "BUTTON", "属性(&A)...", kButtonGroup, 8, 104, 60, 14},
    {5374, "BUTTON", "保持(&H)", kButtonGroup, 70, 104, 52, 14},
    {1, "BUTTON", "OK", kDefault, 18, 124, 40, 14},
    {2, "BUTTON", "キャンセル", kButton, 64, 124, 40, 14},
};
const AfxDialogTemplate kPolyhedron = {1061, "正多面体", kPanel, 0, 0, 130, 146, kPanelFont, 9, kPolyhedronControls};
const AfxResourceRegistration s_polyhedron("KORVEN", kPolyhedron);

const AfxDialogControl kSpringControls[] = {
    {0xFFFF, "STATIC", "中心 X:", kStatic, 8, 10, 44, 8},
    {4101, "EDIT", "", kEdit, 54, 8, 60, 12},
    {0xFFFF, "STATIC", "中心 Y:", kStatic, 8, 26, 44, 8},
    {4102, "EDIT", "", kEdit, 54, 24, 60, 12},
    {0xFFFF, "STATIC", "中心 Z:", kStatic, 8, 42, 44, 8},
    {4103, "EDIT", "", kEdit, 54, 40, 60, 12},
    {0xFFFF, "STATIC", "半径:", kStatic, 8, 58, 44, 8},
    {4104, "EDIT", "", kEdit, 54, 56, 60, 12},
    {0xFFFF, "STATIC", "高さ:", kStatic, 8, 74, 44, 8},
    {4105, "EDIT", "", kEdit, 54, 72, 60, 12},
    {0xFFFF, "STATIC", "巻数:", kStatic, 8, 90, 44, 8},
    {4106, "EDIT", "", kEdit, 54, 88, 60, 12},
    {0xFFFF, "STATIC", "断面半径:", kStatic, 8, 106, 44, 8},
    {4107, "EDIT", "", kEdit, 54, 104, 60, 12},
    {0xFFFF, "STATIC", "頂点数:", kStatic, 8, 122, 44, 8},
    {4108, "EDIT", "", kEdit, 54, 120, 60, 12},
    {5461, "BUTTON", "右巻き", kRadioFirst, 8, 136, 55, 10},
    {5462, "BUTTON", "左巻き", kRadio, 66, 136, 55, 10},
    {5464, "BUTTON", "円形断面", kCheckGroup, 8, 150, 60, 10},
    {5363, "BUTTON", "属性(&A)...", kButtonGroup, 8, 166, 60, 14},
    {5374, "BUTTON", "保持(&H)", kButtonGroup, 70, 166, 52, 14},
    {1, "BUTTON", "OK", kDefault, 18, 186, 40, 14},
    {2, "BUTTON", "キャンセル", kButton, 64, 186, 40, 14},
};
const AfxDialogTemplate kSpring = {1062, "スプリング", kPanel, 0, 0, 130, 210, kPanelFont, 9, kSpringControls};
const AfxResourceRegistration s_spring("KORVEN", kSpring);

}  // namespace
