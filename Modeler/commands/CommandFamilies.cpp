/*
 * Fills the command registry with the creators of the program's command families, each family
 * being a function that enters its creators into a map by command id. RegisterCommandFamilies
 * walks a fixed list of these functions and hands them one by one to RegisterCommandFamily. It
 * runs while the program loads and may be called again later, when it does nothing.
 */
#include "commands/CommandFamilies.h"

#include "AppCommands.h"
#include "BooleanCommand.h"
#include "Command30054.h"
#include "framework/CommandFactory.h"
#include "CurveCommands.h"
#include "Curves3DCommands.h"
#include "DimensionCommand.h"
#include "DrawingOutputCommand.h"
#include "EditCommands.h"
#include "ElementRegistration.h"
#include "ExchangeCommands.h"
#include "FaceCommands.h"
#include "FeatureCommands.h"
#include "FrameCommands.h"
#include "HelicalProjectionCommand.h"
#include "HistoryRegistration.h"
#include "ImportDrawingCurvesCommand.h"
#include "MeasureCommands.h"
#include "ModelCheckCommands.h"
#include "PartCommands.h"
#include "PrintOptionsCommand.h"
#include "ProfileCommands.h"
#include "RenderLaunchCommands.h"
#include "RoundCommands.h"
#include "SolidCommands.h"
#include "StoneCommands.h"
#include "UnderlayCommands.h"
#include "ViewCommands.h"
#include "WireCommands.h"

namespace {

// Wraps a single command in the form the list below expects of a family. Assigning through the
// index replaces a creator already in the map under 30054.
void RegisterVrmlExport(std::map<int, CommandCreator>& classes)
{
    classes[30054] = &CreateCommandOf<CCommand30054>;
}

}  // namespace

// The families are registered as the program loads, before anything asks the registry for a class. The
// program's start calls RegisterCommandFamilies as well, which keeps this file in every program that runs
// the commands.
[[maybe_unused]] const bool g_bFamiliesRegistered = (RegisterCommandFamilies(), true);

void RegisterCommandFamilies()
{
    // Initialised with a constant, so it is already valid when the call comes from the start-up of
    // a global object.
    static bool registered = false;
    if (registered) return;
    // Set before the loop, so a call made from inside a family's registration would return at
    // once.
    registered = true;
    // The list's type is deduced from its entries, so a new family must have exactly the same
    // signature as the others or this does not compile.
    for (const CommandFamily family :
         {&RegisterViewCommands, &RegisterUnderlayCommands, &RegisterOptionCommands, &RegisterVrmlExport,
          &RegisterSolidCommands, &RegisterModelCommands, &RegisterBooleanCommands, &RegisterProjectionCommands,
          &RegisterProfileCommands, &RegisterFaceCommands, &RegisterCurves3DCommands, &RegisterFeatureCommands,
          &RegisterRoundCommands, &RegisterAppCommands, &RegisterExchangeCommands,
          &RegisterDrawingExchangeCommands, &RegisterDrawingOutputCommand, &RegisterStoneCommands,
          &RegisterWireCommands, &RegisterCurveCommands, &RegisterMeasureCommands, &RegisterDimensionCommands,
          &RegisterRenderCommands, &RegisterPartCommands, &RegisterEditCommands, &RegisterElementCommands,
          &RegisterHistoryCommands, &RegisterFrameCommands})
        RegisterCommandFamily(family);
}
