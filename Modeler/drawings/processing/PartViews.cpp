// The per-part view generators: the part copied onto the world frame in its own orientation (turned to its front
// for the orthographic layouts), its views projected at one scale into its rectangle and dimensioned, the kernel
// rolled back to the marked node, the information block written above the views.
#include "2D/CDR2D_Dimension.h"
#include "2D/CDR2D_DisplayPoint.h"
#include "2D/CDR2D_Group.h"
#include "2D/CDR2D_Layer.h"
#include "2D/CDr2dDoc.h"
#include "2D/CDr2dObj.h"
#include "Collections.h"
#include "CommandIds.h"
#include "DrawingCurveExtractor.h"
#include "Lib/Shell.h"
#include "2D/Geo2d.h"
#include "Lib/Id.h"
#include "KitGeometry.h"
#include "KitModel.h"
#include "shell/ModelerDoc.h"
#include "shell/ModelerView.h"
#include "PartLayouts.h"
#include "stone/PartsList.h"
#include "drawings/ProcessingDrawing.h"
#include "stone/StoneFrames.h"
#include "stone/StoneSettings.h"
#include "drawings/ViewProjection.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <utility>

namespace {

// All angles in this file are in radians, except m_theta, m_phi and the #a values inside command
// texts, which are in degrees.
constexpr double kPi = 3.14159265358979;
constexpr double kDegreesPerRadian = 57.29577951308232;
// In radians. An edge that rounding leaves a hair short of a quarter turn still counts as having
// reached it: 1.5707960 is taken as quadrant 1, although it is slightly less than kPi / 2.
constexpr double kQuadrantTolerance = 1e-6;

enum class Generator { custom, threeViews, isometric };

// Every view is extracted on this one plane. What differs from view to view is the kernel frame
// that is current when ExtractOutline runs, so the frame must be set first.
const tagViewPlane kViewPlane = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}};

// Makes the names of the per-view layers. Any code without a case of its own gets the isometric
// suffix.
const char* ViewSuffix(int view)
{
    switch (view) {
    case ID_2D_VIEW_PLAN: return "-平面図";
    case ID_2D_VIEW_FRONT: return "-正面図";
    case ID_2D_VIEW_LEFT: return "-左側面図";
    case ID_2D_VIEW_BACK: return "-背面図";
    case ID_2D_VIEW_BOTTOM: return "-下面図";
    case ID_2D_VIEW_RIGHT: return "-右側面図";
    default: return "-アイソメ";
    }
}

// The box corner of the part box by the bits x (1), y (2), z (4).
std::array<double, 3> Corner(const double box[6], bool xMax, bool yMax, bool zMax)
{
    // The box holds the minimum x, y, z in 0 to 2 and the maximum in 3 to 5, so (true, false,
    // false) gives {box[3], box[1], box[2]}.
    return {box[xMax ? 3 : 0], box[yMax ? 4 : 1], box[zMax ? 5 : 2]};
}

// The quadrant of the projected x edge's direction: 0 to 3.
int QuadrantOf(double angle)
{
    // Tested from the highest quadrant down, so the first hit is the right one: 3.2 fails 4.71,
    // passes 3.14 and gives 2. The angle must already be below a full turn, which is why both
    // callers reduce it first.
    for (int q = 3; q > 0; --q)
        if (angle >= q * kPi / 2 - kQuadrantTolerance) return q;
    return 0;
}

// Draws one part once. Run places a copy of the shell in the model, turns and measures it, sets
// the isometric frame, asks for a layout, draws each view and rolls the model back. Each step
// feeds the next through the members: m_copy is needed to measure m_box and m_iso, both are needed
// for the layout, and the layout gives m_s, which the drawing uses. The steps therefore can't be
// reordered, and once PlaceCopy has succeeded each way out must go through RollBack.
class PartDrawing {
public:
    PartDrawing(Generator kind, CModelerView* pView, CModelerDoc* pDoc, CDr2dDoc* pDrawDoc, CStoneAttr* pPart,
                double l, double r, double b, double v, double t, int* pLayerNo, int perSheet, int dir)
        : m_kind(kind), m_pView(pView), m_pDoc(pDoc), m_pDrawDoc(pDrawDoc), m_part(*pPart), m_left(l), m_right(r),
          m_bottom(b), m_viewTop(v), m_top(t), m_pLayerNo(pLayerNo), m_perSheet(perSheet), m_dir(dir)
    {
    }

