// Every display primitive of a list added to the view's display list and painted; the list is deleted. 1 when
// something was painted.
#pragma once

class CDr2dView;
class CObList;

int ShowNewEntities(CDr2dView& view, CObList* pList);
