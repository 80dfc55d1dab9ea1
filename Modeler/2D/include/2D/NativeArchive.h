// The drawing store's native archive (CDR2D_Kernel::Serialize) in its file: the stream "Contents" of a compound
// file, followed there by the framework's list of embedded items (a 32-bit count, 0 here).
#pragma once

#include "AfxString.h"
#include "AfxTypes.h"

class CDR2D_Kernel;
class CFile;

// Writes the store's native archive to path, replacing the file only once it is complete. FALSE with a message
// naming the file when it cannot be written, among others when the store has no draw or guide layers.
BOOL WriteDrawingArchiveFile(const char* path, CDR2D_Kernel& kernel, CString& error);
// Reads the native archive of a compound file's "Contents" stream into the store (see CDR2D_Kernel::Serialize).
// FALSE with a message naming the file when it cannot be read; the store is then unchanged.
BOOL ReadDrawingArchiveFile(const char* path, CDR2D_Kernel& kernel, CString& error);
// The same for the archive of an open stream; name is the file named in the message.
BOOL ReadDrawingArchiveStream(CFile& file, const char* name, CDR2D_Kernel& kernel, CString& error);
