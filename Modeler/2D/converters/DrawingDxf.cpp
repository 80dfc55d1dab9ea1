/*
 * Drawings are converted to and from DXF here. DrawingWriter names the layers, writes the kernel's
 * entities into a buffer while their extents are gathered, and then puts header, tables and buffer
 * together. DrawingBuilder goes the other way over an already parsed DxfDrawing: it creates the
 * layers first, then turns each entity into kernel objects and counts those made and those left
 * out. Curves without a direct counterpart are written as polylines, and polylines are read back
 * as separate lines and arcs.
 */
#include "2D/DrawingDxf.h"

#include "2D/CDR2D_Arc.h"
#include "2D/CDR2D_Curve.h"
#include "2D/CDR2D_DisplayPointArray.h"
#include "CDR2D_Dot.h"
#include "2D/CDR2D_Ellipse.h"
#include "2D/CDR2D_Group.h"
#include "2D/CDR2D_Kernel.h"
#include "2D/CDR2D_Layer.h"
#include "2D/CDR2D_Line.h"
#include "CDR2D_PolyLine.h"
#include "CDR2D_Solid.h"
#include "2D/CDR2D_Text.h"
#include "2D/Dr2dHost.h"
#include "DxfWriter.h"
#include "2D/Geo2d.h"

#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <set>

namespace {

// Settings-list order of the seven broken pen types' dash lists, and their lengths.
constexpr int kSettingsList[8] = {-1, 1, 0, 3, 5, 2, 4, 6};
// Both tables are indexed by pen type, with slot 0 unused. The counts are even because dashes and
// gaps come in pairs.
constexpr int kDashCount[8] = {0, 2, 2, 4, 6, 2, 4, 6};
// Indexed by settings list, not by pen type: pen type 1 maps to list 1 and so to QDW_SDASH, pen
// type 2 to list 0 and so to QDW_DOT.
const char* const kLineTypeNames[7] = {"QDW_DOT",     "QDW_SDASH",   "QDW_LDASH",  "QDW_S1CHAIN",
                                       "QDW_L1CHAIN", "QDW_S2CHAIN", "QDW_L2CHAIN"};

std::vector<DxfLineType> PenLineTypes()
{
    const Dr2dDisplayStyle style = Dr2dHost::Current().GetDisplayStyle();
    std::vector<DxfLineType> types;
    for (int list = 0; list < 7; ++list) {
        // Looks up the pen type that uses this list. The search ends because each list from 0 to 6
        // occurs once in kSettingsList.
        int penType = 1;
        while (kSettingsList[penType] != list) ++penType;
        DxfLineType type{kLineTypeNames[list], kLineTypeNames[list], {}};
        for (int i = 0; i < kDashCount[penType]; ++i) {
            // Each list takes six slots in linePatterns, used or not, so list 2 starts at index
            // 12. DXF marks a gap by a negative length: a stored 3, 1 becomes 3, -1.
            const double length = style.linePatterns[list * 6 + i];
            type.elements.push_back(i % 2 ? -length : length);
        }
        types.push_back(std::move(type));
    }
    return types;
}

// Takes its names from the same table as PenLineTypes, so that an entity refers only to line types
// the file defines. A pen type outside 1 to 7 counts as continuous.
std::string LineTypeOfPen(int penType)
{
    return penType >= 1 && penType <= 7 ? kLineTypeNames[kSettingsList[penType]] : "CONTINUOUS";
}

// A layer name the format accepts: no characters it reserves, never empty.
std::string LayerName(const CDR2D_Layer& layer)
{
    std::string name = layer.GetName();
    for (char& c : name)
        if (std::string_view("<>/\\\":;?*|=`,").find(c) != std::string_view::npos) c = '_';
    return name.empty() ? "LAYER" + std::to_string(layer.GetNumber()) : name;
}

bool Finite(const Geo2dPoint& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y);
}

DxfPoint Dxf(const Geo2dPoint& p)
{
    return {p.x, p.y, 0};
}

