#include "CurveCommands.h"

#include "MergeEdgesCommand.h"
#include "PickModeCreators.h"
#include "WeldCurvesCommand.h"

void RegisterCurveCommands(std::map<int, CommandCreator>& classes)
{
    constexpr int kEdge = 8;
    RegisterPickModeClass(31021, kEdge, &CreateCommandOf<CMergeEdgesCommand>);
    classes[31021] = &CreateForPickMode;
    classes[33119] = &CreateCommandOf<CWeldCurvesCommand>;
}
