/*
 * Enters the creators of the solid commands in the factory's map under the ids 32501 to 32513.
 */
#include "SolidCommands.h"

#include "commands/BlockCommand.h"
#include "commands/SolidMembers.h"

void RegisterSolidCommands(std::map<int, CommandCreator>& classes)
{
    classes[32501] = &CreateCommandOf<CBlockCommand>;
    classes[32502] = &CreateCommandOf<CBlockTwoPointsCommand>;
    classes[32503] = &CreateCommandOf<CSphereCommand>;
    classes[32504] = &CreateCommandOf<CCylinderCommand>;
    classes[32505] = &CreateCommandOf<CPrismCommand>;
    // Cones and pyramids each take two ids for one class; the constructor treats 32507 and 32509
    // as the truncated forms.
    classes[32506] = &CreateCommandOf<CConeCommand>;
    classes[32507] = &CreateCommandOf<CConeCommand>;
    classes[32508] = &CreateCommandOf<CPyramidCommand>;
    classes[32509] = &CreateCommandOf<CPyramidCommand>;
    classes[32510] = &CreateCommandOf<CTubeCommand>;
    classes[32511] = &CreateCommandOf<CTorusCommand>;
    classes[32512] = &CreateCommandOf<CPolyhedronCommand>;
    classes[32513] = &CreateCommandOf<CSpringCommand>;
}
