/*
 * Fills the factory's map from command id to creator, so that a command can be made from its
 * number. Some ids share a class, which tells them apart by the id it is given: CBodyWordCommand
 * chooses its word that way for 31023 and 31024.
 */
#include "ElementRegistration.h"

#include "DivideShellsCommand.h"
#include "ElementCommands.h"
#include "GlueCommand.h"
#include "RenameCommand.h"
#include "StoneQuantityCommand.h"
#include "TypeConversionCommand.h"
#include "framework/PickModeCreators.h"
#include "VisibilityCommands.h"

void RegisterElementCommands(std::map<int, CommandCreator>& classes)
{
    classes[31018] = &CreateCommandOf<CDeleteElementsCommand>;
    classes[31035] = &CreateCommandOf<CDeleteEdgesShellsCommand>;
    classes[31019] = &CreateCommandOf<CReverseCommand>;
    classes[31020] = &CreateCommandOf<CGlueCommand>;
    classes[31023] = &CreateCommandOf<CBodyWordCommand>;
    classes[31024] = &CreateCommandOf<CBodyWordCommand>;
    classes[31027] = &CreateCommandOf<CRenameCommand>;
    classes[36911] = &CreateCommandOf<CCommand36911>;
    classes[36912] = &CreateCommandOf<CCommand36911>;
    classes[36919] = &CreateCommandOf<CCommand36919>;
    classes[31036] = &CreateCommandOf<CCommand31036>;
    // Registered apart from the map because 31022 has other classes for its face and edge modes.
    RegisterOtherModesClass(31022, &CreateCommandOf<CDivideShellsCommand>);
    classes[31048] = &CreateCommandOf<CDivideShells2Command>;
    classes[37325] = &CreateCommandOf<CStoneQuantityCommand>;
}
