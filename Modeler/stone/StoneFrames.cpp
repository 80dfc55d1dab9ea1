/*
 * Measures stones along their own axes and derives sizes, volumes and box corners from that. A
 * placement matrix becomes a frame, which may be snapped to the model axes; the frame is then made
 * current in the kernel for a short scope, the box is read, and everything is taken back. Size
 * texts and volumes build on MeasureShellSize, so a change there reaches the rows and the volume
 * totals. Frame, coordinate mode and current model are shared kernel state, which is why the scope
 * objects restore them in reverse order.
 */
#include "stone/StoneFrames.h"

#include "AfxString.h"
#include "Lib/DisplayList.h"
#include "KernelTolerance.h"
#include "KitCore.h"
#include "KitErrors.h"
#include "KitGeometry.h"
#include "KitModel.h"
#include "Lib/MirrorBody.h"
#include "stone/PartsList.h"
#include "Lib/Shell.h"
#include "stone/ShellStoneAttributes.h"
#include "stone/StoneDocument.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

namespace {

constexpr int kBodyKind = 2;
constexpr int kShellKind = 35;
constexpr int kInnerLoop = 1;
constexpr int kLoopHolder = 3;
constexpr int kSolidShell = 3;
// Taken off every extent after measuring: a box 600 wide gives 599.999998, and a flat one gives a
// tiny negative value instead of 0.
constexpr double kExtentShrink = 0.000002;
// Divides millimetres into the traditional length: 303 mm give 10.
constexpr double kSunToMillimetre = 30.3;

bool Near(double a, double b)
{
    return std::fabs(a - b) <= dbEps;
}

// The matrix holds its axes in rows: x at 0 to 2, the normal at 8 to 10, the origin at 12 to 14.
// Scale is lost through the unit vectors. The y row is not taken over; the frame's y is computed
// later, so a mirrored placement still gives a right-handed frame.
void FrameFromPlacement(const double matrix[16], CStoneFrame& frame)
{
    for (int i = 0; i < 3; ++i) {
        frame.origin[i] = matrix[12 + i];
        frame.normal[i] = matrix[8 + i];
        frame.xDirection[i] = matrix[i];
    }
    clUnitVector(frame.normal);
    clUnitVector(frame.xDirection);
}

// Makes a frame on the stone's placement current in the document's model for the scope; a fence taken before
// takes it back with its number, so that neither the history nor the frame table nor the mirror sees it.
class StoneFrameScope {
public:
    // May end early with nothing defined, so callers must ask Defined() before they measure. The
    // destructor then undoes only the steps that were taken.
    StoneFrameScope(IStoneDocument& document, int body, const CStoneFrame& f)
        : m_switched(rbMCurrent() != document.StoneModelNumber())
    {
        if (m_switched) prPushModel(document.StoneModelNumber());
        if (rbBInStatus(body) != 1) return;
        // The fence must come before the frame is created; only what follows it is taken back.
        m_fence = trMarkFence();
        if (!m_fence) return;
        double origin[3];
        double x[3];
        std::copy(f.origin, f.origin + 3, origin);
        std::copy(f.xDirection, f.xDirection + 3, x);
        // The y axis as the cross product of normal and x: normal (0,0,1) and x (1,0,0) give
        // (0,1,0).
        double y[3] = {f.normal[1] * x[2] - f.normal[2] * x[1], f.normal[2] * x[0] - f.normal[0] * x[2],
                       f.normal[0] * x[1] - f.normal[1] * x[0]};
        // The placement is given in model coordinates, so the frame is created in mode 1. Mode 0
        // afterwards makes the kernel report boxes along the new frame.
        m_previousMode = rbSetMcMode(1);
        int frame = 0;
        prCreFrame(&frame, 0, origin, x, y);
        rbSetMcMode(0);
        m_defined = frame != 0 && gmChgFrame(frame) != 0;
        // The pending error is cleared here so that later kernel calls do not find it; the scope
        // then counts as not defined.
        if (dbErrPending()) {
            dbErrCode = 0;
            m_defined = false;
        }
    }
    ~StoneFrameScope()
    {
        // The mode was changed only if the fence exists. The fence belongs to the pushed model, so
        // it is dropped before that model is popped.
        if (m_fence) {
            rbSetMcMode(m_previousMode);
            trUdDropFence(m_fence);
        }
        if (m_switched) prPopModel();
    }
    // A copy would drop the fence and pop the model a second time.
    StoneFrameScope(const StoneFrameScope&) = delete;
    StoneFrameScope& operator=(const StoneFrameScope&) = delete;

