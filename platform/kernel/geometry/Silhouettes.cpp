// Silhouette curves of a surface seen along a direction: where the surface normal is perpendicular to the view.
// The zero set of normal · direction is traced over a grid of the parameter box (marching squares with each
// crossing refined on its grid edge), cut by the face's boundary and passed through cubic B-splines.
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

#include <GeomAPI_Interpolate.hxx>
#include <GeomLProp_SLProps.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <TColgp_HArray1OfPnt.hxx>
#include <gp_Pnt2d.hxx>

#include "Arguments.h"
#include "CurveRecords.h"
#include "GeometryConvert.h"
#include "KitCore.h"
#include "KitError.h"

using kit::NormalisedSurface;

namespace {

constexpr int kGrid = 48;
constexpr int kRefineSteps = 30;

class Field {
public:
    Field(const NormalisedSurface& surface, const gp_Vec& direction) : m_surface(surface), m_direction(direction) {}

    // normal · direction at normalised (u, v); none where the surface has no normal.
    std::optional<double> at(double u, double v) const
    {
        GeomLProp_SLProps props(m_surface.surface, m_surface.toU(u), m_surface.toV(v), 1, Precision::Confusion());
        if (!props.IsNormalDefined())
            return std::nullopt;
        return gp_Vec(props.Normal()).Dot(m_direction);
    }

    // The zero between two grid points of opposite sign, by bisection.
    gp_Pnt2d crossing(gp_Pnt2d a, double fa, gp_Pnt2d b) const
    {
        for (int k = 0; k < kRefineSteps; ++k) {
            const gp_Pnt2d m((a.X() + b.X()) / 2, (a.Y() + b.Y()) / 2);
            const std::optional<double> fm = at(m.X(), m.Y());
            if (!fm)
                break;
            if ((*fm >= 0.0) == (fa >= 0.0))
                a = m, fa = *fm;
            else
                b = m;
        }
        return gp_Pnt2d((a.X() + b.X()) / 2, (a.Y() + b.Y()) / 2);
    }

private:
    const NormalisedSurface& m_surface;
    gp_Vec m_direction;
};

// Grid edges are numbered: horizontal edge (i, j) from node (i, j) to (i + 1, j), vertical from (i, j) to (i, j + 1).
int edgeId(bool vertical, int i, int j)
{
    return ((vertical ? 1 : 0) * (kGrid + 1) + i) * (kGrid + 1) + j;
}

// Chains of parameter points along the zero set.
std::vector<std::vector<gp_Pnt2d>> traceZeroSet(const Field& field)
{
    std::vector<std::optional<double>> f((kGrid + 1) * (kGrid + 1));
    auto node = [&](int i, int j) -> std::optional<double>& { return f[i * (kGrid + 1) + j]; };
    auto param = [](int i) { return static_cast<double>(i) / kGrid; };
    for (int i = 0; i <= kGrid; ++i)
        for (int j = 0; j <= kGrid; ++j)
            node(i, j) = field.at(param(i), param(j));

    std::map<int, gp_Pnt2d> points;
    auto crossingOn = [&](bool vertical, int i, int j) -> std::optional<int> {
        const int i2 = vertical ? i : i + 1, j2 = vertical ? j + 1 : j;
        const auto a = node(i, j), b = node(i2, j2);
        if (!a || !b || ((*a >= 0.0) == (*b >= 0.0)))
            return std::nullopt;
        const int id = edgeId(vertical, i, j);
        if (!points.count(id))
            points[id] = field.crossing(gp_Pnt2d(param(i), param(j)), *a, gp_Pnt2d(param(i2), param(j2)));
        return id;
    };

    // Segments between crossings in each cell; a saddle pairs its crossings by the sign at the centre.
    std::multimap<int, int> links;
    for (int i = 0; i < kGrid; ++i) {
        for (int j = 0; j < kGrid; ++j) {
            std::vector<int> c;
            for (auto [vertical, a, b] : {std::tuple{false, i, j}, std::tuple{true, i + 1, j},
                                          std::tuple{false, i, j + 1}, std::tuple{true, i, j}})
                if (auto id = crossingOn(vertical, a, b))
                    c.push_back(*id);
            if (c.size() == 2) {
                links.emplace(c[0], c[1]);
                links.emplace(c[1], c[0]);
            } else if (c.size() == 4) {
                const auto centre = field.at((param(i) + param(i + 1)) / 2, (param(j) + param(j + 1)) / 2);
                const auto corner = node(i, j);
                const bool joinFirst = centre && corner && ((*centre >= 0.0) == (*corner >= 0.0));
                const int pairs[2][2] = {{c[0], joinFirst ? c[1] : c[3]}, {c[2], joinFirst ? c[3] : c[1]}};
                for (const auto& p : pairs) {
                    links.emplace(p[0], p[1]);
                    links.emplace(p[1], p[0]);
                }
            }
        }
    }

    // Walk the links into chains, open ends first so that each open chain is walked from an end.
    std::vector<std::vector<gp_Pnt2d>> chains;
    std::map<int, bool> visited;
    auto walk = [&](int start) {
        std::vector<gp_Pnt2d> chain;
        int current = start, previous = -1;
        while (!visited[current]) {
            visited[current] = true;
            chain.push_back(points[current]);
            int next = -1;
            auto range = links.equal_range(current);
            for (auto it = range.first; it != range.second; ++it)
                if (it->second != previous && !visited[it->second])
                    next = it->second;
            if (next < 0) {
                // A closed chain returns to its start.
                for (auto it = range.first; it != range.second; ++it)
                    if (it->second == start && chain.size() > 2)
                        chain.push_back(points[start]);
                break;
            }
            previous = current;
            current = next;
        }
        if (chain.size() >= 2)
            chains.push_back(std::move(chain));
    };
    for (const auto& [id, p] : points)
        if (links.count(id) == 1 && !visited[id])
            walk(id);
    for (const auto& [id, p] : points)
        if (!visited[id])
            walk(id);
    return chains;
}

// A run of points as a curve record: a line for two points, else a cubic through them.
bool runToRecord(const std::vector<gp_Pnt>& run, dbCurve* out)
{
    if (run.size() == 2)
        return kit::curveToRecord(new Geom_Line(run[0], gp_Dir(gp_Vec(run[0], run[1]))), 0.0,
                                  run[0].Distance(run[1]), true, out);
    Handle(TColgp_HArray1OfPnt) points = new TColgp_HArray1OfPnt(1, static_cast<int>(run.size()));
    for (size_t i = 0; i < run.size(); ++i)
        points->SetValue(static_cast<int>(i) + 1, run[i]);
    GeomAPI_Interpolate interpolate(points, Standard_False, Precision::Confusion());
    interpolate.Perform();
    if (!interpolate.IsDone()) {
        kit::raiseError(kit::kErrGeometry);
        return false;
    }
    Handle(Geom_BSplineCurve) b = interpolate.Curve();
    return kit::curveToRecord(b, b->FirstParameter(), b->LastParameter(), true, out);
}

}  // namespace

