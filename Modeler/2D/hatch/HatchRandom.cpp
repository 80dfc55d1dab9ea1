/*
 * Draws repeatable numbers from 0 to 32767 out of one shared state.
 */
#include "2D/HatchRandom.h"

namespace {
unsigned int g_state = 1;
}

int HatchRandomDraw()
{
    g_state = g_state * 214013u + 2531011u;
    return int((g_state >> 16) & 0x7FFF);
}

void HatchRandomSeed(unsigned int seed) { g_state = seed; }
