#include "FaceCommands.h"

#include "LiftFaceCommand.h"
#include "ThickenFaceCommand.h"

void RegisterFaceCommands(std::map<int, CommandCreator>& classes)
{
    classes[33200] = &CreateCommandOf<CLiftFaceCommand>;
    classes[33203] = &CreateCommandOf<CThickenFaceCommand>;
}