    int Run();

private:
    int Send(const CString& text) { return m_pDoc->ExecuteCommand(text, 1, 0); }
    int PlaceCopy();
    void TurnToFront();
    void MakeIsometricFrame();
    bool WidensIsometric() const;
    PartViewExtent ExtentOf(int view, double* minX, double* minY) const;
    PartViewLayout Layout();
    int HideTypeOf(const PartViewPlace& place) const;
    void DrawView(const PartViewPlace& place, CDR2D_Layer* pPartLayer);
    void DimensionOrthographic(int view, double X0, double Y0, double X1, double Y1, CDR2D_Group* pGroup);
    void DimensionIsometric(const Geo2dMatrix& matrix, double X0, double Y0, CDR2D_Group* pGroup);
    void AddDimension(const Geo2dPoint& p0, const Geo2dPoint& p1, const Geo2dPoint& line, const CString& text,
                      double lineAngle, double extAngle, CDR2D_Group* pGroup);
    void RollBack();

    Generator m_kind;
    CModelerView* m_pView;
    CModelerDoc* m_pDoc;
    CDr2dDoc* m_pDrawDoc;
    // A reference to the caller's attributes, not a copy. TurnToFront swaps size strings in it, so
    // a caller that wants its part unchanged must pass a copy.
    CStoneAttr& m_part;
    // The views fill the rectangle from m_bottom to m_viewTop; the information block takes the
    // strip from m_viewTop to m_top.
    double m_left, m_right, m_bottom, m_viewTop, m_top;
    // The caller's running layer number. On entry it is the number of the part layer; DrawView
    // raises it for each view layer, so the caller goes on from the last number used.
    int* m_pLayerNo;
    int m_perSheet, m_dir;

    // m_body and m_shell name the original shell, m_copy the body of the placed copy. Only the
    // copy is turned and measured.
    int m_body = 0, m_shell = 0, m_copy = 0;
    CStoneFrame m_frame;
    // Box of the copy in model coordinates, after the turn to the front. The orthographic extents
    // and the corners for the isometric dimensions come from it.
    double m_box[6] = {0, 0, 0, 0, 0, 0};
    // Box of the copy in the isometric frame. Only x and y (0, 1, 3, 4) are used, and
    // MakeIsometricFrame may enlarge them beyond the outline of the part.
    double m_iso[6] = {0, 0, 0, 0, 0, 0};
    // Horizontal and vertical viewing angles of the isometric view, in degrees.
    double m_theta = 0, m_phi = 0;
    // Scale from model to sheet, the same for all views of the part. It has its real value only
    // after Run has taken it from the layout.
    double m_s = 1;
    bool m_modified = false;
};

// Returns 1 with m_copy set, or 0 with nothing left to roll back, which is why Run may simply
// return on 0.
int PartDrawing::PlaceCopy()
{
    if (m_part.m_aShells.empty() || !m_part.m_aShells.front()) return 0;
    CId id;
    m_part.m_aShells.front()->GetId(id);
    m_body = id.body;
    m_shell = id.entity;
    GetShellStoneFrame(m_body, m_shell, m_frame, 1);
    const CStoneFrame& f = m_frame;
    void* before = trGetCurrentNode();
    const CString frameText = FormatString(
        "#F{FID[1]} $selfrm $pop $defbd #h{Plane[[%.16f,%.16f,%.16f],[%.16f,%.16f,%.16f],[%.16f,%.16f,%.16f]]} "
        "$deffrm3 $selfrm $pop ;",
        f.origin[0], f.origin[1], f.origin[2], f.normal[0], f.normal[1], f.normal[2], f.xDirection[0],
        f.xDirection[1], f.xDirection[2]);
    // Without a step of its own there is nothing to roll back to, and the roll-back would undo the user's.
    if (!Send(frameText) || trGetCurrentNode() == before) {
        // Clears the global error code that the refused command may have set, so that it isn't
        // carried into the next part.
        dbErrCode = 0;
        return 0;
    }
    // The mark is set after the frame step and is where RollBack returns to. If it can't be set,
    // the frame is the only step made so far and a single undo removes it.
    if (!Send("#m{1} $getnod $mark")) {
        Send("$undo;");
        return 0;
    }
    Send(FormatString("#S{SH[%d,%d]} #v{Coord[0,0,0]} $cpyshl $pop $getfrm2 #F{FID[1]} $posbd $getfrm2 #F{FID[1]} "
                      "$posfrm",
                      m_body, m_shell));
    // Read straight after the copy command, while the copy is still the current body. A command
    // sent in between could change which body that is.
    m_copy = rbBCurrent();
    return 1;
}

