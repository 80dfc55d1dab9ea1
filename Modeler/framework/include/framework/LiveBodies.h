// The bodies of the current kernel model that have not been deleted.
#pragma once

#include <vector>

std::vector<int> LiveBodyNumbers();
// The live body with the highest number (the one made last), 0 when there is none.
int HighestLiveBody();
// The last body made since the model held the count of bodies (rbBNumber before some texts ran), 0 when those
// texts made none: a body that was already there is never taken for it.
int LastBodyMadeAfter(int count);
