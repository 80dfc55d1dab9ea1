#include "DimensionCommandRegistry.h"

#include "LinearDimensionCommands.h"
#include "ParallelLinesDimension.h"

void RegisterDimensionCommands()
{
    RegisterDrawingCommandClass(37648, &CreateDrawingCommand<CReg_DimComb>);
    RegisterDrawingCommandClass(37567, &CreateDrawingCommand<CReg_DimDist>);
    RegisterDrawingCommandClass(37568, &CreateDrawingCommand<CReg_DimHor>);
    RegisterDrawingCommandClass(37569, &CreateDrawingCommand<CReg_DimVer>);
    RegisterDrawingCommandClass(37570, &CreateDrawingCommand<CReg_DimAli>);
}
