// The framework's collections: lists walked by POSITION (CObList of object pointers, CStringList of
// strings) and arrays indexed from 0 (CArray of any value, CObArray of object pointers, CWordArray
// of 16-bit words).
//
// Lists keep insertion order; a POSITION names one node and stays valid until that node is
// removed; GetNext and GetPrev return the element at the position and move it on (to null past
// the end). Pointer collections never delete what they point at: owning containers built on them
// do that themselves.
//
// Stored forms: CObList and CObArray write a count (CArchive::WriteCount) and then each element as
// an object (CArchive::WriteObject); CWordArray writes the count and the words.
#pragma once

#include "AfxString.h"
#include "AfxTypes.h"
#include "Object.h"

#include <algorithm>
#include <cstddef>
#include <vector>

// A doubly linked list of T with the framework's list members.
template <typename T> class LinkedList {
public:
    explicit LinkedList(int nBlockSize = 10) : m_nBlockSize(nBlockSize) {}
    ~LinkedList() { RemoveAll(); }
    LinkedList(const LinkedList&) = delete;
    LinkedList& operator=(const LinkedList&) = delete;

    int GetCount() const { return m_nCount; }
    int GetSize() const { return m_nCount; }
    BOOL IsEmpty() const { return m_nCount == 0; }

    T& GetHead() { return m_pHead->data; }
    const T& GetHead() const { return m_pHead->data; }
    T& GetTail() { return m_pTail->data; }
    const T& GetTail() const { return m_pTail->data; }

    POSITION AddHead(const T& value) { return InsertNode(nullptr, m_pHead, value); }
    POSITION AddTail(const T& value) { return InsertNode(m_pTail, nullptr, value); }
    POSITION InsertBefore(POSITION position, const T& value)
    {
        if (!position) return AddHead(value);
        Node* node = NodeAt(position);
        return InsertNode(node->prev, node, value);
    }
    POSITION InsertAfter(POSITION position, const T& value)
    {
        if (!position) return AddTail(value);
        Node* node = NodeAt(position);
        return InsertNode(node, node->next, value);
    }

    // The element taken out; the list must not be empty.
    T RemoveHead() { return Unlink(m_pHead); }
    T RemoveTail() { return Unlink(m_pTail); }
    void RemoveAt(POSITION position) { Unlink(NodeAt(position)); }
    void RemoveAll()
    {
        while (m_pHead) Unlink(m_pHead);
    }

    POSITION GetHeadPosition() const { return PositionOf(m_pHead); }
    POSITION GetTailPosition() const { return PositionOf(m_pTail); }
    T& GetNext(POSITION& position)
    {
        Node* node = NodeAt(position);
        position = PositionOf(node->next);
        return node->data;
    }
    const T& GetNext(POSITION& position) const
    {
        const Node* node = NodeAt(position);
        position = PositionOf(node->next);
        return node->data;
    }
    T& GetPrev(POSITION& position)
    {
        Node* node = NodeAt(position);
        position = PositionOf(node->prev);
        return node->data;
    }
    const T& GetPrev(POSITION& position) const
    {
        const Node* node = NodeAt(position);
        position = PositionOf(node->prev);
        return node->data;
    }
    T& GetAt(POSITION position) { return NodeAt(position)->data; }
    const T& GetAt(POSITION position) const { return NodeAt(position)->data; }
    void SetAt(POSITION position, const T& value) { NodeAt(position)->data = value; }

    // The first position after startAfter (from the head when null) whose element equals value.
    POSITION Find(const T& value, POSITION startAfter = nullptr) const
    {
        for (const Node* node = startAfter ? NodeAt(startAfter)->next : m_pHead; node; node = node->next)
            if (node->data == value) return PositionOf(node);
        return nullptr;
    }
    // The position of the element at index, null outside the list.
    POSITION FindIndex(int index) const
    {
        if (index < 0 || index >= m_nCount) return nullptr;
        const Node* node = m_pHead;
        while (index-- > 0) node = node->next;
        return PositionOf(node);
    }

protected:
    int m_nBlockSize;

private:
    struct Node {
        Node* next;
        Node* prev;
        T data;
    };

    static Node* NodeAt(POSITION position) { return reinterpret_cast<Node*>(position); }
    static POSITION PositionOf(const Node* node) { return reinterpret_cast<POSITION>(const_cast<Node*>(node)); }

    POSITION InsertNode(Node* prev, Node* next, const T& value)
    {
        Node* node = new Node{next, prev, value};
        (prev ? prev->next : m_pHead) = node;
        (next ? next->prev : m_pTail) = node;
        ++m_nCount;
        return PositionOf(node);
    }
    T Unlink(Node* node)
    {
        (node->prev ? node->prev->next : m_pHead) = node->next;
        (node->next ? node->next->prev : m_pTail) = node->prev;
        T value = std::move(node->data);
        delete node;
        --m_nCount;
        return value;
    }

    Node* m_pHead = nullptr;
    Node* m_pTail = nullptr;
    int m_nCount = 0;
};