// Points of the kit curve over [t0, t1] whose chords keep within the tolerance of it.
void SampleCurve(const dbCurve* pCurve, double t0, const Geo2dPoint& p0, double t1, const Geo2dPoint& p1, int depth,
                 std::vector<DxfPoint>& out)
{
    // Three inner points are measured against the chord, because an S-shaped span can cross its
    // chord at the middle and look straight there.
    Geo2dPoint quarter, middle, threeQuarter;
    const double tm = (t0 + t1) / 2;
    Geo2dCurvePosition(pCurve, (t0 + tm) / 2, &quarter);
    Geo2dCurvePosition(pCurve, tm, &middle);
    Geo2dCurvePosition(pCurve, (tm + t1) / 2, &threeQuarter);
    double worst = 0;
    for (const Geo2dPoint* q : {&quarter, &middle, &threeQuarter}) {
        double parameter = 0, distance = 0;
        Geo2dSegmentDistance(p0, p1, *q, &parameter, &distance);
        // A distance that is not finite counts as huge and forces a split.
        worst = std::max(worst, std::isfinite(distance) ? distance : 1e300);
    }
    // The depth limit ends the recursion on curves that never come within the tolerance. Starting
    // at depth 1, a half curve gives at most 32768 chords. The first half is sampled before the
    // second to keep the points in order.
    if (depth < 16 && worst > kDxfCurveTolerance) {
        SampleCurve(pCurve, t0, p0, tm, middle, depth + 1, out);
        SampleCurve(pCurve, tm, middle, t1, p1, depth + 1, out);
        return;
    }
    // Only the end point is added; the start must already be in the list, so joints are not
    // doubled.
    out.push_back(Dxf(p1));
}

void AppendCurvePoints(const dbCurve* pCurve, std::vector<DxfPoint>& points)
{
    Geo2dPoint start, end;
    if (!Geo2dCurvePosition(pCurve, 0.0, &start) || !Geo2dCurvePosition(pCurve, 1.0, &end)) return;
    // For a later piece of the same outline the list is not empty, and the piece continues from
    // the last point instead of repeating it.
    if (points.empty()) points.push_back(Dxf(start));
    // A closed curve is split once, so that its ends do not make a chord of no length.
    Geo2dPoint middle;
    Geo2dCurvePosition(pCurve, 0.5, &middle);
    SampleCurve(pCurve, 0.0, start, 0.5, middle, 1, points);
    SampleCurve(pCurve, 0.5, middle, 1.0, end, 1, points);
}

bool AllFinite(const std::vector<DxfPoint>& points)
{
    for (const DxfPoint& p : points)
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    return true;
}

// Meant for a single Write call: the layer names and the entity buffer build up in members and are
// not reset. The layer loop must come before the entities, which look up their names in m_names.
class DrawingWriter {
public:
    explicit DrawingWriter(const CDR2D_Kernel& kernel) : m_kernel(kernel), m_entities(true) {}

