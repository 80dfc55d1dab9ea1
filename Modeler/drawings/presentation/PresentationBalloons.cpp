// The balloons of a presentation view: numbered balloons or leader texts of the parts of the output groups, on
// rays from the view's centre (radial) or on a guide rectangle or oval around the view, and the guide's outline on
// the hidden layer "バルーンガイド".
#include "2D/CDR2D_DisplayPointArray.h"
#include "2D/CDR2D_Layer.h"
#include "2D/CDr2dDoc.h"
#include "2D/CDr2dObj.h"
#include "CommandIds.h"
#include "Cp932.h"
#include "Lib/DisplayList.h"
#include "Lib/Element.h"
#include "2D/Geo2d.h"
#include "Lib/Id.h"
#include "KitModel.h"
#include "KitGeometry.h"
#include "shell/ModelerDoc.h"
#include "stone/PartsList.h"
#include "drawings/PresentationDrawing.h"
#include "Lib/Shell.h"
#include "drawings/ViewProjection.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

constexpr double kPi = 3.14159265358979;
// BalloonLayer finds a layer by its number alone, so these two numbers must differ from each other
// and from layers used for something else.
constexpr int kBalloonLayer = 127;
constexpr int kGuideLayer = 126;

// The layer of the number, made with the drawing's scale when missing.
CDR2D_Layer* BalloonLayer(CDr2dDoc& document, int number, const char* name, COLORREF color)
{
    CDR2D_Kernel& kernel = document.GetKernel();
    // An existing layer is returned as it is; name and colour take effect only when the layer is
    // created.
    for (CDR2D_Layer* pLayer : kernel.GetDrawLayers())
        if (pLayer->GetNumber() == number) return pLayer;
    auto layer = std::make_unique<CDR2D_Layer>(number, name, color);
    layer->m_nScaleNumerator = kernel.GetScaleNumerator();
    layer->m_nScaleDenominator = kernel.GetScaleDenominator();
    // On failure the unique_ptr deletes the layer. After success it must let go of it, since the
    // kernel's list then refers to the layer.
    if (!kernel.AddDrawLayer(layer.get(), 0)) return nullptr;
    return layer.release();
}

// Takes a point from the working space, where the model has its own size, to the scaled position
// on the sheet.
Geo2dPoint Mapped(const Geo2dMatrix& matrix, const Geo2dPoint& p)
{
    Geo2dPoint out;
    Geo2dTransformPoint(matrix, p, &out);
    return out;
}

CDR2D_DisplayPoint Display(const Geo2dPoint& p)
{
    return CDR2D_DisplayPoint(p.x, p.y);
}

// A byte is half a character wide: 5 bytes at width 4 take 10. The width is read from the global
// settings, so a view's reduced balloon sizes must be applied before this is called.
double TextWidth(const CString& text)
{
    return Cp932Length(text) * g_cDr2dObj.m_pickup.PickUpStrWidth * 0.5;
}

// One balloon to draw: the part's point and the place of its balloon, in the working space.
struct PartPoint {
    // Row and shell are borrowed from the parts list and the model; the list may not be rebuilt
    // while these points are in use.
    const CStoneAttr* row = nullptr;
    const CShell* shell = nullptr;
    Geo2dPoint P;
};

