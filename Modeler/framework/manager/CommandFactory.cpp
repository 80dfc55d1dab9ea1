// The factory operation of the command manager and the registry of the command classes.
#include "framework/CommandFactory.h"

#include "CommandIds.h"
#include "framework/CommandManager.h"
#include "framework/CommandTable.h"
#include "framework/ModelCommand.h"
#include "WinApp.h"

#include <map>
#include <new>

namespace {

// The map is built on the first call, so classes can register from static initialisers of other
// files in whatever order those run.
std::map<int, CommandCreator>& Registry()
{
    static std::map<int, CommandCreator> registry;
    return registry;
}

}  // namespace

void RegisterCommandFamily(CommandFamily family)
{
    family(Registry());
}

CommandCreator RegisterCommandClass(int id, CommandCreator creator)
{
    auto& registry = Registry();
    const auto found = registry.find(id);
    const CommandCreator previous = found == registry.end() ? nullptr : found->second;
    // A null creator removes the id instead of storing null, so a later lookup finds no class and
    // CreateCommand returns 0.
    if (creator) registry[id] = creator;
    else registry.erase(id);
    return previous;
}

CommandCreator FindCommandClass(int id)
{
    const auto& registry = Registry();
    const auto found = registry.find(id);
    return found == registry.end() ? nullptr : found->second;
}

int CCommandManager::CreateCommand(UINT id)
{
    const int mode = GetCommandStackMode(int(id));
    // CanStartAll ends the commands still on the stack or refuses, so it runs before anything else
    // is touched. A transparent command skips it and leaves the main command in place.
    if (mode == 0 && !CanStartAll()) return 0;
    // Main commands hide the parts catalogue unless it is to stay shown; those that place parts use it.
    CCommandHost* host = GetCommandHost();
    if (mode == 0 && host && id != ID_PART_PLACE_ROTATE && id != ID_PART_INSERT_VARIABLE && id != ID_PART_INSERT_FIXED)
        host->HidePartsCatalogue();
    if ((id == ID_EDIT_UNDO || id == ID_EDIT_REDO) && GetCurrentId() == ID_STONE_TEMPLATE_EDIT) return 0;
    const CommandCreator creator = FindCommandClass(int(id));
    if (!creator) return 0;
    CModelCommand* command = nullptr;
    try {
        command = creator(int(id));
    } catch (const std::bad_alloc&) {
        return 0;
    }
    if (!command) return 0;
    // The interrupted command's feedback is hidden before Push, because DrawViewFeedback acts on
    // whichever command is current at that moment.
    if (mode == 1) {
        if (CModelerView* view = host ? host->GetActiveModelerView() : nullptr) DrawViewFeedback(view, 0);
    }
    // From here Push owns the command, also when it returns 0.
    if (!Push(id, command)) return 0;
    CWinApp* app = AfxGetApp();
    if (app && app->m_pMainWnd) ShowCommandName(id);
    return 1;
}
