// The bodies of the current kernel model that have not been deleted.
#pragma once

#include <vector>

std::vector<int> LiveBodyNumbers();