// m_nDetailValue1 counts the quarter turns that bring the chosen side to the front.
void PartDrawing::TurnToFront()
{
    const int q = m_part.m_nDetailValue1;
    // The axis points down, so (4 - q) * 90 about it equals q * 90 about the upward axis: q = 1
    // sends 270, q = 3 sends 90. The isometric generator leaves the body as it is.
    if (m_kind != Generator::isometric && q != 0)
        Send(FormatString("#B{BID[%d]} #d{Line[[0,0,0],[0,0,-1]]} #a{%d} #m{0} $rotbd;", m_copy, (4 - q) * 90));
    // After an odd number of quarter turns the old depth lies across the front, so 900×300×150
    // becomes 300×900×150. Two quarter turns leave the sizes as they are.
    if (q == 1 || q == 3) {
        std::swap(m_part.m_strWidth, m_part.m_strDepth);
        m_part.m_strSize = FormatString("%s×%s×%s", m_part.m_strWidth.c_str(), m_part.m_strDepth.c_str(),
                                        m_part.m_strHeight.c_str());
        // The dimension texts follow the body: they change places only where the body was really
        // turned. Swapped on an unturned body, they would stand at the wrong edges.
        if (m_kind != Generator::isometric) std::swap(m_part.m_strDimWidth, m_part.m_strDimDepth);
    }
    // Must come after the turn, because the extents of all orthographic views are read from this
    // box.
    m_pDoc->QueryModelGeometry(CId(kMirrorBody, rbMCurrent(), m_copy, 0, 0), m_box, 1);
}

// Leaves the isometric frame current. DrawView relies on that, as it sends no frame command for
// the isometric view.
void PartDrawing::MakeIsometricFrame()
{
    if (m_part.m_bDetailSet) {
        m_theta = m_part.m_dDetailValue1;
        // The body was turned by the same quarter turns, so the eye goes round with it and the
        // view still shows the same sides: 30 with one quarter turn becomes 120.
        if (m_kind != Generator::isometric && m_part.m_nDetailValue1 != 0) m_theta += 90.0 * m_part.m_nDetailValue1;
        m_phi = m_part.m_dDetailValue2;
    } else {
        double h = 0, v = 0, distance = 0;
        // Without a view the angles stay 0, which gives a view from the side at theta = -delta.
        if (m_pView) m_pView->GetCamera().GetViewAngles(h, v, distance);
        const double x[3] = {1, 0, 0}, z[3] = {0, 0, 1};
        // The copy lies with its own x direction on the world x axis. Taking off the angle the
        // part has in the model shows it as the camera sees it: camera at 45, part turned by 30,
        // theta 15.
        const double delta = clGetAngle(x, m_frame.xDirection, z) * kDegreesPerRadian;
        dbErrCode = 0;
        m_theta = h - delta;
        m_phi = v;
    }
    Send(IsometricFrameText(m_theta, m_phi));
    // Measured after the frame command, since this box is wanted in the isometric frame and not in
    // the model's.
    m_pDoc->QueryModelGeometry(CId(kMirrorBody, rbMCurrent(), m_copy, 0, 0), m_iso, 0);
    if (!WidensIsometric()) return;
    dbMatrix toModel, toFrame;
    rbFMatrix(rbFCurrent(), toModel, toFrame);
    // Model point to isometric frame, with the depth along the line of sight dropped.
    auto project = [&](const std::array<double, 3>& p) {
        double q[3];
        clTransPoint(toFrame, p.data(), q);
        return Geo2dPoint {q[0], q[1], 0};
    };
    const Geo2dPoint A = project(Corner(m_box, false, false, false)), B = project(Corner(m_box, true, false, false));
    double aAB = Geo2dAngleOfLine(&A, &B);
    // A full turn is the same direction as 0, but QuadrantOf would answer 3 for it.
    if (aAB >= 2 * kPi) aAB -= 2 * kPi;
    // One row per quadrant, each corner as its x, y, z bits. These are the corners where the kUp
    // table of DimensionIsometric sets its dimensions: row 0 has the two ends of the width edge,
    // the far end of the depth edge and the top of the height edge. Change the two tables
    // together.
    static const bool kCorners[4][4][3] = {
        {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 1, 1}},
        {{0, 1, 0}, {1, 1, 0}, {0, 0, 0}, {1, 1, 1}},
        {{0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {1, 0, 1}},
        {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 1}},
    };
    // A rounded or slanted part may not reach the corners of its box, but the dimensions start
    // there. Taking the corners in keeps them inside the extent that the layout reserves. The
    // extent can only grow.
    for (const auto& c : kCorners[QuadrantOf(aAB)]) {
        const Geo2dPoint p = project(Corner(m_box, c[0], c[1], c[2]));
        m_iso[0] = std::min(m_iso[0], p.x), m_iso[1] = std::min(m_iso[1], p.y);
        m_iso[3] = std::max(m_iso[3], p.x), m_iso[4] = std::max(m_iso[4], p.y);
    }
}

