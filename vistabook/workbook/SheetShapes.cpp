/*
 * Adds the template's shapes to a finished xlsx package by copying their XML into the drawing part
 * of its first sheet. The parts concerned are read from the package, changed as libxml2 trees and
 * collected by part name, and the copy is then written with them in place of the old ones. A sheet
 * without a drawing first gets one, which takes matching entries in the sheet, its relationships
 * and the content types. The input package is only read; on failure the caller removes any partial
 * copy.
 */
#include "SheetShapes.h"

#include "ZipEntries.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <sstream>
#include <vector>

namespace {

using XmlDocument = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

// The name libxlsxwriter gives the first sheet; the workbook must hold the target sheet there.
constexpr const char* kSheetPart = "xl/worksheets/sheet1.xml";
constexpr const char* kSheetRelations = "xl/worksheets/_rels/sheet1.xml.rels";
constexpr const char* kContentTypes = "[Content_Types].xml";
constexpr const char* kDrawingNamespace = "http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing";
constexpr const char* kMainNamespace = "http://schemas.openxmlformats.org/drawingml/2006/main";
constexpr const char* kRelationNamespace = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr const char* kDrawingRelation = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/drawing";

const xmlChar* X(const char* text)
{
    return reinterpret_cast<const xmlChar*>(text);
}

// libxml2 keeps the prefix apart from the name, so "sp" matches an element written as "xdr:sp".
bool Is(const xmlNode* node, const char* name)
{
    return node && node->type == XML_ELEMENT_NODE && std::strcmp(reinterpret_cast<const char*>(node->name), name) == 0;
}

// Looks at direct children only. A null node gives null, so calls can be nested without a test
// between them.
xmlNode* Child(xmlNode* node, const char* name)
{
    for (xmlNode* child = node ? node->children : nullptr; child; child = child->next)
        if (Is(child, name)) return child;
    return nullptr;
}

// xmlGetProp ignores namespaces, so "id" also finds "r:id". A missing attribute and an empty one
// both give an empty text.
std::string Attribute(xmlNode* node, const char* name)
{
    xmlChar* value = xmlGetProp(node, X(name));
    std::string text = value ? reinterpret_cast<const char*>(value) : "";
    xmlFree(value);
    return text;
}

// Empty or unreadable bytes give a null document, which the callers must test for.
XmlDocument Parse(const std::string& bytes)
{
    return XmlDocument(bytes.empty() ? nullptr
                                     : xmlReadMemory(bytes.data(), int(bytes.size()), "part.xml", nullptr,
                                                     XML_PARSE_NONET | XML_PARSE_NOBLANKS),
                       xmlFreeDoc);
}

std::string Serialized(xmlDoc* document)
{
    xmlChar* text = nullptr;
    int size = 0;
    xmlDocDumpMemoryEnc(document, &text, &size, "UTF-8");
    std::string bytes(reinterpret_cast<const char*>(text), size_t(std::max(size, 0)));
    xmlFree(text);
    return bytes;
}

// The text frame's paragraphs made the lines of the text, each in the first paragraph's and run's form.
void SetFrameText(xmlNode* body, const std::string& text)
{
    xmlNode* model = Child(body, "p");
    if (!model) return;
    // The first paragraph is taken out before the others are deleted, and serves as the pattern
    // until it is freed at the end.
    xmlUnlinkNode(model);
    for (xmlNode* paragraph = Child(body, "p"); paragraph; paragraph = Child(body, "p")) {
        xmlUnlinkNode(paragraph);
        xmlFreeNode(paragraph);
    }
    xmlNode* run = Child(model, "r");
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // Mode 2 copies the element with its attributes but no children, so the old text stays
        // behind; mode 1 copies the whole subtree. The properties are added first because the
        // format wants them before the run.
        xmlNode* paragraph = xmlCopyNode(model, 2);
        if (xmlNode* properties = Child(model, "pPr")) xmlAddChild(paragraph, xmlCopyNode(properties, 1));
        xmlNode* lineRun = run ? xmlCopyNode(run, 2) : xmlNewNode(model->ns, X("r"));
        if (run)
            if (xmlNode* look = Child(run, "rPr")) xmlAddChild(lineRun, xmlCopyNode(look, 1));
        xmlNode* characters = xmlNewChild(lineRun, model->ns, X("t"), nullptr);
        // Added as a text node so that "&" and "<" are escaped on writing; as content of
        // xmlNewChild, "R&D" would be read as markup.
        xmlAddChild(characters, xmlNewText(X(line.c_str())));
        xmlAddChild(paragraph, lineRun);
        xmlAddChild(body, paragraph);
    }
    // getline yields no line for an empty text, but a text frame needs at least one paragraph.
    // Empty lines inside a text do get their own paragraph.
    if (text.empty()) xmlAddChild(body, xmlCopyNode(model, 2));
    xmlFreeNode(model);
}

