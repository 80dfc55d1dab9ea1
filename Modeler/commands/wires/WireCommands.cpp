#include "WireCommands.h"

#include "LineCircleCommands.h"
#include "PolygonCommands.h"
#include "PolylineCommand.h"
#include "RectangleCommands.h"

void RegisterWireCommands(std::map<int, CommandCreator>& classes)
{
    classes[32100] = &CreateCommandOf<CPolylineCommand>;
    classes[32101] = &CreateCommandOf<CLineTwoPointsCommand>;
    classes[32102] = &CreateCommandOf<CLineAngleLengthCommand>;
    classes[32103] = &CreateCommandOf<CPolylineCommand>;
    classes[32104] = &CreateCommandOf<CCircleCentreRadiusCommand>;
    classes[32105] = &CreateCommandOf<CCircleCentrePointCommand>;
    classes[32108] = &CreateCommandOf<CCircleDiameterCommand>;
    classes[32117] = &CreateCommandOf<CSplineCommand>;
    classes[32123] = &CreateCommandOf<CRectangleCommand>;
    classes[32124] = &CreateCommandOf<CRectangleCommand>;
    classes[32125] = &CreateCommandOf<CPolygonCommand>;
    classes[32126] = &CreateCommandOf<CPolygonCommand>;
    classes[32720] = &CreateCommandOf<CPolylineCommand>;
}