    // The entities are written first, so that the header can give their extents.
    std::string Write()
    {
        std::vector<DxfLayer> layers;
        std::set<std::string> used;
        for (const CDR2D_Layer* pLayer : m_kernel.GetDrawLayers()) {
            std::string name = LayerName(*pLayer);
            // Replacing reserved characters can make different names equal: "A/B" and "A:B" both
            // become "A_B", so the second is written as "A_B_2".
            for (int n = 2; used.count(name); ++n) name = LayerName(*pLayer) + "_" + std::to_string(n);
            used.insert(name);
            m_names[pLayer] = name;
            const COLORREF colour = pLayer->GetColor();
            layers.push_back({name, DxfNearestColour(GetRValue(colour), GetGValue(colour), GetBValue(colour)),
                              "CONTINUOUS", !pLayer->IsVisible()});
        }
        // Members of a group are reached through the group; writing them here as well would double
        // them.
        for (CDR2D_Entity* pEntity : m_kernel.GetEntities())
            if (!pEntity->GetOwnerGroup()) WriteEntity(pEntity);
        CDxfWriter file(true);
        file.BeginDrawing(layers, PenLineTypes(), m_entities.Extents());
        file.Append(m_entities.Data());
        file.EndDrawing();
        return file.Data();
    }

private:
    // Groups are flattened: each child is written with its own layer and pen, and nested groups
    // are followed by recursion.
    void WriteEntity(CDR2D_Entity* pEntity)
    {
        if (auto* pGroup = dynamic_cast<CDR2D_Group*>(pEntity)) {
            for (CDR2D_Entity* pChild : pGroup->GetChildren()) WriteEntity(pChild);
            return;
        }
        const CDR2D_Layer* pLayer = pEntity->GetLayer();
        // Entities on guide layers are left out of the file, though the layer itself is still
        // listed.
        if (pLayer && pLayer->IsGuideLayer()) return;
        DxfStyle style;
        const auto name = m_names.find(pLayer);
        // An entity without a layer, or on one that is not among the draw layers, goes to DXF's
        // default layer "0".
        style.layer = name == m_names.end() ? "0" : name->second;
        style.lineType = LineTypeOfPen(pEntity->GetCurveAttribute());
        switch (pEntity->GetType()) {
        case DR2D_TYPE_LINE: {
            Geo2dPoint a, b;
            pEntity->GetStartPoint(&a);
            pEntity->GetEndPoint(&b);
            if (Finite(a) && Finite(b)) m_entities.Line(style, Dxf(a), Dxf(b));
            break;
        }
        case DR2D_TYPE_ARC: {
            auto* pArc = static_cast<CDR2D_Arc*>(pEntity);
            Geo2dPoint centre, a, b;
            pArc->GetCenter(&centre);
            const double radius = pArc->GetRadius();
            if (!Finite(centre) || !std::isfinite(radius) || !(radius > 0)) break;
            // A full circle is written as a CIRCLE, since an ARC would need two end angles.
            if (!pArc->IsArc()) {
                m_entities.Circle(style, Dxf(centre), radius);
                break;
            }
            pArc->GetStartPoint(&a);
            pArc->GetEndPoint(&b);
            // DXF takes arc angles in degrees, counter-clockwise from the x axis. With the centre
            // at (0, 0), a start at (0, 5) gives 90 and an end at (-5, 0) gives 180.
            const double start = std::atan2(a.y - centre.y, a.x - centre.x) * 180 / std::numbers::pi;
            const double end = std::atan2(b.y - centre.y, b.x - centre.x) * 180 / std::numbers::pi;
            if (std::isfinite(start) && std::isfinite(end)) m_entities.Arc(style, Dxf(centre), radius, start, end);
            break;
        }
        case DR2D_TYPE_DOT: {
            auto* pDot = static_cast<CDR2D_Dot*>(pEntity);
            Geo2dPoint centre;
            pDot->GetCenter(&centre);
            if (Finite(centre) && pDot->GetRadius() > 0 && std::isfinite(pDot->GetRadius()))
                m_entities.Circle(style, Dxf(centre), pDot->GetRadius());
            break;
        }
        case DR2D_TYPE_ELLIPSE: {
            auto* pEllipse = static_cast<CDR2D_Ellipse*>(pEntity);
            std::vector<DxfPoint> points;
            // The pieces are joined into one point list, so they have to follow each other around
            // the ellipse.
            for (int i = 0; i < pEllipse->GetPieceCount(); ++i) AppendCurvePoints(pEllipse->GetPartAt(i), points);
            WritePolyline(style, points, !pEllipse->IsArc());
            break;
        }
        case DR2D_TYPE_CURVE: {
            std::vector<DxfPoint> points;
            if (const dbCurve* pCurve = pEntity->GetCurve()) AppendCurvePoints(pCurve, points);
            WritePolyline(style, points, false);
            break;
        }
        case DR2D_TYPE_TEXT: {
            auto* pText = static_cast<CDR2D_Text*>(pEntity);
            const Geo2dPoint at = *pText->GetOrigin();
            const double height = pText->GetCharHeight();
            const double width = pText->GetCharWidth();
            // DXF stores the width as a ratio to the height: height 5 and width 4 give 0.8. If
            // either is not positive the ratio is 1.
            const double factor = height > 0 && width > 0 ? width / height : 1.0;
            const double degrees = pText->GetAngle() * 180 / std::numbers::pi;
            if (!Finite(at) || !(height > 0) || !std::isfinite(height) || !std::isfinite(factor) ||
                !std::isfinite(degrees) || pText->GetString()->IsEmpty())
                break;
            m_entities.TextEntity(style, Dxf(at), height, factor, degrees, *pText->GetString());
            // The text's feature points are added to the extents separately, so that the header's
            // range takes in more than the origin.
            CDR2D_DisplayPointArray corners;
            pText->GetFeaturePoints(&corners);
            for (int i = 0; i < corners.GetSize(); ++i) m_entities.Extend({corners[i].GetX(), corners[i].GetY(), 0});
            break;
        }
        case DR2D_TYPE_SOLID: {
            const CDR2D_PointArray& vertices = static_cast<CDR2D_Solid*>(pEntity)->GetVertices();
            std::vector<DxfPoint> corners;
            for (int i = 0; i < vertices.GetSize(); ++i) corners.push_back(Dxf(vertices[i]));
            if (!AllFinite(corners)) break;
            // Three or four corners make one SOLID. Five make the triangles 0-1-2, 0-2-3 and
            // 0-3-4; fewer than three write nothing.
            if (corners.size() == 3 || corners.size() == 4) m_entities.Solid(style, corners);
            else if (corners.size() > 4)   // a fan of triangles from the first corner
                for (size_t i = 1; i + 1 < corners.size(); ++i)
                    m_entities.Solid(style, {corners[0], corners[i], corners[i + 1]});
            break;
        }
        default: break;
        }
    }