// Tells whether the isometric extent has to hold the box corners. Three views always reserve them;
// a custom layout does so only if isometric dimensions are on and one of its cells shows the
// isometric view.
bool PartDrawing::WidensIsometric() const
{
    switch (m_kind) {
    case Generator::threeViews: return true;
    case Generator::isometric: return g_cPartsList.bIsoDim != 0;
    default: {
        if (!g_cPartsList.bIsoDim || !m_part.m_pLayout) return false;
        const auto& cells = m_part.m_pLayout->m_aPairs;
        return std::any_of(cells.begin(), cells.end(),
                           [](const auto& cell) { return cell[0] == ID_2D_VIEW_ISOMETRIC; });
    }
    }
}

// Gives the unscaled size of a view and, if asked, its lower left corner in the plane of that
// view. An unknown code gives a size of zero.
PartViewExtent PartDrawing::ExtentOf(int view, double* minX, double* minY) const
{
    const double* b = m_box;
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    switch (view) {
    case ID_2D_VIEW_PLAN: x0 = b[0], x1 = b[3], y0 = b[1], y1 = b[4]; break;
    case ID_2D_VIEW_FRONT: x0 = b[0], x1 = b[3], y0 = b[2], y1 = b[5]; break;
    // Seen from this side, y runs to the left, so the interval is negated and its ends change
    // places: y from 10 to 40 becomes -40 to -10, still 30 wide. The back and bottom views do the
    // same with x and y.
    case ID_2D_VIEW_LEFT: x0 = -b[4], x1 = -b[1], y0 = b[2], y1 = b[5]; break;
    case ID_2D_VIEW_BACK: x0 = -b[3], x1 = -b[0], y0 = b[2], y1 = b[5]; break;
    case ID_2D_VIEW_BOTTOM: x0 = b[0], x1 = b[3], y0 = -b[4], y1 = -b[1]; break;
    case ID_2D_VIEW_RIGHT:
        // This case must match the frame DrawView sends for the right view under the same
        // condition. If only one of them changed, the view would be shifted out of its place.
        if (m_kind == Generator::threeViews && m_part.m_nDetailValue2 == 0)
            x0 = -b[4], x1 = -b[1];
        else
            x0 = b[1], x1 = b[4];
        y0 = b[2], y1 = b[5];
        break;
    case ID_2D_VIEW_ISOMETRIC: x0 = m_iso[0], x1 = m_iso[3], y0 = m_iso[1], y1 = m_iso[4]; break;
    default: break;
    }
    if (minX) *minX = x0;
    if (minY) *minY = y0;
    return {view, x1 - x0, y1 - y0};
}

// Only sizes go into the layout; the corners are asked for again when each view is drawn.
PartViewLayout PartDrawing::Layout()
{
    const PartViewArea area {m_left, m_right, m_bottom, m_viewTop};
    const double g = g_cDr2dObj.GetDimensionSettings().StrHeight;
    switch (m_kind) {
    case Generator::custom: {
        std::array<PartViewExtent, 9> cells;
        for (int k = 0; k < 9; ++k) {
            const int code = m_part.m_pLayout->m_aPairs[std::size_t(k)][0];
            // A cell without a view keeps its code with a zero size, so all nine cells stay in
            // their positions.
            cells[std::size_t(k)] = IsPartViewCode(code) ? ExtentOf(code, nullptr, nullptr) : PartViewExtent {code};
        }
        return LayoutCustomViews(cells, area, g, g_cPartsList.nArrange);
    }
    case Generator::threeViews:
        return LayoutThreeViews(ExtentOf(ID_2D_VIEW_FRONT, nullptr, nullptr),
                                ExtentOf(ID_2D_VIEW_PLAN, nullptr, nullptr),
                                ExtentOf(ID_2D_VIEW_RIGHT, nullptr, nullptr),
                                ExtentOf(ID_2D_VIEW_ISOMETRIC, nullptr, nullptr), area, g, g_cPartsList.nArrange);
    default: return LayoutIsometricView(ExtentOf(ID_2D_VIEW_ISOMETRIC, nullptr, nullptr), area, g);
    }
}

