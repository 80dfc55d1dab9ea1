// Shell boolean words: union, difference and intersection of two shells, retried once with swapped operands when
// the kit fails with error 3495. The second family ($Union7, $Differ7, $Inter7) also keeps the pieces of surface
// shells that a plain boolean drops.
#include "ShellBooleans.h"

#include <array>
#include <span>

#include "CustomCommand.h"
#include "Formcore.h"
#include "SurfacePieces.h"
#include "WordArguments.h"
#include "WordFamilies.h"

#include "KitErrors.h"
#include "KitLanguage.h"
#include "KitModel.h"

namespace {

constexpr int kUnion = 1;
constexpr int kDiffer = 2;
constexpr int kIntersect = 3;

constexpr int kShellListFlag = 2;
constexpr int kBodyKind = 2;

constexpr int kSurfaceShell = 2;
constexpr int kSolidShell = 3;

int ErrorLevel()
{
    return dbErrCode & 3;
}

int ErrorNumber()
{
    return (dbErrGet() >> 10) & 0xfff;
}

struct Operand {
    int body = 0;
    int shell = 0;
};

// A result list the kit allocated, freed with the object.
class ShellList {
public:
    ShellList() = default;
    ~ShellList() { Clear(); }
    ShellList(const ShellList&) = delete;
    ShellList& operator=(const ShellList&) = delete;

    void Clear()
    {
        db_Free(shells);
        shells = nullptr;
        count = 0;
    }
    // Hands the list to the caller.
    void Release(int** out, int* outCount)
    {
        *out = shells;
        *outCount = count;
        shells = nullptr;
        count = 0;
    }