class CObList : public CObject, public LinkedList<CObject*> {
    DECLARE_SERIAL(CObList)
public:
    explicit CObList(int nBlockSize = 10) : LinkedList<CObject*>(nBlockSize) {}

    void Serialize(CArchive& ar) override;
};

class CStringList : public CObject, public LinkedList<CString> {
    DECLARE_DYNAMIC(CStringList)
public:
    explicit CStringList(int nBlockSize = 10) : LinkedList<CString>(nBlockSize) {}
};

// An array of TYPE values passed as ARG_TYPE.
template <typename TYPE, typename ARG_TYPE = const TYPE&> class CArray : public CObject {
public:
    CArray() = default;

    int GetSize() const { return int(m_data.size()); }
    int GetCount() const { return int(m_data.size()); }
    int GetUpperBound() const { return int(m_data.size()) - 1; }
    BOOL IsEmpty() const { return m_data.empty(); }
    // New elements are value-initialised; nGrowBy only steers how memory grows.
    void SetSize(int nNewSize, int nGrowBy = -1) { m_data.resize(std::size_t(std::max(nNewSize, 0))); }
    void RemoveAll() { m_data.clear(); }
    void FreeExtra() { m_data.shrink_to_fit(); }

    const TYPE& GetAt(int nIndex) const { return m_data[std::size_t(nIndex)]; }
    void SetAt(int nIndex, ARG_TYPE newElement) { m_data[std::size_t(nIndex)] = newElement; }
    TYPE& ElementAt(int nIndex) { return m_data[std::size_t(nIndex)]; }
    const TYPE& operator[](int nIndex) const { return m_data[std::size_t(nIndex)]; }
    TYPE& operator[](int nIndex) { return m_data[std::size_t(nIndex)]; }
    const TYPE* GetData() const { return m_data.data(); }
    TYPE* GetData() { return m_data.data(); }

    // Grows the array to reach nIndex when needed.
    void SetAtGrow(int nIndex, ARG_TYPE newElement)
    {
        if (nIndex >= GetSize()) SetSize(nIndex + 1);
        m_data[std::size_t(nIndex)] = newElement;
    }
    int Add(ARG_TYPE newElement)
    {
        m_data.push_back(newElement);
        return GetUpperBound();
    }
    void InsertAt(int nIndex, ARG_TYPE newElement, int nCount = 1)
    {
        if (nIndex > GetSize()) SetSize(nIndex);
        m_data.insert(m_data.begin() + nIndex, std::size_t(nCount), newElement);
    }
    void RemoveAt(int nIndex, int nCount = 1)
    {
        m_data.erase(m_data.begin() + nIndex, m_data.begin() + nIndex + nCount);
    }

private:
    std::vector<TYPE> m_data;
};

class CObArray : public CArray<CObject*, CObject*> {
    DECLARE_SERIAL(CObArray)
public:
    CObArray() = default;

    void Serialize(CArchive& ar) override;
};

class CWordArray : public CArray<WORD, WORD> {
    DECLARE_SERIAL(CWordArray)
public:
    CWordArray() = default;

    void Serialize(CArchive& ar) override;
};
