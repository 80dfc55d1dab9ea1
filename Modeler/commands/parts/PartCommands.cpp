/*
 * Maps command ids to creator functions in a table the caller owns.
 */
#include "PartCommands.h"

#include "FixedPartSaveCommand.h"
#include "PartModifyCommand.h"
#include "commands/PartPlaceCommand.h"
#include "PartPlaceFileCommand.h"
#include "PartReplaceCommand.h"
#include "StrTemplateCommand.h"
#include "VariablePartCommands.h"

void RegisterPartCommands(std::map<int, CommandCreator>& classes)
{
    classes[32721] = &CreateCommandOf<CPartPlaceCommand>;
    classes[32722] = &CreateCommandOf<CPartReplaceCommand>;
    classes[32723] = &CreateCommandOf<CPartModifyCommand>;
    // A second id for the class registered under 32722, so both numbers create the same type of
    // command. Assigning through operator[] would replace an entry already standing under an id.
    classes[32911] = &CreateCommandOf<CPartReplaceCommand>;
    classes[32800] = &CreateCommandOf<CPartInsertCommand>;
    classes[32801] = &CreateCommandOf<CPartSaveVariableCommand>;
    classes[32810] = &CreateCommandOf<CPartPlaceFileCommand>;
    classes[32811] = &CreateCommandOf<CFixedPartSaveCommand>;
    classes[37327] = &CreateCommandOf<CStrTemplateCommand>;
}
