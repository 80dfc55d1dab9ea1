#include "DisplayListDocument.h"

#include "SceneLists.h"

CVersionDocument::CVersionDocument(int fileVersion)
    : m_version(fileVersion), m_scene(std::make_unique<CSceneLists>())
{
}

CVersionDocument::~CVersionDocument() = default;

CSceneLists& CVersionDocument::GetSceneLists()
{
    return *m_scene;
}
