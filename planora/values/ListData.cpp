/*
 * Deletes the listed objects from the tail until none remain.
 */
#include "ListData.h"

CListData::~CListData()
{
    DeleteAll();
}

void CListData::DeleteAll()
{
    while (!IsEmpty()) delete RemoveTail();
}
