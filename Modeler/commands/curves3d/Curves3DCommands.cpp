#include "Curves3DCommands.h"

#include "WeldCurves3DCommand.h"

void RegisterCurves3DCommands(std::map<int, CommandCreator>& classes)
{
    classes[32440] = &CreateCommandOf<CWeldCurves3DCommand>;
}
