// The detail view: the entities around a detail circle copied, enlarged, moved onto the view circle and clipped
// to it, on a layer of their own with the view circle and its leader.
#include "2D/CDr2dDoc.h"

#include "2D/CDR2D_Arc.h"
#include "2D/CDR2D_Balloon.h"
#include "2D/CDR2D_DisplayPrim.h"
#include "2D/CDR2D_Ellipse.h"
#include "2D/CDR2D_Layer.h"
#include "2D/CDR2D_Line.h"
#include "2D/CDR2D_Text.h"
#include "2D/CDr2dLayerView.h"
#include "2D/CDr2dView.h"
#include "Collections.h"
#include "EditTransforms.h"
#include "EntityCrossings.h"
#include "2D/Geo2d.h"
#include "KernelTolerance.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <numbers>
#include <vector>

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr char kDetailLayerName[] = "部分拡大図";

double LayerFactor(const CDR2D_Layer* pLayer)
{
    // A missing layer or a scale word of 0 or below counts as 1:1.
    if (!pLayer || pLayer->m_nScaleNumerator <= 0 || pLayer->m_nScaleDenominator <= 0) return 1.0;
    return double(pLayer->m_nScaleDenominator) / double(pLayer->m_nScaleNumerator);
}

// The draw layer most selected entities lie on, counted by number; the lowest number wins a tie. Entities
// without a draw layer are not counted.
int MostUsedLayerNumber(const std::vector<CDR2D_Entity*>& entities)
{
    // The map runs through the numbers in ascending order and only a strictly higher count
    // replaces the best, so layers 3, 3, 5, 5 give 3. With nothing counted the answer is -1, which
    // the caller takes as no layer.
    std::map<int, int> counts;
    for (const CDR2D_Entity* pEntity : entities)
        if (const CDR2D_Layer* pLayer = pEntity->GetLayer(); pLayer && !pLayer->IsGuideLayer())
            ++counts[pLayer->GetNumber()];
    int best = -1, most = 0;
    for (const auto& [number, count] : counts)
        if (count > most) {
            best = number;
            most = count;
        }
    return best;
}

// Clips the enlarged copies to the circle and adds what lies inside to the drawing.
class DetailClip {
public:
    DetailClip(CDR2D_Kernel& kernel, CObList& result, Geo2dPoint centre, double radius)
        : m_kernel(kernel), m_result(result), m_centre(centre), m_radius(radius)
    {
        const Geo2dPoint start {centre.x + radius, centre.y, 0.0};
        // Start and end at the same point make the arc a full circle. It is built once and serves
        // every crossing search.
        m_circle.Set(&centre, &start, &start, 0, 1);
    }

    // The copy stays the caller's: what goes into the drawing is always a further clone or piece
    // of it, so the caller may delete the copy afterwards.
    void Clip(CDR2D_Entity* pCopy)
    {
        switch (pCopy->GetType()) {
        case DR2D_TYPE_TEXT: ClipText(static_cast<CDR2D_Text*>(pCopy)); break;
        case DR2D_TYPE_LINE: ClipLine(pCopy); break;
        case DR2D_TYPE_ARC: ClipArc(static_cast<CDR2D_Arc*>(pCopy)); break;
        case DR2D_TYPE_ELLIPSE: ClipEllipse(static_cast<CDR2D_Ellipse*>(pCopy)); break;
        case DR2D_TYPE_CURVE: ClipCurve(pCopy); break;
        default: break;   // groups, points and the like have no curve to clip
        }
    }

private:
    // A point exactly on the circle counts as outside.
    bool Inside(const Geo2dPoint& point) const { return Geo2dDistanceXY(&point, &m_centre) < m_radius; }

    // Hands the entity to the kernel, gives it a display primitive and lists that primitive for
    // painting. Null is accepted, so a piece that could not be made is simply left out.
    void Add(CDR2D_Entity* pEntity)
    {
        if (!pEntity) return;
        m_kernel.AddEntity(pEntity, 0);
        pEntity->SetDisplayPrim(new CDR2D_DisplayPrim(pEntity));
        m_result.AddTail(pEntity->GetDisplayPrim());
    }

