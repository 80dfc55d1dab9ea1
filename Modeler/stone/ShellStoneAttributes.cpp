/*
 * Reads names, materials, finishes, numbers and placement matrices from attributes stored on
 * kernel bodies and loops. A shell has no attributes of its own here: its data sits on its first
 * loop that is no inner loop, so the shell readers look for that loop first. Texts and matrices
 * are written only when the attribute is present, so a caller's earlier value or the identity
 * matrix remains as the default.
 */
#include "stone/ShellStoneAttributes.h"

#include "KitCore.h"
#include "KitModel.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

// Holder kinds for the attribute calls: the body's own attributes are asked for with entity 0, a
// loop's with the loop number.
constexpr int kBodyHolder = 2;
constexpr int kLoopHolder = 3;
constexpr int kInnerLoop = 1;
constexpr int kTextBytes = 256;

// The first loop of the shell that is no inner loop; 0 when there is none.
int FirstOuterLoop(int body, int shell)
{
    int count = 0;
    // The kernel hands over an allocated array that must go back through db_Free, so the search
    // ends through the loop condition, not by returning early.
    int* loops = rbShLoop(body, shell, &count);
    int found = 0;
    for (int i = 0; loops && i < count && !found; ++i)
        if (rbLGCType(body, loops[i]) != kInnerLoop) found = loops[i];
    db_Free(loops);
    return found;
}

// The text attribute into the value, only when present.
void ReadText(int number, int entity, int kind, const char* name, CString& value)
{
    if (!atIsName(number, entity, kind, name)) return;
    // One zeroed byte more than is read, so a text that fills all 256 bytes is still terminated.
    std::array<char, kTextBytes + 1> field{};
    if (atGet(number, entity, kind, name, kTextBytes, field.data()) <= 0) return;
    value = CString(field.data(), strnlen(field.data(), kTextBytes));
}

void SetIdentity(double matrix[16])
{
    std::fill(matrix, matrix + 16, 0.0);
    matrix[0] = matrix[5] = matrix[10] = matrix[15] = 1.0;
}

// The entity's P_MATRIX, only when it holds exactly 128 bytes.
void ReadPlacement(int body, int entity, int kind, double matrix[16])
{
    if (!atIsName(body, entity, kind, "P_MATRIX")) return;
    // Read into a separate array so that an attribute of another size leaves the caller's matrix
    // as it was.
    double stored[16];
    if (atGet(body, entity, kind, "P_MATRIX", sizeof stored, stored) != int(sizeof stored)) return;
    std::copy(stored, stored + 16, matrix);
}

}  // namespace

int GetBodyStoneAttributes(int body, CString& name, CString& material, CString& user1, CString& user2)
{
    if (body == 0) return 0;
    ReadText(body, 0, kBodyHolder, "MATE", material);
    ReadText(body, 0, kBodyHolder, "USER1", user1);
    ReadText(body, 0, kBodyHolder, "USER2", user2);
    // The result tells only whether BDNAME exists; the other three texts are read before it and
    // count even when 0 is returned.
    if (!atIsName(body, 0, kBodyHolder, "BDNAME")) return 0;
    ReadText(body, 0, kBodyHolder, "BDNAME", name);
    return 1;
}

void GetShellPlacement(int body, int shell, double matrix[16])
{
    SetIdentity(matrix);
    const int loop = body && shell ? FirstOuterLoop(body, shell) : 0;
    if (loop) ReadPlacement(body, loop, kLoopHolder, matrix);
}

void GetBodyPlacement(int body, double matrix[16])
{
    SetIdentity(matrix);
    int count = 0;
    int* shells = rbBShell(body, &count);
    // A body with one shell takes that shell's placement, one with several shells takes its own
    // P_MATRIX, and one without shells keeps the identity.
    const int only = count == 1 ? shells[0] : 0;
    db_Free(shells);
    if (only)
        GetShellPlacement(body, only, matrix);
    else if (count > 1)
        ReadPlacement(body, 0, kBodyHolder, matrix);
}

int GetShellStoneAttributes(int body, int shell, CStoneAttr& attributes)
{
    // Cleared first, so each return of 0 leaves the number 0.
    attributes.m_nNumber = 0;
    if (body == 0 || shell == 0) return 0;
    const int loop = FirstOuterLoop(body, shell);
    if (loop == 0) return 0;
    ReadText(body, loop, kLoopHolder, "SHNAME", attributes.m_strName);
    // MATE must be read before SHMATE: the later read overwrites the body's material only where
    // the shell has its own.
    ReadText(body, 0, kBodyHolder, "MATE", attributes.m_strMaterial);
    ReadText(body, loop, kLoopHolder, "SHMATE", attributes.m_strMaterial);
    ReadText(body, loop, kLoopHolder, "SHFINI", attributes.m_strFinish);
    ReadText(body, loop, kLoopHolder, "SHUSER1", attributes.m_strUser1);
    ReadText(body, loop, kLoopHolder, "SHUSER2", attributes.m_strUser2);
    if (!atIsName(body, loop, kLoopHolder, "SHNUM")) return 0;
    int number = 0;
    if (atGet(body, loop, kLoopHolder, "SHNUM", sizeof number, &number) != int(sizeof number)) return 0;
    attributes.m_nNumber = number;
    return 1;
}
