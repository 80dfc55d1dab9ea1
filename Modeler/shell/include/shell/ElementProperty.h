// CElementProperty: the modal sheet that shows one element of the model: the information page's report and,
// for bodies, shells, faces, edges and vertices, the display material of the element's layer (read-only). It
// changes nothing; OK and Cancel only close it.
//
// Opened for an element reference with the document's display list:
//     CElementProperty sheet(36919, nullptr, 0);
//     sheet.SetElement(id, document->GetModelDisplayList(), document);
#pragma once

#include "Lib/Id.h"
#include "PropertySheet.h"

#include <memory>

class CDisplayList;
class CElement;
class CModelerDoc;
class CPageInformation;
class CPageMaterial;

class CElementProperty : public CPropertySheet {
    DECLARE_DYNAMIC(CElementProperty)
public:
    CElementProperty(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    ~CElementProperty() override;

    // Finds the element in the display list, adds the pages and runs the sheet: IDOK or IDCANCEL, 2 without
    // showing anything when the list does not know the element.
    int SetElement(CId id, CDisplayList* pDisplayList, CModelerDoc* pDocument);
    // The pages of the element (the kernel's volume of a shell measured); SetElement calls it.
    void AddPages();

    BOOL OnInitDialog() override;

    // The sheet's title for an element kind.
    static const char* TitleOfKind(int kind);

    const CId& GetElementId() const { return m_id; }
    CElement* GetElement() const { return m_pElement; }
    CPageInformation* GetInformationPage() const { return m_pInformation.get(); }
    CPageMaterial* GetMaterialPage() const { return m_pMaterial.get(); }

private:
    UINT m_nCaptionId;
    CId m_id;
    CDisplayList* m_pDisplayList = nullptr;
    CElement* m_pElement = nullptr;
    CModelerDoc* m_pDocument = nullptr;
    std::unique_ptr<CPageInformation> m_pInformation;
    std::unique_ptr<CPageMaterial> m_pMaterial;
};