    bool Defined() const { return m_defined; }

private:
    bool m_switched;
    int m_fence = 0;
    int m_previousMode = 0;
    bool m_defined = false;
};

// The document's model current and the kernel's output in the model's coordinates for the scope.
class ModelCoordinatesScope {
public:
    explicit ModelCoordinatesScope(IStoneDocument& document)
        : m_switched(rbMCurrent() != document.StoneModelNumber())
    {
        if (m_switched) prPushModel(document.StoneModelNumber());
        // No frame is created, so no fence is needed; only the mode and the current model have to
        // be restored.
        m_previousMode = rbSetMcMode(1);
    }
    ~ModelCoordinatesScope()
    {
        rbSetMcMode(m_previousMode);
        if (m_switched) prPopModel();
    }
    ModelCoordinatesScope(const ModelCoordinatesScope&) = delete;
    ModelCoordinatesScope& operator=(const ModelCoordinatesScope&) = delete;

private:
    bool m_switched;
    int m_previousMode = 0;
};

// Compared exactly, without tolerance: a frame that is even slightly turned takes the longer way
// through StoneFrameScope. The origin is not tested because a shift does not change extents.
bool OnModelAxes(const CStoneFrame& frame)
{
    return frame.normal[0] == 0.0 && frame.normal[1] == 0.0 && frame.normal[2] == 1.0 && frame.xDirection[0] == 1.0 &&
           frame.xDirection[1] == 0.0 && frame.xDirection[2] == 0.0;
}

std::vector<int> ShellLoops(int body, int shell)
{
    int count = 0;
    int* loops = rbShLoop(body, shell, &count);
    // A null array gives an empty list, whatever the count says.
    std::vector<int> result(loops, loops + (loops ? count : 0));
    db_Free(loops);
    return result;
}

// A box holds its three minima first, then its three maxima. The first part is copied, not merged,
// so the caller's starting zeros do not widen the result.
void MergeBox(double box[6], const double part[6], bool first)
{
    for (int i = 0; i < 3; ++i) {
        box[i] = first ? part[i] : std::min(box[i], part[i]);
        box[i + 3] = first ? part[i + 3] : std::max(box[i + 3], part[i + 3]);
    }
}

// The union of the loops' boxes; only loops that are no inner loops when outerOnly.
void LoopBoxUnion(int body, int shell, double box[6], bool outerOnly)
{
    // When no loop qualifies the box keeps what the caller put in; the callers here start with
    // zeros.
    bool first = true;
    for (int loop : ShellLoops(body, shell)) {
        if (outerOnly && rbLGCType(body, loop) == kInnerLoop) continue;
        double part[6];
        raLBoundBox(body, loop, part);
        MergeBox(box, part, first);
        first = false;
    }
}

// Joint faces on the outside of the stone pull the box in by their width along their normals.
void TakeOffJoints(int body, int shell, double box[6])
{
    // Faces are compared with the untouched box. Against the shrinking one, a second joint face on
    // the same side would no longer be recognised as lying outside.
    double kept[6];
    std::copy(box, box + 6, kept);
    for (int loop : ShellLoops(body, shell)) {
        if (rbLGCType(body, loop) == kInnerLoop || !atIsName(body, loop, kLoopHolder, "JOINT")) continue;
        double width = 0.0;
        if (atGet(body, loop, kLoopHolder, "JOINT", sizeof width, &width) != int(sizeof width)) continue;
        double part[6];
        double normal[3];
        raLBoundBox(body, loop, part);
        rbLNormal(body, loop, normal);
        for (int axis = 0; axis < 3; ++axis) {
            // The face's normal has no share along this axis, so the joint takes nothing off
            // there.
            if (std::fabs(normal[axis]) <= dbEps0) continue;
            // For a stone from 0 to 600 with 3 wide joints on both ends, the right face (normal
            // +1) moves the maximum to 597 and the left face (normal -1) moves the minimum to 3,
            // which leaves 594. Several joints on one side do not add up; min and max keep the
            // largest cut.
            if (Near(part[axis + 3], kept[axis + 3]))
                box[axis + 3] = std::min(box[axis + 3], part[axis + 3] - width * normal[axis]);
            if (Near(part[axis], kept[axis])) box[axis] = std::max(box[axis], part[axis] - width * normal[axis]);
        }
    }
}

// The box of the shell's visible faces (of all its loops when none is visible) in the kernel's output coordinates,
// with the joints taken off when asked.
void ShellBox(IStoneDocument& document, int body, int shell, bool inModel, int joint, double box[6])
{
    if (!document.QueryStoneBox(kShellKind, body, shell, box, inModel)) LoopBoxUnion(body, shell, box, false);
    if (joint) TakeOffJoints(body, shell, box);
}

void ExtentsOf(const double box[6], double extents[3])
{
    for (int i = 0; i < 3; ++i) extents[i] = box[i + 3] - box[i] - kExtentShrink;
}

// Must run while the stone's frame is still current, since that is the frame the points are
// converted from; despite its name, fromFrame is the target. Corners 0 to 3 go round the lower
// face and 4 to 7 round the upper one in the same order, so i and i + 4 share an upright edge.
void CornersOf(const double box[6], int fromFrame, std::array<CCoord, 8>& corners)
{
    const double x[2] = {box[0], box[3]};
    const double y[2] = {box[1], box[4]};
    const double z[2] = {box[2], box[5]};
    static constexpr int kPattern[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const int model = rbMCurrent();
    dbMatrix toTarget;
    rbF2FMatrix(model, rbFCurrent(), model, fromFrame, nullptr, toTarget);
    for (int level = 0; level < 2; ++level)
        for (int i = 0; i < 4; ++i) {
            const double point[3] = {x[kPattern[i][0]], y[kPattern[i][1]], z[level]};
            double out[3];
            clTransCoord(toTarget, point, out);
            corners[std::size_t(level * 4 + i)] = CCoord(out[0], out[1], out[2]);
        }
}

// Turns the value into its display text and back, so that volumes are computed from the figures
// the user reads.
double Rounded(double value, int kind)
{
    return std::atof(FormatStoneLength(value, kind).c_str());
}

}  // namespace

// Accepts every quarter turn from 0 to a full turn, so 0 and pi count too. The angle is in radians
// and is not reduced first: negative or larger angles give 0.
int IsRightAngle(double angle)
{
    const double pi = std::numbers::pi;
    for (double right : {0.0, pi / 2, pi, 3 * pi / 2, 2 * pi})
        if (Near(angle, right)) return 1;
    return 0;
}

// Turns a frame that differs from the model axes only by quarter turns onto those axes, so that
// width, depth and height run along model x, y and z. Other frames stay as they are, and the
// origin is never changed.
void SnapStoneFrame(CStoneFrame& frame)
{
    const double pi = std::numbers::pi;
    const double z[3] = {0, 0, 1};
    const double x[3] = {1, 0, 0};
    double* n = frame.normal;
    double* d = frame.xDirection;
    const double t = clVectorAngle(z, n);
    bool toWorld = false;
    // With the normal already along z, only the x direction is replaced: (0,1,0) becomes (1,0,0),
    // while a stone turned by 30 degrees keeps its direction.
    if (Near(t, 0.0)) {
        if (IsRightAngle(clVectorAngle(x, d))) std::copy(x, x + 3, d);
        return;
    }
    if (Near(t, pi)) {
        toWorld = IsRightAngle(clVectorAngle(x, d));
    } else if (Near(t, pi / 2) || Near(t, 3 * pi / 2)) {
        const double u = clVectorAngle(z, d);
        double test[3];
        // With the normal lying flat, a horizontal direction of the frame must be tested against
        // model x. If the x direction stands upright, the frame's y axis is that direction;
        // otherwise x itself is. Normal (1,0,0) with x (0,0,1) gives (0,-1,0), a right angle to
        // model x, so the frame snaps.
        if (Near(u, 0.0) || Near(u, pi)) {
            test[0] = n[1] * d[2] - n[2] * d[1];
            test[1] = n[2] * d[0] - n[0] * d[2];
            test[2] = n[0] * d[1] - n[1] * d[0];
        } else if (Near(u, pi / 2) || Near(u, 3 * pi / 2)) {
            std::copy(d, d + 3, test);
        } else {
            // The x direction is neither upright nor horizontal, so the stone is tilted and keeps
            // its own frame.
            return;
        }
        toWorld = IsRightAngle(clVectorAngle(x, test));
    }
    if (!toWorld) return;
    std::copy(z, z + 3, n);
    std::copy(x, x + 3, d);
}

void GetBodyStoneFrame(int body, CStoneFrame& frame, int snap)
{
    double matrix[16];
    GetBodyPlacement(body, matrix);
    FrameFromPlacement(matrix, frame);
    if (snap) SnapStoneFrame(frame);
}

void GetShellStoneFrame(int body, int shell, CStoneFrame& frame, int snap)
{
    double matrix[16];
    GetShellPlacement(body, shell, matrix);
    FrameFromPlacement(matrix, frame);
    if (snap) SnapStoneFrame(frame);
}

namespace {

// Compares the third axis with the cross product of the first two, after scale is removed. Axes
// (1,0,0), (0,1,0), (0,0,-1) have the product (0,0,1), so the result is 1. Any third axis that
// does not match the product gives 1.
int IsLeftHanded(const double matrix[16])
{
    double axes[3][3];
    for (int row = 0; row < 3; ++row) {
        std::copy(matrix + row * 4, matrix + row * 4 + 3, axes[row]);
        clUnitVector(axes[row]);
    }
    const double* a = axes[0];
    const double* b = axes[1];
    const double cross[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    return clSameVector(axes[2], cross) == 1 ? 0 : 1;
}

}  // namespace

int IsBodyPlacementMirrored(int body)
{
    double matrix[16];
    GetBodyPlacement(body, matrix);
    return IsLeftHanded(matrix);
}

int IsShellPlacementMirrored(int body, int shell)
{
    double matrix[16];
    GetShellPlacement(body, shell, matrix);
    return IsLeftHanded(matrix);
}

// The scale is the length of each axis row, so (0,2,0) gives 2. A length has no sign; mirroring
// shows only through IsBodyPlacementMirrored.
void GetBodyPlacementScale(int body, double scale[3])
{
    double matrix[16];
    GetBodyPlacement(body, matrix);
    for (int row = 0; row < 3; ++row)
        scale[row] = std::sqrt(matrix[row * 4] * matrix[row * 4] + matrix[row * 4 + 1] * matrix[row * 4 + 1] +
                               matrix[row * 4 + 2] * matrix[row * 4 + 2]);
}

// Gives the extents along the x, y and z axes of the shell's frame, in millimetres. On a result of
// 0 the extents are left untouched.
int MeasureShellSize(IStoneDocument& document, int body, int shell, double extents[3], int joint, int snap)
{
    if (body == 0 || shell == 0) return 0;
    CStoneFrame frame;
    GetShellStoneFrame(body, shell, frame, snap);
    double box[6] = {};
    if (OnModelAxes(frame)) {
        // The frame only shifts the model's coordinates, which leaves the box's extents: measured in those,
        // without defining the frame and taking it back, which costs more than the box.
        const ModelCoordinatesScope scope(document);
        // StoneFrameScope makes this check itself; on the short way it has to be made here.
        if (rbBInStatus(body) != 1) return 0;
        ShellBox(document, body, shell, true, joint, box);
    } else {
        const StoneFrameScope scope(document, body, frame);
        if (!scope.Defined()) return 0;
        ShellBox(document, body, shell, false, joint, box);
    }
    ExtentsOf(box, extents);
    return 1;
}

// Measures the whole body in its own frame, but a body with a single shell ends up with that
// shell's size, measured with snapping whatever snap says. A body without shells returns 0
// although the extents have been written by then.
int MeasureBodySize(IStoneDocument& document, int body, double extents[3], int snap)
{
    if (body == 0) return 0;
    CStoneFrame frame;
    GetBodyStoneFrame(body, frame, snap);
    double box[6] = {};
    {
        // The inner block ends the scope before the shell is measured, so the body's frame is
        // already taken back when the shell sets up its own.
        const StoneFrameScope scope(document, body, frame);
        if (!scope.Defined()) return 0;
        if (!document.QueryStoneBox(kBodyKind, body, 0, box)) {
            raBBoundBox(body, box);
            if (dbErrPending()) {
                dbErrCode = 0;
                return 0;
            }
        }
    }
    ExtentsOf(box, extents);
    int count = 0;
    int* shells = rbBShell(body, &count);
    const int only = count == 1 ? shells[0] : 0;
    db_Free(shells);
    if (count == 0) return 0;
    if (only) return MeasureShellSize(document, body, only, extents, 0, 1);
    return 1;
}

int GetBodyStoneBoxCorners(IStoneDocument& document, int body, std::array<CCoord, 8>& corners, int snap)
{
    if (body == 0) return 0;
    // Must be read before the scope makes the stone's frame current; the corners are handed back
    // in this earlier frame.
    const int remembered = rbFCurrent();
    CStoneFrame frame;
    GetBodyStoneFrame(body, frame, snap);
    // Has to live until CornersOf has run, because the conversion starts from the current frame.
    const StoneFrameScope scope(document, body, frame);
    if (!scope.Defined()) return 0;
    double box[6] = {};
    if (!document.QueryStoneBox(kBodyKind, body, 0, box)) {
        raBBoundBox(body, box);
        if (dbErrPending()) dbErrCode = 0;
    }
    CornersOf(box, remembered, corners);
    return 1;
}

int GetShellStoneBoxCorners(IStoneDocument& document, int body, int shell, std::array<CCoord, 8>& corners,
                            int snap)
{
    if (body == 0 || shell == 0) return 0;
    const int remembered = rbFCurrent();
    CStoneFrame frame;
    GetShellStoneFrame(body, shell, frame, snap);
    const StoneFrameScope scope(document, body, frame);
    if (!scope.Defined()) return 0;
    double box[6] = {};
    // The fallback takes only loops that are no inner loops, while the size measurement falls back
    // to all loops. Joints are not taken off here.
    if (!document.QueryStoneBox(kShellKind, body, shell, box)) LoopBoxUnion(body, shell, box, true);
    CornersOf(box, remembered, corners);
    return 1;
}

// Texts are in the display unit, but both volumes are always computed from rounded millimetres, so
// they do not depend on the unit chosen. If measuring fails, the row stays as it was.
int FillStoneDimensions(CStoneAttr& row, IStoneDocument& document, int body, int shell, int joint, int snap)
{
    double millimetres[3];
    if (!MeasureShellSize(document, body, shell, millimetres, joint, snap)) return 0;
    const StoneUnit unit = document.StoneDisplayUnit();
    double display[3];
    for (int i = 0; i < 3; ++i) display[i] = unit.code == 0 ? millimetres[i] : millimetres[i] / unit.factor;

    row.m_strWidth = FormatStoneLength(display[0], 0);
    row.m_strDepth = FormatStoneLength(display[1], 0);
    row.m_strHeight = FormatStoneLength(display[2], 0);
    row.m_strSize = row.m_strWidth + "×" + row.m_strDepth + "×" + row.m_strHeight;

    // In millimetres the size texts are the extents as Rounded gives them.
    const CString* texts[3] = {&row.m_strWidth, &row.m_strDepth, &row.m_strHeight};
    double volume = 1.0;
    // The factor makes 10 × 10 × 10 traditional lengths one unit of volume: 303 × 606 × 303 mm
    // become 10, 20 and 10, which gives 2.
    double cut = 0.001;
    for (int i = 0; i < 3; ++i) {
        const double rounded = unit.code == 0 ? std::atof(texts[i]->c_str()) : Rounded(millimetres[i], 0);
        volume *= rounded;
        cut *= std::fabs(rounded) > dbEps ? Rounded(rounded * (1.0 / kSunToMillimetre), 0) : rounded;
    }
    row.m_dVolume = volume;
    row.m_dCutVolume = cut;
    row.m_strDimWidth = FormatStoneLength(display[0], 2);
    row.m_strDimDepth = FormatStoneLength(display[1], 2);
    row.m_strDimHeight = FormatStoneLength(display[2], 2);
    return 1;
}

// Adds up the visible solid shells of the visible bodies: gross with the full boxes, net with the
// joints taken off. A non-zero inCut asks for the traditional volume unit whatever the display
// unit is.
void SumStoneVolumes(IStoneDocument& document, double& gross, double& net, int inCut)
{
    gross = net = 0.0;
    const int model = document.StoneModelNumber();
    const bool switched = rbMCurrent() != model;
    if (switched) prPushModel(model);
    const StoneUnit unit = document.StoneDisplayUnit();
    const bool cutUnit = inCut || unit.IsTraditional();
    const double divisor = cutUnit ? kSunToMillimetre : unit.factor;
    // Millimetres stay undivided unless inCut is set; every other unit divides by its own factor
    // or by 30.3.
    const bool divide = unit.code != 0 || inCut;
    CDisplayList* list = document.StoneDisplayList();
    int bodies = 0;
    rbMBodyNumber(model, &bodies);
    // Body numbers start at 1 and may have gaps, so each status is checked. Without a display list
    // nothing is summed and both results stay 0.
    for (int body = 1; list && body <= bodies; ++body) {
        if (rbBInStatus(body) != 1) continue;
        auto* mirror = dynamic_cast<CBody*>(list->FindElement(kBodyKind, body, 0));
        if (!mirror || !mirror->visible || IsSoilOrSiteName(mirror->GetName())) continue;
        for (CElement* element : mirror->shells.Elements()) {
            CId id;
            element->GetId(id);
            if (!element->visible || rbShType(body, id.entity) != kSolidShell) continue;
            // Pass 0 adds to gross and pass 1 to net; a pass whose measurement fails leaves only
            // its own sum without this shell.
            for (int joint = 0; joint < 2; ++joint) {
                double extents[3];
                if (!MeasureShellSize(document, body, id.entity, extents, joint, 1)) continue;
                double volume = 1.0;
                // Each extent is rounded before multiplying and each stone's volume before adding,
                // so the totals are sums of rounded stone volumes, not one rounded sum.
                for (double extent : extents)
                    volume *= Rounded(divide && std::fabs(extent) > dbEps ? extent / divisor : extent, 0);
                if (cutUnit) volume *= 0.001;
                (joint ? net : gross) += Rounded(volume, 1);
            }
        }
    }
    // The model is pushed without a scope object here, so an early return added above would leave
    // it pushed.
    if (switched) prPopModel();
}