extern "C" {

int sfSilhouette(const dbSurface* s, const double dir[3], CurveTable* out)
try {
    if (!kit::given(out, dir))
        return 0;
    NormalisedSurface surface;
    if (!kit::surfaceFromRecord(s, surface))
        return 0;
    const gp_Vec direction = kit::toVec(dir);
    if (direction.Magnitude() <= dbEps) {
        kit::raiseError(kit::kErrDegenerate);
        return 0;
    }
    const TopoDS_Face face = kit::faceFromRecord(s);
    if (face.IsNull())
        return 0;

    std::vector<std::vector<dbCurve>> groups;
    auto release = [&] {
        for (auto& g : groups)
            kit::freeCurves(g);
    };
    try {
        // A plane never turns its edge to the view between its boundaries.
        const std::vector<std::vector<gp_Pnt2d>> chains =
            surface.surface->IsKind(STANDARD_TYPE(Geom_Plane)) ? std::vector<std::vector<gp_Pnt2d>>{}
                                                                : traceZeroSet(Field(surface, direction.Normalized()));
        for (const auto& chain : chains) {
            // Runs of the chain that lie on the face.
            std::vector<dbCurve> group;
            std::vector<gp_Pnt> run;
            auto flush = [&] {
                bool ok = true;
                if (run.size() >= 2) {
                    dbCurve c{};
                    ok = runToRecord(run, &c);
                    if (ok)
                        group.push_back(c);
                }
                run.clear();
                return ok;
            };
            for (const gp_Pnt2d& uv : chain) {
                const gp_Pnt p = surface.value(uv.X(), uv.Y());
                if (kit::classifyOnFace(face, surface.toU(uv.X()), surface.toV(uv.Y()), 1e-7) == TopAbs_OUT) {
                    if (!flush()) {
                        groups.push_back(std::move(group));
                        release();
                        return 0;
                    }
                } else if (run.empty() || run.back().Distance(p) > dbEps) {
                    run.push_back(p);
                }
            }
            const bool ok = flush();
            if (!group.empty())
                groups.push_back(std::move(group));
            if (!ok) {
                release();
                return 0;
            }
        }
    } catch (const Standard_Failure&) {
        release();
        kit::raiseError(kit::kErrGeometry);
        return 0;
    }

    CurveTable table{};
    table.groups = static_cast<CurveSeq*>(db_Malloc(sizeof(CurveSeq) * std::max<size_t>(groups.size(), 1)));
    if (!table.groups) {
        release();
        return 0;
    }
    for (auto& g : groups) {
        if (!kit::moveIntoSequence(g, &table.groups[table.count])) {
            release();
            cv_FreeCstab(&table);
            return 0;
        }
        ++table.count;
    }
    *out = table;
    return 1;
} catch (...) {
    return kit::failed(0);
}

}  // extern "C"
