#include "ShellStoneAttributes.h"

#include "KitCore.h"
#include "KitModel.h"

#include <array>
#include <cstring>

namespace {

constexpr int kBodyHolder = 2;
constexpr int kLoopHolder = 3;
constexpr int kInnerLoop = 1;
constexpr int kTextBytes = 256;

// The first loop of the shell that is no inner loop; 0 when there is none.
int FirstOuterLoop(int body, int shell)
{
    int count = 0;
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
    std::array<char, kTextBytes + 1> field{};
    if (atGet(number, entity, kind, name, kTextBytes, field.data()) <= 0) return;
    value = CString(field.data(), strnlen(field.data(), kTextBytes));
}

}  // namespace

int GetShellStoneAttributes(int body, int shell, CStoneAttr& attributes)
{
    attributes.m_nNumber = 0;
    if (body == 0 || shell == 0) return 0;
    const int loop = FirstOuterLoop(body, shell);
    if (loop == 0) return 0;
    ReadText(body, loop, kLoopHolder, "SHNAME", attributes.m_strName);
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
