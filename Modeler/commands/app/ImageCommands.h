// The view's picture written into an image file chosen in a save dialog, or put on the clipboard.
#pragma once

#include "framework/ModelCommand.h"
#include "ViewImageFiles.h"

// The save dialog of the format's file kind, then the picture the view shows at its size (in an image
// display mode the rendered picture) written in that format. In an image display mode BMP, TIFF and
// JPEG take the document's last render file instead when there is one, with no new render. A failed
// write shows the format's message and leaves an existing file as it was.
class CSaveViewImageCommand : public CModelCommand {
public:
    CSaveViewImageCommand(int id, ImageFileFormat format) : CModelCommand(id), m_format(format) {}
    int OnCommand() override;

private:
    enum class RenderSize { View, Other, Cancelled };
    // A shown render picture's size from the render-size library's dialog; the view's without the library.
    RenderSize AskRenderSize(int& width, int& height);
    // The view rendered at the size into the file; a failure is told.
    void RenderAtSize(const CString& path, int width, int height);
    // The document's render file when it holds a render and the view's render style keeps its
    // picture there; empty otherwise.
    CString LastRenderFile() const;
    // The render file copied (BMP) or converted into the format; false when nothing was written.
    bool WriteFromRenderFile(const CString& renderFile, const CString& path) const;

    ImageFileFormat m_format;
};

class CSaveBmpCommand : public CSaveViewImageCommand {
public:
    explicit CSaveBmpCommand(int id) : CSaveViewImageCommand(id, ImageFileFormat::Bmp) {}
};

class CSaveTiffCommand : public CSaveViewImageCommand {
public:
    explicit CSaveTiffCommand(int id) : CSaveViewImageCommand(id, ImageFileFormat::Tiff) {}
};

class CSaveJpegCommand : public CSaveViewImageCommand {
public:
    explicit CSaveJpegCommand(int id) : CSaveViewImageCommand(id, ImageFileFormat::Jpeg) {}
};

class CSavePngCommand : public CSaveViewImageCommand {
public:
    explicit CSavePngCommand(int id) : CSaveViewImageCommand(id, ImageFileFormat::Png) {}
};

// After a warning that it may take hours, the view rendered as an object movie of the view's size into a
// movie file chosen in a save dialog.
class CSaveQtvrCommand : public CModelCommand {
public:
    explicit CSaveQtvrCommand(int id) : CModelCommand(id) {}
    int OnCommand() override;
};

// The view's picture on the clipboard, replacing what it held.
class CCopyImageCommand : public CModelCommand {
public:
    explicit CCopyImageCommand(int id) : CModelCommand(id) {}
    int OnCommand() override;
};
