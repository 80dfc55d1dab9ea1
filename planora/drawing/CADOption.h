// CCADOption: the drawing options every drawing call takes: the stroke font, the layer table, the
// screen environment, the font names, the line-type patterns, the pen widths of the width codes, the
// colour and width switches and the drawing information. A drawing pass changes the environment's
// current colours; one pass at a time per options object.
#pragma once

#include "DrawInfo.h"
#include "DrawPattern.h"
#include "FontRecords.h"
#include "LayerDataBase.h"
#include "ScreenEnvironment.h"
#include "kvFile.h"

class CPrimitive;
class SegmentBatch;

class CCADOption : public CObject {
public:
    // Pen modes: sheet-true pens and patterns, the device's dashed pen styles; any other value
    // draws fixed screen patterns with a pen as many pixels wide as the width code.
    static constexpr int kSheetPens = 1;
    static constexpr int kDevicePens = 2;

    // The defaults, and the font names from the library's string resources.
    CCADOption();
    CCADOption(const CCADOption&) = delete;
    CCADOption& operator=(const CCADOption&) = delete;

    // Loads the seven font names from the library's own strings 1 to 7: the Mincho face, its
    // vertical form, the stroke-font name, its vertical form, the Mincho marker, the Gothic face,
    // its vertical form.
    void SetDefaultStringFont();

    // Keeps an entity visible on a black or white background: a pen colour (the entity's or its
    // layer's) equal to the background becomes the other of the two, and an entity on a layer the
    // table does not hold moves to the first drawing layer of the drawing's scale, or the first
    // drawing layer. A group does this for each member. Other backgrounds change nothing.
    void ChangeElmPenColor(CPrimitive* entity);

    static int GetDivnumSpline1() { return m_iDivnumSpline1; }
    static int GetDivnumSpline2() { return m_iDivnumSpline2; }
    // Set the value and return the previous one.
    static int SetDivnumSpline1(int value);
    static int SetDivnumSpline2(int value);

    CkvFile m_kvFile;
    CLayerDataBase m_LayerDataBase;
    CString m_strFontName[7];
    CStringSize m_StringSize;
    CScreenEnvironment m_ScreenEnv;
    double m_dPenWidth[5];          // sheet millimetres of width codes 1 to 5
    COLORREF m_crKept[4];           // kept for the application
    COLORREF m_crRaster;            // the fill colour while a raster image is drawn
    COLORREF m_crBackground;
    int m_nPenMode;                 // 1 sheet pens and patterns, 2 device pen styles, else screen patterns
    int m_nColorSource;             // 1: entities in their own colour, else their layer's
    int m_nWidthSource;             // 1: entities with their own width code, else their layer's
    CDrawPatternList m_PatternList;
    SegmentBatch* m_pSegmentBatch;  // the application's, not owned
    CDrawInfo m_DrawInfo;

    // The division numbers of the two spline kinds, shared by all options objects.
    static int m_iDivnumSpline1;
    static int m_iDivnumSpline2;
};
