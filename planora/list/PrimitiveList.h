// The entity list body of the drawing archive: a count, then one record per entity (ids 257 to
// 272 by the entity's class), and the class table of the library's stored classes.
#pragma once

#include "AfxTypes.h"

class CArchive;
class CListData;
class CObList;
class CPrimitive;

// The record id of the entity's class; 0 for a class without one and for a group without
// members, which are neither counted nor written.
WORD RecordIdOf(const CPrimitive& entity);
// A new entity of the class the record id stores; null for any other id.
CPrimitive* CreateEntityOfRecord(WORD id);

// Writes the count and the records of the entities of the list (disabled ones too); 1.
int WritePrimitiveList(CArchive& ar, CObList* list);
// Reads a list body and adds the entities to the list: those on guide layers at its head (in
// reverse file order), the others at its tail; groups that come back without members are dropped.
// A record of length 0 counts and is skipped; the end mark, id 269 or an unknown id ends the list
// early (complete, when given, is then false), keeping what was read. Bytes that end before the
// count of records, a record cut short and groups nested deeper than 64 throw CArchiveException
// and leave the list as it was. 1.
int ReadPrimitiveList(CArchive& ar, CObList* list, bool* complete = nullptr);
// Moves entities read by ReadPrimitiveList into the list: the guide-layer ones read first (at
// the head of read) to the list's head as one block, the rest to its tail.
void AddReadEntities(CObList& list, CListData& read);
