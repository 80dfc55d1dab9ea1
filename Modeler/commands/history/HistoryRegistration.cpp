#include "HistoryRegistration.h"

#include "ModifyDimensionCommand.h"

void RegisterHistoryCommands(std::map<int, CommandCreator>& classes)
{
    classes[31001] = &CreateCommandOf<CModifyDimensionCommand>;
}
