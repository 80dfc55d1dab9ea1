// Dialog templates: the pages of the parameter sheet.
#include "DialogStyles.h"

namespace {

// Describes six small dialog pages as constant data: a control table goes into a template, and the
// template goes to a registration object together with the name "KORVEN". Each declaration names
// the one before it, so the three must stay in that order. The pages all measure 210 by 54, so one
// area of that size can hold any of them. Control ids repeat from page to page and identify a
// control only within its own page.
const AfxDialogControl kPageCoordControls[] = {
    {5057, "STATIC", "", kStatic, 8, 6, 40, 8},
    {4101, "EDIT", "", kEdit, 50, 4, 60, 12},
    {5058, "STATIC", "", kStatic, 8, 22, 40, 8},
    {4102, "EDIT", "", kEdit, 50, 20, 60, 12},
    {5059, "STATIC", "", kStatic, 8, 38, 40, 8},
    {4103, "EDIT", "", kEdit, 50, 36, 60, 12},
    {5060, "STATIC", "増分", kStatic, 116, 6, 24, 8},
    {4104, "EDIT", "", kEdit, 142, 4, 60, 12},
    {5061, "STATIC", "増分", kStatic, 116, 22, 24, 8},
    {4105, "EDIT", "", kEdit, 142, 20, 60, 12},
    {5062, "STATIC", "増分", kStatic, 116, 38, 24, 8},
    {4106, "EDIT", "", kEdit, 142, 36, 60, 12},
};
// Each row pairs a left edit with the one whose id is 3 higher: 4101 with 4104, 4102 with 4105,
// 4103 with 4106. The left labels are empty and show nothing until code sets their text.
const AfxDialogTemplate kPageCoord = {1030, "座標", kPage, 0, 0, 210, 54, kPanelFont, 9, kPageCoordControls};
const AfxResourceRegistration s_pageCoord("KORVEN", kPageCoord);

const AfxDialogControl kPageRadiusControls[] = {
    {5057, "STATIC", "", kStatic, 8, 6, 40, 8},
    {4101, "EDIT", "", kEdit, 50, 4, 80, 12},
};
const AfxDialogTemplate kPageRadius = {1031, "値", kPage, 0, 0, 210, 54, kPanelFont, 9, kPageRadiusControls};
const AfxResourceRegistration s_pageRadius("KORVEN", kPageRadius);

// Same ids and positions as the page above; only the page id and caption differ, so a reader of
// 4101 must know which page is open.
const AfxDialogControl kPageDivnumControls[] = {
    {5057, "STATIC", "", kStatic, 8, 6, 40, 8},
    {4101, "EDIT", "", kEdit, 50, 4, 80, 12},
};
const AfxDialogTemplate kPageDivnum = {1032, "分割数", kPage, 0, 0, 210, 54, kPanelFont, 9, kPageDivnumControls};
const AfxResourceRegistration s_pageDivnum("KORVEN", kPageDivnum);

const AfxDialogControl kPageModeControls[] = {
    {4401, "BUTTON", "モード1", kRadioFirst, 8, 4, 90, 10},
    {4402, "BUTTON", "モード2", kRadio, 8, 18, 90, 10},
    {4403, "BUTTON", "モード3", kRadio, 8, 32, 90, 10},
};
const AfxDialogTemplate kPageMode = {1033, "モード", kPage, 0, 0, 210, 54, kPanelFont, 9, kPageModeControls};
const AfxResourceRegistration s_pageMode("KORVEN", kPageMode);

// Four choices need two columns: a fourth row at the 14 unit step would start at 46 and end at 56,
// past the page height of 54.
const AfxDialogControl kPageMode4Controls[] = {
    {4401, "BUTTON", "モード1", kRadioFirst, 8, 4, 90, 10},
    {4402, "BUTTON", "モード2", kRadio, 8, 18, 90, 10},
    {4403, "BUTTON", "モード3", kRadio, 104, 4, 90, 10},
    {4404, "BUTTON", "モード4", kRadio, 104, 18, 90, 10},
};
const AfxDialogTemplate kPageMode4 = {1123, "モード", kPage, 0, 0, 210, 54, kPanelFont, 9, kPageMode4Controls};
const AfxResourceRegistration s_pageMode4("KORVEN", kPageMode4);

const AfxDialogControl kPageCheckControls[] = {
    {4301, "BUTTON", "オプション1", kCheck, 8, 4, 90, 10},
    {4302, "BUTTON", "オプション2", kCheck, 8, 18, 90, 10},
    {4303, "BUTTON", "オプション3", kCheck, 104, 4, 90, 10},
    {4304, "BUTTON", "オプション4", kCheck, 104, 18, 90, 10},
};
const AfxDialogTemplate kPageCheck = {1034, "オプション", kPage, 0, 0, 210, 54, kPanelFont, 9, kPageCheckControls};
const AfxResourceRegistration s_pageCheck("KORVEN", kPageCheck);

}  // namespace
