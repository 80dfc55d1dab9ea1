/*
 * Defines two commands that end in the same $Block text, one from a base centre and sizes, the
 * other from two opposite base corners and a height. Each gives the solid base class pointers to
 * its own fields for the input steps, lists the fields to keep, runs its panel and writes the
 * kernel text. The corner form derives centre and sizes from its points, in UpdateRecord for the
 * record and again in SolidText.
 */
#include "commands/BlockCommand.h"

#include "panels/DlgSolidPanels.h"

#include <cmath>

CBlockCommand::CBlockCommand(int id)
    : CSolidCommand(id, m_box, m_box.baseCentre, 20732,
                    {{ValueKind::Extent, &m_box.size.x, 20733, true, &m_box.size.y},
                     {ValueKind::Height, &m_box.size.z, 20734, false}})
{
    CBlockCommand::LoadSettings();
}

CBlockCommand::~CBlockCommand()
{
    CBlockCommand::SaveSettings();
}

std::vector<CSolidCommand::Setting> CBlockCommand::Settings()
{
    return {{"Center X", &m_box.baseCentre.x, nullptr, 0.0}, {"Center Y", &m_box.baseCentre.y, nullptr, 0.0},
            {"Center Z", &m_box.baseCentre.z, nullptr, 0.0}, {"Length X", &m_box.size.x, nullptr, 0.0},
            {"Length Y", &m_box.size.y, nullptr, 0.0},       {"Length Z", &m_box.size.z, nullptr, 0.0}};
}

CSolidCommand::PanelResult CBlockCommand::RunSolidPanel(UINT step, const char* first, const CStoneAttr& picked,
                                                        int pickedLayer, int reopened, int& attributesChanged)
{
    CDlgBlock panel;
    if (first) panel.m_strTypedText = first;
    PanelResult result;
    result.result = panel.DoModalWith(UINT(m_nID), step, m_box, m_attr, m_nLayer, picked, pickedLayer, reopened,
                                      attributesChanged);
    // The change flags are collected whatever the panel returned, in group order, so their index
    // is the group number.
    for (int group = 0; group < 3; ++group) result.edited.push_back(panel.IsGroupChanged(group));
    return result;
}

CCoord CBlockCommand::TypedPoint(int argument) const
{
    // Only argument 0 is a position; the others get the three sizes packed as a coordinate.
    return argument == 0 ? m_box.baseCentre : m_box.size;
}

CString CBlockCommand::SolidText(const CString& placement)
{
    const auto words = [&](double height) {
        return " #l{" + Real(m_box.size.x) + "} #l{" + Real(m_box.size.y) + "} #l{" + Real(height) + "} $Block ";
    };
    // Both a signed and an absolute height are offered, along with the height itself: for -5 the
    // two texts carry -5 and 5.
    return HeightForm(placement, words(m_box.size.z), words(std::fabs(m_box.size.z)), m_box.size.z);
}

CBlockTwoPointsCommand::CBlockTwoPointsCommand(int id)
    : CSolidCommand(id, m_box, m_point1, 21060,
                    {{ValueKind::Corner, &m_point2.x, 21061, true, &m_point2.y},
                     {ValueKind::Height, &m_dHeight, 20734, false}})
{
    CBlockTwoPointsCommand::LoadSettings();
}

CBlockTwoPointsCommand::~CBlockTwoPointsCommand()
{
    CBlockTwoPointsCommand::SaveSettings();
}

std::vector<CSolidCommand::Setting> CBlockTwoPointsCommand::Settings()
{
    // The points and the signed height are kept instead of the box, because the box can be derived
    // from them but not the reverse.
    return {{"Point1 X", &m_point1.x, nullptr, 0.0}, {"Point1 Y", &m_point1.y, nullptr, 0.0},
            {"Point1 Z", &m_point1.z, nullptr, 0.0}, {"Point2 X", &m_point2.x, nullptr, 0.0},
            {"Point2 Y", &m_point2.y, nullptr, 0.0}, {"Point2 Z", &m_point2.z, nullptr, 0.0},
            {"Height", &m_dHeight, nullptr, 0.0}};
}

CSolidCommand::PanelResult CBlockTwoPointsCommand::RunSolidPanel(UINT step, const char* first, const CStoneAttr& picked,
                                                                 int pickedLayer, int reopened, int& attributesChanged)
{
    CDlgBlockTwoPoints panel;
    if (first) panel.m_strTypedText = first;
    PanelResult result;
    result.result = panel.DoModalWith(UINT(m_nID), step, m_point1, m_point2, m_dHeight, m_attr, m_nLayer, picked,
                                      pickedLayer, reopened, attributesChanged);
    for (int group = 0; group < 3; ++group) result.edited.push_back(panel.IsGroupChanged(group));
    return result;
}

CCoord CBlockTwoPointsCommand::TypedPoint(int argument) const
{
    // With points (0,0,2) and (10,4) and height 5, argument 1 gives (10,4,2), argument 2 gives
    // (10,4,7) and any other the first point.
    if (argument == 1) return CCoord(m_point2.x, m_point2.y, m_point1.z);
    if (argument == 2) return CCoord(m_point2.x, m_point2.y, m_point1.z + m_dHeight);
    return m_point1;
}

void CBlockTwoPointsCommand::UpdateRecord()
{
    // The same points give the centre (5,2,2) and the size (10,4,5). Absolute differences let the
    // corners be picked in either order, while the height keeps its sign.
    m_box.baseCentre = CCoord((m_point1.x + m_point2.x) / 2.0, (m_point1.y + m_point2.y) / 2.0, m_point1.z);
    m_box.size = CCoord(std::fabs(m_point2.x - m_point1.x), std::fabs(m_point2.y - m_point1.y), m_dHeight);
}

CString CBlockTwoPointsCommand::SolidText(const CString&)
{
    // The placement passed in is ignored. The centre is computed from the corners here, so the
    // text doesn't depend on UpdateRecord having run.
    const CString corner = "#c{Coord[" + Real((m_point1.x + m_point2.x) / 2.0) + "," +
                           Real((m_point1.y + m_point2.y) / 2.0) + "," + Real(m_point1.z) + "]} ";
    const auto words = [&](double height) {
        return " #l{" + Real(std::fabs(m_point2.x - m_point1.x)) + "} #l{" + Real(std::fabs(m_point2.y - m_point1.y)) +
               "} #l{" + Real(height) + "} $Block ";
    };
    return HeightForm(corner, words(m_dHeight), words(std::fabs(m_dHeight)), m_dHeight);
}
