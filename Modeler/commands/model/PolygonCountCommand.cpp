#include "PolygonCountCommand.h"

#include "Lib/Camera.h"
#include "framework/CommandHost.h"
#include "framework/CommandManager.h"
#include "Lib/DisplayList.h"
#include "panels/DlgResultText.h"
#include "panels/DlgViewRotation.h"
#include "Lib/GLViewport.h"
#include "Lib/Loop.h"
#include "Lib/MirrorModel.h"
#include "shell/ModelerView.h"

#include <chrono>

namespace {

constexpr double kSmallestZoom = 0.1;
constexpr double kLargestZoom = 1.0;

}  // namespace

CPolygonCountCommand::CPolygonCountCommand(int id) : CModelCommand(id) {}

int CPolygonCountCommand::OnCommand()
{
    CDlgViewRotation panel;
    panel.m_bFirst = m_bTurn;
    panel.m_bSecond = m_bZoom;
    panel.m_nFirstAngle = m_nAzimuthStep;
    panel.m_nSecondAngle = m_nElevationStep;
    panel.m_dRatio = m_dZoomStep;
    if (panel.DoModal() != IDOK) {
        CCommandManager::EndCommand();
        return 0;
    }
    m_bTurn = panel.m_bFirst;
    m_bZoom = panel.m_bSecond;
    m_nAzimuthStep = panel.m_nFirstAngle;
    m_nElevationStep = panel.m_nSecondAngle;
    m_dZoomStep = panel.m_dRatio;
    // Wall time, so that the waits for drawing count.
    const auto start = std::chrono::steady_clock::now();
    if (m_bTurn) Turn();
    if (m_bZoom) Zoom();
    CDisplayList* list = m_pDoc ? GetCommandDocument()->GetDisplayList() : nullptr;
    const int polygons = list && list->GetModel() ? CountPolygons(*list->GetModel()) : 0;
    const auto elapsed = std::chrono::steady_clock::now() - start;
    CDlgResultText result;
    result.AppendLine(FormatString("ポリゴン数 : %d", polygons).c_str());
    result.AppendLine(TimeLine(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count() / 10).c_str());
    result.DoModalWith(UINT(m_nID));
    CCommandManager::EndCommand();
    return 0;
}

CString CPolygonCountCommand::TimeLine(long long hundredths)
{
    return FormatString("%d.%02dsecs", int(hundredths / 100), int(hundredths % 100));
}

void CPolygonCountCommand::Show(const CCamera& camera)
{
    CGLViewport* viewport = m_pView ? m_pView->GetViewport() : nullptr;
    if (!viewport) return;
    viewport->SetCamera(camera);
    m_pView->RedrawNow();
}

void CPolygonCountCommand::Turn()
{
    CGLViewport* viewport = m_pView ? m_pView->GetViewport() : nullptr;
    if (!viewport) return;
    const CCamera saved = viewport->GetCamera();
    double azimuth = 0, elevation = 0, width = 0;
    saved.GetViewAngles(azimuth, elevation, width);
    const auto turnTo = [&](double h, double v) {
        CCamera camera = saved;
        camera.SetViewAngles(h, v, width);
        camera.ResetView();
        Show(camera);
    };
    if (m_nAzimuthStep > 0)
        for (int i = 1; i <= 360; i += m_nAzimuthStep) turnTo(azimuth + i, elevation);
    if (m_nElevationStep > 0)
        for (int i = 1; i <= 360; i += m_nElevationStep) turnTo(azimuth, elevation + i);
    Show(saved);
}

void CPolygonCountCommand::Zoom()
{
    CGLViewport* viewport = m_pView ? m_pView->GetViewport() : nullptr;
    if (!viewport || !(m_dZoomStep > 0)) return;
    const CCamera saved = viewport->GetCamera();
    CCamera camera = saved;
    for (camera.zoom = kSmallestZoom;; camera.zoom += m_dZoomStep) {
        Show(camera);
        if (camera.zoom + m_dZoomStep > kLargestZoom) break;
    }
    for (camera.zoom = kLargestZoom; camera.zoom >= kSmallestZoom; camera.zoom -= m_dZoomStep) Show(camera);
    Show(saved);
}

int CPolygonCountCommand::CountPolygons(const CModel& model)
{
    int polygons = 0;
    model.bodies.ForEach([&](CElement* element) {
        const auto* body = dynamic_cast<const CBody*>(element);
        if (!body) return;
        body->loops.ForEach([&](CElement* item) {
            const auto* loop = dynamic_cast<const CLoop*>(item);
            if (!loop) return;
            for (int patch = 0; patch < loop->PolygonCount(); ++patch)
                for (const dbPolyRun* run = loop->PolygonAt(patch).runs; run; run = run->next)
                    polygons += run->count >= 3 ? run->count - 2 : 0;
        });
    });
    return polygons;
}
