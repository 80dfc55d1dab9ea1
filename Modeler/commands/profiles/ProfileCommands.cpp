/*
 * Fills the factory's table with one creator for each command id. Most ids lead straight to a
 * class, while 32405 picks its class by pick mode.
 */
#include "ProfileCommands.h"

#include "DraftExtrudeCommand.h"
#include "framework/PickModeCreators.h"
#include "RevolveProfileCommand.h"
#include "RevolvedSurfaceCommand.h"
#include "SkinningCommand.h"
#include "SkinningEdgesCommand.h"
#include "SweepProfileCommand.h"
#include "SweepSurfaceCommand.h"
#include "TabulatedSurfaceCommand.h"
#include "ThickenProfileCommand.h"

void RegisterProfileCommands(std::map<int, CommandCreator>& classes)
{
    classes[32301] = &CreateCommandOf<CThickenProfileCommand>;
    classes[32302] = &CreateCommandOf<CRevolveProfileCommand>;
    classes[32303] = &CreateCommandOf<CSweepProfileCommand>;
    classes[32304] = &CreateCommandOf<CDraftExtrudeCommand>;
    classes[32400] = &CreateCommandOf<CTabulatedSurfaceCommand>;
    classes[32401] = &CreateCommandOf<CRevolvedSurfaceCommand>;
    classes[32402] = &CreateCommandOf<CSweepSurfaceCommand>;
    // In pick mode 8 this id makes CSkinningEdgesCommand, in other modes CSkinningCommand. The
    // table holds only CreateForPickMode, so both classes must be registered under the same id.
    RegisterOtherModesClass(32405, &CreateCommandOf<CSkinningCommand>);
    constexpr int kEdgeMode = 8;
    RegisterPickModeClass(32405, kEdgeMode, &CreateCommandOf<CSkinningEdgesCommand>);
    classes[32405] = &CreateForPickMode;
}