    // Drops outlines with fewer than two points or with a coordinate that is not finite. The
    // closed flag already draws the span back to the start, so a last point that repeats the first
    // is removed, from the caller's list too.
    void WritePolyline(const DxfStyle& style, std::vector<DxfPoint>& points, bool closed)
    {
        if (points.size() < 2 || !AllFinite(points)) return;
        if (closed && points.size() > 2 && std::hypot(points.front().x - points.back().x,
                                                      points.front().y - points.back().y) < 1e-9)
            points.pop_back();
        m_entities.Polyline2D(style, points, closed);
    }

    const CDR2D_Kernel& m_kernel;
    // Kept apart from the final file because the header comes first there but needs the extents of
    // what is written here.
    CDxfWriter m_entities;   // the ENTITIES section's body
    std::map<const CDR2D_Layer*, std::string> m_names;
};

// ---- reading

// The face of texts whose style names a shape font or none: the face new texts of a drawing take.
constexpr const char* kShapeFontFace = "ＭＳ 明朝";

Geo2dPoint Point(double x, double y)
{
    Geo2dPoint p;
    Geo2dMakePointZ0(p, x, y);
    return p;
}

// Tries the 64 mixes of four levels per channel and returns the first whose nearest DXF number
// matches. Matches for number 7 with full red are passed over, so it never becomes white. A number
// that nothing matches becomes black.
COLORREF ColourOfNumber(int number)
{
    // The inverse of the nearest-colour search for the colours a drawing is likely to use.
    for (int r : {0, 65, 128, 255})
        for (int g : {0, 65, 128, 255})
            for (int b : {0, 65, 128, 255})
                if (DxfNearestColour(r, g, b) == number && !(number == 7 && r == 255)) return RGB(r, g, b);
    return RGB(0, 0, 0);
}

// Layers are built before entities because an entity names its layer by index, and m_layers keeps
// the order of the parsed list.
class DrawingBuilder {
public:
    DrawingBuilder(const DxfDrawing& drawing, CDR2D_Kernel& kernel) : m_drawing(drawing), m_kernel(kernel) {}

    DxfToDrawingCounts Build()
    {
        for (size_t i = 0; i < m_drawing.layers.size(); ++i) {
            const DxfDrawingLayer& source = m_drawing.layers[i];
            // Layer numbers start at 1 while the entities' layer indices start at 0: index 0 is
            // layer number 1.
            auto* pLayer = new CDR2D_Layer(int(i) + 1, source.name, ColourOfNumber(source.colour));
            m_kernel.AddDrawLayer(pLayer, 1);
            m_layers.push_back(pLayer);
        }
        if (!m_layers.empty()) m_kernel.SetCurrentLayer(m_layers.front());
        for (const DxfDrawingEntity& entity : m_drawing.entities) Add(entity);
        return m_counts;
    }

private:
    // Takes over the entity: the kernel has it if AddEntity succeeds, otherwise it is deleted
    // here, so callers must not use the pointer afterwards. Counting is per kernel object, so a
    // polyline of four spans can add four to made.
    void Keep(CDR2D_Entity* pEntity)
    {
        if (m_kernel.AddEntity(pEntity, 1)) ++m_counts.made;
        else {
            delete pEntity;
            ++m_counts.left;
        }
    }

