/*
 * Fills the factory's map from command id to the function that creates its command object. Several
 * ids share one class, which then tells them apart by its id.
 */
#include "RoundCommands.h"

#include "CancelRoundCommand.h"
#include "EdgeChainRoundCommand.h"
#include "commands/EdgeRoundCommand.h"
#include "FilletHeightCommand.h"
#include "HollowCommand.h"
#include "HollowRadiusCommand.h"
#include "HollowRoundCommand.h"
#include "LineRoundCommand.h"

void RegisterRoundCommands(std::map<int, CommandCreator>& classes)
{
    // Assigning through the index replaces an entry already present for an id. A command that
    // tests its id, as CLineRoundCommand does for 32703, depends on these numbers staying in step
    // with it.
    classes[32700] = &CreateCommandOf<CEdgeRoundCommand>;
    classes[32701] = &CreateCommandOf<CEdgeRoundCommand>;
    classes[32702] = &CreateCommandOf<CCancelRoundCommand>;
    classes[32703] = &CreateCommandOf<CLineRoundCommand>;
    classes[32704] = &CreateCommandOf<CLineRoundCommand>;
    classes[32705] = &CreateCommandOf<CEdgeChainRoundCommand>;
    classes[32706] = &CreateCommandOf<CEdgeChainRoundCommand>;
    classes[32707] = &CreateCommandOf<CHollowCommand>;
    classes[32708] = &CreateCommandOf<CHollowRoundCommand>;
    classes[32709] = &CreateCommandOf<CHollowRadiusCommand>;
    classes[32727] = &CreateCommandOf<CHollowCommand>;
    classes[32728] = &CreateCommandOf<CFilletHeightCommand>;
    classes[32908] = &CreateCommandOf<CHollowCommand>;
    classes[32909] = &CreateCommandOf<CHollowRadiusCommand>;
    classes[32910] = &CreateCommandOf<CHollowCommand>;
    classes[32912] = &CreateCommandOf<CHollowRadiusCommand>;
}
