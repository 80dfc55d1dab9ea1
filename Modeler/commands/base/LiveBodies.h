// The bodies of the current kernel model that have not been deleted.
#pragma once

#include <vector>

std::vector<int> LiveBodyNumbers();
// The live body with the highest number (the one made last), 0 when there is none.
int HighestLiveBody();