    void Add(const DxfDrawingEntity& e)
    {
        // A layer index outside the list gives a null layer, and the entity is still built.
        CDR2D_Layer* pLayer = e.layer < m_layers.size() ? m_layers[e.layer] : nullptr;
        const int penWidth = 1;
        switch (e.kind) {
        case DxfEntityKind::line: {
            const Geo2dPoint a = Point(e.points[0].x, e.points[0].y), b = Point(e.points[1].x, e.points[1].y);
            // A line shorter than 1e-9 is dropped and appears in neither count.
            if (Geo2dDistance(&a, &b) < 1e-9) return;
            auto* pLine = new CDR2D_Line(pLayer);
            pLine->Set(&a, &b, 0, penWidth);
            Keep(pLine);
            return;
        }
        case DxfEntityKind::arc:
        case DxfEntityKind::circle: {
            const Geo2dPoint centre = Point(e.centre.x, e.centre.y);
            // The parsed angles are in radians, unlike the degrees the writer puts out. A circle
            // passes the same point as start and end.
            const Geo2dPoint start = Point(e.centre.x + e.radius * std::cos(e.start), e.centre.y + e.radius * std::sin(e.start));
            const Geo2dPoint end = e.kind == DxfEntityKind::circle
                                       ? start
                                       : Point(e.centre.x + e.radius * std::cos(e.end), e.centre.y + e.radius * std::sin(e.end));
            auto* pArc = new CDR2D_Arc(pLayer);
            pArc->Set(&centre, &start, &end, 0, penWidth);
            Keep(pArc);
            return;
        }
        case DxfEntityKind::ellipse: {
            const Geo2dPoint centre = Point(e.centre.x, e.centre.y);
            // A sweep of 2 pi marks a full ellipse, which is given the range 0 to 2 pi below. Its
            // converted end angles would coincide, and rounding could turn them into an almost
            // empty arc.
            const bool full = std::abs(e.end - e.start - 2 * std::numbers::pi) < 1e-9;
            // The file's eccentric angles become polar angles in the ellipse's own frame.
            const auto polar = [&e](double t) { return std::atan2(e.ratio * std::sin(t), std::cos(t)); };
            // With a ratio of 0.5 an eccentric angle of 45 degrees becomes a polar angle of about
            // 26.6. atan2 stays within half a turn either way, so an arc from 90 to 270 first gets
            // an end of -90, which the loop raises to 270.
            double start = polar(e.start), end = polar(e.end);
            while (end <= start) end += 2 * std::numbers::pi;
            auto* pEllipse = new CDR2D_Ellipse(pLayer);
            if (!pEllipse->Set(full ? 0 : 1, &centre, e.rotation, e.radius, e.radius * e.ratio, full ? 0.0 : start,
                               full ? 2 * std::numbers::pi : end, 0, penWidth)) {
                delete pEllipse;
                ++m_counts.left;
                return;
            }
            Keep(pEllipse);
            return;
        }
        case DxfEntityKind::polyline: AddPolyline(e, pLayer, penWidth); return;
        case DxfEntityKind::spline: {
            // The polyline is only a local helper that turns the points into entities and never
            // enters the kernel. Each result is released from its unique_ptr because Keep takes
            // ownership.
            CDR2D_PolyLine polyline(pLayer);
            polyline.SetCurveMode(CDR2D_PolyLine::kSpline);
            for (const DxfPoint& p : e.points) polyline.GetPoints().Add(Point(p.x, p.y));
            std::vector<std::unique_ptr<CDR2D_Entity>> made;
            // A failed conversion counts as one left out, however many points it had.
            if (!polyline.ToEntities(made)) {
                ++m_counts.left;
                return;
            }
            for (auto& pMade : made) Keep(pMade.release());
            return;
        }
        case DxfEntityKind::text: {
            const Geo2dPoint at = Point(e.points[0].x, e.points[0].y);
            auto* pText = new CDR2D_Text(pLayer);
            // The character width is rebuilt from the ratio, the reverse of the writer: height 5
            // and factor 0.8 give 4.
            pText->Set(e.text, e.height, e.height * e.widthFactor, 0.0, e.rotation, 0, 0, 0, &at,
                       e.face.empty() ? CString(kShapeFontFace) : CString(e.face));
            Keep(pText);
            return;
        }
        case DxfEntityKind::solid: {
            CDR2D_PointArray corners;
            for (const DxfPoint& p : e.points) corners.Add(Point(p.x, p.y));
            auto* pSolid = new CDR2D_Solid(pLayer);
            pSolid->SetPoints(&corners);
            Keep(pSolid);
            return;
        }
        }
    }

