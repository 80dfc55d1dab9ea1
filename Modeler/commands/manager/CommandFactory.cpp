// The factory operation of the command manager and the registry of the command classes.
#include "CommandFactory.h"

#include "CommandManager.h"
#include "CommandTable.h"
#include "ModelCommand.h"
#include "ModelerApp.h"
#include "ModelerView.h"
#include "SystemSettings.h"
#include "ViewCommands.h"
#include "Command30054.h"
#include "ExchangeCommands.h"
#include "BooleanCommand.h"
#include "ModelCheckCommands.h"
#include "SolidCommands.h"
#include "HelicalProjectionCommand.h"
#include "ProfileCommands.h"
#include "FaceCommands.h"
#include "AppCommands.h"

#include <map>
#include <new>

namespace {

constexpr UINT kUndo = 57643;
constexpr UINT kRedo = 57644;
constexpr UINT kTemplateCommand = 37327;

// The map is built on the first call, so a caller that runs during static initialisation still
// finds it filled. The Register functions must write to the map they are handed: calling
// Registry() from one of them would re-enter the initialisation of the static, which is undefined.
std::map<int, CommandCreator>& Registry()
{
    static std::map<int, CommandCreator> registry = [] {
        std::map<int, CommandCreator> classes;
        RegisterViewCommands(classes);
        classes[30054] = &CreateCommandOf<CCommand30054>;
        RegisterSolidCommands(classes);
        RegisterModelCommands(classes);
        RegisterBooleanCommands(classes);
        RegisterProjectionCommands(classes);
        RegisterProfileCommands(classes);
        RegisterFaceCommands(classes);
        RegisterAppCommands(classes);
        RegisterExchangeCommands(classes);
        return classes;
    }();
    return registry;
}

}  // namespace

// Passing the returned creator back restores the former state: for an id that had no class the
// result is nullptr, and registering nullptr erases the entry again.
CommandCreator RegisterCommandClass(int id, CommandCreator creator)
{
    auto& registry = Registry();
    const auto found = registry.find(id);
    const CommandCreator previous = found == registry.end() ? nullptr : found->second;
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

// Returns 1 only once the new command has been pushed; each refusal before that gives 0.
int CCommandManager::CreateCommand(UINT id)
{
    const int mode = GetCommandStackMode(int(id));
    // The stack mode is looked up before anything is created, so a command of mode 0 that may not
    // start now costs no construction.
    if (mode == 0 && !CanStartAll()) return 0;
    // The parts catalogue pane is not built yet, so the main commands have no pane to hide.
    if ((id == kUndo || id == kRedo) && GetCurrentId() == kTemplateCommand) return 0;
    const CommandCreator creator = FindCommandClass(int(id));
    if (!creator) return 0;
    CModelCommand* command = nullptr;
    try {
        command = creator(int(id));
    } catch (const std::bad_alloc&) {
        return 0;
    }
    if (!command) return 0;
    // For mode 1 the feedback is drawn with show 0 before Push, while the new command is not yet
    // on the stack.
    if (mode == 1) {
        CModelerApp* app = dynamic_cast<CModelerApp*>(AfxGetApp());
        if (CModelerView* view = app ? app->GetActiveModelerView() : nullptr) DrawFeedback(view, 0);
    }
    if (!Push(id, command)) return 0;
    CWinApp* app = AfxGetApp();
    if (app && app->m_pMainWnd) ShowCommandName(id);
    return 1;
}
