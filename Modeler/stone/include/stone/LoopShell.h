// The shell of a body that holds one of its loops.
#pragma once

// 0 when no shell of the body holds the loop.
int ShellOfLoop(int body, int loop);