// The highest shape id of the drawing, so that the shapes added get ids of their own.
int HighestShapeId(xmlNode* node)
{
    int highest = 0;
    for (xmlNode* child = node ? node->children : nullptr; child; child = child->next) {
        if (child->type != XML_ELEMENT_NODE) continue;
        if (Is(child, "cNvPr")) highest = std::max(highest, std::atoi(Attribute(child, "id").c_str()));
        // Goes down through all levels, so ids inside groups and pictures count too.
        highest = std::max(highest, HighestShapeId(child));
    }
    return highest;
}

// A relationship id that the relationships part does not use yet.
std::string FreeRelationId(xmlNode* relations)
{
    int highest = 0;
    for (xmlNode* r = relations->children; r; r = r->next)
        if (Is(r, "Relationship")) {
            const std::string id = Attribute(r, "Id");
            // Ids of another form cannot clash with the result and are passed over: "rId2" and
            // "rId7" lead to "rId8", no ids to "rId1".
            if (id.rfind("rId", 0) == 0) highest = std::max(highest, std::atoi(id.c_str() + 3));
        }
    return "rId" + std::to_string(highest + 1);
}

// The sheet's reference to its drawing, placed before the elements that follow it in a worksheet.
void AddDrawingReference(xmlDoc* sheet, const std::string& relation)
{
    xmlNode* root = xmlDocGetRootElement(sheet);
    xmlNs* relations = xmlSearchNsByHref(sheet, root, X(kRelationNamespace));
    if (!relations) relations = xmlNewNs(root, X(kRelationNamespace), X("r"));
    xmlNode* drawing = xmlNewNode(root->ns, X("drawing"));
    xmlNewNsProp(drawing, relations, X("id"), X(relation.c_str()));
    // The worksheet schema fixes the order of elements, and spreadsheet programs may reject a
    // sheet that breaks it. The reference goes before the first of these present, else at the end.
    static const char* const kLater[] = {"legacyDrawing", "legacyDrawingHF", "drawingHF", "picture", "oleObjects",
                                         "controls", "webPublishItems", "tableParts", "extLst"};
    for (xmlNode* child = root->children; child; child = child->next)
        for (const char* later : kLater)
            if (Is(child, later)) {
                xmlAddPrevSibling(child, drawing);
                return;
            }
    xmlAddChild(root, drawing);
}

}  // namespace

