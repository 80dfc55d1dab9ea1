// CModelCommand: the base of every interactive command of the 3D side. It gives a command its id,
// display name (also its history label in kernel text) and settings key, the document and view of its
// last event, its argument records and current step, its parameter sheet and its rubber-band rectangle;
// it turns the manager's event codes into handler calls, and sends kernel text through the document
// with the history label, error reporting and history compaction. With a delegate set, every virtual
// operation goes to the delegate, so that one command can run another as its current phase.
//
// The pick and value input defaults are in ModelCommandInput.cpp.
#pragma once

#include "AfxString.h"
#include "Lib/Coord.h"
#include "Lib/Id.h"
#include "Lib/IdArray.h"
#include "Object.h"
#include "Lib/PrimitivePolyline.h"

#include <memory>
#include <vector>

class CModelerDoc;
class CModelerView;
class CPickArgument;
class ICommandDocument;
class ICommandView;
class CSheetParam;

// The events the manager hands the commands.
enum CommandEvent : unsigned {
    kEventStart = 273,
    kEventMouseMove = 512,
    kEventLButtonDown = 513,
    kEventLButtonUp = 514,
    kEventLButtonDblClk = 515,
    kEventRButtonDown = 516,
    kEventMButtonDown = 519,
    kEventParamInput = 0x1401,
    kEventCancel = 0x1403,
    kEventStepBack = 0x1406,
    kEventFinishList = 0x1407,
    kEventEnter = 0x1408,
    kEventExecute = 0x1409,
    kEventToggleSheet = 0x140A,
    kEventDocumentChanged = 0x140B,
    kEventItem1 = 0x140C,
    kEventItem2 = 0x140D,
    kEventVariant1 = 0x1420,
    kEventVariant4 = 0x1423,
    kEventCameraMoved = 0x1430,   // the view's camera was turned, zoomed or panned by the mouse
    kEventChar = 0x1801,
};

class CModelCommand : public CObject {
public:
    explicit CModelCommand(int id);
    ~CModelCommand() override;
    CModelCommand(const CModelCommand&) = delete;
    CModelCommand& operator=(const CModelCommand&) = delete;

    virtual int GetKind();
    virtual void SetPickFlags(int flags);
    virtual int GetPickFilter();
    virtual void SetPickMode(int faceSet, int edgeSeq, int loopAuto, int edgeAuto, int navigator);
    virtual void GetPickState(int& faceSet, int& edgeSeq, int& loopAuto, int& edgeAuto, int& navigator);
    virtual void DrawFeedback(CModelerView* view, int show);
    virtual int HandleEvent(CModelerView* view, unsigned code, long a, long b, long c);
    virtual void ShowPrompt(int stringId);
    virtual int GetContextMenuRow();
    virtual int GetEnterCaption();
    virtual int GetVariantCaption(int itemId);
    virtual int GetExecuteCaption();
    virtual int GetSheetCaption();
    virtual void EnableSheet(int enable, int transparentId);
    virtual void SetRestarted(int flag);
    virtual int LoadSettings();
    virtual int SaveSettings();
    virtual int CanSuspend();
    virtual int CanResume();
    virtual int CanFinish();
    virtual int PickFromTreeSelection();
    virtual int GetPickOption();
    virtual void SetPickOption(int value);
    virtual int GetRemovalMode();
    virtual void SetRemovalMode(int value);
    virtual int OnOptionCommand(int itemId);
    virtual void GetLastPoint(CCoord& point);
    virtual CPickArgument* GetArgument(int index);
    virtual int GetExecuteCheck();
    virtual int GetItem1Check();
    virtual int GetItem2Check();
    virtual int GetVariantCheck(int itemId);
    virtual void NextStep(unsigned code);
    virtual int FindArgumentFor(unsigned code);
    virtual int FirstOpenArgument();
    virtual int LastFilledArgument();
    virtual CPickArgument* PreviousArgument();
    virtual void ResetArguments();
    virtual int Execute();
    virtual int Preview();
    virtual void OnKernelError();
    virtual int MarkHistory();
    virtual int CompactHistory();
    // The compaction of CompactHistory under the label given (quoted into the text).
    int CompactHistoryAs(const CString& label);
    // Takes the model back to the node marked by MarkHistory (the root without a mark) and prunes what
    // was made since, so that a procedure failing halfway leaves no stray frame or body. Returns 0.
    virtual int RollBackToMark();
    virtual void SetCurrentArgument(CPickArgument* argument);
    virtual int SendCommandList(const std::vector<CString>& texts, int update);
    virtual int SendCommand(const char* text);
    virtual int SendCommandText(const CString& text, int update);
    virtual int AcceptPick(int x, int y, int action);
    virtual int OnCommand();
    virtual int OnLButtonDown(int x, int y);
    virtual int OnLButtonUp(int flags, int x, int y);
    virtual int OnRButtonDown(int x, int y);
    virtual void OnMouseMove(int flags, int x, int y);
    virtual int OnStepBack();
    virtual int OnFinishList();
    virtual void OnCancel();
    virtual int OnEnter();
    virtual int OnVariant(unsigned code);
    virtual int OnExecute();
    virtual int OnItem1();
    virtual int OnItem2();
    virtual int ToggleParamSheet();
    virtual int OnParamInput(int code);
    virtual int OnChar(unsigned character, unsigned repeat, unsigned flags);
    virtual int OnDocumentChanged(int code);
    virtual int IsForDocument(CModelerDoc* document);
    virtual void Activate();
    virtual void Deactivate();
    virtual int IsActive();
    virtual int ShowPickPrompt();
    // Whether the user has given the command anything yet: a step passed or a pick taken.
    virtual int HasInput();

