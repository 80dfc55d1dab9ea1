/*
 * Points a command back at argument 0 and asks the user for a face.
 */
#include "FilletCommand.h"

#include "framework/ModelCommand.h"

namespace {

constexpr int kPromptFace = 20787;

}  // namespace

void CFilletCommand::ShowStepMessage(CModelCommand& command)
{
    command.SetCurrentArgument(command.GetArgument(0));
    command.ShowPrompt(kPromptFace);
}