int PartDrawing::HideTypeOf(const PartViewPlace& place) const
{
    // Layout kind 3 holds a hidden line type for each cell. A negative cell means the place
    // doesn't come from a cell, and the type of the part applies.
    if (m_kind == Generator::custom && m_part.m_nLayoutKind == 3 && place.cell >= 0)
        return m_part.m_pLayout->m_aPairs[std::size_t(place.cell)][1];
    return m_part.m_nDetailHideType;
}

// The extension angle is counted from the dimension line, not from the sheet. That is why
// horizontal and vertical dimensions both pass kPi / 2, and the isometric ones pass ext - angle.
// Without a group the dimension stays on its own.
void PartDrawing::AddDimension(const Geo2dPoint& p0, const Geo2dPoint& p1, const Geo2dPoint& line,
                               const CString& text, double lineAngle, double extAngle, CDR2D_Group* pGroup)
{
    const tagDimAttr attr = g_cDr2dObj.GetDimensionSettings();
    const CDR2D_DisplayPoint at(line.x, line.y);
    CDR2D_Dimension* pDimension =
        m_pDrawDoc->AddLinearDimension(CDR2D_DisplayPoint(p0.x, p0.y), CDR2D_DisplayPoint(p1.x, p1.y), at, at, text,
                                       lineAngle, extAngle, 0, attr.StartMarkType, attr.EndMarkType, 1, 1, 0);
    if (pDimension && pGroup) pGroup->AddChild(pDimension);
}

void PartDrawing::DimensionOrthographic(int view, double X0, double Y0, double X1, double Y1, CDR2D_Group* pGroup)
{
    // Distance of the dimension line from the view: a text height of 3 puts it 3.9 away. It is in
    // sheet units and isn't scaled with the part.
    const double D = 1.3 * g_cDr2dObj.GetDimensionSettings().StrHeight;
    const CString& w = m_part.m_strDimWidth;
    const CString& d = m_part.m_strDimDepth;
    const CString& h = m_part.m_strDimHeight;
    // The side views have the depth across, the plan and bottom views have it upwards. The texts
    // are those of the part and aren't measured from the drawing, so the scale doesn't affect
    // them.
    const CString& horizontal = view == ID_2D_VIEW_LEFT || view == ID_2D_VIEW_RIGHT ? d : w;
    const CString& vertical = view == ID_2D_VIEW_PLAN || view == ID_2D_VIEW_BOTTOM ? d : h;
    if (view == ID_2D_VIEW_BOTTOM)
        AddDimension({X0, Y0, 0}, {X1, Y0, 0}, {X0, Y0 - D, 0}, horizontal, 0, kPi / 2, pGroup);
    else
        AddDimension({X0, Y1, 0}, {X1, Y1, 0}, {X0, Y1 + D, 0}, horizontal, 0, kPi / 2, pGroup);
    if (view == ID_2D_VIEW_RIGHT)
        AddDimension({X1, Y0, 0}, {X1, Y1, 0}, {X1 + D, Y0, 0}, vertical, kPi / 2, kPi / 2, pGroup);
    else
        AddDimension({X0, Y0, 0}, {X0, Y1, 0}, {X0 - D, Y0, 0}, vertical, kPi / 2, kPi / 2, pGroup);
}

