// Saving a part over the chosen name together with its thumbnail. Both are written beside their files first and
// replaced only once both are complete, the thumbnail first, so that a failure at any step leaves the old part and
// its thumbnail as they were and a kill leaves each file whole, old or new.
#pragma once

#include "AfxString.h"
#include "FileReplace.h"
#include "shell/PackedImage.h"

#include <optional>
#include <vector>

class CPartFileSave {
public:
    explicit CPartFileSave(const CString& target);

    // The 96 × 96 picture made ready as the thumbnail's new 24-bit BMP file (headers, then exactly the image
    // size); false when it cannot be written whole.
    bool PrepareThumbnail(const PackedImage& picture);
    // The part the kit wrote to the working file made ready beside the target, then the thumbnail and the part
    // replaced; false when any of it fails, the old part and thumbnail then as they were.
    bool Finish(const CString& working);

private:
    void PutBackOldThumbnail();

    CString m_target;
    CString m_thumbnail;
    std::optional<CFileReplacement> m_newThumbnail;
    std::optional<std::vector<BYTE>> m_oldThumbnail;   // none when the part had no thumbnail
};
