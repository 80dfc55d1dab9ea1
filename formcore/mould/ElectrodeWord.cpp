// $MoldElec: an electrode body from a closed wire profile, lifted with tapered sides up to the height of a cavity and
// cut by the cavity's faces; the piece at the profile takes the profile's place in its body.
#include <cmath>
#include <span>
#include <vector>

#include "CustomCommand.h"
#include "KernelTolerance.h"
#include "KitErrorMessages.h"
#include "KitErrors.h"
#include "KitFeatures.h"
#include "KitLanguage.h"
#include "KitModel.h"
#include "MouldGeometry.h"
#include "MouldWords.h"
#include "WordArguments.h"

namespace {

// Custom error: no solid piece of the divided electrode holds the test point.
constexpr int kErrNoElectrodePiece = 3848;

constexpr int kSolidShell = 3;
constexpr int kInside = 3;
constexpr double kPi = 3.141592653589793;
constexpr double kDegree = 0.017453292519943295;

// The working body on the electrode frame, made current with coordinate mode 0. Whatever happens, the old frame is
// made current again, the body (with its frame) deleted and the mode restored; the error word the work left stays.
class ElectrodeWorkspace {
public:
    ElectrodeWorkspace(double origin[3], double x[3], double y[3])
    {
        prCreBody(&m_body, 0);
        prCreFrame(&m_frame, 0, origin, x, y);
        prChgFrame(&m_frame, &m_oldFrame);
        prAddFrame(m_frame, &m_body);
        m_oldMode = rbSetMcMode(0);
    }
    ~ElectrodeWorkspace()
    {
        const int error = dbErrCode;
        dbErrCode = 0;
        int replaced = 0;
        if (m_oldFrame)
            prChgFrame(&m_oldFrame, &replaced);
        if (m_body)
            gmDelBody(m_body, 1);
        rbSetMcMode(m_oldMode);
        dbErrCode = error;
    }
    ElectrodeWorkspace(const ElectrodeWorkspace&) = delete;
    ElectrodeWorkspace& operator=(const ElectrodeWorkspace&) = delete;

