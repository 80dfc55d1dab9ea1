// The setting records that Letterpane's dialogs and their callers exchange: the font of a text
// frame (a logical font with colours, edge and shadow), its layout, the frame size and the company
// information.
#pragma once

#include "AfxString.h"
#include "AfxTypes.h"
#include "Font.h"

#include <array>

struct tagFontSetup {
    LOGFONT lf;
    COLORREF Color;
    COLORREF EdgeColor;
    COLORREF ShadowColor;
    int Edge;              // 0 or 1
    int Shadow;            // 0 or 1
    int HorzWidth;         // character width as the user sees it, negative pixels
    int HorzHeight;        // character height as the user sees it, negative pixels
};
static_assert(sizeof(tagFontSetup) == 88);

struct tagTextSetup {
    int HorzPosition;      // 0 left, 1 centre, 2 right, 3 even
    int VertPosition;      // 0 top, 1 centre, 2 bottom, 3 even
    int Writing;           // 0 horizontal, 1 vertical (columns right to left)
};

struct tagFramesizeSetup {
    int nWidth;            // pixels
    int nHeight;
    int bFitText;          // 1: fit the frame to its text
    int bByMouse;          // 1: draw the frame with the mouse
};

// A company box has five lines; six texts besides the company data are offered for them.
constexpr int kCompanyBoxLines = 5;
constexpr int kCompanyBoxCandidates = 6;

struct tagCampanyInfo {
    CString strCompany;
    CString strAddress;
    CString strTel;
    CString strFax;
    CString strNote1;
    CString strNote2;
};

// The six strings of the company record in their order.
inline std::array<CString*, 6> CompanyStrings(tagCampanyInfo& info)
{
    return {&info.strCompany, &info.strAddress, &info.strTel, &info.strFax, &info.strNote1, &info.strNote2};
}
inline std::array<const CString*, 6> CompanyStrings(const tagCampanyInfo& info)
{
    return {&info.strCompany, &info.strAddress, &info.strTel, &info.strFax, &info.strNote1, &info.strNote2};
}
