// Resources by id. Each module compiles its string table into its binary and registers it,
// under the name of its resource set ("KORVEN" for the program, "Formcore", "Letterpane", ...),
// through a static registration object:
//
//     static const AfxStringEntry kStrings[] = {{22600, "..."}, {22700, "..."}};
//     static AfxStringTableRegistration s_strings("Formcore", kStrings);
//
// A lookup searches the current set, then the program's, then every other set in registration order.
#pragma once

#include "AfxString.h"
#include "AfxTypes.h"

#include <initializer_list>
#include <span>
#include <vector>

struct AfxStringEntry {
    UINT id;
    const char* text;   // UTF-8
};

// Registers a table for the object's lifetime; several tables may share one set name.
class AfxStringTableRegistration {
public:
    AfxStringTableRegistration(const char* setName, std::span<const AfxStringEntry> entries);
    AfxStringTableRegistration(const char* setName, std::initializer_list<AfxStringEntry> entries);
    ~AfxStringTableRegistration();
    AfxStringTableRegistration(const AfxStringTableRegistration&) = delete;
    AfxStringTableRegistration& operator=(const AfxStringTableRegistration&) = delete;
};

// The program's resource set, current until another is chosen.
constexpr const char* kProgramResourceSet = "KORVEN";

void AfxSetResourceHandle(const char* setName);
CString AfxGetResourceHandle();

// Makes a set current for the object's lifetime; the set current before comes back on every way
// out of the scope, an exception's included.
class AfxResourceSetScope {
public:
    explicit AfxResourceSetScope(const char* setName);
    ~AfxResourceSetScope();
    AfxResourceSetScope(const AfxResourceSetScope&) = delete;
    AfxResourceSetScope& operator=(const AfxResourceSetScope&) = delete;

private:
    CString m_previous;
};

// Loads the string id into text; FALSE (text emptied) when no registered set has it.
BOOL AfxLoadString(UINT id, CString& text);
// One line (from 0) of the string id, as a command's "prompt\ntool tip"; empty when there is none.
CString AfxLoadStringLine(UINT id, int line);

// Resources other than strings. A resource library registers its records under its set name, one
// registration object per record, for the object's lifetime; lookups search the sets in the same
// order as strings do. The records below are the layouts this layer reads.

// A menu: its entries in order; a popup's items follow its popup entry up to the matching end.
enum class AfxMenuEntryKind { item, separator, popup, end };
struct AfxMenuEntry {
    AfxMenuEntryKind kind;
    UINT id;            // command id of an item; 0 otherwise
    const char* text;   // caption of an item or popup, "&" before the mnemonic, "\t" before a key name;
                        // an item without one shows its command's name (its string up to the first line break)
};
struct AfxMenuResource {
    UINT id;
    std::span<const AfxMenuEntry> entries;
};

// Accelerator flags.
constexpr BYTE FVIRTKEY = 0x01;
constexpr BYTE FSHIFT = 0x04;
constexpr BYTE FCONTROL = 0x08;
constexpr BYTE FALT = 0x10;
struct AfxAccelerator {
    BYTE fVirt;   // FVIRTKEY with the modifier flags that must be held
    WORD key;     // virtual key
    WORD cmd;     // command id
};
struct AfxAcceleratorResource {
    UINT id;
    std::span<const AfxAccelerator> entries;
};

// A cursor drawn as rows of equal length: '#' black, 'o' white, anything else transparent.
struct AfxCursorResource {
    UINT id;
    int hotX;
    int hotY;
    std::span<const char* const> rows;
};

// A bitmap as the bytes of a PNG or BMP file; optionally the same picture at twice the size (a PNG
// whose transparent pixels stay transparent), for screens with a device pixel ratio of 2, and the
// freedesktop icon theme's name of the picture, which a theme's icon of that name replaces on screen.
struct AfxBitmapResource {
    UINT id;
    std::span<const unsigned char> encoded;
    std::span<const unsigned char> encodedDouble = {};
    const char* themeIcon = nullptr;
};

// A dialog template: the dialog's caption, style, place and font, and its controls. Places and sizes
// are dialog units (a quarter of the font's average character width across, an eighth of its height
// down). A control's class is a window class name of the platform's controls ("BUTTON", "EDIT",
// "STATIC", "COMBOBOX", "LISTBOX", "SCROLLBAR", "SysListView32", "SysTreeView32", ...) or of a
// registered class of the program; its style carries the control's kind bits as in Win32 (BS_*,
// ES_*, SS_*, CBS_*, LBS_*) above the window style bits.
struct AfxDialogControl {
    UINT id;
    const char* className;
    const char* text;
    DWORD style;
    short x;
    short y;
    short cx;
    short cy;
};
struct AfxDialogTemplate {
    UINT id;
    const char* caption;
    DWORD style;
    short x;
    short y;
    short cx;
    short cy;
    const char* fontFace;
    WORD pointSize;
    std::span<const AfxDialogControl> controls;
};

// A toolbar: its buttons' commands in order, 0 for a separator, and the size of a button's picture.
// With labels (one a command, in the same order, separators skipped) the buttons show them as their
// pictures; without, a button shows the desktop's standard picture of its framework command (new,
// open, save, print, about).
struct AfxToolBarResource {
    UINT id;
    int buttonWidth;
    int buttonHeight;
    std::span<const UINT> commands;
    std::span<const char* const> labels = {};
};

class AfxResourceRegistration {
public:
    AfxResourceRegistration(const char* setName, const AfxMenuResource& menu);
    AfxResourceRegistration(const char* setName, const AfxAcceleratorResource& table);
    AfxResourceRegistration(const char* setName, const AfxCursorResource& cursor);
    AfxResourceRegistration(const char* setName, const AfxBitmapResource& bitmap);
    AfxResourceRegistration(const char* setName, const AfxDialogTemplate& dialog);
    AfxResourceRegistration(const char* setName, const AfxToolBarResource& toolBar);
    ~AfxResourceRegistration();
    AfxResourceRegistration(const AfxResourceRegistration&) = delete;
    AfxResourceRegistration& operator=(const AfxResourceRegistration&) = delete;
};

// The record with the id, or null when no registered set has one.
const AfxMenuResource* AfxFindMenuResource(UINT id);
const AfxAcceleratorResource* AfxFindAcceleratorResource(UINT id);
const AfxCursorResource* AfxFindCursorResource(UINT id);
const AfxBitmapResource* AfxFindBitmapResource(UINT id);
const AfxDialogTemplate* AfxFindDialogTemplate(UINT id);
const AfxToolBarResource* AfxFindToolBarResource(UINT id);
// The menu record with the id registered under that set alone (a plug-in library's own menus).
const AfxMenuResource* AfxFindMenuResourceIn(const char* setName, UINT id);
// Whether any string table or record is registered under the set name.
BOOL AfxHasResourceSet(const char* setName);
// The ids that the set's string tables, or its records of one kind, register more than once: which of
// the two a lookup finds depends on the libraries' load order.
std::vector<UINT> AfxResourceIdsRegisteredTwice(const char* setName);