    // Straight spans become lines, bulged ones arcs.
    void AddPolyline(const DxfDrawingEntity& e, CDR2D_Layer* pLayer, int penWidth)
    {
        const size_t count = e.points.size();
        // A closed outline has one more span, from the last point back to the first: four points
        // give four spans closed and three open. The list must hold at least one point, since
        // count is unsigned.
        const size_t spans = e.closed ? count : count - 1;
        for (size_t i = 0; i < spans; ++i) {
            const DxfPoint& p = e.points[i];
            const DxfPoint& q = e.points[(i + 1) % count];
            const Geo2dPoint a = Point(p.x, p.y), b = Point(q.x, q.y);
            const double chord = Geo2dDistance(&a, &b);
            // Repeated points make no span and are not counted.
            if (chord < 1e-9) continue;
            // The list of bulges may be shorter than the points; a missing one means a straight
            // span.
            const double bulge = i < e.bulges.size() ? e.bulges[i] : 0.0;
            if (std::abs(bulge) < 1e-12) {
                auto* pLine = new CDR2D_Line(pLayer);
                pLine->Set(&a, &b, 0, penWidth);
                Keep(pLine);
                continue;
            }
            // A DXF bulge is the tangent of a quarter of the sweep, positive when
            // counter-clockwise. A bulge of 1 is a half circle, so a chord of 2 gives radius 1 and
            // a centre at the middle of the chord.
            const double sweep = 4 * std::atan(bulge);
            const double radius = chord / (2 * std::sin(std::abs(sweep) / 2));
            // The distance from chord to centre turns negative above half a turn, which moves the
            // centre to the other side of the chord.
            const double d = radius * std::cos(sweep / 2);
            // Unit normal to the left of the direction from a to b. For a quarter turn from (1, 0)
            // to (0, 1) the chord is about 1.414, the radius 1 and d about 0.707; the normal is
            // about (-0.707, -0.707), which takes the midpoint (0.5, 0.5) to the centre (0, 0).
            const double ux = -(b.y - a.y) / chord, uy = (b.x - a.x) / chord;
            // A clockwise span has its centre on the right, so the offset changes sign.
            const double side = sweep > 0 ? d : -d;
            const Geo2dPoint centre = Point((a.x + b.x) / 2 + ux * side, (a.y + b.y) / 2 + uy * side);
            auto* pArc = new CDR2D_Arc(pLayer);
            // Arcs run counter-clockwise: a clockwise span runs from its end to its start.
            if (sweep > 0) pArc->Set(&centre, &a, &b, 0, penWidth);
            else pArc->Set(&centre, &b, &a, 0, penWidth);
            Keep(pArc);
        }
    }

    const DxfDrawing& m_drawing;
    CDR2D_Kernel& m_kernel;
    std::vector<CDR2D_Layer*> m_layers;
    DxfToDrawingCounts m_counts;
};

}  // namespace

std::string DrawingToDxf(const CDR2D_Kernel& kernel)
{
    return DrawingWriter(kernel).Write();
}

// Adds to the kernel without clearing what it already holds.
DxfToDrawingCounts DxfToDrawing(const DxfDrawing& drawing, CDR2D_Kernel& kernel)
{
    return DrawingBuilder(drawing, kernel).Build();
}