    int* shells = nullptr;
    int count = 0;
};

void Boolean(Operand a, Operand b, int operation, ShellList& result)
{
    result.Clear();
    nsShellBoolean(a.body, a.shell, b.body, b.shell, operation, 1, &result.shells, &result.count);
}

// The attempt with swapped operands: a difference becomes the negated B intersected with A.
void SwappedBoolean(Operand a, Operand b, int operation, bool reverseInherit, ShellList& result)
{
    if (operation == kDiffer) {
        prNegate(b.body, b.shell);
        Boolean(b, a, kIntersect, result);
        return;
    }
    const bool flag = reverseInherit && g_pcFormcore;
    if (flag)
        g_pcFormcore->ReverseAttributeInheritSet(1);
    Boolean(b, a, operation, result);
    if (flag)
        g_pcFormcore->ReverseAttributeInheritSet(0);
}

enum class Outcome { Failed, First, Swapped };

// The first attempt and, after error 3495, the swapped one, as the words run them: any other failure of the first
// attempt stays as the kit set it and the fence is dropped without undoing. The fence's number is left in *fence.
Outcome WordBoolean(Operand a, Operand b, int operation, bool reverseInherit, ShellList& result, int* fence)
{
    *fence = trMarkFence();
    Boolean(a, b, operation, result);
    const int level = ErrorLevel();
    if (level < 2 || level == 3 || ErrorNumber() != kErrBooleanRetry) {
        trDeleteFence(*fence);
        return level < 2 ? Outcome::First : Outcome::Failed;
    }
    dbErrCode = 0;
    trUdGotoFence(*fence);
    trDeleteFence(*fence);
    if (dbErrPending())
        return Outcome::Failed;
    SwappedBoolean(a, b, operation, reverseInherit, result);
    if (dbErrPending()) {
        ScTranslateBooleanError();
        return Outcome::Failed;
    }
    return Outcome::Swapped;
}

int ReturnShells(int body, ShellList& result)
{
    int handle = 0;
    if (result.count == 0)
        return agRetNullArg(&handle);
    agRetMShtab(&handle, 0, body, result.shells, result.count, kShellListFlag);
    return handle;
}

Operand ShellOperand(const WordArguments& args, int i)
{
    const dbElemId id = args.Element(i);
    return {id.body, id.entity};
}

// $Union4, $Differ4, $Inter4.
int FirstFamily(int operation, int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    const Operand a = ShellOperand(args, 0);
    const Operand b = ShellOperand(args, 1);
    ShellList result;
    int fence = 0;
    const Outcome outcome = WordBoolean(a, b, operation, operation == kUnion, result, &fence);
    if (outcome == Outcome::Failed)
        return 0;
    if (outcome == Outcome::Swapped)
        ScMoveShellsToBody(a.body, b.body, result.shells, result.count);
    return ReturnShells(a.body, result);
}

int Union4(int n, void* records)
{
    return FirstFamily(kUnion, n, records);
}
int Differ4(int n, void* records)
{
    return FirstFamily(kDiffer, n, records);
}
int Inter4(int n, void* records)
{
    return FirstFamily(kIntersect, n, records);
}

// The helpers' attempt: not-alive operands fail quietly, a failure other than 3495 is translated, and the
// difference undoes its failures to the fence.
int HelperBoolean(Operand a, Operand b, int operation, int** shells, int* count)
{
    *shells = nullptr;
    *count = 0;
    if (rbLStatus(a.body, a.shell) != 1 || rbLStatus(b.body, b.shell) != 1)
        return 0;
    const bool undoFailures = operation == kDiffer;
    ShellList result;
    const int fence = trMarkFence();
    Boolean(a, b, operation, result);
    const int level = ErrorLevel();
    if (level < 2) {
        trDeleteFence(fence);
        result.Release(shells, count);
        return 1;
    }
    if (level == 3 || ErrorNumber() != kErrBooleanRetry) {
        if (undoFailures) {
            const int error = dbErrCode;
            trUdGotoFence(fence);
            dbErrCode = error;
        }
        trDeleteFence(fence);
        if (level == 2)
            ScTranslateBooleanError();
        return 0;
    }
    dbErrCode = 0;
    trUdGotoFence(fence);
    trDeleteFence(fence);
    if (dbErrPending())
        return 0;
    const int swapFence = undoFailures ? trMarkFence() : 0;
    SwappedBoolean(a, b, operation, false, result);
    if (dbErrPending()) {
        if (undoFailures) {
            const int error = dbErrCode;
            trUdGotoFence(swapFence);
            trDeleteFence(swapFence);
            dbErrCode = error;
        }
        ScTranslateBooleanError();
        return 0;
    }
    if (undoFailures)
        trDeleteFence(swapFence);
    ScMoveShellsToBody(a.body, b.body, result.shells, result.count);
    result.Release(shells, count);
    return 1;
}

// Which surface shells a second-family word must keep: 0 none, 1 both operands surfaces, 2 A solid and B
// surface (for a union also A surface and B solid), 3 A surface and B solid.
int SurfaceCase(int operation, int typeA, int typeB)
{
    if (typeA == kSurfaceShell && typeB == kSurfaceShell)
        return 1;
    if (typeA == kSolidShell && typeB == kSurfaceShell)
        return 2;
    if (typeA == kSurfaceShell && typeB == kSolidShell)
        return operation == kUnion ? 2 : 3;
    return 0;
}

// A copy of the shell in its own body; its number.
int CopyInBody(int body, int shell)
{
    int copy = 0;
    prDuplicate(body, body, &shell, &copy);
    return copy;
}

// Drops a helper's result list: its shells stay in the model unreported.
// Takes the list by reference: the call that fills it is the other argument, evaluated in no set order.
int KeepUnreported(int succeeded, int*& shells)
{
    db_Free(shells);
    return succeeded;
}

// The surface part of the second family for cases 2 and 3: the solid's copy combined with the surface's copy.
int KeepSurfacePieces(int operation, int surfaceCase, Operand a, Operand b, int copyA, int copyB)
{
    int* shells = nullptr;
    int count = 0;
    if (operation == kUnion) {
        if (rbShType(a.body, a.shell) == kSolidShell)
            return KeepUnreported(ScShellIntersect(a.body, copyA, b.body, copyB, &shells, &count), shells);
        return KeepUnreported(ScShellIntersect(b.body, copyB, a.body, copyA, &shells, &count), shells);
    }
    if (surfaceCase == 2) {
        const int copyB2 = CopyInBody(b.body, copyB);
        if (operation == kDiffer)
            return KeepUnreported(ScShellIntersect(a.body, copyA, b.body, copyB2, &shells, &count), shells);
        return KeepUnreported(ScShellDiffer(a.body, copyA, b.body, copyB2, &shells, &count), shells);
    }
    if (operation == kDiffer)
        return KeepUnreported(ScShellDiffer(b.body, copyB, a.body, copyA, &shells, &count), shells);
    const int copyA2 = CopyInBody(a.body, copyA);
    return KeepUnreported(ScShellDiffer(b.body, copyB, a.body, copyA2, &shells, &count), shells);
}

// $Union7, $Differ7, $Inter7.
int SecondFamily(int operation, int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    const Operand a = ShellOperand(args, 0);
    const Operand b = ShellOperand(args, 1);
    const int surfaceCase = SurfaceCase(operation, rbShType(a.body, a.shell), rbShType(b.body, b.shell));
    if (surfaceCase != 0) {
        rbClrAccess(a.body, 0, kBodyKind);
        rbClrAccess(b.body, 0, kBodyKind);
    }
    ShellList result;
    int fence = 0;
    const Outcome outcome = WordBoolean(a, b, operation, false, result, &fence);
    if (outcome == Outcome::Failed)
        return 0;
    const bool keepPieces = surfaceCase != 0 && result.count != 0 && (rbBAccess(a.body) != 0 || rbBAccess(b.body) != 0);
    // Shells of a swapped attempt lie in body B until moved; the repeat below moves its own.
    if (outcome == Outcome::Swapped && !keepPieces)
        ScMoveShellsToBody(a.body, b.body, result.shells, result.count);
    if (!keepPieces)
        return ReturnShells(a.body, result);

    trUdGotoFence(fence);
    const int copyA = CopyInBody(a.body, a.shell);
    const int copyB = CopyInBody(b.body, b.shell);
    if (outcome == Outcome::First) {
        Boolean(a, b, operation, result);
    } else {
        SwappedBoolean(a, b, operation, false, result);
        ScMoveShellsToBody(a.body, b.body, result.shells, result.count);
    }
    const int kept = surfaceCase == 1 ? KeepDividedPieces(a.body, copyA, b.body, copyB, result.count, result.shells)
                                      : KeepSurfacePieces(operation, surfaceCase, a, b, copyA, copyB);
    if (!kept)
        return 0;
    return ReturnShells(a.body, result);
}

int Union7(int n, void* records)
{
    return SecondFamily(kUnion, n, records);
}
int Differ7(int n, void* records)
{
    return SecondFamily(kDiffer, n, records);
}
int Inter7(int n, void* records)
{
    return SecondFamily(kIntersect, n, records);
}

constexpr WordCallback kCallbacks[] = {
    {"$Union4", Union4}, {"$Differ4", Differ4}, {"$Inter4", Inter4},
    {"$Union7", Union7}, {"$Differ7", Differ7}, {"$Inter7", Inter7},
};

struct Translation {
    int kit;
    int system;
};

constexpr std::array<Translation, 10> kTranslations = {{
    {2050, 2050}, {3499, 2050}, {3494, 3890}, {3495, 3890}, {3496, 3893},
    {3497, 3893}, {3498, 3892}, {3500, 3895}, {3501, 3894}, {3503, 3891},
}};

}  // namespace

