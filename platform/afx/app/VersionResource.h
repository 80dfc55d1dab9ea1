// Version resources of module files. Each binary of the program carries a version record in an ELF
// section ".kiravel_version" (written at build time by kiravel_embed_version):
//   - the 52-byte fixed file information below, little-endian;
//   - a string table of "Name=Value" entries, UTF-8, each ending with a NUL, the table ending
//     with one more NUL. Names: CompanyName, FileDescription, FileVersion, LegalCopyright,
//     ProductName, ProductVersion.
// A version block in memory is this layer's own: its length, the fixed information in native
// order, then the string table as stored. Query it with VerQueryValue; the string table answers
// under the language "041104B0".
#pragma once

#include "AfxTypes.h"

constexpr DWORD VS_FFI_SIGNATURE = 0xFEEF04BD;
constexpr DWORD VS_FFI_STRUCVERSION = 0x00010000;
constexpr DWORD VS_FFI_FILEFLAGSMASK = 0x0000003F;
constexpr DWORD VFT_UNKNOWN = 0;
constexpr DWORD VFT_APP = 1;
constexpr DWORD VFT_DLL = 2;

struct VS_FIXEDFILEINFO {
    DWORD dwSignature;
    DWORD dwStrucVersion;
    DWORD dwFileVersionMS;      // major << 16 | minor
    DWORD dwFileVersionLS;      // third << 16 | fourth
    DWORD dwProductVersionMS;
    DWORD dwProductVersionLS;
    DWORD dwFileFlagsMask;
    DWORD dwFileFlags;
    DWORD dwFileOS;
    DWORD dwFileType;
    DWORD dwFileSubtype;
    DWORD dwFileDateMS;
    DWORD dwFileDateLS;
};
static_assert(sizeof(VS_FIXEDFILEINFO) == 52);

// Bytes needed for the version block of a module file; 0 when the file cannot be read, is not an
// ELF64 little-endian file or carries no valid version record. *handle is set to 0.
DWORD GetFileVersionInfoSize(const char* path, DWORD* handle);
// Reads the version block into data (at most length bytes; a shorter buffer gets a truncated
// block that still states its own length). FALSE when there is no version record.
BOOL GetFileVersionInfo(const char* path, DWORD handle, DWORD length, void* data);
// Finds a value in a version block: "\" gives the VS_FIXEDFILEINFO, "\StringFileInfo\041104B0\Name"
// the NUL-terminated UTF-8 value of Name (length: its bytes with the NUL). Names and the language
// compare without regard to case. FALSE, with *buffer null and *length 0, when there is none.
BOOL VerQueryValue(const void* block, const char* subBlock, void** buffer, UINT* length);

// The name and version of the window library the layer stands on, e.g. "Qt 6.4.2".
const char* AfxWindowLibraryVersion();
