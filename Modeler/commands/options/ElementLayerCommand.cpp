#include "ElementLayerCommand.h"

#include "framework/CommandHost.h"
#include "Lib/DisplayList.h"
#include "shell/DlgSelectLayer.h"
#include "Lib/Element.h"
#include "framework/ElementRef.h"
#include "KernelText.h"

#include <vector>

namespace {

constexpr int kFaceFilter = 6;
constexpr int kShellFilter = 12;

// The layer word of an element kind; null for a kind that has no layer.
const char* LayerWord(int kind)
{
    switch (kind) {
    case kKindBody: return "$SetBLayer";
    case kKindLoop: return "$SetLLayer";
    case kKindShell: return "$SetSLayer";
    default: return nullptr;
    }
}

}  // namespace

bool CElementLayerCommand::TakeMode(int mode)
{
    if (!CElementCommand::TakeMode(mode)) return false;
    if (mode == 2) m_arg.m_nShapeClassMask = kShellFilter;
    if (mode == 4) m_arg.m_nShapeClassMask = kFaceFilter;
    return true;
}

int CElementLayerCommand::Prompt() const
{
    switch (m_arg.GetKind()) {
    case 0x10000004: return 20786;
    case 0x10000005: return 20787;
    default: return 20785;
    }
}

int CElementLayerCommand::Execute()
{
    CDisplayList* list = m_pDoc ? GetCommandDocument()->GetDisplayList() : nullptr;
    if (!list || !m_arg.HasPicks()) return 0;
    const CElement* first = list->FindElementById(m_arg.GetPickedId(0));
    if (!first) return 0;
    ShowPrompt(20843);
    int layer = first->GetLayer();
    if (!CDlgSelectLayer::ChooseLayer(list, layer)) return 0;
    std::vector<CString> texts;
    for (int i = 0; i < m_arg.GetPickCount(); ++i) {
        const CId id = m_arg.GetPickedId(i);
        const CElement* element = list->FindElementById(id);
        const char* word = LayerWord(id.kind);
        if (!element || !word || element->GetLayer() == layer) continue;
        CString text;
        m_arg.GetItemText(i, text);
        texts.push_back(text + "#K{" + CString(KernelInt(layer)) + "} " + word);
    }
    if (!texts.empty()) return SendCommandList(texts, 1);
    GetCommandDocument()->UpdateAllViews(nullptr, LPARAM(m_nID));
    GetCommandDocument()->RedrawViews();
    return 1;
}