    // A text is kept whole or not at all. The extent is taken as the box before turning, and its
    // corners are turned about the insertion point: width 30, height 10 and a quarter turn give
    // offsets (0, 30), (-10, 30) and (-10, 0). As a circle is convex, four corners within it mean
    // the whole box is.
    void ClipText(CDR2D_Text* pText)
    {
        Geo2dPoint insertion, far;
        pText->GetExtent(&insertion, &far);
        const double w = far.x - insertion.x, h = far.y - insertion.y;
        const double c = std::cos(pText->GetAngle()), s = std::sin(pText->GetAngle());
        const Geo2dPoint corners[4] = {insertion,
                                       {insertion.x + w * c, insertion.y + w * s, 0.0},
                                       {insertion.x + w * c - h * s, insertion.y + w * s + h * c, 0.0},
                                       {insertion.x - h * s, insertion.y + h * c, 0.0}};
        for (const Geo2dPoint& corner : corners)
            if (Geo2dDistanceXY(&corner, &m_centre) > m_radius) return;
        Add(pText->Clone());
    }

    void ClipLine(CDR2D_Entity* pLine)
    {
        Geo2dPoint a, b;
        pLine->GetStartPoint(&a);
        pLine->GetEndPoint(&b);
        // The circle is convex, so a line with both ends inside cannot leave it.
        if (Inside(a) && Inside(b)) {
            Add(pLine->Clone());
            return;
        }
        // Both ends outside: left out, even where the line crosses the circle.
        if (!Inside(a) && Geo2dDistanceXY(&b, &m_centre) > m_radius) return;
        // The line is split at the crossings and each part judged by its middle. For a circle of
        // radius 10 about the origin and a line from (0, 0) to (20, 0), the stops are 0, 10 and 20
        // along x; the part with its middle at 5 stays, the one at 15 goes.
        std::vector<Geo2dPoint> stops {a};
        const auto& circle = *static_cast<const dbCvArc*>(m_circle.GetCurve()->data);
        Geo2dPoint crossings[2];
        const int count = Geo2dIntersectSegmentArc(a, b, circle, crossings);
        for (int i = 0; i < count; ++i) stops.push_back(crossings[i]);
        stops.push_back(b);
        for (std::size_t i = 0; i + 1 < stops.size(); ++i) {
            const Geo2dPoint middle {(stops[i].x + stops[i + 1].x) / 2, (stops[i].y + stops[i + 1].y) / 2, 0.0};
            // Coinciding stops, as when an end lies on the circle, would give a line of no length.
            if (Geo2dSamePoint(&stops[i], &stops[i + 1]) || !Inside(middle)) continue;
            CDR2D_Entity* pPiece = pLine->Clone();
            pPiece->SetStartPoint(&stops[i], 0);
            pPiece->SetEndPoint(&stops[i + 1], 0);
            Add(pPiece);
        }
    }

    // An arc or ellipse as the clipping sees it: where it starts and how far it turns counter-clockwise, in the
    // angles its points are seen at from its centre; the point at an angle from the start; its piece between
    // two such angles.
    struct Round {
        CDR2D_Entity* pEntity;
        // A full round has no real ends, so its pieces may run across the start angle.
        bool full;
        double sweep;
        std::function<double(const Geo2dPoint&)> angleOf;   // from the start, in [0, 2 pi)
        std::function<Geo2dPoint(double)> at;
        // Answers a new entity for the caller to take over, or null when it could not be made.
        std::function<CDR2D_Entity*(double, double)> piece;
    };

    // Describes the arc as a Round and leaves the cutting to ClipRound. Angles are measured from
    // the arc's start, so the angle of a point on the arc grows steadily from 0 to the sweep, even
    // where the arc passes the zero direction.
    void ClipArc(CDR2D_Arc* pArc)
    {
        Geo2dPoint centre, start, end;
        pArc->GetCenter(&centre);
        pArc->GetStartPoint(&start);
        pArc->GetEndPoint(&end);
        const double radius = pArc->GetRadius();
        const double a0 = Geo2dAngleOfLine(&centre, &start);
        Round round {pArc, Geo2dSamePoint(&start, &end) != 0, kTwoPi, {}, {}, {}};
        round.angleOf = [centre, a0](const Geo2dPoint& p) { return Turned(Geo2dAngleOfLine(&centre, &p) - a0); };
        round.at = [centre, radius, a0](double t) {
            return Geo2dPoint {centre.x + radius * std::cos(a0 + t), centre.y + radius * std::sin(a0 + t), 0.0};
        };
        // The lambda holds the local Round by reference, so it must not be kept beyond this call.
        round.piece = [pArc, &round](double from, double to) {
            CDR2D_Entity* pPiece = pArc->Clone();
            const Geo2dPoint a = round.at(from), b = round.at(to);
            pPiece->SetStartPoint(&a, 0);
            pPiece->SetEndPoint(&b, 0);
            return pPiece;
        };
        if (!round.full) {
            // A start at 350 degrees and an end at 20 give -330, folded to a sweep of 30. A sweep
            // that comes out as 0 is raised to a full turn.
            round.sweep = round.angleOf(end);
            if (round.sweep <= 0) round.sweep += kTwoPi;
        }
        ClipRound(round);
    }