void PartDrawing::DimensionIsometric(const Geo2dMatrix& matrix, double X0, double Y0, CDR2D_Group* pGroup)
{
    dbMatrix toModel, toFrame;
    rbFMatrix(rbFCurrent(), toModel, toFrame);
    // Takes a box corner through the same steps as the outline: into the frame, shifted so that
    // the minimum of m_iso falls on (X0, Y0), then scaled about that point. With X0 = 20, minimum
    // -50, q = 150 and scale 0.1, the shift gives 220 and the scaling 40.
    auto onSheet = [&](bool xMax, bool yMax, bool zMax) {
        double q[3];
        clTransPoint(toFrame, Corner(m_box, xMax, yMax, zMax).data(), q);
        Geo2dPoint p {q[0] - m_iso[0] + X0, q[1] - m_iso[1] + Y0, 0}, out;
        Geo2dTransformPoint(matrix, p, &out);
        return out;
    };
    const Geo2dPoint A = onSheet(false, false, false), B = onSheet(true, false, false);
    const Geo2dPoint C = onSheet(true, true, false);
    double aAB = Geo2dAngleOfLine(&A, &B);
    if (aAB >= 2 * kPi) aAB -= 2 * kPi;
    // AB runs along x and BC along y of the bottom face, so these are the directions of the two
    // axes as they appear on the sheet.
    const double dirX = aAB, dirY = Geo2dAngleOfLine(&B, &C);
    // Per row: width edge (x0, y0) to (x1, y1) and extension +1/-1 along Y; depth edge and extension along X;
    // the height edge's corner and its extension (axis 0 X, 1 Y; sign).
    struct Row {
        bool wx0, wy0, wx1, wy1;
        int wSign;
        bool dx0, dy0, dx1, dy1;
        int dSign;
        bool hx, hy;
        int hAxis, hSign;
    };
    // For views from above. Row 0 reads: width along the edge from (0,0) to (1,0), moved out along
    // -Y; depth from (0,1) to (0,0), moved out along -X; height at corner (0,1), moved out along
    // +Y.
    static const Row kUp[4] = {
        {0, 0, 1, 0, -1, 0, 1, 0, 0, -1, 0, 1, 1, +1},
        {1, 1, 0, 1, +1, 0, 1, 0, 0, -1, 1, 1, 0, +1},
        {1, 1, 0, 1, +1, 1, 0, 1, 1, +1, 1, 0, 1, -1},
        {0, 0, 1, 0, -1, 1, 0, 1, 1, +1, 0, 0, 0, -1},
    };
    // For views from below, where other edges of the bottom face lie on the outside.
    static const Row kDown[4] = {
        {0, 1, 1, 1, +1, 0, 1, 0, 0, -1, 0, 0, 1, -1},
        {1, 0, 0, 0, -1, 0, 1, 0, 0, -1, 1, 0, 0, +1},
        {1, 0, 0, 0, -1, 1, 0, 1, 1, +1, 1, 1, 1, +1},
        {0, 1, 1, 1, +1, 1, 0, 1, 1, +1, 0, 1, 0, -1},
    };
    const Row& row = (m_phi >= 0 ? kUp : kDown)[QuadrantOf(aAB)];
    const double D = 1.3 * g_cDr2dObj.GetDimensionSettings().StrHeight;
    auto direction = [&](int axis, int sign) { return (axis == 0 ? dirX : dirY) + (sign < 0 ? kPi : 0.0); };
    // Upside down the width and depth dimensions move onto the top face.
    const bool top = std::abs(m_phi) > 90;
    auto dimension = [&](Geo2dPoint p0, Geo2dPoint p1, double ext, const CString& text, bool lift) {
        // The height edge as it appears on the sheet gives the shift from the bottom face to the
        // top face.
        if (lift) {
            const Geo2dPoint bottom = onSheet(row.hx, row.hy, false), up = onSheet(row.hx, row.hy, true);
            const double dx = up.x - bottom.x, dy = up.y - bottom.y;
            p0.x += dx, p0.y += dy, p1.x += dx, p1.y += dy;
        }
        double angle = Geo2dAngleOfLine(&p0, &p1);
        if (angle > 2 * kPi) angle -= 2 * kPi;
        Geo2dPoint line;
        Geo2dPolarPoint(p0, ext, D, &line);
        AddDimension(p0, p1, line, text, angle, ext - angle, pGroup);
    };
    dimension(onSheet(row.wx0, row.wy0, false), onSheet(row.wx1, row.wy1, false), direction(1, row.wSign),
              m_part.m_strDimWidth, top);
    dimension(onSheet(row.dx0, row.dy0, false), onSheet(row.dx1, row.dy1, false), direction(0, row.dSign),
              m_part.m_strDimDepth, top);
    // The height edge already joins both faces, so it is never lifted.
    dimension(onSheet(row.hx, row.hy, true), onSheet(row.hx, row.hy, false), direction(row.hAxis, row.hSign),
              m_part.m_strDimHeight, false);
}