    void SetDelegate(CModelCommand* command) { m_pDelegate = command; }
    CModelCommand* GetDelegate() const { return m_pDelegate; }
    // The id of the innermost delegate.
    int GetCommandId() const;
    // Sets the argument count of the innermost delegate and returns n, or of this command, returning 0.
    int SetArgumentCount(int n);

    const CString& GetName() const { return m_strName; }
    const CString& GetSettingsKey() const { return m_strKey; }
    CSheetParam* GetSheet() const { return m_pSheet; }
    CModelerDoc* GetDocument() const { return m_pDoc; }
    // The document as the face the commands work on; null without a document.
    ICommandDocument* GetCommandDocument() const;
    // The view as the face the commands work on; null without a view.
    ICommandView* GetCommandView() const;
    CModelerView* GetView() const { return m_pView; }
    int GetStep() const { return m_nStep; }
    int HasFailed() const { return m_bError; }

    // The display name a string resource gives: its first line, the first "(" and ")" widened and every
    // comma replaced, so that it can stand as a history label inside kernel text.
    static CString NameFromString(const CString& text);
    // The program-wide window-selection value the commands without an argument share.
    static int GetProgramPickOption();

protected:
    // A confirmed entry of the keyboard value window: a value into m_dValue, and the typed point
    // added to the current argument.
    void ReadValueWindow();
    // The typed-coordinate dialog that follows a pick of a point argument.
    void RunTypedCoordinate();
    // The screen point becomes the rubber band's first corner, all five points at its model point.
    void StartRubber(int x, int y);
    // The screen point becomes the rubber band's second corner; its model point closes the rectangle
    // (first corner, (x2, y1), second corner, (x1, y2), first corner).
    void MoveRubberCorner(int x, int y);
    // Adds the element as a pick of the argument, in the pick type and form of its kind; 0 for a kind
    // that is not taken from a selection.
    int AddElementPick(CPickArgument& argument, CId id);
    // The elements of the argument's pick type become its picks (only the first unless it takes
    // several), closing it. 1 when something was taken.
    int AddElementPicks(CPickArgument& argument, const CIdArray& ids);
    // Clears the document's selection, highlights and temporary points.
    void ClearDocumentMarks(bool selection);
    // Posts the finish-list message to the main frame, which hands the current command the event that
    // closes its current argument.
    static void PostFinishList();

    int m_bActive = 0;
    CCoord m_ptLast;
    double m_dValue = 0.0;
    int m_nID = 0;
    CString m_strName;
    int m_bLabel = 1;
    CPickArgument* m_pArg = nullptr;
    int m_nArgs = 1;
    int m_nStep = 0;
    int m_bError = 0;
    int m_bFaceSet = 0;
    int m_bEdgeSeq = 0;
    CPolyline m_plRubber;
    int m_rcDrag[4] = {};
    int m_nRubber = 0;
    int m_bDragging = 0;
    int m_bRestarted = 0;
    CSheetParam* m_pSheet = nullptr;
    CModelerDoc* m_pDoc = nullptr;
    CModelerView* m_pView = nullptr;
    CString m_strKey;
    CModelCommand* m_pDelegate = nullptr;
};