// What both generators share: the frame turned to the view, the model's box and the shells' points.
class BalloonStart {
public:
    // Changes the model's work frame and gathers the points in it. The object has to live until
    // the last balloon is drawn, because its destructor puts the frame and the current layer back.
    BalloonStart(CDr2dDoc& document, const BalloonView& view, CModelerDoc& model, CModelerView* pView)
        : m_document(document), m_view(view), m_model(model)
    {
        // A view code other than these four gets the frame of the isometric view.
        const int frameView = view.view == ID_2D_VIEW_PLAN || view.view == ID_2D_VIEW_RIGHT ||
                                      view.view == ID_2D_VIEW_LEFT || view.view == ID_2D_VIEW_FRONT
                                  ? view.view
                                  : ID_2D_VIEW_ISOMETRIC;
        m_ok = model.ExecuteCommand(ViewFrameText(frameView, pView), 0, 0) != 0;
        if (!m_ok) return;
        ModelBox(model, box);
        // Moves the model's box so that its lower-left corner falls on the view's origin. With the
        // origin at x = 20 and the box starting at -500, d.x is 520.
        d = {view.origin.GetX() - box[0], view.origin.GetY() - box[1], 0};
        c = {(box[0] + box[3]) / 2 + d.x, (box[1] + box[4]) / 2 + d.y, 0};
        m_pPrevious = document.GetKernel().GetCurrentLayer();
        const CPartsList& list = g_cPartsList;
        const CDisplayList* pMirror = model.GetDisplayList();
        // One balloon a part applies to number balloons only; with volume or size texts each shell
        // in the row gets its own.
        const bool first = list.nBalloonTxt == 0 && list.bBalloonOne;
        for (const auto& row : list.m_aRows) {
            if (!RowIsOutput(*row, pMirror)) continue;
            // One balloon a part goes to its chosen representing shell.
            const std::vector<CShell*>& shells =
                first && row->m_pRightPart && !row->m_pRightPart->m_aShells.empty() ? row->m_pRightPart->m_aShells
                                                                                    : row->m_aShells;
            for (const CShell* pShell : shells) {
                PartPoint part;
                part.row = row.get();
                part.shell = pShell;
                part.P = ShellCentre(*pShell, 0);
                part.P.x += d.x;
                part.P.y += d.y;
                parts.push_back(part);
                if (first) break;
            }
        }
    }
    // Runs on every way out of the generators. When the frame command failed nothing was changed,
    // so nothing is undone.
    ~BalloonStart()
    {
        if (!m_ok) return;
        m_document.GetKernel().SetCurrentLayer(m_pPrevious);
        m_model.ExecuteCommand("$cancel;", 0, 0);
    }
    bool Ok() const { return m_ok; }

    // The centre of the shell's box in the current frame (mode 0) or in world coordinates (1).
    Geo2dPoint ShellCentre(const CShell& shell, int mode) const
    {
        CId id;
        shell.GetId(id);
        id.model = rbMCurrent();
        // The box starts as zeros, so a query that fills in nothing yields the centre (0, 0).
        double b[6] = {0, 0, 0, 0, 0, 0};
        m_model.QueryModelGeometry(id, b, mode);
        return {(b[0] + b[3]) / 2, (b[1] + b[4]) / 2, 0};
    }
    // Draws the guide's outline on the hidden guide layer with the curve attribute 1.
    template <typename Draw>
    void Guide(Draw draw)
    {
        CDR2D_Layer* pGuide = BalloonLayer(m_document, kGuideLayer, "バルーンガイド", COLORREF(255));
        if (!pGuide) return;
        CDR2D_Kernel& kernel = m_document.GetKernel();
        CDR2D_Layer* pCurrent = kernel.GetCurrentLayer();
        kernel.SetCurrentLayer(pGuide);
        const int penType = g_cDr2dObj.m_nPenType;
        g_cDr2dObj.m_nPenType = 1;
        draw();
        g_cDr2dObj.m_nPenType = penType;
        kernel.SetCurrentLayer(pCurrent);
        pGuide->SetVisible(0);
    }
    // The layer stays current until the destructor restores the previous one, so Guide, called in
    // between, returns to the balloon layer.
    bool MakeBalloonLayerCurrent()
    {
        CDR2D_Layer* pLayer = BalloonLayer(m_document, kBalloonLayer, "バルーン", g_cDr2dObj.m_balloon.color);
        return pLayer && m_document.GetKernel().SetCurrentLayer(pLayer);
    }

    // Smallest x, y and z, then largest x, y and z, measured in the view's frame and not yet moved
    // by d.
    double box[6] = {0, 0, 0, 0, 0, 0};
    Geo2dPoint d, c;
    std::vector<PartPoint> parts;

private:
    CDr2dDoc& m_document;
    const BalloonView& m_view;
    CModelerDoc& m_model;
    CDR2D_Layer* m_pPrevious = nullptr;
    bool m_ok = false;
};

void AddRectangle(CDr2dDoc& document, const Geo2dPoint& a, const Geo2dPoint& b)
{
    CDR2D_DisplayPointArray corners;
    corners.Add(Display(a));
    corners.Add(Display(b));
    // The object returned by CreateRect is the caller's to delete; the rectangle is made for its
    // effect on the document.
    delete document.CreateRect(corners);
}

// A leader with its text outside the view (on the guide), or on the part, centred on it along the angle.
void LeaderOutside(CDr2dDoc& document, const Geo2dPoint& P, const Geo2dPoint& Q, const CString& text, bool rightOfPart)
{
    const double w = TextWidth(text);
    // The text keeps a tenth of its width as a gap from Q. At w = 20 it starts 2 to the right of
    // Q, or 22 to the left so that it ends 2 before Q.
    const Geo2dPoint Q2 {rightOfPart ? Q.x + 0.1 * w : Q.x - 1.1 * w, Q.y, 0};
    document.CreateLeader(Display(P), Display(Q), Display(Q2), Display(Q2), text, 3);
}

