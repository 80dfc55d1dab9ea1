/*
 * Finds live bodies, those with rbBInStatus 1, among the kernel's numbers from 1 to rbBNumber().
 */
#include "framework/LiveBodies.h"

#include "KitModel.h"

std::vector<int> LiveBodyNumbers()
{
    std::vector<int> bodies;
    const int count = rbBNumber();
    for (int body = 1; body <= count; ++body)
        if (rbBInStatus(body) == 1) bodies.push_back(body);
    return bodies;
}

int HighestLiveBody()
{
    return LastBodyMadeAfter(0);
}

// Searches downwards; 0 means no live body above count.
int LastBodyMadeAfter(int count)
{
    for (int body = rbBNumber(); body > count; --body)
        if (rbBInStatus(body) == 1) return body;
    return 0;
}
