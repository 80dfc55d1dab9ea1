// The settings that outlive a document: the size of the next new picture and the font and layout
// new text frames take, kept in the profile under the sections "Image" and "Letterpane".
#pragma once

#include "FaceNameCheck.h"
#include "SetupRecords.h"

class CWinApp;

struct EditorSettings {
    int imageWidth = 480;
    int imageHeight = 480;
    tagFontSetup font;
    tagTextSetup text = {0, 0, 1};
};

// The font dialog's and text dialog's starting records, written vertically: the character cell
// derived from the horizontal sizes as vertical writing needs it.
EditorSettings DefaultEditorSettings();

// Reads every value with the current one as its default, in the profile's order.
void LoadEditorSettings(CWinApp& app, EditorSettings& settings);
// Writes every value, changed or not, in the same order.
void SaveEditorSettings(CWinApp& app, const EditorSettings& settings);

