// The ids of Letterpane's resource set: its five dialog templates and their controls. Dialogs share
// control ids, so each dialog's controls are named under the dialog.
#pragma once

#include "AfxTypes.h"

// The resource set the library registers its templates under and makes current while a dialog runs.
constexpr const char* kLetterpaneResourceSet = "Letterpane";

constexpr UINT IDD_FONT_SETUP = 130;
constexpr UINT IDD_TEXT_SETUP = 131;
constexpr UINT IDD_FRAMESIZE_SETUP = 132;
constexpr UINT IDD_COMPANY_INFO = 134;
constexpr UINT IDD_COMPANY_BOX = 135;

// Font dialog.
constexpr int IDC_FONT_FACE = 1002;
constexpr int IDC_FONT_BOLD = 1003;
constexpr int IDC_FONT_ITALIC = 1004;
constexpr int IDC_FONT_SHADOW = 1008;
constexpr int IDC_FONT_EDGE = 1009;
constexpr int IDC_FONT_WIDTH = 1012;
constexpr int IDC_FONT_HEIGHT = 1005;
constexpr int IDC_FONT_WIDTH_LABEL = 1027;
constexpr int IDC_FONT_HEIGHT_LABEL = 1028;
constexpr int IDC_FONT_UNIT = 1050;
constexpr int IDC_FONT_COLOR = 1006;
constexpr int IDC_FONT_EDGE_COLOR = 1011;
constexpr int IDC_FONT_SHADOW_COLOR = 1010;

// Text dialog: the text and three radio groups, each numbered from its first button.
constexpr int IDC_TEXT_TEXT = 1013;
constexpr int IDC_TEXT_HORZ_FIRST = 1015;   // left, centre, right, even: 1015 to 1018
constexpr int IDC_TEXT_HORZ_LAST = 1018;
constexpr int IDC_TEXT_VERT_FIRST = 1019;   // top, centre, bottom, even: 1019 to 1022
constexpr int IDC_TEXT_VERT_LAST = 1022;
constexpr int IDC_TEXT_WRITING_FIRST = 1023;   // horizontal, vertical
constexpr int IDC_TEXT_WRITING_LAST = 1024;

// Frame-size dialog.
constexpr int IDC_FRAMESIZE_WIDTH = 1012;
constexpr int IDC_FRAMESIZE_HEIGHT = 1005;
constexpr int IDC_FRAMESIZE_UNIT = 1050;
constexpr int IDC_FRAMESIZE_FIT_TEXT = 1025;
constexpr int IDC_FRAMESIZE_BY_MOUSE = 1026;

// Company information dialog: the six strings of the record in order, 1001 to 1006.
constexpr int IDC_COMPANY_FIRST = 1001;

// Company box dialog.
constexpr int IDC_BOX_LINES = 1047;
constexpr int IDC_BOX_LINE_TEXT = 1048;
constexpr int IDC_BOX_ALIGN_FIRST = 1025;   // left, centre, right
constexpr int IDC_BOX_ALIGN_LAST = 1027;
constexpr int IDC_BOX_CHANGE_FONT = 1045;
constexpr int IDC_BOX_PLACE_FIRST = 1015;   // the eight places of the box, 1015 to 1022
constexpr int IDC_BOX_PLACE_LAST = 1022;
constexpr int IDC_BOX_WRITING_FIRST = 1023;
constexpr int IDC_BOX_WRITING_LAST = 1024;
