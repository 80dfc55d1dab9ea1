/*
 * Lets the stone form's dimension style be edited in the 2D dimension sheet. The style is copied
 * into a tagDimAttr, the sheet edits that record, and on IDOK the record is copied back into the
 * style. InstallStoneFormDimensionSheet puts the editing function into a global hook, so the form
 * can call it without knowing the sheet's class.
 */
#include "2D/StoneFormDimensionSheet.h"

#include "CSheet2DDim.h"
#include "CommandIds.h"
#include "panels/SheetStoneForm.h"

// Field by field, because the two types name the same values differently: nDimTextFig goes to
// ColPoint, and the start and end extension lengths go to LeftLength and RightLength. A field
// added here needs its counterpart in TakeDimAttrIntoStoneStyle, or an edit of it is lost on OK.
tagDimAttr DimAttrOfStoneStyle(const CStoneDimStyle& style)
{
    tagDimAttr attr;
    attr.StrHeight = style.dDimTextHi;
    attr.StrWidth = style.dDimTextWid;
    attr.StrPitch = style.dDimTextSpace;
    attr.StrOffset = style.dDimTextOff;
    attr.Comma = style.nDimTextEnd;
    attr.Bold = style.nDimTextBold;
    attr.Italic = style.nDimTextIta;
    attr.ColPoint = style.nDimTextFig;
    attr.ZeroSuppress = style.nDimTextNozero;
    attr.Font = style.szDimTextFont;
    attr.ShiftJis = style.bDimShiftJis;
    attr.StartMarkType = style.nDimMarkSt;
    attr.EndMarkType = style.nDimMarkEnd;
    attr.InsideMarkType = style.nDimMarkMid;
    attr.MarkCircle = style.dDimMarkDotrad;
    attr.MarkArrow = style.dDimMarkArwleng;
    attr.MarkLine = style.dDimMarkParleng;
    attr.MarkSlant = style.dDimMarkSlnleng;
    attr.StartPickLine = style.nDimOtherLeast;
    attr.EndPickLine = style.nDimOtherLeaend;
    attr.InsidePickLine = style.nDimOtherLeamid;
    attr.TopDistance = style.dDimOtherLeaSpace;
    attr.LegDistance = style.dDimOtherLeaoutleng;
    attr.LeftLength = style.dDimOtherStoutleng;
    attr.RightLength = style.dDimOtherEndoutleng;
    attr.DimPitch = style.dDimOtherParentspace;
    attr.ParentChild = style.nDimOtherParent;
    attr.AttrValid = style.nDimOtherCheck;
    return attr;
}

// The reverse of DimAttrOfStoneStyle except for AttrValid, which is not taken back: the style's
// nDimOtherCheck keeps the value it had before the sheet opened.
void TakeDimAttrIntoStoneStyle(const tagDimAttr& attr, CStoneDimStyle& style)
{
    style.dDimTextHi = attr.StrHeight;
    style.dDimTextWid = attr.StrWidth;
    style.dDimTextSpace = attr.StrPitch;
    style.dDimTextOff = attr.StrOffset;
    style.nDimTextEnd = attr.Comma;
    style.nDimTextBold = attr.Bold;
    style.nDimTextIta = attr.Italic;
    style.nDimTextFig = attr.ColPoint;
    style.nDimTextNozero = attr.ZeroSuppress;
    style.szDimTextFont = attr.Font;
    style.bDimShiftJis = attr.ShiftJis;
    style.nDimMarkSt = attr.StartMarkType;
    style.nDimMarkEnd = attr.EndMarkType;
    style.nDimMarkMid = attr.InsideMarkType;
    style.dDimMarkDotrad = attr.MarkCircle;
    style.dDimMarkArwleng = attr.MarkArrow;
    style.dDimMarkParleng = attr.MarkLine;
    style.dDimMarkSlnleng = attr.MarkSlant;
    style.nDimOtherLeast = attr.StartPickLine;
    style.nDimOtherLeaend = attr.EndPickLine;
    style.nDimOtherLeamid = attr.InsidePickLine;
    style.dDimOtherLeaSpace = attr.TopDistance;
    style.dDimOtherLeaoutleng = attr.LegDistance;
    style.dDimOtherStoutleng = attr.LeftLength;
    style.dDimOtherEndoutleng = attr.RightLength;
    style.dDimOtherParentspace = attr.DimPitch;
    style.nDimOtherParent = attr.ParentChild;
}

int EditStoneDimensionStyle(CStoneDimStyle& style, CWnd* parent)
{
    // The sheet works on this local record, so the caller's style stays untouched until OK.
    tagDimAttr record = DimAttrOfStoneStyle(style);
    CSheet2DDim sheet(ID_2D_DIMENSION_SETTINGS, parent, 0);
    // Set before EditSettings, which runs the sheet, so that the mode is in place when the pages
    // come up.
    sheet.m_nStoneFormMode = 1;
    const int result = sheet.EditSettings(record);
    if (result == IDOK) TakeDimAttrIntoStoneStyle(record, style);
    return result;
}

// Must run before the hook is first called.
void InstallStoneFormDimensionSheet()
{
    g_stoneFormDimensionSheet = EditStoneDimensionStyle;
}
