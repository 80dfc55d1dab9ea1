/*
 * Makes kernel frames and draws curves as wire edges of a body. A curve goes to the kit whole
 * unless it is an arc of more than a quarter turn. For such an arc Sweep measures the turn and
 * Turned computes the ends of equal pieces, which are then drawn one by one. Both helpers turn
 * about the arc's normal, so the normal decides which way round the pieces run.
 */
#include "Geo2dFrameEdges.h"

#include "2D/Geo2d.h"
#include "KitModel.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace {

// The turn of the arc from its start to its end about its normal, in (0, 2π]; a closed arc turns 2π.
double Sweep(const dbCvArc& arc)
{
    double u[3], v[3], n[3];
    for (int i = 0; i < 3; ++i) {
        u[i] = arc.start[i] - arc.centre[i];
        v[i] = arc.end[i] - arc.centre[i];
        n[i] = arc.normal[i];
    }
    const double cross[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
    // The normal gives the sine its sign: from (1,0) to (0,-1) about +z, atan2 gives -π/2, which
    // becomes 3π/2 below. The normal needs unit length, since it scales the sine but not the
    // cosine.
    const double sine = cross[0] * n[0] + cross[1] * n[1] + cross[2] * n[2];
    const double cosine = u[0] * v[0] + u[1] * v[1] + u[2] * v[2];
    double sweep = std::atan2(sine, cosine);
    if (sweep <= 1e-12) sweep += 2 * std::numbers::pi;
    return sweep;
}

// The point of the arc turned by the angle from its start about its normal (Rodrigues).
void Turned(const dbCvArc& arc, double angle, double out[3])
{
    double u[3], n[3];
    double length = 0;
    for (int i = 0; i < 3; ++i) {
        u[i] = arc.start[i] - arc.centre[i];
        n[i] = arc.normal[i];
        length += n[i] * n[i];
    }
    length = std::sqrt(length);
    // A zero normal is divided by 1 instead of its length, which keeps NaN out of the point.
    for (double& c : n) c /= length > 0 ? length : 1;
    const double c = std::cos(angle), s = std::sin(angle);
    const double dot = n[0] * u[0] + n[1] * u[1] + n[2] * u[2];
    const double cross[3] = {n[1] * u[2] - n[2] * u[1], n[2] * u[0] - n[0] * u[2], n[0] * u[1] - n[1] * u[0]};
    for (int i = 0; i < 3; ++i) out[i] = arc.centre[i] + u[i] * c + cross[i] * s + n[i] * dot * (1 - c);
}

}  // namespace

int Geo2dMakeFrame(const double origin[3], const double x[3], const double y[3])
{
    double o[3] = {origin[0], origin[1], origin[2]};
    double u[3] = {x[0], x[1], x[2]};
    double v[3] = {y[0], y[1], y[2]};
    int frame = 0;
    prCreFrame(&frame, 0, o, u, v);
    return Geo2dTakeKitError() ? 0 : frame;
}

int Geo2dMakeFrameEdge(int body, const dbCurve* pCurve)
{
    if (!pCurve || !pCurve->data) return 0;
    std::vector<dbCvArc> pieces;
    if (pCurve->kind == dbCurveArc) {
        const dbCvArc& arc = *static_cast<const dbCvArc*>(pCurve->data);
        const double sweep = Sweep(arc);
        // A turn of 3π/2 gives 3 pieces; the small subtraction stops rounding noise from making
        // that 4.
        const int count = int(std::ceil(sweep / (std::numbers::pi / 2) - 1e-9));
        if (count > 1) {
            for (int i = 0; i < count; ++i) {
                dbCvArc piece = arc;
                // The end of one piece and the start of the next come from the same expression
                // with the same integer, so they match exactly.
                Turned(arc, sweep * i / count, piece.start);
                Turned(arc, sweep * (i + 1) / count, piece.end);
                pieces.push_back(piece);
            }
        }
    }
    if (pieces.empty()) {
        int edge = 0, v1 = 0, v2 = 0, loop = 0;
        prMevvl(body, &edge, &v1, &v2, &loop, const_cast<dbCurve*>(pCurve));
        return Geo2dTakeKitError() || edge == 0 ? 0 : 1;
    }
    // Each piece a wire of its own; gluing the body's curves joins them.
    int made = 0;
    for (dbCvArc& piece : pieces) {
        dbCurve curve = Geo2dCurveOver(dbCurveArc, &piece);
        int edge = 0, v1 = 0, v2 = 0, loop = 0;
        prMevvl(body, &edge, &v1, &v2, &loop, &curve);
        // Pieces already drawn stay in the body, and their number is returned.
        if (Geo2dTakeKitError() || edge == 0) return made;
        ++made;
    }
    return made;
}
