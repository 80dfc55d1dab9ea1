/*
 * Lets a dimension command take its plane in one of six ways, chosen on a panel and held in
 * m_nPosition: three fixed normals, optionally turned by a picked frame, then a face, an edge or
 * three points. ChoosePlane stores the choice and prepares the plane record for the picks it
 * needs. Once these are made, the derived command calls PlaneNormal, which reads the record
 * according to the same m_nPosition.
 */
#include "PlaneDimensionCommand.h"

#include "DimensionGeometry.h"
#include "panels/DlgFrameSelect.h"
#include "KitGeometry.h"
#include "KitModel.h"
#include "Registry.h"

using namespace DimensionGeometry;

namespace {

constexpr int kPlaneKind = 2;

}  // namespace

CPlaneDimensionCommand::CPlaneDimensionCommand(int id, int records, int kind, int placingStep, int planeRecord)
    : CDimensionCommand(id, records, kind, placingStep), m_nPlaneRecord(planeRecord)
{
    LoadSettings();
}

int CPlaneDimensionCommand::LoadSettings()
{
    CRegistry registry;
    m_nPosition = 0;
    m_bSelectFrame = 0;
    m_bReverse = 0;
    registry.ReadInt(m_strKey.c_str(), "Position", &m_nPosition);
    registry.ReadInt(m_strKey.c_str(), "Select Frame", &m_bSelectFrame);
    registry.ReadInt(m_strKey.c_str(), "Reverse", &m_bReverse);
    // PlaneNormal indexes its table of normals with this value, so a stored number outside 0 to 5,
    // such as 7 or -1, falls back to 0.
    if (m_nPosition < 0 || m_nPosition > 5) m_nPosition = 0;
    return 1;
}

int CPlaneDimensionCommand::SaveSettings()
{
    CRegistry registry;
    registry.WriteInt(m_strKey.c_str(), "Position", m_nPosition);
    registry.WriteInt(m_strKey.c_str(), "Select Frame", m_bSelectFrame);
    registry.WriteInt(m_strKey.c_str(), "Reverse", m_bReverse);
    return 1;
}

bool CPlaneDimensionCommand::PlaneNormal(CCoord& normal, CCoord& axis)
{
    CPickArgument& record = m_args[std::size_t(m_nPlaneRecord)];
    if (m_nPosition <= 2) {
        static const CCoord kNormals[3] = {CCoord(0, 0, 1), CCoord(1, 0, 0), CCoord(0, 1, 0)};
        normal = kNormals[m_nPosition];
        // Without a picked frame the fixed normal is taken as already in work-frame coordinates.
        // With one, it goes through that frame's matrix and then into the work frame.
        if (m_bSelectFrame && record.HasPicks()) {
            dbMatrix matrix = {}, inverse = {};
            rbFMatrix(record.GetPickedId(0).body, matrix, inverse);
            const double in[3] = {normal.x, normal.y, normal.z};
            double out[3] = {};
            clTransVector(matrix, in, out);
            normal = VectorToWorkFrame(Get(out));
        }
        axis = AxisFor(normal);
    } else if (m_nPosition == 3) {
        if (!record.HasPicks()) return false;
        const CId face = record.GetPickedId(0);
        double n[3] = {};
        rbLNormal(face.body, face.entity, n);
        normal = VectorToWorkFrame(Get(n));
        axis = AxisFor(normal);
    } else if (m_nPosition == 4) {
        if (!record.HasPicks()) return false;
        const CId edge = record.GetPickedId(0);
        double vertex[3] = {}, start[3] = {}, tangent[3] = {};
        rbVPosition(edge.body, edge.sub, vertex);
        raEParamPosition(edge.body, edge.entity, 0.0, start);
        // The tangent is taken at the end where the edge was picked: parameter 0 if the picked
        // vertex lies at the edge's start, otherwise 1. On a curved edge the two ends can give
        // different planes.
        raEParamDeriv(edge.body, edge.entity, Same(Get(vertex), Get(start)) ? 0.0 : 1.0, tangent);
        normal = VectorToWorkFrame(Unit(Get(tangent)));
        axis = AxisFor(normal);
    } else {
        if (record.GetPickCount() < 3) return false;
        const CCoord q0 = ToWorkFrame(record.GetValue(0)), q1 = ToWorkFrame(record.GetValue(1)),
                     q2 = ToWorkFrame(record.GetValue(2));
        // Three points in line, such as (0, 0, 0), (1, 0, 0) and (2, 0, 0), have a zero cross
        // product; Unit keeps it zero and the length test at the end returns false.
        normal = Unit(Sub(q1, q0).Cross(Sub(q2, q0)));
        axis = Unit(Sub(q1, q0));
    }
    return Length(normal) > dbEps;
}

bool CPlaneDimensionCommand::ChoosePlane()
{
    ShowPrompt(20843);
    CDlgFrameSelect panel(nullptr, TRUE);
    // Leaving the panel without OK returns before anything is stored, so the earlier choice
    // stands.
    if (panel.DoModalWith(m_nPosition, m_bReverse, m_bSelectFrame) != IDOK) return false;
    m_nPosition = panel.m_nPosition;
    m_bReverse = panel.m_bReverse;
    m_bSelectFrame = panel.m_bSelectFrame;
    // The kind depends on the choice, so it is set before the record becomes current and takes
    // picks.
    m_args[std::size_t(m_nPlaneRecord)].SetKind(kPlaneKind, m_nPosition + 1, 0);
    SetCurrentArgument(&m_args[std::size_t(m_nPlaneRecord)]);
    // A fixed normal with no frame to select needs no pick, so the list is finished at once
    // instead of prompting.
    if (m_nPosition <= 2 && !m_bSelectFrame) PostFinishList();
    else EnterPlaneStep();
    return true;
}

void CPlaneDimensionCommand::EnterPlaneStep()
{
    const int picked = m_args[std::size_t(m_nPlaneRecord)].GetPickCount();
    // Positions 0 to 4 have one prompt each, 20773 to 20777. Three points use 20778, 20779 and
    // 20780 for none, one and two picks, and further picks stay at the last.
    ShowPrompt(m_nPosition <= 4 ? 20773 + m_nPosition : 20778 + (picked < 2 ? picked : 2));
}

