// CListData: a list of objects that it owns, into which an entity's Entity (and an elliptic arc's
// segmentation) appends newly allocated objects at the tail. Removing them from the list hands
// them back to the caller; the list deletes what it still holds when it dies.
#pragma once

#include "Collections.h"

class CListData : public CObList {
public:
    CListData() = default;
    ~CListData() override;

    // Deletes every object and empties the list.
    void DeleteAll();
};
