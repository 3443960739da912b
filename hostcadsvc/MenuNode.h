// The nodes of the product's pop-up menu in the menu-customisation document: command items,
// separators and sub-menus. A sub-menu owns its children.
#pragma once

#include "coresvc/OCArray.h"
#include "classlib/CString.h"

#include <utility>

class CMenuNodeSubmenu;

// Deletes every element of an owning list, then empties it.
template <class T> void gfnObrisiSve(OCArray<T*>& lista)
{
    for (T* element : lista)
        delete element;
    lista.RemoveAll();
}

// Two spaces per level, the indent of every dump line.
inline CString gfnUvlaka(unsigned level)
{
    return CString(L' ', (int)(2 * level));
}

class AMenuNode
{
public:
    AMenuNode(CMenuNodeSubmenu* parent, CString elementId)
        : m_strElementId(std::move(elementId)), m_pParent(parent)
    {
    }
    AMenuNode(const AMenuNode&) = delete;
    AMenuNode& operator=(const AMenuNode&) = delete;
    virtual ~AMenuNode() = default;

    // 0 item, 1 separator, 2 sub-menu.
    virtual int GetType() const = 0;
    virtual CString Dump(unsigned level) const = 0;

    CString m_strElementId;
    CMenuNodeSubmenu* m_pParent; // holds this node; null for the root
};

class CMenuNodeItem : public AMenuNode
{
public:
    CMenuNodeItem(CMenuNodeSubmenu* parent, CString elementId, CString caption, CString macro, CString help)
        : AMenuNode(parent, std::move(elementId)), m_strCaption(std::move(caption)),
          m_strMacro(std::move(macro)), m_strHelp(std::move(help))
    {
    }

    int GetType() const override { return 0; }
    CString Dump(unsigned level) const override;

    CString m_strCaption;
    CString m_strMacro;
    CString m_strHelp;
};

class CMenuNodeSeparator : public AMenuNode
{
public:
    using AMenuNode::AMenuNode;

    int GetType() const override { return 1; }
    CString Dump(unsigned level) const override;
};

class CMenuNodeSubmenu : public AMenuNode
{
public:
    CMenuNodeSubmenu(CMenuNodeSubmenu* parent, CString elementId, CString caption)
        : AMenuNode(parent, std::move(elementId)), m_strCaption(std::move(caption))
    {
    }
    ~CMenuNodeSubmenu() override { gfnObrisiSve(m_children); }

    int GetType() const override { return 2; }
    CString Dump(unsigned level) const override;

    CString m_strCaption;
    OCArray<AMenuNode*> m_children; // owned, in display order
};