int ScShellUnion(int bodyA, int shellA, int bodyB, int shellB, int** shells, int* count)
{
    return HelperBoolean({bodyA, shellA}, {bodyB, shellB}, kUnion, shells, count);
}

int ScShellIntersect(int bodyA, int shellA, int bodyB, int shellB, int** shells, int* count)
{
    return HelperBoolean({bodyA, shellA}, {bodyB, shellB}, kIntersect, shells, count);
}

int ScShellDiffer(int bodyA, int shellA, int bodyB, int shellB, int** shells, int* count)
{
    return HelperBoolean({bodyA, shellA}, {bodyB, shellB}, kDiffer, shells, count);
}

void ScTranslateBooleanError()
{
    const int number = ErrorNumber();
    for (const Translation& entry : kTranslations)
        if (entry.kit == number) {
            dbErrCode = CustomErrorWord(entry.system);
            return;
        }
}

int ScMoveShellsToBody(int bodyA, int bodyB, int* shells, int count)
{
    if (bodyA == bodyB)
        return 1;
    for (int i = 0; i < count; ++i) {
        int moved = 0;
        prAdd(bodyA, bodyB, &moved, &shells[i]);
        shells[i] = moved;
    }
    return 1;
}

std::span<const WordCallback> BooleanWordCallbacks()
{
    return kCallbacks;
}
