/*
 * Ties numeric command ids to the dimension command classes. Each call passes an id and the
 * address of a CreateDrawingCommand instantiation for one class, so this code hands over factories
 * and creates no command objects itself.
 */
#include "2D/DimensionCommandRegistry.h"

#include "AngularDimension.h"
#include "ArcDimensions.h"
#include "ChamferDimension.h"
#include "DimensionAttributeCommand.h"
#include "DimensionEditCommand.h"
#include "DimensionPointCommand.h"
#include "EntityDimension.h"
#include "ExplodeDimension.h"
#include "2D/LinearDimensionCommands.h"
#include "ParallelLinesDimension.h"
#include "SeriesDimensionCommands.h"
#include "SlantDimension.h"

// Has to run before a dimension command can be looked up by its id. The calls do not depend on
// each other, so their order follows the grouping of the commands and not the numbers.
void RegisterDimensionCommands()
{
    RegisterDrawingCommandClass(37648, &CreateDrawingCommand<CReg_DimComb>);
    RegisterDrawingCommandClass(37567, &CreateDrawingCommand<CReg_DimDist>);
    RegisterDrawingCommandClass(37568, &CreateDrawingCommand<CReg_DimHor>);
    RegisterDrawingCommandClass(37569, &CreateDrawingCommand<CReg_DimVer>);
    RegisterDrawingCommandClass(37570, &CreateDrawingCommand<CReg_DimAli>);
    RegisterDrawingCommandClass(37627, &CreateDrawingCommand<CReg_DimSlt>);
    RegisterDrawingCommandClass(37576, &CreateDrawingCommand<CReg_DimConHor>);
    RegisterDrawingCommandClass(37577, &CreateDrawingCommand<CReg_DimConVer>);
    RegisterDrawingCommandClass(37649, &CreateDrawingCommand<CReg_DimConComb>);
    RegisterDrawingCommandClass(37628, &CreateDrawingCommand<CReg_DimConSlt>);
    RegisterDrawingCommandClass(37655, &CreateDrawingCommand<CReg_DimConMulti>);
    RegisterDrawingCommandClass(37573, &CreateDrawingCommand<CReg_DimAng>);
    RegisterDrawingCommandClass(37571, &CreateDrawingCommand<CReg_DimRad>);
    RegisterDrawingCommandClass(37572, &CreateDrawingCommand<CReg_DimDia>);
    RegisterDrawingCommandClass(37575, &CreateDrawingCommand<CReg_DimRound>);
    RegisterDrawingCommandClass(37574, &CreateDrawingCommand<CReg_DimCham>);
    RegisterDrawingCommandClass(37656, &CreateDrawingCommand<CReg_DimEnt>);
    RegisterDrawingCommandClass(37596, &CreateDrawingCommand<CReg_DimExplode>);
    RegisterDrawingCommandClass(37595, &CreateDrawingCommand<CReg_DimAttr>);
    // The same number is the default nCommandId in the CReg_DimEdit constructor, so a change here
    // must be made there too.
    RegisterDrawingCommandClass(37594, &CreateDrawingCommand<CReg_DimEdit>);
    // One class is registered under two ids, 37658 here and 37659 next, with the same factory, so
    // only the id tells the two entries apart.
    RegisterDrawingCommandClass(37658, &CreateDrawingCommand<CReg_DimEditPoint>);
    RegisterDrawingCommandClass(37659, &CreateDrawingCommand<CReg_DimEditPoint>);
    RegisterDrawingCommandClass(37578, &CreateDrawingCommand<CReg_DimParaHor>);
    RegisterDrawingCommandClass(37579, &CreateDrawingCommand<CReg_DimParaVer>);
}
