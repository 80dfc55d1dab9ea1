// Where the messages of Open CASCADE's algorithms go.
#pragma once

namespace kit {

// Sends the messages of Open CASCADE's default messenger to the message callback of msFuncSet instead of the
// console; done once, when the kit starts.
void routeOpenCascadeMessages();

}  // namespace kit