void PartDrawing::DrawView(const PartViewPlace& place, CDR2D_Layer* pPartLayer)
{
    CDR2D_Kernel& kernel = m_pDrawDoc->GetKernel();
    const ExchangeSettings& x = g_cDr2dObj.m_exchange;
    const bool iso = place.view == ID_2D_VIEW_ISOMETRIC;
    // The isometric frame is already current; the other views each set a frame of their own.
    if (!iso) {
        CString text = ViewFrameText(place.view, nullptr);
        if (place.view == ID_2D_VIEW_RIGHT && m_kind == Generator::threeViews && m_part.m_nDetailValue2 == 0)
            text = " #F{FID[1]} #m{0} $F2h #m{3} #m{1} $h2h $deffrm2 $selfrm $pop;";
        Send(text);
    }
    CDR2D_Layer* pLayer = pPartLayer;
    if (g_cPartsList.nDrawLayer) {
        // The view layer takes the scale of the part layer. If the kernel refuses it, it is
        // deleted here and the view goes onto the part layer; on success the kernel keeps it,
        // hence the release.
        auto layer = std::make_unique<CDR2D_Layer>(++*m_pLayerNo, m_part.m_strName + ViewSuffix(place.view),
                                                   COLORREF(0));
        layer->m_bOwnScale = 1;
        layer->m_nScaleNumerator = pPartLayer->m_nScaleNumerator;
        layer->m_nScaleDenominator = pPartLayer->m_nScaleDenominator;
        if (kernel.AddDrawLayer(layer.get(), 0)) {
            pLayer = layer.release();
            kernel.SetCurrentLayer(pLayer);
        }
    }
    double minX = 0, minY = 0;
    ExtentOf(place.view, &minX, &minY);
    CObList extracted;
    // The shift brings the lower left corner of the view to its place at model size. The matrix
    // then scales about that same point, so the corner stays where the layout put it.
    auto extractor = MakeExtractor(m_pView, &extracted, pLayer, place.x0 - minX, place.y0 - minY);
    const int hideType = HideTypeOf(place);
    // Types 0 to 4 turn hidden line handling on; any other value turns it off.
    extractor->m_nHiddenMode = hideType >= 0 && hideType <= 4 ? 1 : 0;
    extractor->m_nHiddenAttribute = HiddenAttributeOf(hideType);
    const Geo2dMatrix matrix = Geo2dScaleAbout(m_s, place.x0, place.y0);
    extractor->ExtractOutline(kViewPlane);
    CDR2D_Group* pGroup = x.group ? AddViewGroup(kernel, pLayer) : nullptr;
    CObList shown;
    AddExtracted(kernel, extracted, &matrix, pGroup, shown);
    // Makes the isometric frame current again, so a custom layout may hold its views in any order.
    // Three views keep their frames until RollBack and so depend on the isometric view being drawn
    // before the others.
    if (!iso && m_kind == Generator::custom) Send("$undo;");
    // The place gives model sizes: x0 = 20, w = 300 and scale 0.1 put the right edge at 50.
    const double X1 = place.x0 + m_s * place.w, Y1 = place.y0 + m_s * place.h;
    if (!iso)
        DimensionOrthographic(place.view, place.x0, place.y0, X1, Y1, pGroup);
    else if (g_cPartsList.bIsoDim)
        DimensionIsometric(matrix, place.x0, place.y0, pGroup);
    FinishViewGroup(pGroup, shown);
}

// Goes back to the mark, which drops the copy and the later frames, then undoes the frame step
// made before the mark, then prunes the abandoned steps. Undo alone would take back only the last
// step.
void PartDrawing::RollBack()
{
    Send("#m{2} $getnod $goto");
    Send("$undo;");
    Send("#m{2} $getnod #m{0} $prune;");
}

