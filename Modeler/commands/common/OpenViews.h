// Whether a view a command remembered is still one of the program's open windows.
#pragma once

class CModelerDoc;
class CModelerView;

// The 3D document that shows the view; null when the view has been closed (or was never one).
CModelerDoc* DocumentOfOpenView(const CModelerView* view);