void LeaderOnPart(CDr2dDoc& document, Geo2dPoint P, const CString& text, const double* pAngle)
{
    const double w = TextWidth(text);
    Geo2dPoint Q = P;
    if (pAngle) {
        // P goes back and Q forward by half the text's width, which leaves the part's point in the
        // middle. The inputs are copied because the output is written to the same point.
        Geo2dPolarPoint(Geo2dPoint(P), *pAngle + kPi, w / 2, &P);
        Geo2dPolarPoint(Geo2dPoint(Q), *pAngle, w / 2, &Q);
    } else {
        P.x -= w / 2;
        Q.x += w / 2;
    }
    document.CreateLeader(Display(P), Display(P), Display(Q), Display(P), text, 0);
}

// The direction of a frame axis in the view, folded into the right half.
double FoldedAxisAngle(const double axis[3])
{
    dbMatrix toModel, toFrame;
    rbFMatrix(rbFCurrent(), toModel, toFrame);
    const double origin[3] = {0, 0, 0};
    double a[3], b[3];
    clTransPoint(toFrame, origin, a);
    clTransPoint(toFrame, axis, b);
    Geo2dPoint p {a[0], a[1], 0}, q {b[0], b[1], 0};
    double angle = Geo2dAngleOfLine(&p, &q);
    // Opposite directions count as one axis, and the one running rightwards is kept so that the
    // text is not upside down: 200° becomes 20°, and 120° becomes 300°.
    if (angle > kPi) angle -= kPi;
    if (angle > kPi / 2) angle += kPi;
    return angle;
}

}  // namespace

// Points are placed on a rectangle around the model in working space, then mapped to the sheet,
// where overlaps are resolved by drawing balloons in towards their parts.
void AddBalloonsRadial(CDr2dDoc& document, const BalloonView& view, CModelerDoc& model, CModelerView* pView)
{
    BalloonStart start(document, view, model, pView);
    if (!start.Ok() || !start.MakeBalloonLayerCurrent()) return;
    const CPartsList& list = g_cPartsList;
    // A scale that is not positive is replaced by 1, since the margin below is divided by it.
    const double C = g_cDr2dObj.m_balloon.radius, s = view.matrix.m[0] > dbEps ? view.matrix.m[0] : 1.0;
    // The margin is three radii on the sheet, converted to working space: a radius of 4 at scale
    // 0.02 gives 600.
    const double margin = 3 * C / s;
    const double xl = start.box[0] - margin + start.d.x, xr = start.box[3] + margin + start.d.x;
    const double yb = start.box[1] - margin + start.d.y, yt = start.box[4] + margin + start.d.y;
    const double D = 2 * C;
    const Geo2dPoint& c = start.c;
    std::vector<Geo2dPoint> placed;
    for (const PartPoint& part : start.parts) {
        Geo2dPoint P = part.P, Q = P;
        if (list.nBalloonPos) {
            Q = {P.x < c.x ? xl : xr, P.y < c.y ? yb : yt, 0};
            if (std::abs(P.x - c.x) > dbEps && std::abs(P.y - c.y) > dbEps) {
                // The smaller factor is where the ray first meets a side. From centre (0, 0)
                // through (100, 50) with sides at 600 and 400 the factors are 6 and 8, so Q is
                // (600, 300).
                const double t = std::min((Q.x - c.x) / (P.x - c.x), (Q.y - c.y) / (P.y - c.y));
                Q = {c.x + (P.x - c.x) * t, c.y + (P.y - c.y) * t, 0};
            }
        }
        // From here on distances are in sheet units, as the balloon diameter D is.
        P = Mapped(view.matrix, P);
        Q = Mapped(view.matrix, Q);
        if (list.nBalloonPos) {
            for (std::size_t k = 0; k < placed.size(); ++k) {
                const double dist = Geo2dDistanceXY(&placed[k], &Q);
                if (dist >= D) continue;
                // No room is left between the balloon and its part, so the balloon is put on the
                // part itself and the search ends, even if it overlaps there.
                if (Geo2dDistanceXY(&Q, &P) < D) {
                    Q = P;
                    break;
                }
                // The distance is negative, so Q moves towards P. With D = 8 and dist = 5 it moves
                // by 4; a step is always longer than 1, which keeps the search from going on
                // endlessly.
                Geo2dPolarPoint(Geo2dPoint(Q), Geo2dAngleOfLine(&P, &Q), dist - D - 1, &Q);
                // The loop's increment wraps this back to 0. The new place may touch a balloon
                // that was already passed.
                k = std::size_t(-1);   // scanned again from the first
            }
            placed.push_back(Q);
        }
        if (list.nBalloonTxt) {
            // Any nonzero text mode writes the volume here; PresentationRun::Balloons sends text
            // mode 2, the sizes, to AddBalloonsOnGuide instead.
            const CString text = FormatStoneLength(part.row->m_dCutVolume, 1);
            if (list.nBalloonPos)
                LeaderOutside(document, P, Q, text, P.x <= Q.x);
            else
                LeaderOnPart(document, P, text, nullptr);
        } else {
            document.CreateBalloon(Display(P), Display(Q), C, FormatString("%d", part.row->m_nNumber), 3, 0);
        }
    }
    // Drawn after the balloons, from the same rectangle the rays were cut with.
    start.Guide([&] { AddRectangle(document, Mapped(view.matrix, {xr, yt, 0}), Mapped(view.matrix, {xl, yb, 0})); });
}

