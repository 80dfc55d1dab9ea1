// Stone attribute and placement words: a stone part's descriptive texts, numbers, group and dimensions, and its
// placement matrix ("P_MATRIX"), kept on bodies and on the loops of shells. The placement words move no geometry:
// they make the stored matrix follow a move, turn, mirror or scale that the geometry received by other words.
#include <cmath>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "ElementAttributes.h"
#include "KitErrors.h"
#include "KitModel.h"
#include "WordArguments.h"
#include "WordFamilies.h"

namespace {

constexpr double kRadiansPerDegree = 0.017453292519943295;

// ---- Vectors and placement rows --------------------------------------------------------------------------------

using Vec = std::array<double, 3>;

Vec operator+(const Vec& a, const Vec& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
Vec operator-(const Vec& a, const Vec& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
Vec operator*(double s, const Vec& a) { return {s * a[0], s * a[1], s * a[2]}; }

Vec Cross(const Vec& a, const Vec& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

double Length(const Vec& a)
{
    return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
}

// A zero vector stays zero.
Vec Unit(const Vec& a)
{
    const double length = Length(a);
    return length > dbEps ? (1.0 / length) * a : a;
}

Vec ToVec(const double* p)
{
    return {p[0], p[1], p[2]};
}

Vec Row(const Placement& m, int i)
{
    return {m[4 * i], m[4 * i + 1], m[4 * i + 2]};
}

void SetRow(Placement& m, int i, const Vec& v)
{
    m[4 * i] = v[0];
    m[4 * i + 1] = v[1];
    m[4 * i + 2] = v[2];
}

// The placement with the given axes (scaled) and origin; the fourth column from the given matrix.
Placement WithRows(const Placement& column, const Vec& x, const Vec& y, const Vec& z, const Vec& origin)
{
    Placement m = column;
    SetRow(m, 0, x);
    SetRow(m, 1, y);
    SetRow(m, 2, z);
    SetRow(m, 3, origin);
    return m;
}

// ---- The work frame --------------------------------------------------------------------------------------------

// Arguments given in the current work frame's coordinates, taken to model coordinates.
class WorkFrame {
public:
    WorkFrame() { rbFMatrix(rbFCurrent(), m_toModel.data(), nullptr); }

    const Placement& Matrix() const { return m_toModel; }

    Vec Point(const double* p) const
    {
        Vec out;
        clTransCoord(m_toModel.data(), p, out.data());
        return out;
    }

    Vec Direction(const double* v) const
    {
        Vec out;
        clTransVector(m_toModel.data(), v, out.data());
        return out;
    }

private:
    Placement m_toModel = kIdentityPlacement;
};

// ---- Placement updates -----------------------------------------------------------------------------------------

using PlacementUpdate = std::function<Placement(const Placement&)>;
using PointMap = std::function<Vec(const Vec&)>;

// The placement carried through a point map: the mapped origin, and the mapped axis ends less the mapped origin.
Placement Mapped(const Placement& m, const PointMap& map)
{
    const Vec origin = Row(m, 3);
    const Vec mappedOrigin = map(origin);
    return WithRows(m, map(origin + Row(m, 0)) - mappedOrigin, map(origin + Row(m, 1)) - mappedOrigin,
                    map(origin + Row(m, 2)) - mappedOrigin, mappedOrigin);
}

PlacementUpdate MappedBy(PointMap map)
{
    return [map = std::move(map)](const Placement& m) { return Mapped(m, map); };
}

// mode 0 multiplies the present scales, any other mode sets them.
Placement Scaled(const Placement& m, const double* scales, int mode)
{
    Vec rows[3];
    for (int i = 0; i < 3; ++i)
        rows[i] = scales[i] * (mode != 0 ? Unit(Row(m, i)) : Row(m, i));
    return WithRows(m, rows[0], rows[1], rows[2], Row(m, 3));
}

// The placement turned onto the plane (normal n, x axis x), keeping its scales.
Placement Reoriented(const Placement& m, const Vec& origin, const Vec& n, const Vec& x)
{
    return WithRows(m, Length(Row(m, 0)) * x, Length(Row(m, 1)) * Cross(n, x), Length(Row(m, 2)) * n, origin);
}

void UpdateShellPlacement(int body, int shell, const PlacementUpdate& update, bool existingOnly)
{
    Placement placement;
    if (ReadShellPlacement(body, shell, placement))
        WriteShellPlacement(body, shell, update(placement), existingOnly);
}

// The body's own placement (not its loops'), then each of its shells' placements.
void UpdateBodyPlacements(int body, const PlacementUpdate& update)
{
    WriteBodyPlacement(body, update(ReadBodyPlacement(body)), false);
    for (int shell : BodyShells(body))
        UpdateShellPlacement(body, shell, update, false);
}

// ---- Results ---------------------------------------------------------------------------------------------------

int BodyResult(const dbElemId& body)
{
    int handle = 0;
    return agRetBody(&handle, body.model, body.body);
}

int ShellResult(const dbElemId& shell)
{
    int handle = 0;
    return agRetMShell(&handle, shell.model, shell.body, shell.entity);
}

// A body word's placement update on a live body; the body is the result either way.
int UpdateBodyWord(const dbElemId& body, const PlacementUpdate& update)
{
    const int handle = BodyResult(body);
    if (rbBInStatus(body.body) == 1)
        UpdateBodyPlacements(body.body, update);
    return handle;
}

constexpr int kNoExistingOnlyMode = -1;

// A shell word's placement update; existing-only when the word's trailing mode (input modeInput) is given and
// nonzero.
int UpdateShellWord(const WordArguments& args, int modeInput, const PlacementUpdate& update)
{
    const dbElemId shell = args.Element(0);
    const int handle = ShellResult(shell);
    const bool existingOnly = modeInput >= 0 && args.Given(modeInput) && args.Integer(modeInput) != 0;
    UpdateShellPlacement(shell.body, shell.entity, update, existingOnly);
    return handle;
}

// ---- Placement words -------------------------------------------------------------------------------------------

// Rows from the plane and the scales (plane and scales as given); the fourth column from the old placement taken
// through the work frame.
PlacementUpdate FromPlaneAndScales(const double* plane, const double* scales)
{
    const Placement frame = WorkFrame().Matrix();
    const Vec origin = ToVec(plane), n = ToVec(plane + 3), x = ToVec(plane + 6);
    const Vec vx = ToVec(scales);
    return [=](const Placement& old) {
        Placement column;
        clMulMatrix(old.data(), frame.data(), column.data());
        return WithRows(column, vx[0] * x, vx[1] * Cross(n, x), vx[2] * n, origin);
    };
}

int SetBodyMatrix(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    const dbElemId body = args.Element(0);
    const int handle = BodyResult(body);
    if (rbBInStatus(body.body) == 1) {
        const PlacementUpdate update = FromPlaneAndScales(args.Doubles(1), args.Doubles(2));
        WriteBodyPlacement(body.body, update(ReadBodyPlacement(body.body)), true);
    }
    return handle;
}

int SetShellMatrix(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    return UpdateShellWord(args, kNoExistingOnlyMode, FromPlaneAndScales(args.Doubles(1), args.Doubles(2)));
}

struct WorkPlane {
    Vec origin, n, x;
};

WorkPlane PlaneFromWorkFrame(const double* plane)
{
    const WorkFrame frame;
    return {frame.Point(plane), frame.Direction(plane + 3), frame.Direction(plane + 6)};
}

// The body turns onto the plane; each shell keeps its offset from the body's origin and axes.
int SetBodyPlane(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    const dbElemId id = args.Element(0);
    const int handle = BodyResult(id);
    if (rbBInStatus(id.body) != 1)
        return handle;
    const WorkPlane plane = PlaneFromWorkFrame(args.Doubles(1));
    const Placement old = ReadBodyPlacement(id.body);
    WriteBodyPlacement(id.body, Reoriented(old, plane.origin, plane.n, plane.x), false);
    const Vec dO = plane.origin - Row(old, 3);
    const Vec dN = plane.n - Unit(Row(old, 2));
    const Vec dX = plane.x - Unit(Row(old, 0));
    for (int shell : BodyShells(id.body))
        UpdateShellPlacement(id.body, shell, [&](const Placement& m) {
            const Vec n = Unit(Unit(Row(m, 2)) + dN);
            const Vec x = Unit(Unit(Row(m, 0)) + dX);
            return Reoriented(m, Row(m, 3) + dO, n, x);
        }, false);
    return handle;
}

int SetShellPlane(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    const WorkPlane plane = PlaneFromWorkFrame(args.Doubles(1));
    return UpdateShellWord(args, kNoExistingOnlyMode,
                           [&](const Placement& m) { return Reoriented(m, plane.origin, plane.n, plane.x); });
}

int SetBodyScale(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    const double* scales = args.Doubles(1);
    const int mode = args.Integer(2);
    return UpdateBodyWord(args.Element(0), [=](const Placement& m) { return Scaled(m, scales, mode); });
}

// $SetSScale and $SetSScale1.
int SetShellScale(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    const double* scales = args.Doubles(1);
    const int mode = args.Integer(2);
    return UpdateShellWord(args, 3, [=](const Placement& m) { return Scaled(m, scales, mode); });
}

PointMap Translation(const double* workVector)
{
    const Vec v = WorkFrame().Direction(workVector);
    return [v](const Vec& p) { return p + v; };
}

int MoveBodyMatrix(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    return UpdateBodyWord(args.Element(0), MappedBy(Translation(args.Doubles(1))));
}

// $MovSMatrix and $MovSMatrix1.
int MoveShellMatrix(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    return UpdateShellWord(args, 2, MappedBy(Translation(args.Doubles(1))));
}

// Turn about the line (work frame) by degrees; reversed mode turns the other way. False for a line without length.
bool Rotation(const double* line, double degrees, int reversed, PointMap& map)
{
    const WorkFrame frame;
    const Vec p1 = frame.Point(line), p2 = frame.Point(line + 3);
    if (Length(p2 - p1) <= dbEps)
        return false;
    const Vec axis = (reversed != 0 ? -1.0 : 1.0) * Unit(p2 - p1);
    const double angle = degrees * kRadiansPerDegree;
    map = [=](const Vec& p) {
        const Vec relative = p - p1;
        Vec turned;
        clRotateVector(axis.data(), angle, relative.data(), turned.data());
        return turned + p1;
    };
    return true;
}

int RotateBodyMatrix(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    PointMap map;
    if (!Rotation(args.Doubles(1), args.Real(2), args.Integer(3), map)) {
        dbErrWord(2, kKitModule, kErrDegenerate);
        return BodyResult(args.Element(0));
    }
    return UpdateBodyWord(args.Element(0), MappedBy(map));
}

// $RotSMatrix and $RotSMatrix1.
int RotateShellMatrix(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    PointMap map;
    if (!Rotation(args.Doubles(1), args.Real(2), args.Integer(3), map)) {
        dbErrWord(2, kKitModule, kErrDegenerate);
        return ShellResult(args.Element(0));
    }
    return UpdateShellWord(args, 4, MappedBy(map));
}

// Mirror in the plane (origin and normal from the work frame; its x axis plays no part).
PointMap Mirror(const double* workPlane)
{
    const WorkFrame frame;
    const Vec origin = frame.Point(workPlane), n = frame.Direction(workPlane + 3);
    const double plane[9] = {origin[0], origin[1], origin[2], n[0], n[1], n[2], workPlane[6], workPlane[7],
                             workPlane[8]};
    return [plane](const Vec& p) {
        Vec out;
        clMirrorPoint(p.data(), plane, out.data());
        return out;
    };
}

int MirrorBodyMatrix(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    return UpdateBodyWord(args.Element(0), MappedBy(Mirror(args.Doubles(1))));
}

// $MirSMatrix and $MirSMatrix1.
int MirrorShellMatrix(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    return UpdateShellWord(args, 2, MappedBy(Mirror(args.Doubles(1))));
}

// From the first frame to the second, which may lie in other models.
int MoveBodyByFrames(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    const dbElemId from = args.Element(1), to = args.Element(2);
    Placement frameToFrame = kIdentityPlacement;
    rbF2FMatrix(from.model, from.body, to.model, to.body, nullptr, frameToFrame.data());
    return UpdateBodyWord(args.Element(0), MappedBy([frameToFrame](const Vec& p) {
                              Vec out;
                              clTransCoord(frameToFrame.data(), p.data(), out.data());
                              return out;
                          }));
}

// ---- Group and dimensions --------------------------------------------------------------------------------------

// Writes on each of the shell's loops, when the shell is live; a failed write is cleared.
void SetOnShellClearing(int body, int shell, const char* name, int size, const void* value)
{
    if (rbLStatus(body, shell) != 1)
        return;
    for (int loop : OuterShellLoops(body, shell))
        SetKeepingError(body, loop, kLoopElement, name, size, value);
}

int SetGroupName(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    const dbElemId shell = args.Element(0);
    const int handle = ShellResult(shell);
    const TextField name = MakeTextField(args.Text(1));
    SetOnShellClearing(shell.body, shell.entity, "P_GNAME", kTextFieldBytes, name.data());
    return handle;
}

int SetShellGroupId(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    const dbElemId shell = args.Element(0);
    const int handle = ShellResult(shell);
    const int group = args.Integer(1);
    SetOnShellClearing(shell.body, shell.entity, "P_GID", sizeof group, &group);
    return handle;
}

// Bits 0, 1, 2 of the integer choose which of the three dimensions are written.
void SetDimensions(int body, int shell, const WordArguments& args)
{
    const char* names[3] = {"P_DIM_X", "P_DIM_Y", "P_DIM_Z"};
    const int chosen = args.Integer(4);
    for (int i = 0; i < 3; ++i)
        if (chosen & (1 << i)) {
            const double value = args.Real(1 + i);
            SetOnShellClearing(body, shell, names[i], sizeof value, &value);
        }
}

int SetShellDimensions(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    const dbElemId shell = args.Element(0);
    const int handle = ShellResult(shell);
    SetDimensions(shell.body, shell.entity, args);
    return handle;
}

// Only a body of exactly one shell has its dimensions.
int SetBodyDimensions(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    const dbElemId body = args.Element(0);
    const int handle = BodyResult(body);
    if (rbBInStatus(body.body) != 1)
        return handle;
    const std::vector<int> shells = BodyShells(body.body);
    if (shells.size() == 1)
        SetDimensions(body.body, shells.front(), args);
    return handle;
}

int SetLoopJoint(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    const double joint = args.Real(1);
    for (void* item : args.Items(0)) {
        const dbElemId loop = *static_cast<const dbElemId*>(item);
        if (IsLiveOuterLoop(loop.body, loop.entity) &&
            !atSet(loop.body, loop.entity, kLoopElement, "JOINT", sizeof joint, &joint))
            break;
    }
    return 0;
}

// ---- Stone attributes ------------------------------------------------------------------------------------------

bool SetBodyText(int body, const char* name, const char* text)
{
    const TextField field = MakeTextField(text);
    return atSet(body, 0, kBodyElement, name, kTextFieldBytes, field.data());
}

bool SetShellText(int body, const std::vector<int>& loops, const char* name, const char* text)
{
    const TextField field = MakeTextField(text);
    return SetOnLoops(body, loops, name, kTextFieldBytes, field.data());
}

// Each loop gets all the texts before the next loop; stops at the first write that fails.
bool SetTextsPerLoop(int body, const std::vector<int>& loops,
                     std::initializer_list<std::pair<const char*, const char*>> texts)
{
    for (int loop : loops)
        for (const auto& [name, text] : texts) {
            const TextField field = MakeTextField(text);
            if (!atSet(body, loop, kLoopElement, name, kTextFieldBytes, field.data()))
                return false;
        }
    return true;
}

// Name, layer and then the named texts; stops at the first write that fails.
bool SetBodyNameLayerTexts(int body, const char* name, int layer,
                           std::initializer_list<std::pair<const char*, const char*>> texts)
{
    if (!SetBodyText(body, "BDNAME", name) || !SetBodyLayer(body, layer))
        return false;
    for (const auto& [attribute, text] : texts)
        if (!SetBodyText(body, attribute, text))
            return false;
    return true;
}

// Name, layer, material and number of a shell: the walks over the shell's loops, each in turn.
bool SetShellStone(int body, int shell, const char* name, int layer, const char* material, int number)
{
    const std::vector<int> loops = OuterShellLoops(body, shell);
    return SetShellName(body, shell, name) && SetShellLayer(body, shell, layer) &&
           SetShellText(body, loops, "SHMATE", material) &&
           SetOnLoops(body, loops, "SHNUM", sizeof number, &number);
}

// Body: name, material, user texts 1 and 2, layer; the material also on the body's loops.
int SetBodyStoneAttributes(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    const int body = args.Element(0).body;
    if (rbBInStatus(body) != 1)
        return 0;
    if (SetBodyNameLayerTexts(body, args.Text(1), args.Integer(5),
                              {{"MATE", args.Text(2)}, {"USER1", args.Text(3)}, {"USER2", args.Text(4)}}))
        SetShellText(body, BodyLoops(body), "SHMATE", args.Text(2));
    return 0;
}

// Body: name, comment, user texts 1 and 2, layer.
int SetBodyMemorialAttributes(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    const int body = args.Element(0).body;
    if (rbBInStatus(body) == 1)
        SetBodyNameLayerTexts(body, args.Text(1), args.Integer(5),
                              {{"COMMENT", args.Text(2)}, {"USER1", args.Text(3)}, {"USER2", args.Text(4)}});
    return 0;
}

// Shell: name, number, material, finish, user texts 1 and 2, layer.
int SetShellStoneAttributes(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    const dbElemId shell = args.Element(0);
    if (rbLStatus(shell.body, shell.entity) != 1)
        return 0;
    if (SetShellStone(shell.body, shell.entity, args.Text(1), args.Integer(7), args.Text(3), args.Integer(2)))
        SetTextsPerLoop(shell.body, OuterShellLoops(shell.body, shell.entity),
                        {{"SHFINI", args.Text(4)}, {"SHUSER1", args.Text(5)}, {"SHUSER2", args.Text(6)}});
    return 0;
}

// Shell: name, number, material, comment, user texts 1 to 3, layer.
int SetShellMemorialAttributes(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    const dbElemId shell = args.Element(0);
    if (rbLStatus(shell.body, shell.entity) != 1)
        return 0;
    if (SetShellStone(shell.body, shell.entity, args.Text(1), args.Integer(8), args.Text(3), args.Integer(2)))
        SetTextsPerLoop(shell.body, OuterShellLoops(shell.body, shell.entity),
                        {{"COMMENT", args.Text(4)},
                         {"SHUSER1", args.Text(5)},
                         {"SHUSER2", args.Text(6)},
                         {"SHUSER3", args.Text(7)}});
    return 0;
}

int SetShellStoneMaterial(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    const dbElemId shell = args.Element(0);
    if (rbLStatus(shell.body, shell.entity) == 1)
        SetShellText(shell.body, OuterShellLoops(shell.body, shell.entity), "SHMATE", args.Text(1));
    return 0;
}

int SetShellStoneNumber(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    const dbElemId shell = args.Element(0);
    const int number = args.Integer(1);
    if (rbLStatus(shell.body, shell.entity) == 1)
        SetOnLoops(shell.body, OuterShellLoops(shell.body, shell.entity), "SHNUM", sizeof number, &number);
    return 0;
}

constexpr WordCallback kStoneWords[] = {
    {"$SetBStoneAtter", SetBodyStoneAttributes},
    {"$SetSStoneAtter", SetShellStoneAttributes},
    {"$SetSStoneMate", SetShellStoneMaterial},
    {"$SetSStoneNo", SetShellStoneNumber},
    {"$SetBMeridAtter", SetBodyMemorialAttributes},
    {"$SetSMeridAtter", SetShellMemorialAttributes},
    {"$SetBMatrix", SetBodyMatrix},
    {"$SetBPlane", SetBodyPlane},
    {"$SetBScale", SetBodyScale},
    {"$MovBPlane", MoveBodyByFrames},
    {"$MovBMatrix", MoveBodyMatrix},
    {"$RotBMatrix", RotateBodyMatrix},
    {"$MirBMatrix", MirrorBodyMatrix},
    {"$SetSMatrix", SetShellMatrix},
    {"$SetSPlane", SetShellPlane},
    {"$SetSScale", SetShellScale},
    {"$SetSScale1", SetShellScale},
    {"$MovSMatrix", MoveShellMatrix},
    {"$MovSMatrix1", MoveShellMatrix},
    {"$RotSMatrix", RotateShellMatrix},
    {"$RotSMatrix1", RotateShellMatrix},
    {"$MirSMatrix", MirrorShellMatrix},
    {"$MirSMatrix1", MirrorShellMatrix},
    {"$SetGroupName", SetGroupName},
    {"$SetBDim", SetBodyDimensions},
    {"$SetSDim", SetShellDimensions},
    {"$SetLJoint", SetLoopJoint},
    {"$SetSGroupID", SetShellGroupId},
};

}  // namespace

std::span<const WordCallback> StoneWordCallbacks()
{
    return kStoneWords;
}
