#include "EnvironmentCommand.h"

#include "framework/CommandHost.h"
#include "framework/CommandManager.h"
#include "Lib/DisplayListDocument.h"
#include "LwRender/settings/EnvironmentHolder.h"
#include "LwRender/settings/RenderCatalogKinds.h"
#include "renderdata/RenderEnvironmentList.h"

namespace {

constexpr int kPrompt = 51109;

}  // namespace

CEnvironmentCommand::CEnvironmentCommand(int id) : CStoneCommand(id) {}

CEnvironmentCommand::~CEnvironmentCommand()
{
    if (m_pHolder) {
        m_pHolder->m_pOwner = nullptr;
        m_pHolder->DestroyWindow();
    }
}

int CEnvironmentCommand::OnCommand()
{
    ShowPrompt(kPrompt);
    m_strText1.Empty();
    m_strText2.Empty();
    if (m_pHolder) return 1;
    if (!RunCatalogue()) return 1;
    CCommandManager::EndCommand();
    return 0;
}

void CEnvironmentCommand::OnHolderClosed()
{
    if (m_pView) GetCommandView()->Invalidate();
    m_pHolder = nullptr;
    if (RunCatalogue()) CCommandManager::EndCommand();
}

BOOL CEnvironmentCommand::RunCatalogue()
{
    CRenderEnvironmentList* list = GetEnvironmentList();
    if (!list || !list->GetCurrentBackground() || !list->GetCurrentForeground()) return TRUE;
    const CRenderEnvironment_Background saved(*list->GetCurrentBackground());
    const CRenderEnvironment_Foreground savedForeground(*list->GetCurrentForeground());
    CRenderCatalogPanel_Environment panel;
    panel.m_pOwner = this;
    panel.SetEnvironment(m_environment, list);
    if (panel.DoModal() != IDOK) {
        // The catalogue's clicks changed the document's parts: they go back as they were.
        CRenderEnvironment current(list);
        CRenderEnvironment_Background background(saved);
        CRenderEnvironment_Foreground foreground(savedForeground);
        current.SetCurrentBackground(background);
        current.SetCurrentForeground(foreground);
        return TRUE;
    }
    m_pBackground = std::make_unique<CRenderEnvironment_Background>(*list->GetCurrentBackground());
    m_pForeground = std::make_unique<CRenderEnvironment_Foreground>(*list->GetCurrentForeground());
    for (CRenderProperty* bound : std::initializer_list<CRenderProperty*>{
             &m_environment, &m_backgroundReceiver, &m_foregroundReceiver, m_pBackground.get(), m_pForeground.get()})
        bound->owner = list;
    if (panel.m_bCreateRequested) {
        for (CRenderEnvironment* environment : {&m_environment, &m_backgroundReceiver, &m_foregroundReceiver}) {
            environment->backgroundId = 0;
            environment->foregroundId = 0;
        }
        m_pBackground->id = 0;
        m_pForeground->id = 0;
    }
    if (!panel.m_bEditRequested && !panel.m_bCreateRequested) return TRUE;
    OpenHolder();
    return FALSE;
}

void CEnvironmentCommand::OpenHolder()
{
    auto* holder = new CRenderEnvironmentHolder;
    holder->m_pOwner = this;
    ShowNewHolder(holder);
}

void CEnvironmentCommand::ApplyBackground()
{
    m_environment.AddBackground(*m_pBackground);
    m_backgroundReceiver.AddBackground(*m_pBackground);
    RepaintHolderPreview();
}

void CEnvironmentCommand::ApplyForeground()
{
    m_environment.AddForeground(*m_pForeground);
    m_foregroundReceiver.AddForeground(*m_pForeground);
    RepaintHolderPreview();
}

void CEnvironmentCommand::ApplyEnvironment()
{
    m_environment.AddBackground(*m_pBackground);
    m_environment.AddForeground(*m_pForeground);
    RepaintHolderPreview();
}

int CEnvironmentCommand::ApplyAll()
{
    ApplyBackground();
    ApplyForeground();
    return 1;
}