    // An ellipse's angles are those of its own frame, its points at the frame's polar angles.
    void ClipEllipse(CDR2D_Ellipse* pEllipse)
    {
        Geo2dPoint centre;
        pEllipse->GetCenter(&centre);
        const double rotation = pEllipse->GetRotation(), ax = pEllipse->GetAxisX(), ay = pEllipse->GetAxisY();
        // A zero axis would bring a division by zero in the radius below. The negated comparison
        // turns away NaN as well.
        if (!(ax > 0.0) || !(ay > 0.0)) return;
        const bool full = !pEllipse->IsArc();
        const double a0 = full ? 0.0 : pEllipse->GetStartAngle();
        Round round {pEllipse, full, full ? kTwoPi : pEllipse->GetEndAngle() - a0, {}, {}, {}};
        round.angleOf = [centre, rotation, a0](const Geo2dPoint& p) {
            return Turned(Geo2dAngleOfLine(&centre, &p) - rotation - a0);
        };
        round.at = [centre, rotation, ax, ay, a0](double t) {
            const double c = std::cos(a0 + t), s = std::sin(a0 + t);
            // The distance from the centre at a polar angle, not at the ellipse's parameter. With
            // axes 4 and 2 it is 8 / 2 = 4 along x and 8 / 4 = 2 along y.
            const double r = ax * ay / std::hypot(ay * c, ax * s);
            const double x = r * c, y = r * s;
            return Geo2dPoint {centre.x + x * std::cos(rotation) - y * std::sin(rotation),
                               centre.y + x * std::sin(rotation) + y * std::cos(rotation), 0.0};
        };
        round.piece = [pEllipse, centre, rotation, ax, ay, a0](double from, double to) -> CDR2D_Entity* {
            auto* pPiece = static_cast<CDR2D_Ellipse*>(pEllipse->Clone());
            // Each piece is set anew as an elliptical arc with the frame, attributes and pen width
            // of the source; only its angles differ. If that fails, the clone is deleted here and
            // Add skips the null.
            if (pPiece->Set(1, &centre, rotation, ax, ay, a0 + from, a0 + to, pEllipse->GetCurveAttribute(),
                            pEllipse->GetPenWidth()))
                return pPiece;
            delete pPiece;
            return nullptr;
        };
        if (!(round.sweep > 0.0)) return;
        ClipRound(round);
    }

    static double Turned(double a)
    {
        // fmod keeps the sign of its argument, so a negative rest needs one more turn: -30 degrees
        // becomes 330.
        a = std::fmod(a, kTwoPi);
        return a < 0 ? a + kTwoPi : a;
    }

    // The pieces between the crossings with the circle, counter-clockwise, each kept whose middle lies inside.
    void ClipRound(const Round& round)
    {
        std::vector<double> cuts;   // angles from the start
        int piece[kMostEntityCrossings];
        double param[kMostEntityCrossings];
        Geo2dPoint points[kMostEntityCrossings];
        const int count = Geo2dCrossingsOfEntities(round.pEntity, &m_circle, piece, param, points);
        for (int i = 0; i < count; ++i) {
            const double t = round.angleOf(points[i]);
            // On an open arc, a crossing at an end would only add a piece of no length.
            if (t > dbEps && t < round.sweep - dbEps) cuts.push_back(t);
        }
        std::sort(cuts.begin(), cuts.end());
        // A crossing reported twice must give one cut. The sort has to come first, because unique
        // compares neighbours only.
        cuts.erase(std::unique(cuts.begin(), cuts.end(), [](double x, double y) { return std::fabs(x - y) <= dbEps; }),
                   cuts.end());
        // With no cut the round lies wholly on one side of the circle, so one point decides. The
        // clone keeps a full circle full instead of turning it into an arc.
        if (cuts.empty()) {
            if (Inside(round.at(round.sweep / 2))) Add(round.pEntity->Clone());
            return;
        }
        std::vector<double> stops;
        // A full round is cut from its first crossing round to the same crossing a turn later.
        // Cuts at 1 and 4 give stops 1, 4 and 7.28, and the piece from 4 to 7.28 runs through the
        // start angle unbroken. An open arc is cut between its own ends instead.
        if (round.full) {
            stops = cuts;
            stops.push_back(cuts.front() + kTwoPi);
        } else {
            stops.push_back(0.0);
            stops.insert(stops.end(), cuts.begin(), cuts.end());
            stops.push_back(round.sweep);
        }
        for (std::size_t i = 0; i + 1 < stops.size(); ++i)
            if (Inside(round.at((stops[i] + stops[i + 1]) / 2))) Add(round.piece(stops[i], stops[i + 1]));
    }

