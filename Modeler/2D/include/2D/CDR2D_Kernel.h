// CDR2D_Kernel: the drawing store, the content of one 2D drawing: its entities, its draw layers (sorted
// by number) and guide layers with the current one of each, the drawing scale, the paper, title, dates,
// revisions and attributes, and the undo history of the edits.
//
// Every change made through AddEntity, RemoveEntity and the layer operations is recorded in the current
// history step unless the caller passes the no-history flag. The 2D document opens a named step before an
// edit (SetHistoryMark) and closes it afterwards (CloseHistoryMark); Undo and Redo move the very same
// entity and layer objects back and forth.
//
// Ownership: the store owns the layers of its two lists, the entities of its entity list, its history
// steps and every entity and layer out of the drawing that a step refers to. Such an object is deleted
// when the last step referring to it goes, or with the store.
#pragma once

#include "AfxString.h"
#include "2D/CDR2D_Entity.h"
#include "2D/FlatOrderedMembers.h"
#include "Object.h"
#include "StringArray.h"

#include <unordered_set>
#include <vector>

class CDR2D_DisplayList;
class CDR2D_History;
class CDR2D_Layer;

using CDR2D_LayerList = std::vector<CDR2D_Layer*>;

// Names of the marker steps: a drawing whose current step is one of them is unchanged since that event,
// and they are never offered as undo or redo texts.
extern const char* const DR2D_HISTORY_NEW;    // a new drawing
extern const char* const DR2D_HISTORY_READ;   // a file was read
extern const char* const DR2D_HISTORY_SAVE;   // a file was saved

class CDR2D_Kernel : public CObject {
    DECLARE_SERIAL(CDR2D_Kernel)

public:
    // Scale and paper from the 2D settings (Dr2dHost::ReadDrawingDefaults).
    CDR2D_Kernel();
    ~CDR2D_Kernel() override;

    // ---- entities

    // Appends the entity unless it is in the list, recording the addition; sets its live flag. Nonzero
    // when the entity is in the list afterwards.
    int AddEntity(CDR2D_Entity* pEntity, int bNoHistory);
    // Takes the entity out, clears its live flag and records the removal (the step may delete an entity
    // it added itself). Nonzero when the entity is not in the list afterwards, also when it never was.
    int RemoveEntity(CDR2D_Entity* pEntity, int bNoHistory);
    const CDR2D_EntityList& GetEntities() const { return m_entities.Order(); }
    // AddEntity for the entity and, for the group family, each member in turn, recursively.
    int AddEntityTree(CDR2D_Entity* pEntity, int bNoHistory);
    // Makes room for count more entities, so that a reader adding a large drawing does not grow the list
    // step by step.
    void ReserveEntities(std::size_t count);
    // Makes room in the open step for count more removals, so that an edit erasing many entities does not
    // grow the step's record of them step by step.
    void ReserveRemovals(std::size_t count);

    // ---- layers

    // Inserts the layer before the first draw layer with a greater number, records it, sets it in use and
    // gives it its own scale when its scale differs from the drawing's. Nonzero when it is in the list.
    int AddDrawLayer(CDR2D_Layer* pLayer, int bNoHistory);
    // Nonzero when the layer is not in the list afterwards; a removed layer is no longer in use.
    int RemoveDrawLayer(CDR2D_Layer* pLayer, int bNoHistory);
    // The same for guide layers, which keep their order of addition.
    int AddGuideLayer(CDR2D_Layer* pLayer, int bNoHistory);
    int RemoveGuideLayer(CDR2D_Layer* pLayer, int bNoHistory);
    // The layer of that number: a draw layer for 0 and up, a guide layer for negative numbers; null
    // when there is none.
    CDR2D_Layer* SerchLayer(int nNumber) const;
    const CDR2D_LayerList& GetDrawLayers() const { return m_drawLayers; }
    const CDR2D_LayerList& GetGuideLayers() const { return m_guideLayers; }

    // Refuses (0) a guide layer; otherwise makes the layer (or none, for null) current, tells the 2D window
    // side and answers 1.
    int SetCurrentLayer(CDR2D_Layer* pLayer);
    CDR2D_Layer* GetCurrentLayer() const { return m_pCurrentLayer; }
    // Refuses (0) a draw layer; null makes none current.
    int SetCurrentGuideLayer(CDR2D_Layer* pLayer);
    CDR2D_Layer* GetCurrentGuideLayer() const { return m_pCurrentGuideLayer; }

    // The highest number among the draw layers in use, -1 when there is none.
    int GetLastUsedLayerNumber() const;
    // Fills the entity count of every layer.
    void CountLayerEntities();
    // Removes, with history, every entity whose layer is no longer in use.
    void RemoveEntitiesOfRemovedLayers();
    // Gives the store's layer of each number the settings of the layer in the list, adding a layer where
    // the store has none.
    void MergeLayers(const CDR2D_LayerList& layers);

    // ---- scale and paper

    // Scale factor: denominator / numerator.
    double GetScale() const { return m_dScale; }
    // Sets the drawing scale; layers with a scale of their own keep their entities at their own size.
    void SetScale(int nNumerator, int nDenominator);
    // Takes the scale as a file states it: the layers and their entities are left as they are; the factor
    // follows when both numbers are nonzero.
    void AssignScale(int nNumerator, int nDenominator);
    int GetScaleNumerator() const { return m_nScaleNumerator; }
    int GetScaleDenominator() const { return m_nScaleDenominator; }
    // Scales the entities of the layer about the origin; answers 1.
    int ScaleLayerEntities(CDR2D_Layer* pLayer, double dFactor);

