#include "SolidCommands.h"

#include "BlockCommand.h"

void RegisterSolidCommands(std::map<int, CommandCreator>& classes)
{
    classes[32501] = &CreateCommandOf<CBlockCommand>;
}
