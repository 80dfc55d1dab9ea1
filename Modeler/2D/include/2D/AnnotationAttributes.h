// The attribute records that the annotation commands, the settings sheets and the 2D settings file exchange with
// dimensions, leaders and balloons, in paper millimetres. Their initial values are the built-in settings, from
// which the settings readers start.
#pragma once

#include "AfxString.h"
#include "AfxTypes.h"

// The attributes of a dimension (settings section "Dimension").
struct tagDimAttr {
    double StrHeight = 4.0;
    double StrWidth = 2.0;
    double StrPitch = 0.0;
    double StrOffset = 0.0;
    int Comma = 0;
    int Bold = 0;
    int Italic = 1;
    int ColPoint = 2;
    int ZeroSuppress = 1;
    CString Font = "ＭＳ 明朝";
    int ShiftJis = 1;
    int StartMarkType = 5;
    int EndMarkType = 5;
    int InsideMarkType = 5;
    double MarkCircle = 0.3;
    double MarkArrow = 4.0;
    double MarkLine = 4.0;
    double MarkSlant = 1.414214;
    int StartPickLine = 1;
    int EndPickLine = 1;
    int InsidePickLine = 1;
    double TopDistance = 2.0;
    double LegDistance = 2.0;
    double LeftLength = 8.0;
    double RightLength = 8.0;
    double DimPitch = 10.0;
    int ParentChild = 0;
    int AttrValid = 1;
};

// The attributes of a leader's text and tip mark (settings section "PICKUP").
struct tagLeaderAttr {
    double PickUpStrHight = 4.0;
    double PickUpStrWidth = 2.0;
    double PickUpStrPitch = 0.0;
    double PickUpStrOffset = 0.0;
    int PickUpBold = 0;
    int PickUpItalic = 0;
    int PickUpDecimal = 2;
    CString PickUpFont = "ＭＳ ゴシック";
    int PickUpShiftJis = 1;
    double PickUpArrow = 4.0;
    double PickUpCircle = 0.3;
    int PickUpType = 5;
};

// A balloon exchanges the leader's record: text height, width and spacing, its fourth length (PickUpStrOffset),
// bold, italic, its option word (PickUpDecimal), the font face, the character-set word, the arrow and circle mark
// sizes and the mark kind.
using tagBalloonAttr = tagLeaderAttr;

// The settings section "Balloon": the frame radius (paper millimetres), the line width class 0 to 4, the colour
// (RGB) and whether the number circle is drawn.
struct Dr2dBalloonSettings {
    double radius = 5.0;
    int lineWidth = 2;
    COLORREF color = 0xFF0000;
    int circle = 1;
};
