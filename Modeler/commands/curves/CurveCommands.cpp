/*
 * Fills the caller's map from command id to creator function for the curve edit commands. Ids
 * 31021 and 31022 share the creator CreateForPickMode in the map, and their own classes are
 * registered separately for the edge pick mode.
 */
#include "CurveCommands.h"

#include "ControlPointCommands.h"
#include "CurveEditCommands.h"
#include "DivideEdgesCommand.h"
#include "IntersectionCurveCommand.h"
#include "MergeEdgesCommand.h"
#include "ProjectCurveCommand.h"
#include "framework/PickModeCreators.h"
#include "WeldCurvesCommand.h"

void RegisterCurveCommands(std::map<int, CommandCreator>& classes)
{
    constexpr int kEdge = 8;
    // An id of this kind needs both lines: the map entry alone names no command class.
    RegisterPickModeClass(31021, kEdge, &CreateCommandOf<CMergeEdgesCommand>);
    classes[31021] = &CreateForPickMode;
    RegisterPickModeClass(31022, kEdge, &CreateCommandOf<CDivideEdgesCommand>);
    classes[31022] = &CreateForPickMode;
    // From here on each id leads straight to its class. An assignment replaces a creator already
    // stored under that id.
    classes[33119] = &CreateCommandOf<CWeldCurvesCommand>;
    classes[33101] = &CreateCommandOf<CTcv2Command>;
    classes[33102] = &CreateCommandOf<CChangeArcRadiusCommand>;
    classes[33103] = &CreateCommandOf<CChangeArc2Command>;
    classes[33105] = &CreateCommandOf<CChangeArc4Command>;
    classes[33106] = &CreateCommandOf<CChangeArc5Command>;
    classes[33107] = &CreateCommandOf<CChangeArc6Command>;
    classes[33113] = &CreateCommandOf<CRefineCurveCommand>;
    classes[33115] = &CreateCommandOf<CModifyControlPointsCommand>;
    classes[33116] = &CreateCommandOf<CMoveControlPointCommand>;
    classes[33117] = &CreateCommandOf<CProjectCurveCommand>;
    classes[33118] = &CreateCommandOf<CIntersectionCurveCommand>;
    classes[34012] = &CreateCommandOf<CInterferenceDisplayCommand>;
}
