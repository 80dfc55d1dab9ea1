/*
 * Fills the command map with the creators of the weld and extend commands.
 */
#include "Curves3DCommands.h"

#include "ExtendCurve3DCommand.h"
#include "WeldCurves3DCommand.h"

void RegisterCurves3DCommands(std::map<int, CommandCreator>& classes)
{
    classes[32440] = &CreateCommandOf<CWeldCurves3DCommand>;
    classes[32441] = &CreateCommandOf<CExtendCurve3DCommand>;
}
