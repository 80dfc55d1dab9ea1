// The presentation drawing of a stone project: one or two views of the grave on the first sheet, scaled into
// their areas, with balloons or leader texts for the numbered parts of the output groups, a frame, the title line
// with the property name and the date, the parts table beside or below the views or on sheets of its own, and on
// every sheet the page number and the company name. Each sheet is a new 2D document saved at once in the project
// folder and left open.
#pragma once

#include "AfxString.h"
#include "2D/CDR2D_DisplayPoint.h"
#include "2D/Geo2dTypes.h"

#include <vector>

class CBody;
class CDisplayList;
class CDr2dDoc;
class CModelerDoc;
class CModelerView;
class CObList;
class CStoneAttr;
struct tagViewRequest;

// What the generator asks of the command that runs it: the parts moved apart for an exploded view and back.
class IPartsSeparation {
public:
    virtual ~IPartsSeparation() = default;
    // Does nothing while the parts are apart.
    virtual void ExplodeParts() = 0;
    // 1 when the parts were apart.
    virtual int UndoExplode() = 0;
};

// The bands of a sheet of height H: the title band e, the bottom band d, the top line T = H - 10 and the title
// line's baseline T - e + 0.5.
struct PresentationBands {
    double e = 9, d = 6, top = 0, title = 0;
};
PresentationBands PresentationBandsOf(double H);

// The body of the row's group in the mirror, null without one; whether its parts go into the drawing.
CBody* RowGroup(const CStoneAttr& row, const CDisplayList* pMirror);
int RowIsOutput(const CStoneAttr& row, const CDisplayList* pMirror);
// The record the presentation drawing shows for a parts-list row: its chosen representing shell's, else its own.
const CStoneAttr& PresentationRow(const CStoneAttr& row);
// The balloon or leader text of the row by nBalloonTxt: its number, its cut count, or its cut size.
CString BalloonText(const CStoneAttr& row);

// The whole drawing from the active 3D document and view; paper code and orientation (1 portrait) as the sheets
// store them, the sheet size in millimetres, the parts table on sheets of its own when bTableOnOwnSheet.
void MakePresentationDrawing(int nPaperCode, int nOrientation, double dPaperWidth, double dPaperHeight,
                             int bTableOnOwnSheet, IPartsSeparation* pCommand);

// The projection of a presentation view (m_nPresentationView 1 or 2): a new frame and body without a history
// mark, the hidden-line pass without hidden curves over the output groups (shell by shell, each shell a group,
// while nDirectionMode is 2 or more) at scale 1 with the box's lower-left corner on the first corner, on layer 125
// for view 1 and 124 for view 2. The kernel is left for the generator to restore.
CObList* ProjectPresentationView(CDr2dDoc& document, const tagViewRequest& request);

// ---- the parts table

// The column layout of the table in its area: edges c_0 .. c_16, text starts, the character size and the row
// height; empty (no columns) when every column is off.
struct PartsTableLayout {
    double edges[17] = {};
    double starts[16] = {};
    double k = 0;
    double rowHeight = 0;
    int rows = 0;          // shown rows plus the total row
    bool total = false;    // column 9 or 10 shown
    bool empty = true;     // no column shown: no table
    int longest[3] = {0, 0, 0};   // longest width, depth and height texts in bytes
};
struct PartsTableArea {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};
// The rows of the table (the parts list's rows of the output groups, in order).
std::vector<const CStoneAttr*> TableRows(const CDisplayList* pMirror);
PartsTableLayout LayoutPartsTable(const std::vector<const CStoneAttr*>& rows, const CDisplayList* pMirror,
                                  const PartsTableArea& area);
// The text of column i for the row.
CString TableCellText(int column, const CStoneAttr& row, const CDisplayList* pMirror, const int longest[3]);
// One cell's text, aligned in its column by nTextArrange.
void WriteTableCellText(int column, double x1, double x2, double y, double height, double width,
                        const CString& text, const CString& font, CDr2dDoc& document);

// ---- the balloons

struct BalloonView {
    CDR2D_DisplayPoint origin;   // where the model box's lower-left corner was put before scaling
    Geo2dMatrix matrix;          // the view's scale about the origin
    double area[6] = {};         // the view area
    int view = 0;
    int longest = 0;             // the longest balloon text in bytes
};
void AddBalloonsRadial(CDr2dDoc& document, const BalloonView& view, CModelerDoc& model, CModelerView* pView);
void AddBalloonsOnGuide(CDr2dDoc& document, const BalloonView& view, CModelerDoc& model, CModelerView* pView);

// One quarter of the guide oval about its centre: quarter k covers the angles (k - 1) pi/2 to k pi/2, its parameter
// runs from 0 at the start angle to 1 at the end angle (forward is counter-clockwise).
struct GuideQuarter {
    double cx = 0, cy = 0, ax = 0, ay = 0;
    int quarter = 1;
    Geo2dPoint At(double t) const;
    double ParameterOf(const Geo2dPoint& p) const;
    double Length() const;
    // The first point where the segment p-q meets the quarter; 0 when none.
    int CutSegment(const Geo2dPoint& p, const Geo2dPoint& q, Geo2dPoint* pOut) const;
};

struct BalloonSet {
    std::vector<double> angles;
    std::vector<Geo2dPoint> parts;      // where the leaders start
    std::vector<Geo2dPoint> balloons;   // where the balloons or texts sit
    std::vector<CString> texts;
};
// One pass that moves crowded balloons along the guide and exchanges crossing leaders; 1 when it changed
// anything. V the guide's centre; right, left, top, bottom its sides; the quarters of the oval.
int SpreadBalloons(BalloonSet& set, const Geo2dPoint& V, double xR, double xL, double yT, double yB,
                   const GuideQuarter quarters[4]);
// The first point past the threshold r from p walking along the quarter by the step a (forward or backward);
// 0 when the walk leaves the quarter or the step is too small to walk.
int FindPointAlongCurve(const Geo2dPoint& p, Geo2dPoint* pOut, double a, double r, const GuideQuarter& quarter,
                        int bForward);
