/*
 * Fills the factory's map from command number to creator function for the feature commands.
 */
#include "FeatureCommands.h"

#include "BossCommand.h"
#include "FaceHoleCommand.h"
#include "HoleCommand.h"
#include "MultiHoleCommand.h"
#include "framework/PickModeCreators.h"
#include "RibCommand.h"
#include "SashFeatureCommand.h"
#include "ShellingCommand.h"

void RegisterFeatureCommands(std::map<int, CommandCreator>& classes)
{
    classes[32900] = &CreateCommandOf<CHoleCommand>;
    classes[32903] = &CreateCommandOf<CShellingCommand>;
    classes[32904] = &CreateCommandOf<CFaceHoleCommand>;
    classes[32905] = &CreateCommandOf<CMultiHoleCommand>;
    classes[32907] = &CreateCommandOf<CSashFeatureCommand>;
    classes[32902] = &CreateCommandOf<CBossCommand>;
    constexpr int kFaceMode = 4;
    // Number 32901 stands for two classes: pick mode 4 creates the face rib and other modes the
    // plain rib. Both are registered separately, and the map entry goes to CreateForPickMode,
    // which chooses between them.
    RegisterPickModeClass(32901, kFaceMode, &CreateCommandOf<CFaceRibCommand>);
    RegisterOtherModesClass(32901, &CreateCommandOf<CRibCommand>);
    classes[32901] = &CreateForPickMode;
}
