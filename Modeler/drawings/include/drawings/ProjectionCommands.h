// The 2D view's commands that draw the linked 3D model into the drawing (37604-37612): a view of the model
// (plan, front, sides, back, bottom, isometric), the section (37611) or the view set (37612, after its options
// dialog), placed at a picked point, or fitted into two picked corners when the exchange size setting says so.
#pragma once

// Registers the command class of the ids with the 2D command factories.
void RegisterProjectionCommands();
