#include "PartCommands.h"

#include "FixedPartSaveCommand.h"
#include "PartPlaceFileCommand.h"

void RegisterPartCommands(std::map<int, CommandCreator>& classes)
{
    classes[32810] = &CreateCommandOf<CPartPlaceFileCommand>;
    classes[32811] = &CreateCommandOf<CFixedPartSaveCommand>;
}
