/*
 * Stores names, layers and placements as kit attributes on bodies and loops. Shell values are
 * spread over the shell's outer loops, so each shell writer first collects those loops and then
 * writes them in turn. The name and layer writers stop at the first failure and report it, leaving
 * earlier writes in place. Placement writes go through SetKeepingError instead, so one failure
 * neither stops the walk nor changes the error word.
 */
#include "ElementAttributes.h"

#include "AfxString.h"

#include <cstring>

#include "KitModel.h"

// The field starts zeroed, so no stray bytes follow a short text when callers store all 256.
TextField MakeTextField(const char* text)
{
    TextField field{};
    FillTextField(text, field.data(), field.size());
    return field;
}

bool IsLiveOuterLoop(int body, int loop)
{
    return rbLStatus(body, loop) == 1 && rbLGCType(body, loop) != kInnerLoopClass;
}

std::vector<int> OuterShellLoops(int body, int shell)
{
    std::vector<int> loops;
    for (int loop : ShellLoops(body, shell))
        if (rbLGCType(body, loop) != kInnerLoopClass)
            loops.push_back(loop);
    return loops;
}

// Loop numbers can have gaps, so each one up to the count is tested.
std::vector<int> BodyLoops(int body)
{
    std::vector<int> loops;
    const int count = rbBLoopNumber(body);
    for (int loop = 1; loop <= count; ++loop)
        if (IsLiveOuterLoop(body, loop))
            loops.push_back(loop);
    return loops;
}

// The error word is put back only after a failure, so an error already pending before the call
// survives it.
void SetKeepingError(int number, int entity, int kind, const char* name, int size, const void* value)
{
    const int before = dbErrCode;
    if (!atSet(number, entity, kind, name, size, value))
        dbErrCode = before;
}

// An empty list counts as success, so naming a shell without outer loops returns true.
bool SetOnLoops(int body, const std::vector<int>& loops, const char* name, int size, const void* value)
{
    for (int loop : loops)
        if (!atSet(body, loop, kLoopElement, name, size, value))
            return false;
    return true;
}

bool SetShellName(int body, int shell, const char* text)
{
    const TextField field = MakeTextField(text);
    return SetOnLoops(body, OuterShellLoops(body, shell), "SHNAME", kTextFieldBytes, field.data());
}

bool SetShellLayer(int body, int shell, int layer)
{
    for (int loop : OuterShellLoops(body, shell))
        if (!atSet(body, loop, kLoopElement, "SHLAYER", sizeof layer, &layer) ||
            !atDelete(body, loop, kLoopElement, "LAYER"))
            return false;
    return true;
}

bool SetBodyLayer(int body, int layer)
{
    // The body's own layer must be stored first: if that fails, the loops still keep their layers.
    if (!atSet(body, 0, kBodyElement, "LAYER", sizeof layer, &layer))
        return false;
    for (int loop : BodyLoops(body))
        if (!atDelete(body, loop, kLoopElement, "SHLAYER") || !atDelete(body, loop, kLoopElement, "LAYER"))
            return false;
    return true;
}

namespace {

constexpr const char* kPlacementName = "P_MATRIX";
constexpr int kPlacementBytes = sizeof(Placement);

void WritePlacement(int body, int entity, int kind, const Placement& placement)
{
    SetKeepingError(body, entity, kind, kPlacementName, kPlacementBytes, placement.data());
}

// The placement stored on the holder, or the identity for a missing or malformed one.
Placement StoredPlacement(int body, int entity, int kind)
{
    Placement placement;
    // Only a full 128-byte value is accepted; otherwise the partly filled array is dropped.
    if (atGet(body, entity, kind, kPlacementName, kPlacementBytes, placement.data()) != kPlacementBytes)
        return kIdentityPlacement;
    return placement;
}

}  // namespace

Placement ReadBodyPlacement(int body)
{
    if (!atIsName(body, 0, kBodyElement, kPlacementName))
        return kIdentityPlacement;
    return StoredPlacement(body, 0, kBodyElement);
}

void WriteBodyPlacement(int body, const Placement& placement, bool withLoops)
{
    WritePlacement(body, 0, kBodyElement, placement);
    if (withLoops)
        for (int loop : BodyLoops(body))
            WritePlacement(body, loop, kLoopElement, placement);
}

bool ReadShellPlacement(int body, int shell, Placement& placement)
{
    if (rbLStatus(body, shell) != 1)
        return false;
    // Past the live test the output is always set; before it, the caller's placement stays
    // untouched.
    placement = kIdentityPlacement;
    for (int loop : OuterShellLoops(body, shell))
        if (atIsName(body, loop, kLoopElement, kPlacementName)) {
            // The first carrier decides, even if its value is malformed and reads as the identity.
            placement = StoredPlacement(body, loop, kLoopElement);
            break;
        }
    return true;
}

void WriteShellPlacement(int body, int shell, const Placement& placement, bool existingOnly)
{
    for (int loop : OuterShellLoops(body, shell))
        if (!existingOnly || atIsName(body, loop, kLoopElement, kPlacementName))
            WritePlacement(body, loop, kLoopElement, placement);
}
