// Doubly linked list template of the class library: values reached through positions, which
// stay valid until their element is removed. Reading the head or tail of an empty list, or
// through a null position, throws the invalid-argument exception.
#pragma once

#include "classlib/CException.h"

struct __POSITION
{
};
typedef __POSITION* POSITION;

template <class TYPE, class ARG_TYPE = const TYPE&> class CList
{
    struct CNode : __POSITION
    {
        CNode* pNext;
        CNode* pPrev;
        TYPE data;
    };

public:
    // Nodes were allocated in blocks of this many on the original; kept for the callers.
    explicit CList(int blockSize = 10) : m_nBlockSize(blockSize) {}
    CList(const CList&) = delete;
    CList& operator=(const CList&) = delete;
    virtual ~CList() { RemoveAll(); }

    int GetCount() const { return m_nCount; }
    int GetSize() const { return m_nCount; }
    bool IsEmpty() const { return m_nCount == 0; }

    TYPE& GetHead() { return Node(m_pHead)->data; }
    const TYPE& GetHead() const { return Node(m_pHead)->data; }
    TYPE& GetTail() { return Node(m_pTail)->data; }
    const TYPE& GetTail() const { return Node(m_pTail)->data; }

    POSITION AddHead(ARG_TYPE value) { return InsertBefore(nullptr, value); }
    POSITION AddTail(ARG_TYPE value) { return InsertAfter(nullptr, value); }
    TYPE RemoveHead()
    {
        TYPE value = GetHead();
        RemoveAt(m_pHead);
        return value;
    }
    TYPE RemoveTail()
    {
        TYPE value = GetTail();
        RemoveAt(m_pTail);
        return value;
    }
    void RemoveAll()
    {
        while (m_pHead)
        {
            CNode* next = m_pHead->pNext;
            delete m_pHead;
            m_pHead = next;
        }
        m_pTail = nullptr;
        m_nCount = 0;
    }

    POSITION GetHeadPosition() const { return m_pHead; }
    POSITION GetTailPosition() const { return m_pTail; }
    // The element at pos; pos moves to the next (null after the tail).
    TYPE& GetNext(POSITION& pos)
    {
        CNode* node = Node(pos);
        pos = node->pNext;
        return node->data;
    }
    const TYPE& GetNext(POSITION& pos) const
    {
        CNode* node = Node(pos);
        pos = node->pNext;
        return node->data;
    }
    TYPE& GetPrev(POSITION& pos)
    {
        CNode* node = Node(pos);
        pos = node->pPrev;
        return node->data;
    }
    TYPE& GetAt(POSITION pos) { return Node(pos)->data; }
    const TYPE& GetAt(POSITION pos) const { return Node(pos)->data; }
    void SetAt(POSITION pos, ARG_TYPE value) { Node(pos)->data = value; }

    // With a null position: at the head (before) or the tail (after).
    POSITION InsertBefore(POSITION pos, ARG_TYPE value)
    {
        CNode* at = static_cast<CNode*>(pos);
        CNode* node = at ? new CNode{{}, at, at->pPrev, value} : new CNode{{}, m_pHead, nullptr, value};
        Link(node);
        return node;
    }
    POSITION InsertAfter(POSITION pos, ARG_TYPE value)
    {
        CNode* at = static_cast<CNode*>(pos);
        CNode* node = at ? new CNode{{}, at->pNext, at, value} : new CNode{{}, nullptr, m_pTail, value};
        Link(node);
        return node;
    }
    void RemoveAt(POSITION pos)
    {
        CNode* node = Node(pos);
        (node->pPrev ? node->pPrev->pNext : m_pHead) = node->pNext;
        (node->pNext ? node->pNext->pPrev : m_pTail) = node->pPrev;
        delete node;
        --m_nCount;
    }

    // The first element equal to the value after startAfter (null: from the head).
    POSITION Find(ARG_TYPE value, POSITION startAfter = nullptr) const
    {
        for (CNode* node = startAfter ? Node(startAfter)->pNext : m_pHead; node; node = node->pNext)
            if (node->data == value) return node;
        return nullptr;
    }
    POSITION FindIndex(int index) const
    {
        if (index < 0 || index >= m_nCount) return nullptr;
        CNode* node = m_pHead;
        while (index-- > 0)
            node = node->pNext;
        return node;
    }

private:
    static CNode* Node(POSITION pos)
    {
        if (!pos) AfxThrowInvalidArgException();
        return static_cast<CNode*>(pos);
    }
    // Puts a node whose neighbours are set into the chain.
    void Link(CNode* node)
    {
        (node->pPrev ? node->pPrev->pNext : m_pHead) = node;
        (node->pNext ? node->pNext->pPrev : m_pTail) = node;
        ++m_nCount;
    }

    CNode* m_pHead = nullptr;
    CNode* m_pTail = nullptr;
    int m_nCount = 0;
    int m_nBlockSize;
};
