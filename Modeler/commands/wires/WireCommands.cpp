#include "WireCommands.h"

#include "ArcCommands.h"
#include "EdgePairCommands.h"
#include "EllipseCommands.h"
#include "GuideAxisCommands.h"
#include "HelixCommand.h"
#include "LineCircleCommands.h"
#include "PolygonCommands.h"
#include "PolylineCommand.h"
#include "RectangleCommands.h"
#include "SpacePointCommands.h"
#include "TangentCircleCommands.h"
#include "TextOutlineCommand.h"
#include "ThroughPicksCommands.h"
#include "WireEditCommands.h"
#include "WireEndCommands.h"

void RegisterWireCommands(std::map<int, CommandCreator>& classes)
{
    classes[32100] = &CreateCommandOf<CPolylineCommand>;
    classes[32101] = &CreateCommandOf<CLineTwoPointsCommand>;
    classes[32102] = &CreateCommandOf<CLineAngleLengthCommand>;
    classes[32103] = &CreateCommandOf<CPolylineCommand>;
    classes[32104] = &CreateCommandOf<CCircleCentreRadiusCommand>;
    classes[32105] = &CreateCommandOf<CCircleCentrePointCommand>;
    classes[32106] = &CreateCommandOf<CRadiusThroughPicksCommand>;
    classes[32107] = &CreateCommandOf<CThroughThreePicksCommand>;
    classes[32108] = &CreateCommandOf<CCircleDiameterCommand>;
    classes[32109] = &CreateCommandOf<CArcCentreCommand>;
    classes[32110] = &CreateCommandOf<CArcCentreCommand>;
    classes[32111] = &CreateCommandOf<CArcCentreRadiusCommand>;
    classes[32112] = &CreateCommandOf<CRadiusThroughPicksCommand>;
    classes[32113] = &CreateCommandOf<CThroughThreePicksCommand>;
    classes[32114] = &CreateCommandOf<CEllipseThreePointsCommand>;
    classes[32115] = &CreateCommandOf<CEllipseAxesCommand>;
    classes[32116] = &CreateCommandOf<CEllipseBoxCommand>;
    classes[32117] = &CreateCommandOf<CSplineCommand>;
    classes[32118] = &CreateCommandOf<COffsetWireCommand>;
    classes[32119] = &CreateCommandOf<CGuideAxisCommand>;
    classes[32120] = &CreateCommandOf<CGuideAxisCommand>;
    classes[32121] = &CreateCommandOf<CDeleteStepCommand>;
    classes[32122] = &CreateCommandOf<CTextOutlineCommand>;
    classes[32203] = &CreateCommandOf<CHelixCommand>;
    classes[32204] = &CreateCommandOf<COffsetCurveCommand>;
    classes[32123] = &CreateCommandOf<CRectangleCommand>;
    classes[32124] = &CreateCommandOf<CRectangleCommand>;
    classes[32125] = &CreateCommandOf<CPolygonCommand>;
    classes[32126] = &CreateCommandOf<CPolygonCommand>;
    classes[32720] = &CreateCommandOf<CPolylineCommand>;
    classes[32205] = &CreateCommandOf<CBlendCurveCommand>;
    classes[32206] = &CreateCommandOf<CBlendCurveCommand>;
    classes[32209] = &CreateCommandOf<CExtendWire1Command>;
    classes[32210] = &CreateCommandOf<CExtendWire2Command>;
    classes[32211] = &CreateCommandOf<CExtendWireCommand>;
    classes[32207] = &CreateCommandOf<CRoundWireCommand>;
    classes[32208] = &CreateCommandOf<CRoundWireCommand>;
    classes[32127] = &CreateCommandOf<CProjectWireCommand>;
    classes[32128] = &CreateCommandOf<CTangentCircleCommand>;
    classes[32129] = &CreateCommandOf<CTangentCircleCommand>;
    classes[32200] = &CreateCommandOf<CPolylinePointsCommand>;
    classes[32201] = &CreateCommandOf<CPolyline2Command>;
    classes[32202] = &CreateCommandOf<CCurve1Command>;
    classes[33221] = &CreateCommandOf<CTrimEdgeCommand>;
    classes[33222] = &CreateCommandOf<CDivEdgeCommand>;
    classes[33223] = &CreateCommandOf<CJointEdgeCommand>;
}
