// CPolygonCountCommand (39004): how fast the current view draws the model. The camera is turned about the model
// and zoomed in and out with a redraw after every change, as the options panel asks; then the number of the
// model's tessellation polygons and the wall time taken are shown. The camera ends as it was.
#pragma once

#include "framework/ModelCommand.h"

class CCamera;
class CModel;

class CPolygonCountCommand : public CModelCommand {
public:
    explicit CPolygonCountCommand(int id = 39004);

    int OnCommand() override;

    // The triangles of every patch of every loop of every body of the mirror.
    static int CountPolygons(const CModel& model);
    // "%d.%02dsecs" of the hundredths of a second.
    static CString TimeLine(long long hundredths);

    int m_bTurn = 1;
    int m_bZoom = 1;
    int m_nAzimuthStep = 3;
    int m_nElevationStep = 3;
    double m_dZoomStep = 0.01;

private:
    void Turn();
    void Zoom();
    void Show(const CCamera& camera);
};
