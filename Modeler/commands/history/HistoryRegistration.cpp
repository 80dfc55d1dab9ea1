/*
 * Fills the caller's map with one creator function per history command id, replacing an entry
 * already stored under the same id.
 */
#include "HistoryRegistration.h"

#include "HistoryWindowCommand.h"
#include "ModifyDimensionCommand.h"

void RegisterHistoryCommands(std::map<int, CommandCreator>& classes)
{
    classes[31001] = &CreateCommandOf<CModifyDimensionCommand>;
    classes[31000] = &CreateCommandOf<CHistoryWindowCommand>;
}
