#include "BlockCommand.h"

#include "DlgSolidPanels.h"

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
    for (int group = 0; group < 3; ++group) result.edited.push_back(panel.IsGroupChanged(group));
    return result;
}

CCoord CBlockCommand::TypedPoint(int argument) const
{
    return argument == 0 ? m_box.baseCentre : m_box.size;
}

CString CBlockCommand::SolidText(const CString& placement)
{
    const auto words = [&](double height) {
        return " #l{" + Real(m_box.size.x) + "} #l{" + Real(m_box.size.y) + "} #l{" + Real(height) + "} $Block ";
    };
    return HeightForm(placement, words(m_box.size.z), words(std::fabs(m_box.size.z)), m_box.size.z);
}