// Unlike the radial form, the guide is derived from the view's area on the sheet, and crowded
// balloons are spread along it rather than drawn inwards.
void AddBalloonsOnGuide(CDr2dDoc& document, const BalloonView& view, CModelerDoc& model, CModelerView* pView)
{
    BalloonStart start(document, view, model, pView);
    if (!start.Ok()) return;
    const CPartsList& list = g_cPartsList;
    const double C = g_cDr2dObj.m_balloon.radius, s = view.matrix.m[0] > dbEps ? view.matrix.m[0] : 1.0;
    const double B = g_cDr2dObj.m_pickup.PickUpStrWidth;
    const double ox = view.origin.GetX(), oy = view.origin.GetY();
    // Room for the longest text: half a character width a byte plus the tenth that LeaderOutside
    // adds. With 8 bytes at width 4 that is 17.6, plus the radius.
    const double g = list.nBalloonTxt ? view.longest * B * 0.55 + C : 2 * C;
    // Undoes the scaling about the view's origin to bring the sheet area back to working space.
    // With ox = 100, a right edge of 200, g = 10 and s = 0.1, R is 100 + 90 / 0.1 = 1000.
    double R = ox + (view.area[3] - g - ox) / s, Lg = ox + (view.area[0] + g - ox) / s;
    double T = oy + (view.area[4] - 2 * C - oy) / s, Bm = oy + (view.area[1] + 2 * C - oy) / s;
    // An inset larger than the area would turn the guide inside out; swapping keeps left below
    // right and bottom below top.
    if (R < Lg) std::swap(R, Lg);
    if (T < Bm) std::swap(T, Bm);
    const Geo2dPoint& c = start.c;

    // Leader directions along the model's axes.
    double ax = 0, ay = 0, mx = 0, my = 0, qx = 0, qy = 0;
    // Angles are used only for texts standing on the parts; numbers and texts on the guide ignore
    // them.
    const bool angled = list.bBallonAngle && list.nBalloonTxt && !list.nBalloonPos;
    if (list.bBallonAngle) {
        if (view.view == ID_2D_VIEW_PLAN) ay = kPi / 2;
        if (view.view == ID_2D_VIEW_ISOMETRIC) {
            const double xAxis[3] = {100, 0, 0}, yAxis[3] = {0, 100, 0};
            ax = FoldedAxisAngle(xAxis);
            ay = FoldedAxisAngle(yAxis);
        }
        double world[6] = {0, 0, 0, 0, 0, 0};
        ModelBox(model, world, 1);
        mx = (world[0] + world[3]) / 2;
        my = (world[1] + world[4]) / 2;
        // Zones around the model's middle, a fifth of its width and three tenths of its depth,
        // that decide below which axis a leader follows.
        qx = 0.2 * std::abs(world[3] - world[0]);
        qy = 0.3 * std::abs(world[4] - world[1]);
    }
    // One ellipse inscribed in the rectangle, as four quarters numbered 1 to 4, so a quadrant's
    // arc is at index quadrant - 1.
    auto quarters = [](double l, double r, double b, double t, GuideQuarter out[4]) {
        for (int k = 0; k < 4; ++k) out[k] = {(l + r) / 2, (b + t) / 2, (r - l) / 2, (t - b) / 2, k + 1};
    };
    GuideQuarter arcs[4];
    quarters(Lg, R, Bm, T, arcs);

    BalloonSet set;
    std::vector<double> leaderAngles;
    for (const PartPoint& part : start.parts) {
        if (angled) {
            const Geo2dPoint w = start.ShellCentre(*part.shell, 1);
            // A shell near the middle in y but well off it in x follows the y axis, the others the
            // x axis. For a box of 1000 by 2000 from zero, a shell at (900, 1100) is 100 < 600 and
            // 400 > 200 off, so it gets ay.
            leaderAngles.push_back(std::abs(w.y - my) < qy && std::abs(w.x - mx) > qx ? ay : ax);
        }
        const Geo2dPoint P = part.P;
        Geo2dPoint Q = P;
        if (list.nBalloonPos) {
            Q = {P.x < c.x ? Lg : R, P.y < c.y ? Bm : T, 0};
            if (std::abs(P.x - c.x) > dbEps || std::abs(P.y - c.y) > dbEps) {
                const double tx = std::abs(P.x - c.x) <= dbEps ? 1000000.0 : (Q.x - c.x) / (P.x - c.x);
                const double ty = std::abs(P.y - c.y) <= dbEps ? 1000000.0 : (Q.y - c.y) / (P.y - c.y);
                const double t = std::min(tx, ty);
                Q = {c.x + (P.x - c.x) * t, c.y + (P.y - c.y) * t, 0};
            }
            if (list.bBalloonOval) {
                const int quadrant = Q.x >= c.x ? (Q.y >= c.y ? 1 : 4) : (Q.y >= c.y ? 2 : 3);
                Geo2dPoint cut;
                // Q lies on the rectangle, on or outside the inscribed ellipse, so doubling the
                // ray makes it cross the arc. If no cut is found, Q stays on the rectangle.
                const Geo2dPoint far {c.x + (Q.x - c.x) * 2, c.y + (Q.y - c.y) * 2, 0};
                if (arcs[quadrant - 1].CutSegment(c, far, &cut)) Q = cut;
            }
        }
        // The lists in set, and leaderAngles when angled, are filled once per part and share one
        // index; an entry skipped in one would attach texts to the wrong parts.
        set.parts.push_back(Mapped(view.matrix, P));
        set.balloons.push_back(Mapped(view.matrix, Q));
        set.texts.push_back(BalloonText(*part.row));
    }

    Geo2dPoint top = Mapped(view.matrix, {R, T, 0}), low = Mapped(view.matrix, {Lg, Bm, 0});
    const double sR = std::max(top.x, low.x), sL = std::min(top.x, low.x);
    const double sT = std::max(top.y, low.y), sB = std::min(top.y, low.y);
    const Geo2dPoint V {(sL + sR) / 2, (sB + sT) / 2, 0};
    if (list.nBalloonPos) {
        // The quarters are built again from the sheet's limits because the balloons have been
        // mapped by now; those in working space served only for the cut above.
        quarters(sL, sR, sB, sT, arcs);
        for (const Geo2dPoint& Q : set.balloons) set.angles.push_back(Geo2dAngleOfLine(&V, &Q));
        // Ten passes at most, so crowded balloons cannot keep the loop running; it ends sooner
        // when SpreadBalloons returns zero.
        for (int pass = 0; pass < 10; ++pass)
            if (!SpreadBalloons(set, V, sR, sL, sT, sB, arcs)) break;
    }

    // The layer is made current only once the places are settled; without it neither balloons nor
    // the guide are drawn.
    if (!start.MakeBalloonLayerCurrent()) return;
    const int frameValue = g_cDr2dObj.m_balloon.circle ? 0 : 255;
    for (std::size_t k = 0; k < set.texts.size(); ++k) {
        const Geo2dPoint& P = set.parts[k];
        const Geo2dPoint& Q = set.balloons[k];
        if (list.nBalloonTxt) {
            if (list.nBalloonPos)
                LeaderOutside(document, P, Q, set.texts[k], !(Q.x < P.x));
            else
                LeaderOnPart(document, P, set.texts[k], angled ? &leaderAngles[k] : nullptr);
        } else {
            document.CreateBalloon(Display(P), Display(Q), C, set.texts[k], 3, frameValue);
        }
    }
    // Without outside balloons nothing was placed on the guide, so no outline is kept.
    if (!list.nBalloonPos) return;
    start.Guide([&] {
        if (list.bBalloonOval)
            document.CreateEllipse(ID_2D_ELLIPSE, Display(V), 0, (sR - sL) / 2, (sT - sB) / 2, 0, 2 * kPi);
        else
            AddRectangle(document, {sR, sT, 0}, {sL, sB, 0});
    });
}
