// The template's shapes carried into the written workbook, which the workbook writer cannot make.
#pragma once

#include "TemplateSheet.h"

#include <string>

// Writes a copy of the package at copyPath whose first sheet's drawing also holds the anchors of the
// sheet's shapes from the template's drawing, each text frame with the text its shape now holds; the
// drawing is made when the sheet has none. FALSE when the package cannot be read or the copy written.
bool CopyWithSheetShapes(const std::string& packagePath, const std::string& copyPath, const TemplateSheet& sheet);