    int Body() const { return m_body; }
    int Frame() const { return m_frame; }

private:
    int m_body = 0;
    int m_frame = 0;
    int m_oldFrame = 0;
    int m_oldMode = 0;
};

struct ElectrodeInput {
    dbElemId profile;
    double point[3];
    int source;
    double depth;
    bool tapered;
    double angle;
};

// The electrode direction Dn (a unit vector) and the frame origin: the point itself, or the profile's normal turned
// toward the centre of the cavity's first shell, which is then the origin.
void Direction(const ElectrodeInput& in, const FaceSet& cavity, double direction[3], double origin[3])
{
    std::copy(in.point, in.point + 3, origin);
    if (in.source == 0) {
        std::copy(in.point, in.point + 3, direction);
        Unit(direction);
        return;
    }
    rbLNormal(in.profile.body, in.profile.entity, direction);
    raShCenter(cavity.body, cavity.loops[0], origin);
    double centre[3], toward[3];
    raLCenter(in.profile.body, in.profile.entity, centre);
    Difference(origin, centre, toward);
    Unit(toward);
    if (Dot(direction, toward) < -dbEps)
        for (double& d : std::span(direction, 3))
            d = -d;
}

// The frame's x axis: across Dn in the XY plane when Dn lies in it, else the axis Dn leans on least made
// perpendicular to it.
void XAxis(const double direction[3], double x[3])
{
    if (std::fabs(direction[2]) <= dbEps) {
        x[0] = -direction[1];
        x[1] = direction[0];
        x[2] = 0.0;
        return;
    }
    const double axis[3] = {std::fabs(direction[0]) < 0.9 ? 1.0 : 0.0, std::fabs(direction[0]) < 0.9 ? 0.0 : 1.0,
                            0.0};
    const double along = Dot(axis, direction);
    for (int i = 0; i < 3; ++i)
        x[i] = axis[i] - along * direction[i];
    Unit(x);
}

// The side flag of the division: 0 when the cavity is an inside-out solid or its first face looks up the frame's
// z axis, else 1. An error of these queries is cleared.
int CavitySide(const FaceSet& cavity)
{
    int side = 1;
    const int first = cavity.loops[0];
    if (rbShType(cavity.body, first) == kSolidShell) {
        if (gmIsShNegate(cavity.body, first, 1) == 1)
            side = 0;
    } else {
        for (int i = 0; i < cavity.count; ++i) {
            const int type = rbLGCType(cavity.body, cavity.loops[i]);
            if (type != 4 && type != 3)
                continue;
            double normal[3] = {0, 0, 0};
            const double up[3] = {0, 0, 1};
            rbLNormal(cavity.body, cavity.loops[i], normal);
            if (Dot(up, normal) >= -dbEps)
                side = 0;
            break;
        }
    }
    dbErrCode = 0;
    return side;
}

// The upper z of the cavity's first face in the working body's frame.
double CavityHeight(int work, const FaceSet& cavity)
{
    int face = cavity.loops[0], copy = 0;
    prDuplicate(cavity.body, work, &face, &copy);
    double box[6] = {0, 0, 0, 0, 0, 0};
    raBBoundBox(work, box);
    gmDelShell(work, &copy, 1, 1);
    prCompact(work);
    return box[5];
}

// Stores the taper on every side of the profile copy; false on failure.
bool TaperSides(int work, int profile, const ElectrodeInput& in)
{
    double coefficients[2] = {0.0, in.tapered ? std::tan(in.angle * kDegree) : 0.0};
    dbTaper taper{0, fnPolynomial(1, coefficients)};
    if (dbErrPending())
        return false;
    int count = 0;
    int* pairs = rbLEdgeVertex(work, profile, &count);
    for (int i = 0; pairs && i < count && !dbErrPending(); ++i)
        taEvStTaper(work, &pairs[2 * i], 1, &taper);
    db_Free(pairs);
    fnFreeFunc(taper.function);
    return !dbErrPending();
}

// The last solid piece of the division that holds the point; 0 when none does.
int PieceAt(int work, const int* listed, double point[3])
{
    int chosen = 0;
    for (int i = 1; listed && listed[i] != 0; ++i)
        if (rbShType(work, listed[i]) == kSolidShell && nsChkInclusion(work, listed[i], point) == kInside)
            chosen = listed[i];
    return chosen;
}

// Builds the electrode in the workspace and moves it into the profile's body; false with the error raised.
bool BuildElectrode(const ElectrodeWorkspace& space, const ElectrodeInput& in, FaceSet& cavity)
{
    const int work = space.Body();
    double depth = in.depth;
    if (std::fabs(depth) > dbEps) {
        double centre[3];
        raLCenter(in.profile.body, in.profile.entity, centre);
        if (-depth - centre[2] < -dbEps) {
            depth = -depth;
            if (in.source != 0)
                gmRotFrame(space.Frame(), 1, kPi);
        }
    }
    double stop[9] = {0, 0, CavityHeight(work, cavity), 0, 0, 1, 1, 0, 0};
    int shell = in.profile.entity, profile = 0;
    prDuplicate(in.profile.body, work, &shell, &profile);
    if (dbErrPending())
        return false;
    double offset[3] = {0, 0, depth};
    if (std::fabs(depth) > dbEps)
        prMove(work, profile, offset);
    double testPoint[3];
    raLCenter(work, profile, testPoint);
    testPoint[2] += 0.001;
    if (!TaperSides(work, profile, in))
        return false;
    // The profile becomes a sheet, which the draft lifts up to the stop plane.
    prKng(work, profile);
    if (dbErrPending())
        return false;
    taLGenSharpTaper(work, profile, stop);
    if (dbErrPending())
        return false;

    const int side = CavitySide(cavity);
    int* listed = gmDivBodyFcset(work, &cavity, 1, side, 0);
    if (!listed && KitErrorNumber(dbErrCode) == kErrDivideFaceSet) {
        // A cavity that only touches the electrode leaves it whole.
        dbErrCode = 0;
        int count = 0;
        int* shells = rbBShell(work, &count);
        listed = static_cast<int*>(db_Malloc(sizeof(int) * (count + 2)));
        listed[0] = work;
        std::copy(shells, shells + count, listed + 1);
        listed[count + 1] = 0;
        db_Free(shells);
    }
    if (dbErrPending() || !listed) {
        db_Free(listed);
        return false;
    }
    int chosen = PieceAt(work, listed, testPoint);
    db_Free(listed);
    if (!chosen) {
        dbErrCode = CustomErrorWord(kErrNoElectrodePiece);
        return false;
    }
    gmDelShell(in.profile.body, &in.profile.entity, 1, 1);
    if (std::fabs(depth) > dbEps) {
        double back[3] = {0, 0, -depth};
        prMove(work, chosen, back);
    }
    int added = 0;
    prAdd(in.profile.body, work, &added, &chosen);
    return !dbErrPending();
}

}  // namespace

// $MoldElec <shell> <faceset> <coord> <integer> <real> <mode> <real>.
int MoldElecWord(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    ElectrodeInput in{args.Element(0),
                      {args.Doubles(2)[0], args.Doubles(2)[1], args.Doubles(2)[2]},
                      args.Integer(3),
                      args.Real(4),
                      args.Integer(5) != 0,
                      args.Real(6)};
    FaceSet cavity{};
    agIDset2Fcset(const_cast<ArgRecord*>(&args.Record(1)), &cavity);
    if (dbErrPending() || cavity.count == 0) {
        rb_FreeFcset(&cavity);
        return 0;
    }
    double direction[3], origin[3], x[3], y[3];
    Direction(in, cavity, direction, origin);
    XAxis(direction, x);
    y[0] = direction[1] * x[2] - direction[2] * x[1];
    y[1] = direction[2] * x[0] - direction[0] * x[2];
    y[2] = direction[0] * x[1] - direction[1] * x[0];
    Unit(y);
    {
        const ElectrodeWorkspace space(origin, x, y);
        if (!dbErrPending())
            BuildElectrode(space, in, cavity);
    }
    rb_FreeFcset(&cavity);
    return 0;
}
