// The stone form's dimension style in the dimension style sheet: the style's fields are the sheet's record
// field for field, and the sheet runs in its stone-form mode, without recall and register.
#pragma once

#include "2D/AnnotationAttributes.h"
#include "stone/StoneSettings.h"

class CWnd;

tagDimAttr DimAttrOfStoneStyle(const CStoneDimStyle& style);
// Every field but the check flag, which the sheet does not edit.
void TakeDimAttrIntoStoneStyle(const tagDimAttr& attr, CStoneDimStyle& style);

// The sheet (caption 37522) over the style with the parent given; on IDOK the style takes its values.
int EditStoneDimensionStyle(CStoneDimStyle& style, CWnd* parent);

// Makes button 4201 of the stone-form sheet open the dimension style sheet.
void InstallStoneFormDimensionSheet();
