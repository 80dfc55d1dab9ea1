/*
 * Moves faces by a typed length, a typed vector or two picked points, sent as one kernel command.
 * Values from the parameter sheet arrive in OnParamInput, which stores them in argument 2 under a
 * state code; CommandText reads that state to choose the form of the text. NextStep leads from the
 * faces to the direction and leaves the other steps to ExecuteOrAskFaces. The page and length last
 * used are kept in the registry from one instance to the next.
 */
#include "LiftFaceCommand.h"

#include "KernelText.h"
#include "shell/ModelerAppServices.h"
#include "Registry.h"
#include "framework/SheetParam.h"

#include <cmath>

namespace {

constexpr int kFaceSetKind = 0x1000000B;
constexpr int kPointKind = 4;
constexpr int kFaceMode = 4;
constexpr int kShellAndFaceModes = 6;

constexpr int kLengthPage = 6;
constexpr int kVectorPage = 259;
constexpr UINT kLengthCaption = 20029;
constexpr UINT kLengthLabel = 20046;
constexpr UINT kVectorCaption = 20017;
constexpr int kTypedLength = 0x2006;
constexpr int kTypedVector = 0x2103;

constexpr int kPromptFirstPoint = 20763;
constexpr int kPromptSecondPoint = 20764;

// The form must hold exactly one %s. An empty result makes the caller give up the whole command
// text.
std::optional<CString> Real(const char* form, double value)
{
    const auto text = KernelReal(value);
    if (!text) return std::nullopt;
    return FormatString(form, text->c_str());
}

}  // namespace

CLiftFaceCommand::CLiftFaceCommand(int id) : CFaceCommand(id)
{
    CLiftFaceCommand::LoadSettings();
}

CLiftFaceCommand::~CLiftFaceCommand()
{
    CLiftFaceCommand::SaveSettings();
}

int CLiftFaceCommand::LoadSettings()
{
    CRegistry registry;
    m_nPropertyPage = 0;
    m_dLength = 0.0;
    registry.ReadInt(m_strKey.c_str(), "Property page", &m_nPropertyPage);
    registry.ReadDouble(m_strKey.c_str(), "Length", &m_dLength);
    return 1;
}

int CLiftFaceCommand::SaveSettings()
{
    CRegistry registry;
    registry.WriteInt(m_strKey.c_str(), "Property page", m_nPropertyPage);
    registry.WriteDouble(m_strKey.c_str(), "Length", m_dLength);
    return 1;
}

int CLiftFaceCommand::GetContextMenuRow()
{
    if (m_nStep == 0) return m_arg1.GetKind() == kFaceSetKind ? 6 : 4;
    return 11;
}

int CLiftFaceCommand::OnCommand()
{
    CModelerAppServices* app = GetModelerAppServices();
    if (app) app->SetPickMode(kShellAndFaceModes, kFaceMode);
    SetFaceArgumentKind(m_arg1, app ? app->GetPickMode() : kFaceMode, m_bFaceSet);
    m_arg2.SetKind(kPointKind, 1, 0);
    m_nArgs = 2;
    if (m_pSheet) {
        m_pSheet->AddPages(kLengthPage, kLengthCaption);
        m_pSheet->SetPageLabel(kLengthPage, kLengthLabel);
        m_pSheet->SetLength(kLengthPage, m_dLength);
        m_pSheet->AddPages(kVectorPage, kVectorCaption);
    }
    ResetArguments();
    return 1;
}

int CLiftFaceCommand::OnParamInput(int code)
{
    if (!m_pSheet || (code != kLengthPage && code != kVectorPage)) return 0;
    if (code == kLengthPage) {
        m_pSheet->GetLength(kLengthPage, m_dLength);
        m_nPropertyPage = 0;
        // The length travels as the z of a coordinate, with x and y zero; CommandText takes it
        // from there when it sees kTypedLength.
        TakeTypedValue(CCoord(0, 0, m_dLength), kTypedLength);
    } else {
        m_nPropertyPage = 1;
        TakeTypedValue(SheetVector(kVectorPage), kTypedVector);
    }
    return 1;
}

void CLiftFaceCommand::NextStep(unsigned code)
{
    // ExecuteOrAskFaces needs the step the command came from, so it is saved before being
    // overwritten.
    const int previous = m_nStep;
    m_nStep = FindArgumentFor(code);
    if (m_nStep == 1) {
        // Argument 2 is entered only while it is empty. After the first point it is already
        // current, and only the prompt moves on to the second point.
        if (!m_arg2.HasPicks()) {
            Activate();
            SetCurrentArgument(&m_arg2);
        }
        ShowPrompt(m_arg2.HasPicks() ? kPromptSecondPoint : kPromptFirstPoint);
        if (m_pSheet) m_pSheet->SelectPage(m_nPropertyPage);
        return;
    }
    ExecuteOrAskFaces(previous);
}

std::optional<CString> CLiftFaceCommand::CommandText()
{
    const bool single = IsSingleFace();
    CString text = FacesText(m_arg1);
    const int state = m_arg2.GetInputState();
    bool direction = true;
    if (state == kTypedLength) {
        const double length = m_arg2.GetValue(0).z;
        // A length of 5 is written as it is and ends in $liffa1 for a single face. A length of -5
        // takes the longer form, which derives a direction from a copy of the face, is written as
        // 5 and ends in $liffa2. Zero counts as positive.
        direction = length < 0;
        const auto piece = direction ? Real(single ? " $dup $L2u $u2u #l{%s}" : " $dup $fs2u $u2u #l{%s}", -length)
                                     : Real(" #l{%s}", length);
        if (!piece) return std::nullopt;
        text += *piece;
    } else if (state == kTypedVector) {
        const CCoord v = m_arg2.GetValue(0);
        const double p[3] = {v.x, v.y, v.z};
        const auto coord = KernelCoord('v', p);
        if (!coord) return std::nullopt;
        // The vector is written twice because $v2u and $v2l each take their own operand; the two
        // picked points below are repeated for the same reason.
        const CString vector = CString(" ") + coord->c_str();
        text += vector + " $v2u" + vector + " $v2l";
    } else {
        CString points;
        m_arg2.GetCommandText(points);
        text += points + " $cc2v $v2u " + points + " $cc2l";
    }
    // The operator depends on two facts: 1 and 2 are for a single face, 3 and 4 for several, and
    // the even ones expect a direction before the length.
    if (direction) text += single ? " $liffa2" : " $liffa4";
    else text += single ? " $liffa1" : " $liffa3";
    return text;
}

int CLiftFaceCommand::Execute()
{
    const auto text = CommandText();
    if (!text) {
        MessageBeep(1);
        return 0;
    }
    return SendCommandText(*text, 1);
}
