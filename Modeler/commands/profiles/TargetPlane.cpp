#include "TargetPlane.h"

#include "KitCore.h"
#include "KitGeometry.h"
#include "KitModel.h"
#include "framework/PickArgument.h"

#include <cmath>

namespace {

void Unit(double v[3])
{
    const double length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    if (length > 0)
        for (int i = 0; i < 3; ++i) v[i] /= length;
}

void Cross(const double a[3], const double b[3], double out[3])
{
    out[0] = a[1] * b[2] - a[2] * b[1];
    out[1] = a[2] * b[0] - a[0] * b[2];
    out[2] = a[0] * b[1] - a[1] * b[0];
}

bool FramePlane(int frame, int which, TargetPlane& plane)
{
    dbMatrix toModel {};
    rbFMatrix(frame, toModel, nullptr);
    const double zero[3] = {0, 0, 0}, x[3] = {1, 0, 0}, y[3] = {0, 1, 0}, z[3] = {0, 0, 1};
    clTransPoint(toModel, zero, plane.origin);
    const double* axes[3] = {z, x, y};   // the normals of the XY, YZ and ZX planes
    clTransVector(toModel, axes[which], plane.normal);
    Unit(plane.normal);
    return true;
}

}  // namespace

bool PlaneOfArgument(CPickArgument& argument, bool pickedFrame, bool framePlanes, TargetPlane& plane)
{
    const int sub = argument.GetSubKind();
    if (sub >= 1 && sub <= 3) {
        const int frame = pickedFrame && argument.HasPicks() ? argument.GetPickedId(0).body : rbFCurrent();
        return FramePlane(frame, framePlanes ? sub - 1 : 0, plane);
    }
    if (!argument.HasPicks()) return false;
    const CId picked = argument.GetPickedId(0);
    if (sub == 4) {
        raLSfCenter(picked.body, picked.entity, plane.origin);
        raLPntNormal(picked.body, picked.entity, plane.origin, plane.normal);
        return true;
    }
    if (sub == 5) {
        int v1 = 0, v2 = 0;
        rbEVertex(picked.body, picked.entity, &v1, &v2);
        const int vertex = picked.sub ? picked.sub : v1;
        rbVPosition(picked.body, vertex, plane.origin);
        dbCurve curve {};
        if (!rbECurve(picked.body, picked.entity, &curve)) return false;
        cvDeriv(&curve, vertex == v1 ? 0.0 : 1.0, plane.normal);
        cv_FreeCurve(&curve);
        Unit(plane.normal);
        return true;
    }
    if (sub == 6 && argument.GetPickCount() >= 3) {
        double p[3][3];
        for (int i = 0; i < 3; ++i) {
            const CCoord point = argument.GetValue(i);
            p[i][0] = point.x;
            p[i][1] = point.y;
            p[i][2] = point.z;
        }
        for (int i = 0; i < 3; ++i) plane.origin[i] = p[0][i];
        return clNormal3(p[0], p[1], p[2], plane.normal) != 0;
    }
    return false;
}

bool MeetPlane(const double centre[3], const double direction[3], const TargetPlane& plane, double point[3])
{
    const double line[6] = {centre[0], centre[1], centre[2], centre[0] + direction[0], centre[1] + direction[1],
                            centre[2] + direction[2]};
    const double record[9] = {plane.origin[0], plane.origin[1], plane.origin[2], plane.normal[0], plane.normal[1],
                              plane.normal[2], 0, 0, 0};
    const int saved = dbErrCode;
    const int met = clLinePlane(line, record, point);
    dbErrCode = saved;
    return met == 1;
}

void FrameAxisInCurrentFrame(int frame, int axis, double out[3])
{
    double d[3] = {0, 0, 0};
    d[axis] = 1.0;
    dbMatrix toModel, fromModel;
    rbFMatrix(frame, toModel, nullptr);
    rbFMatrix(rbFCurrent(), nullptr, fromModel);
    double inModel[3];
    clTransVector(toModel, d, inModel);
    clTransVector(fromModel, inModel, out);
}
