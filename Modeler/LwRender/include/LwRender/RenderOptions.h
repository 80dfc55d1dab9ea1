// The render options the application reads at start and writes at its end: the software-render switch
// of "View\LwRender" and the QuickTime VR movie values of "Interface\QuickTimeVR".
#pragma once

struct CRenderOptions {
    int useSoftwareRender = 0;   // the kit starts with its software-render control set
    double panMin = -90.0;
    double panMax = 90.0;
    double panInitial = 0.0;
    int panFrames = 36;
    double tiltMin = 0.0;
    double tiltMax = 90.0;
    double tiltInitial = 0.0;
    int tiltFrames = 18;          // the tilt frames of a movie
};

extern CRenderOptions g_renderOptions;

void LoadRenderOptions();
void SaveRenderOptions();
