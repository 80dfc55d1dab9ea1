// The stone settings: length and volume formats, part-table and parts-list CSV columns, drawing text,
// balloon, dimension and layout settings, and the processing-drawing defaults of new rows. Kept in the
// settings section "Gravset"; each member bears the name of its key.
#pragma once

#include "AfxString.h"

#include <array>
#include <memory>
#include <vector>

class CRegistry;

// The text style of drawing dimensions.
class CStoneDimStyle {
public:
    double dDimTextHi = 4.0;
    double dDimTextWid = 2.0;
    double dDimTextSpace = 0.0;
    double dDimTextOff = 0.0;
    int nDimTextEnd = 0;
    int nDimTextBold = 0;
    int nDimTextIta = 1;
    int nDimTextFig = 2;      // decimals of drawing dimension texts
    int nDimTextNozero = 1;   // their trailing zeros omitted
    CString szDimTextFont = "ＭＳ 明朝";
    int bDimShiftJis = 1;
    int nDimMarkSt = 5;
    int nDimMarkEnd = 5;
    int nDimMarkMid = 5;
    double dDimMarkDotrad = 0.3;
    double dDimMarkArwleng = 4.0;
    double dDimMarkParleng = 4.0;
    double dDimMarkSlnleng = 1.414214;
    int nDimOtherLeast = 1;
    int nDimOtherLeaend = 1;
    int nDimOtherLeamid = 1;
    double dDimOtherLeaSpace = 2.0;
    double dDimOtherLeaoutleng = 2.0;
    double dDimOtherStoutleng = 8.0;
    double dDimOtherEndoutleng = 8.0;
    double dDimOtherParentspace = 10.0;
    int nDimOtherParent = 0;
    int nDimOtherCheck = 1;
};

// A named drawing layout: nine pairs of integers.
class CStoneLayout {
public:
    CString m_strName;
    std::array<std::array<int, 2>, 9> m_aPairs{{{37610, 4}, {37610, 4}, {37610, 4}, {37610, 4}, {37610, 4},
                                                {37610, 4}, {37610, 4}, {37610, 4}, {37610, 4}}};
};

class CStoneSettings {
public:
    static constexpr int kTableColumns = 16;
    static constexpr int kCsvColumns = 14;
    static constexpr int kCsvTitles = 12;

    CStoneSettings();
    virtual ~CStoneSettings();
    CStoneSettings(CStoneSettings&&) = default;
    CStoneSettings& operator=(CStoneSettings&&) = default;

    // Every key of the section; a missing key keeps the member's value. The titles of part-table
    // columns 15 and 16 default to the part user titles of the attribute format lists given.
    void LoadStoneSettings(CRegistry& registry, const CString& partUser1Title, const CString& partUser2Title);
    void SaveStoneSettings(CRegistry& registry) const;
    static void LoadDimTextStyle(CRegistry& registry, CStoneDimStyle* style);
    static void SaveDimTextStyle(CRegistry& registry, const CStoneDimStyle& style);

    int bReplace = 0;   // sizes ordered width, height, depth
    int nPrecisionDim = 2;
    int nRoundDim = 0;
    int bZeroOmitDim = 0;
    int nPrecisionSize = 3;
    int nRoundSize = 0;
    int bZeroOmitSize = 0;
    int bPageAdd = 0;
    int nPagePos = 1;
    int nPageForm = 0;
    double dPageSize = 6.0;
    int nPageStart = 1;
    int nSaisuu = 0;    // volume label 才 instead of 切
    int bWriteName = 1;
    int bBallonAngle = 0;
    int nTextArrange = 1;

    std::array<int, kTableColumns> m_aTableColumns{1, 1, 1, 1, 0, 1, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0};   // "Pram"
    std::array<CString, kTableColumns> m_aAlias;   // szAlias1 ... szAlias16

    int nDirectionSub = 0;
    int nLayoutLeft = 37610;
    int nLayoutRight = 37605;
    int bWriteBallonLeft = 1;
    int bWriteBallonRight = 0;
    int bExplodeLeft = 0;
    int bExplodeRight = 0;
    int bShellHideLeft = 0;
    int bShellHideRight = 0;
    int nBalloonPos = 1;
    int nBalloonTxt = 0;
    int bBalloonOne = 0;
    int bBalloonOval = 0;
    int bDetailAuto = 0;
    double dHeight = 10.0;
    double dTxtSize = 4.0;
    double dTextWidth = 2.0;
    double dTextPich = 0.0;
    int bTextBold = 0;
    int bTextItalic = 0;
    CString szTextFont = "ＭＳ 明朝";
    int bTextShiftJis = 1;
    int bDetailComment = 0;
    double dDimSize = 4.0;
    double dArrowSize = 3.0;
    int nDimType = 3;
    int m_nDirectionMode = 0;   // not stored

    CStoneDimStyle m_dimStyle;

    int nDrawLayer = 0;
    int nArrange = 1;
    int bDimSave = 1;
    int bDimAuto = 0;
    int bIsoDim = 1;

    std::array<int, kCsvColumns> m_aCsvColumns{1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 1, 1};   // "CsvOut"
    std::array<CString, kCsvTitles> m_aCsvTitles{"部材番号", "グループ名", "部材名称", "材質",
                                                "磨き・仕上げ(作業)", "切数寸法", "単位", "切数",
                                                "単位", "数量", "切数計", "単位"};
    int bCsvExplode = 0;

    std::vector<std::unique_ptr<CStoneLayout>> m_aLayouts;

    int DetailUseLayout = 4;
    int DetailHideType = 0;
    int DetailType = 0;
    int DetailPaperDir = 0;

    // The column switches as the stored bit masks.
    static int ToBits(const int* switches, int count);
    static void FromBits(int bits, int* switches, int count);
};
