// Inside the dialog layer: the control kinds. Each kind makes its Qt widget and carries out its
// messages on it (an AfxControlProc on the widget's site). Not part of the layer's interface.
#pragma once

#include "Controls.h"
#include "WindowWidget.h"

#include <QWidget>

#include <functional>
#include <memory>

class CDialog;

// Makes the widget of a control of the window class (the template's name, any case) and style in
// the parent widget, with the control's kind on its site, and an object of the matching class
// (CEdit, CButton, ...) for it; null widget for an unknown class.
struct AfxMadeControl {
    QWidget* widget = nullptr;
    std::unique_ptr<CWnd> object;
};
AfxMadeControl AfxMakeControl(const char* className, const char* text, DWORD style, QWidget* parent);

// Puts the control's widget at the place (pixels in its parent). A drop-down combo box's place
// reaches down over its dropped list; the box itself keeps its own height.
void AfxPlaceControl(QWidget* widget, const RECT& place);

// Binds the object to the widget's site as its window.
void AfxAttachControl(CWnd& object, QWidget* widget, UINT nID, DWORD style);

// The in-place edit of an item's label over the parent widget at the place: shown with the label selected and
// the focus; once the focus has left it, leave is called with its widget.
std::unique_ptr<CEdit> AfxOpenLabelEdit(QWidget* parent, const CString& label, const RECT& place,
                                        std::function<void(QWidget* edit)> leave);

// Tells the parent of the control on the widget of a user's move: WM_VSCROLL (WM_HSCROLL unless vertical)
// with the code, the position in the high word, the control in lParam.
void AfxTellScroll(QWidget* control, bool vertical, UINT code, int position);
// Sends the control's parent WM_COMMAND with the notification code.
void AfxNotifyParent(CWnd* control, UINT code);
// Sends the control's parent WM_NOTIFY with the record, whose header the call fills.
LRESULT AfxNotifyParent(CWnd* control, UINT code, NMHDR& header);

// The controls of the radio group of the button, in the parent's child order: from the nearest
// control at or before it with WS_GROUP up to the next control with WS_GROUP.
std::vector<CWnd*> AfxRadioGroupOf(CWnd* button);
// The windows of the parent's children in their order.
std::vector<CWnd*> AfxChildWindows(const CWnd* parent);

// The kinds' makers.
AfxMadeControl AfxMakeEdit(DWORD style, QWidget* parent);
AfxMadeControl AfxMakeButton(DWORD style, QWidget* parent);
AfxMadeControl AfxMakeStatic(DWORD style, QWidget* parent);
AfxMadeControl AfxMakeComboBox(DWORD style, QWidget* parent);
AfxMadeControl AfxMakeListBox(DWORD style, QWidget* parent);
AfxMadeControl AfxMakeListView(DWORD style, QWidget* parent);
AfxMadeControl AfxMakeProgress(DWORD style, QWidget* parent);
AfxMadeControl AfxMakeTreeView(DWORD style, QWidget* parent);
AfxMadeControl AfxMakeSlider(DWORD style, QWidget* parent);
AfxMadeControl AfxMakeSpin(DWORD style, QWidget* parent);
AfxMadeControl AfxMakeScrollBar(DWORD style, QWidget* parent);
AfxMadeControl AfxMakeTabControl(DWORD style, QWidget* parent);

// The large-icon view that a list in icon view (LVS_ICON) shows over its rows, drawing the images of
// the normal image list the pointer holds; and where it draws a row's image and label in the row's cell.
// A list row's image index plus one, 0 for none, is its item data in this role.
constexpr int kAfxListImageRole = Qt::UserRole + 4;
class QListView;
class QTreeWidget;
QListView* AfxMakeIconView(QTreeWidget* tree, const CImageList* const* images);
QRect AfxIconImageRect(const QRect& cell, const QSize& image);
QRect AfxIconLabelRect(const QRect& cell, const QSize& image, int height);

// Puts an up-down control that aligns itself beside its buddy there; nothing for other widgets.
void AfxAlignToBuddy(QWidget* widget);

// Qt widgets of the kinds carry a window site.
template <class Base>
class AfxControlWidget : public AfxWindowWidget<Base> {
public:
    using AfxWindowWidget<Base>::AfxWindowWidget;
};

// How a data exchange ends early: a value that failed to read or validate (the dialog stays open),
// or a control the exchange names that the dialog lacks (the dialog cannot be made).
struct AfxExchangeFailed {};
struct AfxMissingControl {
    int id;
};
