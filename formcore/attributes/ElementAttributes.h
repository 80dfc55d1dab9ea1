// Kit attributes as the attribute and stone words write them: fixed text fields, the loops that carry a shell's
// or a body's values, and the walks over those loops.
//
// A shell has no attributes of its own: its values live on its loops under "SH" names. The shell's loops are
// the loops rbShLoop lists without the inner loops (geometry class 1), which belong to their parent face.
#pragma once

#include <array>
#include <vector>

#include "KitLists.h"

// Element kinds of element ids and attribute holders.
enum ElementKind : int {
    kModelElement = 0,
    kFrameElement = 1,
    kBodyElement = 2,
    kLoopElement = 3,
    kEdgeElement = 4,
    kVertexElement = 5,
    kSeamElement = 7,
    kPointElement = 8,
    kRoleElement = 9,
    kShellElement = 35,
};

// Geometry class of an inner loop (a hole), which belongs to its parent face.
constexpr int kInnerLoopClass = 1;

constexpr int kTextFieldBytes = 256;
using TextField = std::array<char, kTextFieldBytes>;

// The text in a 256-byte field with its terminating zero. A longer text is cut to at most 255 bytes, before the
// UTF-8 character that would not fit whole.
TextField MakeTextField(const char* text);

// A live loop that is not an inner loop.
bool IsLiveOuterLoop(int body, int loop);

// The shell's loops without its inner loops (empty, with the kit's error, when the shell does not exist).
std::vector<int> OuterShellLoops(int body, int shell);

// The live loops of the body, 1 to its loop count, without the inner loops.
std::vector<int> BodyLoops(int body);

// atSet of one value; a write that fails leaves the error word as it was.
void SetKeepingError(int number, int entity, int kind, const char* name, int size, const void* value);

// atSet of one value on each loop in turn; stops at the first write that fails. True when every write passed.
bool SetOnLoops(int body, const std::vector<int>& loops, const char* name, int size, const void* value);

// Shell name: "SHNAME" on each of the shell's loops.
bool SetShellName(int body, int shell, const char* text);

// Shell layer: "SHLAYER" on each of the shell's loops, each loop's own "LAYER" removed after it.
bool SetShellLayer(int body, int shell, int layer);

// Placement matrix ("P_MATRIX"): 16 doubles row by row, rows 0-2 the scaled axes, row 3 the origin.
using Placement = std::array<double, 16>;
constexpr Placement kIdentityPlacement = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// The body's placement, the identity when it has none.
Placement ReadBodyPlacement(int body);
// Writes the body's placement, and with loops also on each of the body's loops; failed writes are cleared.
void WriteBodyPlacement(int body, const Placement& placement, bool withLoops);
// The shell's placement from the first of its loops that carries one, the identity when none does; false when no
// live loop has the shell's number.
bool ReadShellPlacement(int body, int shell, Placement& placement);
// Writes the shell's placement on each of its loops, or only on those that carry one already; failed writes are
// cleared.
void WriteShellPlacement(int body, int shell, const Placement& placement, bool existingOnly);

// Body layer: "LAYER" on the live body; the body's loops lose "SHLAYER" and "LAYER" and so show the body's layer.
bool SetBodyLayer(int body, int layer);