bool CopyWithSheetShapes(const std::string& packagePath, const std::string& copyPath, const TemplateSheet& sheet)
{
    const XmlDocument source = Parse(sheet.drawing);
    std::string sheetBytes, relationBytes, typeBytes;
    if (!source || !AfxReadZipEntry(packagePath.c_str(), kSheetPart, sheetBytes) ||
        !AfxReadZipEntry(packagePath.c_str(), kContentTypes, typeBytes))
        return false;
    // The result is not tested, because a sheet without links has no relationships part; the empty
    // bytes then lead to a new one below.
    AfxReadZipEntry(packagePath.c_str(), kSheetRelations, relationBytes);
    const XmlDocument worksheet = Parse(sheetBytes), types = Parse(typeBytes);
    XmlDocument relations = Parse(relationBytes);
    if (!worksheet || !types) return false;
    if (!relations) {
        relations.reset(xmlNewDoc(X("1.0")));
        xmlNode* root = xmlNewNode(nullptr, X("Relationships"));
        xmlSetNs(root, xmlNewNs(root, X("http://schemas.openxmlformats.org/package/2006/relationships"), nullptr));
        xmlDocSetRootElement(relations.get(), root);
    }
    xmlNode* relationRoot = xmlDocGetRootElement(relations.get());

    // The sheet's own drawing when the writer made one (for its pictures), else a new one.
    std::map<std::string, std::string> replaced;
    std::string drawingPart;
    if (xmlNode* reference = Child(xmlDocGetRootElement(worksheet.get()), "drawing")) {
        const std::string id = Attribute(reference, "id");
        for (xmlNode* r = relationRoot->children; r; r = r->next)
            if (Is(r, "Relationship") && Attribute(r, "Id") == id) drawingPart = Attribute(r, "Target");
        // Targets are relative to the sheet's folder: "../drawings/drawing1.xml" becomes
        // "xl/drawings/drawing1.xml". An id without a relationship leaves the name empty and fails
        // here as well.
        if (drawingPart.rfind("../", 0) != 0) return false;
        drawingPart = "xl/" + drawingPart.substr(3);
    }
    XmlDocument drawing(nullptr, xmlFreeDoc);
    if (!drawingPart.empty()) {
        std::string bytes;
        if (!AfxReadZipEntry(packagePath.c_str(), drawingPart.c_str(), bytes)) return false;
        drawing = Parse(bytes);
        if (!drawing) return false;
    } else {
        drawingPart = "xl/drawings/drawing1.xml";
        drawing.reset(xmlNewDoc(X("1.0")));
        xmlNode* root = xmlNewNode(nullptr, X("wsDr"));
        xmlSetNs(root, xmlNewNs(root, X(kDrawingNamespace), X("xdr")));
        xmlNewNs(root, X(kMainNamespace), X("a"));
        xmlDocSetRootElement(drawing.get(), root);
        // The same id must stand in the relationship and in the sheet's reference, as it alone
        // links the two.
        const std::string id = FreeRelationId(relationRoot);
        xmlNode* relation = xmlNewChild(relationRoot, relationRoot->ns, X("Relationship"), nullptr);
        xmlNewProp(relation, X("Id"), X(id.c_str()));
        xmlNewProp(relation, X("Type"), X(kDrawingRelation));
        xmlNewProp(relation, X("Target"), X("../drawings/drawing1.xml"));
        AddDrawingReference(worksheet.get(), id);
        // The package must declare the content type of the new part, or readers will not recognise
        // it as a drawing.
        xmlNode* typeRoot = xmlDocGetRootElement(types.get());
        xmlNode* type = xmlNewChild(typeRoot, typeRoot->ns, X("Override"), nullptr);
        xmlNewProp(type, X("PartName"), X("/xl/drawings/drawing1.xml"));
        xmlNewProp(type, X("ContentType"), X("application/vnd.openxmlformats-officedocument.drawing+xml"));
        // These three parts change only when a drawing is created; with an existing drawing only
        // that part is replaced.
        replaced[kSheetPart] = Serialized(worksheet.get());
        replaced[kSheetRelations] = Serialized(relations.get());
        replaced[kContentTypes] = Serialized(types.get());
    }

    xmlNode* root = xmlDocGetRootElement(drawing.get());
    std::vector<xmlNode*> anchors;
    // Only elements are counted, so that comments or stray text do not shift the positions that
    // shape.anchor refers to.
    for (xmlNode* anchor = xmlDocGetRootElement(source.get())->children; anchor; anchor = anchor->next)
        if (anchor->type == XML_ELEMENT_NODE) anchors.push_back(anchor);
    // Numbering continues after the pictures already there: with 3 as the highest id, the added
    // shapes get 4, 5 and so on.
    int id = HighestShapeId(root);
    for (const TemplateShape& shape : sheet.shapes) {
        if (shape.anchor >= anchors.size()) continue;
        // A deep copy made for the target document; the source tree keeps its anchor and is freed
        // separately.
        xmlNode* copy = xmlDocCopyNode(anchors[shape.anchor], drawing.get(), 1);
        xmlNode* body = Child(copy, "sp");
        if (xmlNode* properties = Child(Child(body, "nvSpPr"), "cNvPr"))
            xmlSetProp(properties, X("id"), X(std::to_string(++id).c_str()));
        // The text comes from the shape and not from the copied XML, which is how values set after
        // reading the template reach the file.
        if (shape.hasText)
            if (xmlNode* frame = Child(body, "txBody")) SetFrameText(frame, shape.text);
        xmlAddChild(root, copy);
        // Done after attaching, so that the copied nodes can use the namespaces declared on the
        // new root instead of pointing to those of the source.
        xmlReconciliateNs(drawing.get(), copy);
    }
    replaced[drawingPart] = Serialized(drawing.get());
    return AfxCopyZipReplacing(packagePath.c_str(), copyPath.c_str(), replaced);
}
