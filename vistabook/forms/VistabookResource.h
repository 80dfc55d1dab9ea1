// The ids of the resource set "Vistabook": the browser window's menu and accelerators, its
// commands and controls.
#pragma once

#include "AfxTypes.h"

constexpr const char* kVistabookResourceSet = "Vistabook";

constexpr UINT IDR_VISTABOOK_MAIN = 128;

// Menu commands.
constexpr UINT ID_MNU_FILE1 = 2001;   // プロパティ
constexpr UINT ID_MNU_FILE9 = 2009;   // 終了
constexpr UINT ID_MNU_SET1 = 2011;    // 物件フォルダ設定
constexpr UINT ID_MNU_SET2 = 2012;    // 表示ファイル設定
constexpr UINT ID_MNU_HELP1 = 2021;   // バージョン情報
constexpr UINT ID_MNU_THUMB1 = 2031;  // a thumbnail's プロパティ

// Browser window controls.
constexpr int IDC_LBL_CAP = 1000;        // LblCap(0..11)
constexpr int IDC_TXT_WIDTH = 1100;      // txtWidth(0..1)
constexpr int IDC_TXT_HEIGHT = 1102;     // txtHeight(0..1)
constexpr int IDC_CMB_UNIT = 1104;
constexpr int IDC_CMB_REQUEST = 1110;    // cmbRequest(0..4)
constexpr int IDC_TXT_COST = 1120;       // txtCost(0..1)
constexpr int IDC_TXT_APPEND = 1130;     // txtAppend(0..2)
constexpr int IDC_TXT_UPDATE = 1133;     // txtUpdate(0..2)
constexpr int IDC_BTN_SEARCH = 1140;
constexpr int IDC_BTN_OUTPUT = 1141;
constexpr int IDC_LBL_THUMB = 1142;
constexpr int IDC_TREE_TITLE = 1150;
constexpr int IDC_PIC_SHEET = 1160;
constexpr int IDC_ST_BAR = 1170;
constexpr int IDC_FIELD_MARK = 1180;     // the "～", "円", "年", "月", "日" marks

// Display settings dialog.
constexpr UINT IDD_DISPSET = 200;
