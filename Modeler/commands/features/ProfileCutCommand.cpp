/*
 * Holds the picks and settings of a profile cut, while a derived command supplies the steps and
 * the cut itself. The constructor reads the settings and the destructor writes them back;
 * CHoleCommand adds its own value under the same key. The order face, profile, direction in
 * GetArgument is also the step numbering, so the direction step passed to the constructor must
 * match it.
 */
#include "ProfileCutCommand.h"

#include "panels/DlgDirectionVector.h"
#include "KitCore.h"
#include "FeatureProfileChecks.h"
#include "Registry.h"

namespace {

constexpr int kPromptPanel = 20843;
constexpr int kTemporaryDrawings = 768;
constexpr const char* kVectorKeys[3] = {"Vector X", "Vector Y", "Vector Z"};

}  // namespace

CProfileCutCommand::CProfileCutCommand(int id, int pickMode, int directionStep)
    : CModelCommand(id), m_nPickMode(pickMode), m_nDirectionStep(directionStep)
{
    m_nArgs = 3;
    // Named with its class because a derived override can't run while the base part is being
    // built.
    CProfileCutCommand::LoadSettings();
}

CProfileCutCommand::~CProfileCutCommand()
{
    CProfileCutCommand::SaveSettings();
}

int CProfileCutCommand::LoadSettings()
{
    CRegistry registry;
    const char* key = m_strKey.c_str();
    registry.ReadInt(key, "Hole Direction", &m_nDirection);
    registry.ReadDouble(key, "Depth", &m_dDepth);
    registry.ReadInt(key, "Penetrate", &m_bPenetrate);
    for (int i = 0; i < 3; ++i) registry.ReadDouble(key, kVectorKeys[i], &m_dVector[i]);
    return 1;
}

int CProfileCutCommand::SaveSettings()
{
    CRegistry registry;
    const char* key = m_strKey.c_str();
    registry.WriteInt(key, "Hole Direction", m_nDirection);
    registry.WriteDouble(key, "Depth", m_dDepth);
    registry.WriteInt(key, "Penetrate", m_bPenetrate);
    for (int i = 0; i < 3; ++i) registry.WriteDouble(key, kVectorKeys[i], m_dVector[i]);
    return 1;
}

int CProfileCutCommand::OnCommand()
{
    return StartProfileCommand(*this, m_nPickMode, m_nPickMode, 3);
}

CPickArgument* CProfileCutCommand::GetArgument(int index)
{
    switch (index) {
    case 0: return &m_faces;
    case 1: return &m_profile;
    case 2: return &m_direction;
    default: return nullptr;
    }
}

void CProfileCutCommand::ResetArguments()
{
    CModelCommand::ResetArguments();
    m_faces.Reset();
    m_profile.Reset();
    m_direction.Reset();
    m_nStep = 0;
}

void CProfileCutCommand::OnCancel()
{
    // The drawing call goes through a pointer that may be null, hence the test.
    if (dr_Erase) dr_Erase(kTemporaryDrawings, 0, 0, 0);
    CModelCommand::OnCancel();
}

int CProfileCutCommand::OnChar(unsigned character, unsigned repeat, unsigned flags)
{
    if (m_nStep != m_nDirectionStep) return 0;
    return CModelCommand::OnChar(character, repeat, flags);
}

// The panel edits copies, so Cancel leaves the stored vector as it was. A zero vector is accepted
// here; CHoleCommand refuses it later, when it checks the direction.
int CProfileCutCommand::RunVectorPanel()
{
    CDlgDirectionVector vector;
    vector.m_dX = m_dVector[0];
    vector.m_dY = m_dVector[1];
    vector.m_dZ = m_dVector[2];
    ShowPrompt(kPromptPanel);
    if (vector.DoModal() != IDOK) return 0;
    m_dVector[0] = vector.m_dX;
    m_dVector[1] = vector.m_dY;
    m_dVector[2] = vector.m_dZ;
    return 1;
}