    // A free curve cut at its crossings, each piece kept whose middle lies inside.
    void ClipCurve(CDR2D_Entity* pCurve)
    {
        // The block stays that of the uncut curve, since the dividing is done on copies. The stops
        // are therefore parameters of this block throughout, from 0 to 1.
        const dbCurve* pBlock = pCurve->GetCurve();
        if (!pBlock) return;
        int piece[kMostEntityCrossings];
        double param[kMostEntityCrossings];
        Geo2dPoint points[kMostEntityCrossings];
        const int count = Geo2dCrossingsOfEntities(pCurve, &m_circle, piece, param, points);
        std::vector<double> stops {0.0};
        for (int i = 0; i < count; ++i)
            if (param[i] > dbEps && param[i] < 1.0 - dbEps) stops.push_back(param[i]);
        stops.push_back(1.0);
        for (std::size_t i = 0; i + 1 < stops.size(); ++i) {
            Geo2dPoint middle;
            if (!Geo2dCurvePosition(pBlock, (stops[i] + stops[i + 1]) / 2, &middle) || !Inside(middle)) continue;
            CDR2D_Entity* pPiece = pCurve->DeepCopy();
            if (!pPiece) continue;
            // The tail is cut off first, then the front. After the first cut the copy's parameters
            // need not match the block's, so the front stop is found again by its position. A stop
            // at 0 or 1 is the curve's own end and needs no cut.
            if (stops[i + 1] < 1.0) pPiece->Divide(stops[i + 1], 0);
            Geo2dPoint from;
            double t = 0.0;
            if (stops[i] > 0.0 && Geo2dCurvePosition(pBlock, stops[i], &from) && pPiece->GetParameter(&from, &t))
                pPiece->Divide(t, 1);
            Add(pPiece);
        }
    }

    CDR2D_Kernel& m_kernel;
    CObList& m_result;
    Geo2dPoint m_centre;
    // The radius already reduced by the gap, not that of the drawn view circle.
    double m_radius;
    CDR2D_Arc m_circle;
};

}  // namespace

