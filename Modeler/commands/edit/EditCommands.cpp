/*
 * Fills the factory's map from command id to creator function for the edit and transform commands.
 * Assigning through the index replaces a creator already held under the same id, so the last
 * registration wins.
 */
#include "EditCommands.h"

#include "ArrayCommands.h"
#include "CopyAlongPathCommand.h"
#include "MirrorCommands.h"
#include "commands/MoveCommands.h"
#include "framework/PickModeCreators.h"
#include "PositionByPlanesCommand.h"
#include "RotateCommands.h"
#include "ScaleCommand.h"
#include "ShellMirrorCommands.h"
#include "ShellMoveCommands.h"

void RegisterEditCommands(std::map<int, CommandCreator>& classes)
{
    // Id 31010 is registered twice on purpose: the map holds CreateForPickMode, and CMoveCommand
    // is handed over separately. A direct CMoveCommand entry in the map would bypass the pick
    // mode.
    RegisterOtherModesClass(31010, &CreateCommandOf<CMoveCommand>);
    classes[31010] = &CreateForPickMode;
    classes[31013] = &CreateCommandOf<CRepeatCopyCommand>;
    classes[31011] = &CreateCommandOf<CRotateCommand>;
    classes[31014] = &CreateCommandOf<CRotateCopyCommand>;
    classes[31012] = &CreateCommandOf<CMirrorCommand>;
    classes[31015] = &CreateCommandOf<CGlueMirrorCommand>;
    classes[31016] = &CreateCommandOf<CRectArrayCommand>;
    classes[31025] = &CreateCommandOf<CRotArrayCommand>;
    classes[31034] = &CreateCommandOf<CCopyArrayCommand>;
    classes[31026] = &CreateCommandOf<CScaleCommand>;
    classes[31030] = &CreateCommandOf<CMoveShellsCommand>;
    classes[31031] = &CreateCommandOf<CCopyMove2Command>;
    classes[31032] = &CreateCommandOf<CMirrorShellsCommand>;
    classes[31033] = &CreateCommandOf<CCopyMirror2Command>;
    // The same id is the default in this command's constructor.
    classes[32724] = &CreateCommandOf<CCopyAlongPathCommand>;
    classes[31017] = &CreateCommandOf<CPositionByPlanesCommand>;
}