    double GetPaperWidth() const { return m_dPaperWidth; }
    void SetPaperWidth(double dWidth) { m_dPaperWidth = dWidth; }
    double GetPaperHeight() const { return m_dPaperHeight; }
    void SetPaperHeight(double dHeight) { m_dPaperHeight = dHeight; }
    // Paper form code 0 to 12 and orientation 0 or 1.
    int GetPaperCode() const { return m_nPaperCode; }
    void SetPaperCode(int nCode) { m_nPaperCode = nCode; }
    int GetOrientation() const { return m_nOrientation; }
    void SetOrientation(int nOrientation) { m_nOrientation = nOrientation; }

    // ---- drawing information

    CString GetPathName() const { return m_strPathName; }
    void SetPathName(const CString& path) { m_strPathName = path; }
    CString GetTitle() const { return m_strTitle; }
    void SetTitle(const CString& title) { m_strTitle = title; }
    // Dates as year, month, day.
    void GetFirstDate(int date[3]) const;
    void SetFirstDate(const int date[3]);
    void GetSecondDate(int date[3]) const;
    void SetSecondDate(const int date[3]);
    CStringArray& GetRevisions() { return m_revisions; }
    const CStringArray& GetRevisions() const { return m_revisions; }
    // Attribute keys and their values, parallel.
    CStringArray& GetAttributeKeys() { return m_attributeKeys; }
    const CStringArray& GetAttributeKeys() const { return m_attributeKeys; }
    CStringArray& GetAttributeValues() { return m_attributeValues; }
    const CStringArray& GetAttributeValues() const { return m_attributeValues; }

    // Set while a drawing file is read into this, already open, drawing.
    int IsInsertMode() const { return m_bInsertMode; }
    void SetInsertMode(int bInsertMode) { m_bInsertMode = bInsertMode; }

    // ---- native archive

    // Storing writes the drawing information, revisions, attributes, layers, the entities that belong to no
    // group (each with its members) and the numbers of the current layers; it throws CArchiveException
    // badIndex for a store without draw or guide layers, which could not be loaded again. Loading reads into a
    // fresh store and appends what it read to this one (layers, entities, revisions and attributes, recorded
    // in the current step; the drawing information and current layers replaced) only once the whole archive
    // has been read: a malformed archive throws CArchiveException and changes nothing.
    void Serialize(CArchive& ar) override;
    // Moves the layers, entities, revisions and attributes of this store, which was read from a file without
    // keeping history, into the target, recording them in the target's current step; this store is left
    // without them.
    void MoveContentTo(CDR2D_Kernel& target);

    // ---- history

    // Opens a new step: discards the undone steps after the current one, then makes a step with the name
    // current (it enters the history list when it is closed).
    void SetHistoryMark(const CString& name);
    // Closes the current step; 0 when it is a marker step, else 1.
    int CloseHistoryMark();
    // -1 when there is nothing to undo or redo, 0 when the drawing is afterwards at a marker step, else 1.
    int Undo(CDR2D_DisplayList* pList);
    int Redo(CDR2D_DisplayList* pList);
    // 0 when the name is empty or a marker name; otherwise copies it and answers 1.
    int GetUndoName(CString& name) const;
    int GetRedoName(CString& name) const;
    CDR2D_History* GetCurrentHistory() const { return m_pCurrentHistory; }

private:
    void StoreArchive(CArchive& ar);
    // Reads the archive into this empty store; the numbers of the current layers go to the outputs.
    void LoadArchive(CArchive& ar, int* pCurrentLayer, int* pCurrentGuideLayer);
    static bool Contains(const CDR2D_LayerList& list, const CDR2D_Layer* pLayer);
    void InsertSorted(CDR2D_Layer* pLayer);
    // Records a layer that entered a list, sets it in use and gives it its own scale when its scale is not
    // the drawing's.
    void EnterLayer(CDR2D_Layer* pLayer, int bNoHistory);
    // Takes the layer out of the list, recording it and clearing its in-use flag; 1.
    int LeaveLayer(CDR2D_LayerList& list, CDR2D_Layer* pLayer, int bNoHistory);
    // Takes the steps after the current one out of the history and deletes them with the objects no
    // remaining step refers to.
    void DiscardUndoneSteps();
    // Deletes those of the entities (with their display primitives) and layers that are out of the drawing
    // and referred to by no step.
    void DeleteUnreferenced(const std::unordered_set<CDR2D_Entity*>& entities,
                            const std::unordered_set<CDR2D_Layer*>& layers);
    // The steps of the history and the open step.
    std::vector<const CDR2D_History*> Steps() const;
    bool StepRefersTo(const CDR2D_Entity* pEntity) const;
    int IndexOfStep(const CDR2D_History* pStep) const;

    CString m_strPathName;
    CString m_strTitle;
    double m_dPaperWidth;
    double m_dPaperHeight;
    double m_dScale = 1.0;
    int m_nScaleNumerator;
    int m_nScaleDenominator;
    int m_nPaperCode;
    int m_nOrientation;
    int m_firstDate[3] = {0, 0, 0};
    int m_secondDate[3] = {0, 0, 0};
    CStringArray m_revisions;
    CStringArray m_attributeKeys;
    CStringArray m_attributeValues;
    CDR2D_LayerList m_drawLayers;
    CDR2D_LayerList m_guideLayers;
    FlatOrderedMembers<CDR2D_Entity> m_entities;
    std::vector<CDR2D_History*> m_history;
    CDR2D_Layer* m_pCurrentLayer = nullptr;
    CDR2D_Layer* m_pCurrentGuideLayer = nullptr;
    CDR2D_History* m_pCurrentHistory = nullptr;
    CString m_strUndoName;
    CString m_strRedoName;
    int m_bInsertMode = 0;
};
