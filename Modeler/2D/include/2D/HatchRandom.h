// The numbers that scatter the stone texture's marks: 0 to 32767, one sequence for the process, seeded
// again only by a caller that wants a sequence it can replay.
#pragma once

int HatchRandomDraw();
void HatchRandomSeed(unsigned int seed);
