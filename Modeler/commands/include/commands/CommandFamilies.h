// The registration of every 3D command family with the command framework, made once as the program
// loads.
#pragma once

// Registers the families in their order (a later family's class replaces an earlier one's under the
// same id); calls after the first change nothing.
void RegisterCommandFamilies();
