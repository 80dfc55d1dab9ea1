// What the document asks of the commands that take a part from the parts catalogue: the placement is handed
// the part it loads, the replacement the part it waits for. The commands live above the shell and implement
// these; the document finds them on the command stack.
#pragma once

#include "AfxString.h"

class IPartPlacement {
public:
    virtual ~IPartPlacement() = default;
    // The part the command loads as its list is finished; its kind follows from its extension.
    virtual void SetPart(const CString& path) = 0;
};

class IPartReplacement {
public:
    virtual ~IPartReplacement() = default;
    virtual bool IsAwaitingPart() const = 0;
    // While the part is awaited it becomes the command's, the next finished list going on with it; 0 otherwise.
    virtual int TakePart(const CString& path, int fixed) = 0;
};
