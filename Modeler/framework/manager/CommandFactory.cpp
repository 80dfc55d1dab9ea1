// The factory operation of the command manager and the registry of the command classes.
#include "CommandFactory.h"

#include "CommandManager.h"
#include "CommandTable.h"
#include "ModelCommand.h"
#include "ModelerApp.h"
#include "ModelerView.h"
#include "Shelfbook.h"
#include "SystemSettings.h"
#include "PrintOptionsCommand.h"
#include "UnderlayCommands.h"
#include "ViewCommands.h"
#include "Command30054.h"
#include "ExchangeCommands.h"
#include "DrawingOutputCommand.h"
#include "ImportDrawingCurvesCommand.h"
#include "BooleanCommand.h"
#include "ModelCheckCommands.h"
#include "SolidCommands.h"
#include "HelicalProjectionCommand.h"
#include "ProfileCommands.h"
#include "FaceCommands.h"
#include "Curves3DCommands.h"
#include "FeatureCommands.h"
#include "RoundCommands.h"
#include "AppCommands.h"
#include "StoneCommands.h"
#include "WireCommands.h"
#include "CurveCommands.h"
#include "MeasureCommands.h"
#include "DimensionCommand.h"
#include "RenderLaunchCommands.h"
#include "PartCommands.h"
#include "EditCommands.h"
#include "ElementRegistration.h"
#include "HistoryRegistration.h"
#include "FrameCommands.h"

#include <map>
#include <new>

namespace {

constexpr UINT kUndo = 57643;
constexpr UINT kRedo = 57644;
constexpr UINT kTemplateCommand = 37327;
constexpr UINT kPartPlacement = 32721;
constexpr UINT kVariablePartInsert = 32800;
constexpr UINT kFixedPartInsert = 32810;

std::map<int, CommandCreator>& Registry()
{
    static std::map<int, CommandCreator> registry = [] {
        std::map<int, CommandCreator> classes;
        RegisterViewCommands(classes);
        RegisterUnderlayCommands(classes);
        RegisterOptionCommands(classes);
        classes[30054] = &CreateCommandOf<CCommand30054>;
        RegisterSolidCommands(classes);
        RegisterModelCommands(classes);
        RegisterBooleanCommands(classes);
        RegisterProjectionCommands(classes);
        RegisterProfileCommands(classes);
        RegisterFaceCommands(classes);
        RegisterCurves3DCommands(classes);
        RegisterFeatureCommands(classes);
        RegisterRoundCommands(classes);
        RegisterAppCommands(classes);
        RegisterExchangeCommands(classes);
        RegisterDrawingExchangeCommands(classes);
        RegisterDrawingOutputCommand(classes);
        RegisterStoneCommands(classes);
        RegisterWireCommands(classes);
        RegisterCurveCommands(classes);
        RegisterMeasureCommands(classes);
        RegisterDimensionCommands(classes);
        RegisterRenderCommands(classes);
        RegisterPartCommands(classes);
        RegisterEditCommands(classes);
        RegisterElementCommands(classes);
        RegisterHistoryCommands(classes);
        RegisterFrameCommands(classes);
        return classes;
    }();
    return registry;
}

}  // namespace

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

int CCommandManager::CreateCommand(UINT id)
{
    const int mode = GetCommandStackMode(int(id));
    if (mode == 0 && !CanStartAll()) return 0;
    // Main commands hide the parts catalogue unless it is to stay shown; those that place parts use it.
    if (mode == 0 && !g_cSystemSettings.m_bPartsBrowser && g_pcShelfbook && id != kPartPlacement &&
        id != kVariablePartInsert && id != kFixedPartInsert)
        g_pcShelfbook->ShowShelfbook(0);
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
    if (mode == 1) {
        CModelerApp* app = dynamic_cast<CModelerApp*>(AfxGetApp());
        if (CModelerView* view = app ? app->GetActiveModelerView() : nullptr) DrawFeedback(view, 0);
    }
    if (!Push(id, command)) return 0;
    CWinApp* app = AfxGetApp();
    if (app && app->m_pMainWnd) ShowCommandName(id);
    return 1;
}