int PartDrawing::Run()
{
    // Read before the first command, because placing the copy touches the document although the
    // user has changed nothing.
    const BOOL modified = m_pDoc->IsModified();
    if (!PlaceCopy()) return 0;
    TurnToFront();
    MakeIsometricFrame();
    const PartViewLayout layout = Layout();
    // Nothing has been drawn on the sheet yet, so only the model has to be put back.
    if (!layout.Fits()) {
        RollBack();
        m_pDoc->SetModifiedFlag(modified);
        return 0;
    }
    m_s = layout.s;
    CDR2D_Kernel& kernel = m_pDrawDoc->GetKernel();
    auto layer = std::make_unique<CDR2D_Layer>(*m_pLayerNo, m_part.m_strName, COLORREF(0));
    layer->m_bOwnScale = 1;
    layer->m_nScaleNumerator = layout.numerator;
    layer->m_nScaleDenominator = layout.denominator;
    CDR2D_Layer* pPartLayer = layer.get();
    if (kernel.AddDrawLayer(pPartLayer, 0)) {
        layer.release();
        kernel.SetCurrentLayer(pPartLayer);
    } else {
        // A refused layer is deleted at the end of this method, so drawing goes on in the current
        // one. If there is none, the views are left out, but the outline and the information block
        // are still drawn.
        pPartLayer = kernel.GetCurrentLayer();
    }
    const CDR2D_DisplayPoint a(m_left, m_bottom), b(m_right, m_bottom), c(m_right, m_top), d(m_left, m_top);
    m_pDrawDoc->CreateLineBetween(a, b);
    m_pDrawDoc->CreateLineBetween(b, c);
    m_pDrawDoc->CreateLineBetween(c, d);
    m_pDrawDoc->CreateLineBetween(d, a);
    m_pDrawDoc->CreateLineBetween(CDR2D_DisplayPoint(m_left, m_viewTop), CDR2D_DisplayPoint(m_right, m_viewTop));
    if (pPartLayer)
        for (const PartViewPlace& place : layout.views) DrawView(place, pPartLayer);
    RollBack();
    m_pDoc->SetModifiedFlag(modified);
    // The view layers have made themselves current; the information block belongs on the part
    // layer.
    if (g_cPartsList.nDrawLayer && pPartLayer) kernel.SetCurrentLayer(pPartLayer);
    return WritePartsTableRow(m_pDrawDoc, m_part, m_left, m_right, m_viewTop, m_top, m_perSheet, m_dir);
}

int RunGenerator(Generator kind, CModelerView* pView, CModelerDoc* pModelDoc, CDr2dDoc* pDrawDoc, CStoneAttr* pPart,
                 double dLeft, double dRight, double dBottom, double dViewTop, double dTop, int* pLayerNo,
                 int nPartsPerSheet, int nPaperDir)
{
    // pView may be null here: MakeIsometricFrame tests it before asking for the camera.
    if (!pModelDoc || !pDrawDoc || !pPart || !pLayerNo) return 0;
    PartDrawing drawing(kind, pView, pModelDoc, pDrawDoc, pPart, dLeft, dRight, dBottom, dViewTop, dTop, pLayerNo,
                        nPartsPerSheet, nPaperDir);
    return drawing.Run();
}

}  // namespace

// Turns by theta + 90 first and tilts by 90 - phi after it; the order matters. Theta 30 and phi 20
// give 120 and 70. With phi = 90 the tilt is 0 and the view is straight down.
CString IsometricFrameText(double theta, double phi)
{
    return "#F{FID[1]} #m{2} $F2h $deffrm2 $selfrm $pop " + FormatString("#m{2} #a{%.12f} #m{0} $rotfrm2", theta + 90) +
           FormatString("#m{0} #a{%f} #m{0} $rotfrm2", 90 - phi) + ";";
}

int MakePartCustomViews(CModelerView* pView, CModelerDoc* pModelDoc, void*, CDr2dDoc* pDrawDoc, CStoneAttr* pPart,
                        double dLeft, double dRight, double dBottom, double dViewTop, double dTop, int* pLayerNo,
                        int nPartsPerSheet, int nPaperDir)
{
    // Layout and HideTypeOf use m_pLayout without a test, so a part without one must be stopped
    // here.
    if (!pPart || !pPart->m_pLayout) return 0;
    return RunGenerator(Generator::custom, pView, pModelDoc, pDrawDoc, pPart, dLeft, dRight, dBottom, dViewTop, dTop,
                        pLayerNo, nPartsPerSheet, nPaperDir);
}

int MakePartThreeViews(CModelerView* pView, CModelerDoc* pModelDoc, void*, CDr2dDoc* pDrawDoc, CStoneAttr* pPart,
                       double dLeft, double dRight, double dBottom, double dViewTop, double dTop, int* pLayerNo,
                       int nPartsPerSheet, int nPaperDir)
{
    return RunGenerator(Generator::threeViews, pView, pModelDoc, pDrawDoc, pPart, dLeft, dRight, dBottom, dViewTop,
                        dTop, pLayerNo, nPartsPerSheet, nPaperDir);
}

int MakePartIsometricView(CModelerView* pView, CModelerDoc* pModelDoc, void*, CDr2dDoc* pDrawDoc, CStoneAttr* pPart,
                          double dLeft, double dRight, double dBottom, double dViewTop, double dTop, int* pLayerNo,
                          int nPartsPerSheet, int nPaperDir)
{
    return RunGenerator(Generator::isometric, pView, pModelDoc, pDrawDoc, pPart, dLeft, dRight, dBottom, dViewTop,
                        dTop, pLayerNo, nPartsPerSheet, nPaperDir);
}
