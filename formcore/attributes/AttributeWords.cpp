// Element attribute words: display and lock flags, names, layers and material numbers of model elements, and the
// size and outline of the site frame. None returns a result; kit errors of the attribute calls stay in the error
// word and become the command's error.
#include <cmath>
#include <climits>
#include <vector>

#include "ElementAttributes.h"
#include "KitErrors.h"
#include "KitModel.h"
#include "WordArguments.h"
#include "WordFamilies.h"

namespace {

// The "P_GID" value a loop must hold for MovePlacedPart to shift its shell; other group ids stay
// where they are.
constexpr int kPlacedPartGroup = 1;

// The attribute holder of an element id: frames and bodies by their number alone, entities by body and number.
struct Holder {
    int number;
    int entity;
    int kind;
};

// The id's body field already holds a frame's number for a frame, so only the entity needs care:
// body 7 gives {7, 0, 2} whatever its entity field says, while edge 4 of body 7 gives {7, 4, 4}.
// The kind passes through unchanged, so shells, which have no attributes of their own, must be
// dealt with before this call.
Holder HolderOf(const dbElemId& id)
{
    const bool whole = id.kind == kFrameElement || id.kind == kBodyElement;
    return {id.body, whole ? 0 : id.entity, id.kind};
}

// A loop counts only when it is not an inner loop.
bool IsLive(const dbElemId& id)
{
    // Models and shells fall to the default and count as not live, so a callback that accepts them
    // has to branch off before asking.
    switch (id.kind) {
    case kFrameElement: return rbFInStatus(id.body) == 1;
    case kBodyElement: return rbBInStatus(id.body) == 1;
    case kLoopElement: return IsLiveOuterLoop(id.body, id.entity);
    case kEdgeElement: return rbEStatus(id.body, id.entity) == 1;
    case kVertexElement: return rbVStatus(id.body, id.entity) == 1;
    case kSeamElement: return rbSStatus(id.body, id.entity) == 1;
    case kPointElement: return rbPStatus(id.body, id.entity) == 1;
    case kRoleElement: return rbRStatus(id.body, id.entity) == 1;
    default: return false;
    }
}

// Null means the kind has no name attribute in this table; SetElementName handles shells and
// models before it looks here.
const char* NameAttributeOf(int kind)
{
    switch (kind) {
    case kFrameElement: return "FRNAME";
    case kBodyElement: return "BDNAME";
    case kLoopElement: return "LPNAME";
    case kEdgeElement: return "EDNAME";
    case kVertexElement: return "VTNAME";
    case kSeamElement: return "SMNAME";
    case kPointElement: return "PTNAME";
    case kRoleElement: return "RTNAME";
    default: return nullptr;
    }
}

// ---- Display and lock flags ------------------------------------------------------------------------------------

int SetDisplayFlags(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    const dbElemId id = args.Element(0);
    const int display = args.Integer(1);
    const int lock = args.Integer(2);
    if (id.kind == kShellElement) {
        // The loops are written one by one and the first failure ends the walk without undoing
        // anything. With loops 3, 5 and 8 and a failed "SHLOCK" on 5, loop 3 has both flags, 5
        // only the display flag and 8 neither.
        for (int loop : OuterShellLoops(id.body, id.entity))
            if (!atFSet(id.body, loop, kLoopElement, "SHDISP", sizeof display, &display) ||
                !atFSet(id.body, loop, kLoopElement, "SHLOCK", sizeof lock, &lock))
                break;
        return 0;
    }
    // Roles are turned away by name because IsLive would accept them.
    if (id.kind == kRoleElement || !IsLive(id))
        return 0;
    const Holder holder = HolderOf(id);
    // The two writes are independent: the lock flag is attempted even when the display flag was
    // not stored.
    atFSet(holder.number, holder.entity, holder.kind, "DISP", sizeof display, &display);
    atFSet(holder.number, holder.entity, holder.kind, "LOCK", sizeof lock, &lock);
    return 0;
}

// ---- Names -----------------------------------------------------------------------------------------------------

int SetElementName(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    const dbElemId id = args.Element(0);
    if (id.kind == kShellElement) {
        SetShellName(id.body, id.entity, args.Text(1));
        return 0;
    }
    const TextField field = MakeTextField(args.Text(1));
    // A model is addressed as number 0, entity 0 of the current model, so the target model is
    // pushed for the write and popped right after it. The pop must follow on every path, or later
    // calls would work in the wrong model.
    if (id.kind == kModelElement) {
        if (rbMInStatus(id.model) != 1)
            return 0;
        prPushModel(id.model);
        atSet(0, 0, kModelElement, "MDNAME", kTextFieldBytes, field.data());
        prPopModel();
        return 0;
    }
    // The null test comes first: a kind without a name attribute ends here and never reaches the
    // kit.
    const char* name = NameAttributeOf(id.kind);
    if (!name || !IsLive(id))
        return 0;
    const Holder holder = HolderOf(id);
    atSet(holder.number, holder.entity, holder.kind, name, kTextFieldBytes, field.data());
    return 0;
}

// ---- Layers ----------------------------------------------------------------------------------------------------

int SetElementLayer(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    const dbElemId id = args.Element(0);
    const int layer = args.Integer(1);
    // One callback serves all the layer words and picks the storage by kind. A shell needs no live
    // test here, since a missing one yields no loops to write. Frames, models and roles take no
    // layer and are ignored.
    switch (id.kind) {
    case kShellElement:
        SetShellLayer(id.body, id.entity, layer);
        break;
    case kBodyElement:
        if (IsLive(id))
            SetBodyLayer(id.body, layer);
        break;
    case kLoopElement:
    case kEdgeElement:
    case kVertexElement:
    case kSeamElement:
    case kPointElement:
        if (IsLive(id))
            atSet(id.body, id.entity, id.kind, "LAYER", sizeof layer, &layer);
        break;
    default:
        break;
    }
    return 0;
}

// ---- Material numbers ------------------------------------------------------------------------------------------

int SetBodyMaterial(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    const int body = args.Element(0).body;
    const int material = args.Integer(1);
    // The body is written first, and its loops follow only if that passed, so a refused body value
    // leaves the loops untouched. Inner loops are not among BodyLoops and keep what they have.
    if (rbBInStatus(body) == 1 && atSet(body, 0, kBodyElement, "MAT", sizeof material, &material))
        SetOnLoops(body, BodyLoops(body), "MAT", sizeof material, &material);
    return 0;
}

int SetShellMaterial(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    const dbElemId shell = args.Element(0);
    const int material = args.Integer(1);
    // A shell is numbered by one of its loops, which is why a loop status call tests whether the
    // shell exists.
    if (rbLStatus(shell.body, shell.entity) == 1)
        SetOnLoops(shell.body, OuterShellLoops(shell.body, shell.entity), "MAT", sizeof material, &material);
    return 0;
}

int SetLoopMaterial(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    const dbElemId loop = args.Element(0);
    const int material = args.Integer(1);
    // Tests the plain loop status rather than IsLive, so an inner loop can be given a material of
    // its own.
    if (rbLStatus(loop.body, loop.entity) == 1)
        atSet(loop.body, loop.entity, kLoopElement, "MAT", sizeof material, &material);
    return 0;
}

int DeleteBodyMaterial(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    const int body = args.Element(0).body;
    // Mirrors SetBodyMaterial: the body's value goes first, and if that deletion fails the loops
    // keep theirs.
    if (rbBInStatus(body) != 1 || !atDelete(body, 0, kBodyElement, "MAT"))
        return 0;
    for (int loop : BodyLoops(body))
        if (!atDelete(body, loop, kLoopElement, "MAT"))
            break;
    return 0;
}

// ---- Site ------------------------------------------------------------------------------------------------------

// A double stored on the frame; false when it is missing or not 8 bytes long.
bool ReadFrameDouble(int frame, const char* name, double& value)
{
    // Comparing the returned byte count with 8 rejects an attribute of the same name stored with
    // another size.
    return atIsName(frame, 0, kFrameElement, name) &&
           atGet(frame, 0, kFrameElement, name, sizeof value, &value) == int(sizeof value);
}

// The factor from the stored size to the new one, 1 when none is stored. A stored size of zero scales nothing:
// false when the new size would have to be reached from it.
bool SiteRatio(int frame, const char* name, double size, double& ratio)
{
    ratio = 1;
    double stored = 0;
    if (!ReadFrameDouble(frame, name, stored))
        return true;
    // Dividing by a stored size near zero would blow up, so only an equally small new size passes,
    // with the ratio left at 1. Stored 20 and new 30 give 1.5; stored 0 and new 0 give 1; stored 0
    // and new 30 return false.
    if (std::fabs(stored) <= dbEps)
        return std::fabs(size - stored) <= dbEps;
    ratio = size / stored;
    return true;
}

// A placed part (group id 1 on the shell's loop, or on its parent face) moves with the site: its placement origin
// is scaled in x and y and the shell follows.
void MovePlacedPart(int body, int shell, double widthRatio, double depthRatio)
{
    // The shell number is itself a loop number. When that loop is an inner one, the group id and
    // placement are looked up on its parent face instead.
    const int carrier = rbLGCType(body, shell) == kInnerLoopClass ? rbLPloop(body, shell) : shell;
    int group = 0;
    if (!atIsName(body, carrier, kLoopElement, "P_GID") ||
        atGet(body, carrier, kLoopElement, "P_GID", sizeof group, &group) != int(sizeof group) ||
        group != kPlacedPartGroup || !atIsName(body, carrier, kLoopElement, "P_MATRIX"))
        return;
    // Left uninitialised on purpose of the size check below: the elements may be read only once
    // all 16 doubles have arrived.
    Placement placement;
    if (atGet(body, carrier, kLoopElement, "P_MATRIX", sizeof placement, placement.data()) != int(sizeof placement))
        return;
    // Elements 12 and 13 are the x and y of the origin row. With ratios 1.5 and 2, an origin at
    // (1000, 400) goes to (1500, 800) and the shell is moved by (500, 400, 0). The axis rows are
    // not touched, so the part changes position but not size.
    const double x = widthRatio * placement[12];
    const double y = depthRatio * placement[13];
    double offset[3] = {x - placement[12], y - placement[13], 0};
    prMove(body, shell, offset);
    placement[12] = x;
    placement[13] = y;
    // Every loop of the shell that carries the placement gets the moved one, so that it reads the same from each.
    WriteShellPlacement(body, carrier, placement, true);
}

void MovePlacedParts(double widthRatio, double depthRatio)
{
    // The move runs in coordinate mode 1; the earlier mode is kept and restored after the loop, so
    // no early return may be added in between.
    const int mode = rbSetMcMode(1);
    const int bodies = rbMBodyNumber(rbMCurrent());
    for (int body = 1; body <= bodies; ++body) {
        // Body numbers run from 1 to the model's count and may include bodies that are no longer
        // live.
        if (rbBInStatus(body) != 1)
            continue;
        for (int shell : BodyShells(body))
            MovePlacedPart(body, shell, widthRatio, depthRatio);
    }
    rbSetMcMode(mode);
}

// The outline points scale with the site, when the stored list holds exactly the stored number of points.
void ScaleSiteOutline(int frame, double widthRatio, double depthRatio)
{
    int count = 0;
    if (!atIsName(frame, 0, kFrameElement, "F_S_N") || !atIsName(frame, 0, kFrameElement, "F_S_P") ||
        atGet(frame, 0, kFrameElement, "F_S_N", sizeof count, &count) != int(sizeof count) || count <= 0)
        return;
    double first[2];
    // This first read has room for one point only; its return value serves as the stored length in
    // bytes. At 16 bytes a point, a count of 4 must match 64 bytes, and any other length leaves
    // the outline alone.
    const int bytes = atGet(frame, 0, kFrameElement, "F_S_P", sizeof first, first);
    if (bytes <= 0 || bytes % int(sizeof first) != 0 || bytes / int(sizeof first) != count)
        return;
    std::vector<double> points(2 * std::size_t(count));
    atGet(frame, 0, kFrameElement, "F_S_P", bytes, points.data());
    // Points lie flat as x, y pairs, so even positions take the width ratio and odd ones the depth
    // ratio.
    for (std::size_t i = 0; i < points.size(); i += 2) {
        points[i] *= widthRatio;
        points[i + 1] *= depthRatio;
    }
    atSet(frame, 0, kFrameElement, "F_S_P", bytes, points.data());
}

int SetSiteSize(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    const int frame = args.Element(0).body;
    const double width = args.Real(1);
    const double depth = args.Real(2);
    double widthRatio = 1, depthRatio = 1;
    // Both ratios are worked out from the old sizes before anything is written. That order matters
    // twice: a refused size leaves the frame unchanged, and after the writes the old sizes would
    // be gone.
    if (!SiteRatio(frame, "F_S_W", width, widthRatio) || !SiteRatio(frame, "F_S_D", depth, depthRatio)) {
        dbErrWord(2, kKitModule, kErrDegenerate);
        return 0;
    }
    if (!atSet(frame, 0, kFrameElement, "F_S_W", sizeof width, &width) ||
        !atSet(frame, 0, kFrameElement, "F_S_D", sizeof depth, &depth))
        return 0;
    // Also the way out on a first call: with no stored size both ratios are 1, so the sizes are
    // recorded and nothing moves. Going from 20 x 10 to 30 x 10 gives 1.5 and 1 and carries on.
    if (std::fabs(widthRatio - 1) <= dbEps && std::fabs(depthRatio - 1) <= dbEps)
        return 0;
    MovePlacedParts(widthRatio, depthRatio);
    ScaleSiteOutline(frame, widthRatio, depthRatio);
    return 0;
}

int SetSiteOutline(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    const int frame = args.Element(0).body;
    const int count = args.Integer(1);
    const auto reals = args.Items(2);
    constexpr int kPointBytes = 2 * sizeof(double);
    // The count is in points and the list in single reals, so 3 points need at least 6 entries;
    // surplus entries are ignored. The negative test must precede the unsigned cast, and the last
    // test keeps the byte size below within an int.
    if (count < 0 || std::size_t(count) > reals.size() / 2 || count > INT_MAX / kPointBytes) {
        dbErrWord(2, kKitModule, kErrOutOfRange);
        return 0;
    }
    std::vector<double> points;
    for (int i = 0; i < 2 * count; ++i)
        points.push_back(*static_cast<const double*>(reals[i]));
    // The number is stored before the points, and the points only if it was accepted.
    // ScaleSiteOutline later relies on the two agreeing.
    if (atSet(frame, 0, kFrameElement, "F_S_N", sizeof count, &count))
        atSet(frame, 0, kFrameElement, "F_S_P", count * kPointBytes, points.data());
    return 0;
}

// Many words share a callback because the element id carries its own kind, on which the callback
// branches. A new word for a kind that callback already handles needs only a row here.
constexpr WordCallback kAttributeWords[] = {
    {"$SetMat1", SetBodyMaterial},    {"$SetMat2", SetShellMaterial},    {"$SetMat3", SetLoopMaterial},
    {"$DelMat1", DeleteBodyMaterial}, {"$SetMName", SetElementName},     {"$SetFName", SetElementName},
    {"$SetBName", SetElementName},    {"$SetSName", SetElementName},     {"$SetLName", SetElementName},
    {"$SetEName", SetElementName},    {"$SetVName", SetElementName},     {"$SetGName", SetElementName},
    {"$SetPName", SetElementName},    {"$SetRName", SetElementName},     {"$SetBLayer", SetElementLayer},
    {"$SetSLayer", SetElementLayer},  {"$SetLLayer", SetElementLayer},   {"$SetELayer", SetElementLayer},
    {"$SetVLayer", SetElementLayer},  {"$SetGLayer", SetElementLayer},   {"$SetPLayer", SetElementLayer},
    {"$SetFDisp+", SetDisplayFlags},  {"$SetBDisp+", SetDisplayFlags},   {"$SetSDisp+", SetDisplayFlags},
    {"$SetLDisp+", SetDisplayFlags},  {"$SetEDisp+", SetDisplayFlags},   {"$SetVDisp+", SetDisplayFlags},
    {"$SetGDisp+", SetDisplayFlags},  {"$SetPDisp+", SetDisplayFlags},   {"$SetFSite", SetSiteSize},
    {"$SetFSitePoint", SetSiteOutline},
};

}  // namespace

// The span refers to a constant array with static lifetime, so callers may keep it.
std::span<const WordCallback> AttributeWordCallbacks()
{
    return kAttributeWords;
}
