/*
 * Keeps command creators in two tables, one by id and single pick mode, the other by id alone for
 * the modes left over. Creation looks up the host's current mode in the first, then falls back to
 * the second, and gives null when neither has the id.
 */
#include "framework/PickModeCreators.h"

#include "framework/CommandHost.h"

#include <map>
#include <utility>

namespace {

std::map<std::pair<int, int>, CommandCreator>& Classes()
{
    static std::map<std::pair<int, int>, CommandCreator> classes;
    return classes;
}

std::map<int, CommandCreator>& OtherModesClasses()
{
    static std::map<int, CommandCreator> classes;
    return classes;
}

}  // namespace

void RegisterPickModeClass(int id, int modes, CommandCreator creator)
{
    // Each set bit gets its own entry: modes 12 registers the creator for 4 and for 8, replacing
    // earlier ones.
    for (int mode = 1; mode <= 64; mode <<= 1)
        if (modes & mode) Classes()[{id, mode}] = creator;
}

void RegisterOtherModesClass(int id, CommandCreator creator)
{
    OtherModesClasses()[id] = creator;
}

CModelCommand* CreateForPickMode(int id)
{
    CCommandHost* host = GetCommandHost();
    const int mode = host ? host->GetPickMode() : 0;
    if (const auto found = Classes().find({id, mode}); found != Classes().end()) return found->second(id);
    const auto other = OtherModesClasses().find(id);
    return other == OtherModesClasses().end() ? nullptr : other->second(id);
}
