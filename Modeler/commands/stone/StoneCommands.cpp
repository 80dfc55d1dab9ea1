/*
 * Fills the caller's map from command id to creator function, so that a command can be made from
 * its number. No command is constructed here: each entry is the address of a CreateCommandOf
 * instance for one class. The index operator replaces a creator the map already holds for an id,
 * so where ids overlap the last registration wins.
 */
#include "StoneCommands.h"

#include "EstimateCommands.h"
#include "GuideCommands.h"
#include "GuideDeleteCommand.h"
#include "JointCommands.h"
#include "OutlineCommands.h"
#include "PartsDrawingCommand.h"
#include "PartsListCommands.h"
#include "PresentationDrawingCommand.h"
#include "ProjectInfoCommand.h"
#include "StoneAttributeEditCommand.h"

void RegisterStoneCommands(std::map<int, CommandCreator>& classes)
{
    classes[30040] = &CreateCommandOf<CProjectInfoCommand>;
    // Three ids lead to the same class here, while 32003 to 32005 have one each.
    classes[32000] = &CreateCommandOf<CGuideLine32000Command>;
    classes[32001] = &CreateCommandOf<CGuideLine32000Command>;
    classes[32002] = &CreateCommandOf<CGuideLine32000Command>;
    classes[32003] = &CreateCommandOf<CGuideLine32003Command>;
    classes[32004] = &CreateCommandOf<CGuideLine32004Command>;
    classes[32005] = &CreateCommandOf<CGuideLine32005Command>;
    // Both ends are included, so six ids create the circle command.
    for (int id = 32006; id <= 32011; ++id) classes[id] = &CreateCommandOf<CGuideCircleCommand>;
    classes[32012] = &CreateCommandOf<CGuideCurveCommand>;
    classes[32013] = &CreateCommandOf<CGuidePointCommand>;
    classes[32014] = &CreateCommandOf<CGuideProjectionCommand>;
    classes[32020] = &CreateCommandOf<CGuideDeleteCommand>;
    classes[32021] = &CreateCommandOf<CGuideDeleteCommand>;
    classes[32713] = &CreateCommandOf<CSoilCommand>;
    classes[32726] = &CreateCommandOf<CPavingStoneCommand>;
    // The class also has 37300 as its constructor's default id, so a change of the number has to
    // be made in both places.
    classes[37300] = &CreateCommandOf<CStoneAttributeEditCommand>;
    classes[37301] = &CreateCommandOf<CCommand37301>;
    classes[37302] = &CreateCommandOf<CEstimateLaunchCommand>;
    classes[37304] = &CreateCommandOf<CPresentationDrawingCommand>;
    classes[37305] = &CreateCommandOf<CPartsListColumnsCommand>;
    classes[37306] = &CreateCommandOf<CPartsDrawingCommand>;
    classes[37307] = &CreateCommandOf<CPartsListEditCommand>;
    classes[37308] = &CreateCommandOf<CJointCommand>;
    classes[37309] = &CreateCommandOf<CShellJointCommand>;
    classes[37310] = &CreateCommandOf<CJointWidthCommand>;
    classes[37311] = &CreateCommandOf<CStoneFormSheetCommand>;
    classes[37312] = &CreateCommandOf<CPartsRenumberCommand>;
    classes[37313] = &CreateCommandOf<CModelJointCommand>;
    classes[37317] = &CreateCommandOf<CJointResetCommand>;
    classes[37326] = &CreateCommandOf<CQuotewellLaunchCommand>;
}
