/*
 * Fills the factory's map from command id to creator for the face and surface commands. Ids that
 * stand for one class are stored directly, while 31010, 31021 and 31022 go through a second
 * registration keyed by the selection mode, so that the same id can start different classes.
 */
#include "FaceCommands.h"

#include "CurveSurfaceCommand.h"
#include "DivideFaceByProjectionCommand.h"
#include "DivideFacesCommand.h"
#include "GlueLoopCommand.h"
#include "LiftFaceCommand.h"
#include "MoveFaceCommand.h"
#include "framework/PickModeCreators.h"
#include "RevolveFaceCommand.h"
#include "SkinTrajectoryCommand.h"
#include "ThickenFaceCommand.h"
#include "WeldSurfacesCommand.h"

void RegisterFaceCommands(std::map<int, CommandCreator>& classes)
{
    classes[33200] = &CreateCommandOf<CLiftFaceCommand>;
    classes[33203] = &CreateCommandOf<CThickenFaceCommand>;
    classes[33201] = &CreateCommandOf<CRevolveFaceCommand>;
    classes[33202] = &CreateCommandOf<CSweepFaceCommand>;
    for (int id : {32406, 32407, 32408}) classes[id] = &CreateCommandOf<CSkinTrajectoryCommand>;
    classes[32410] = &CreateCommandOf<CRuledSurfaceCommand>;
    classes[32411] = &CreateCommandOf<CBlendSurfaceCommand>;
    classes[32413] = &CreateCommandOf<CGlueLoopCommand>;
    classes[33211] = &CreateCommandOf<CWeldSurfacesCommand>;
    classes[33209] = &CreateCommandOf<CDivideFaceByProjectionCommand>;
    // The mode values are single bits; 4 and 8 are the same face and edge modes that the move
    // commands use.
    constexpr int kFace = 4;
    constexpr int kEdge = 8;
    constexpr int kVertex = 16;
    RegisterPickModeClass(31010, kFace, &CreateCommandOf<CMoveFaceCommand>);
    RegisterPickModeClass(31010, kEdge, &CreateCommandOf<CMoveEdgeCommand>);
    RegisterPickModeClass(31010, kVertex, &CreateCommandOf<CMoveVertexCommand>);
    RegisterOtherModesClass(31021, &CreateCommandOf<CMergeFacesCommand>);
    RegisterPickModeClass(31022, kFace, &CreateCommandOf<CDivideFacesCommand>);
    // The map holds only the dispatcher for these ids; without this entry the registrations by
    // mode above would not be reached through the map.
    for (int id : {31010, 31021, 31022}) classes[id] = &CreateForPickMode;
}
