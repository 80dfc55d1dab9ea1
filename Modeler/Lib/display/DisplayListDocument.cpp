/*
 * Gives each document object its own set of scene lists, created with it and handed out by
 * reference.
 */
#include "Lib/DisplayListDocument.h"

#include "renderdata/SceneLists.h"

CVersionDocument::CVersionDocument(int fileVersion)
    : m_version(fileVersion), m_scene(std::make_unique<CSceneLists>())
{
}

CVersionDocument::~CVersionDocument() = default;

CSceneLists& CVersionDocument::GetSceneLists()
{
    return *m_scene;
}