// Makes the layer first, then the view circle with its leader, then the clipped copies. The answer
// is never null: a refused call gives an empty list, which the caller owns. The caller must have
// the undo step open.
CObList* CDr2dDoc::DrawingZoom(const CObList& selection, const CDR2D_DisplayPoint& detailCentre, double dDetailRadius,
                               const CDR2D_DisplayPoint& leaderPoint, const CDR2D_DisplayPoint& viewCentre,
                               double dViewRadius, double dGap)
{
    auto result = std::make_unique<CObList>();
    std::vector<CDR2D_Entity*> entities;
    for (POSITION position = selection.GetHeadPosition(); position;)
        if (auto* pPrim = dynamic_cast<CDR2D_DisplayPrim*>(selection.GetNext(position)))
            if (CDR2D_Entity* pEntity = pPrim->GetEntity()) entities.push_back(pEntity);
    // Tested before anything is added, so a refused call leaves the drawing as it was. NaN is
    // refused too.
    if (!(dDetailRadius > 0.0) || !(dViewRadius > 0.0)) return result.release();

    const int number = MostUsedLayerNumber(entities);
    CDR2D_Layer* pReference = number >= 1 ? m_kernel.SerchLayer(number) : nullptr;
    if (!pReference) pReference = m_kernel.GetCurrentLayer();
    // The enlargement: a detail radius of 10 and a view radius of 30 give 3.
    const double k = dViewRadius / dDetailRadius;
    const double factor = LayerFactor(pReference);

    auto layer = std::make_unique<CDR2D_Layer>(m_kernel.GetLastUsedLayerNumber() + 1, kDetailLayerName,
                                               pReference ? pReference->GetColor() : 0);
    layer->m_bOwnScale = 1;
    int numerator = 0, denominator = 0;
    // The new layer's factor is the reference layer's divided by the enlargement. With factor 1
    // and enlargement 3 it is 1/3, so a length of 30 in the view times the factor is again the 10
    // of the original.
    ScaleToRatio(factor / k, &denominator, &numerator);
    layer->m_nScaleNumerator = numerator;
    layer->m_nScaleDenominator = denominator;
    // The pointer is given up only once the kernel has accepted the layer; on failure the layer is
    // deleted here and the list is still empty.
    if (!m_kernel.AddDrawLayer(layer.get(), 0)) return result.release();
    CDR2D_Layer* pLayer = layer.release();

    // The view circle and its leader, taken out of a balloon without a number.
    const Geo2dPoint tip {leaderPoint.GetX(), leaderPoint.GetY(), 0.0};
    const Geo2dPoint centre {viewCentre.GetX(), viewCentre.GetY(), 0.0};
    {
        CDR2D_Balloon balloon(pLayer);
        balloon.Build(tip, centre, dViewRadius, "", 3, CDR2D_Balloon::kCircle);
        balloon.OutlineMarks();
        // A copy of the list, because RemoveChild changes the balloon's own children during the
        // loop. The parts are detached since the balloon itself ends with this block and they must
        // outlive it.
        const CDR2D_EntityList parts = balloon.GetChildren();
        for (CDR2D_Entity* pPart : parts) {
            balloon.RemoveChild(pPart);
            pPart->SetOwnerGroup(nullptr);
            if (pPart->GetType() == DR2D_TYPE_TEXT) {
                delete pPart;
                continue;
            }
            m_kernel.AddEntity(pPart, 0);
            pPart->SetDisplayPrim(new CDR2D_DisplayPrim(pPart));
            result->AddTail(pPart->GetDisplayPrim());
        }
    }

    // Scaling about the detail centre keeps that point fixed, so the offset brings it onto the
    // view centre. Detail centre (100, 50), enlargement 3, view centre (300, 200): the point (104,
    // 50) goes to (112, 50) and then to (312, 200).
    const Geo2dMatrix scale = Geo2dScaleAbout(k, detailCentre.GetX(), detailCentre.GetY());
    const Geo2dVector offset {centre.x - detailCentre.GetX(), centre.y - detailCentre.GetY(), 0.0};
    // The gap leaves a free ring inside the view circle: radius 30 and gap 2 clip at 28.
    DetailClip clip(m_kernel, *result, centre, dViewRadius - dGap);
    for (CDR2D_Entity* pEntity : entities) {
        const int type = pEntity->GetType();
        // Annotations are not carried into the detail view.
        if (type == DR2D_TYPE_DIMENSION || type == DR2D_TYPE_LEADER || type == DR2D_TYPE_BALLOON) continue;
        std::unique_ptr<CDR2D_Entity> pCopy(pEntity->Clone());
        if (!pCopy) continue;
        pCopy->SetOwnerGroup(nullptr);
        pCopy->Transform(scale);
        pCopy->Move(&offset);
        // Set before the clipping, because the pieces are made from this copy and the clipper
        // assigns no layer itself.
        pCopy->SetLayer(pLayer);
        clip.Clip(pCopy.get());
    }
    return result.release();
}

// Wraps the document's work in one undo step and brings the panes and the view up to date
// afterwards. Answers FALSE when there is no document or nothing was made.
BOOL CDr2dView::DrawingZoom(UINT nCommandId, const CObList& selection, const CDR2D_DisplayPoint& detailCentre,
                            double dDetailRadius, const CDR2D_DisplayPoint& leaderPoint,
                            const CDR2D_DisplayPoint& viewCentre, double dViewRadius, double dGap)
{
    CDr2dDoc* pDoc = GetDocument();
    if (!pDoc) return FALSE;
    pDoc->BeginOperation(nCommandId);
    std::unique_ptr<CObList> made(
        pDoc->DrawingZoom(selection, detailCentre, dDetailRadius, leaderPoint, viewCentre, dViewRadius, dGap));
    pDoc->EndOperation();
    // The operation may have added a layer, so the document's layer panes read their lists again.
    for (POSITION position = pDoc->GetFirstViewPosition(); position;)
        if (auto* pPane = dynamic_cast<CDr2dLayerView*>(pDoc->GetNextView(position))) pPane->RefreshLayers();
    for (POSITION position = made->GetHeadPosition(); position;)
        if (auto* pPrim = dynamic_cast<CDR2D_DisplayPrim*>(made->GetNext(position))) ShowAddedPrimitive(pPrim);
    return !made->IsEmpty();
}
