/*
 * Fills the map from command number to creating function, through which a command object is made
 * for a dimension number.
 */
#include "AngleDimensionCommand.h"
#include "CircleDimensionCommands.h"
#include "DeleteDimensionCommand.h"
#include "EditDimensionCommand.h"
#include "LeaderDimensionCommand.h"
#include "LengthDimensionCommand.h"

void RegisterDimensionCommands(std::map<int, CommandCreator>& classes)
{
    // Both numbers create the same class; its constructor compares the id it receives to tell the
    // true length from the length along an axis.
    classes[35050] = &CreateCommandOf<CLengthDimensionCommand>;
    classes[35051] = &CreateCommandOf<CLengthDimensionCommand>;
    classes[35052] = &CreateCommandOf<CAngleDimensionCommand>;
    classes[35053] = &CreateCommandOf<CCircleDimensionCommand>;
    classes[35054] = &CreateCommandOf<CCircleDimensionCommand>;
    classes[35060] = &CreateCommandOf<CLeaderDimensionCommand>;
    classes[35061] = &CreateCommandOf<CDeleteDimensionCommand>;
    classes[35065] = &CreateCommandOf<CEditDimensionCommand>;
}
