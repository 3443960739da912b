// An XML document held as its text, walked and extended in place: the text outside the
// elements added stays exactly as it was. A main position, its parent and a child position
// move over the elements; new elements go after the main position, or become the last child
// of the parent when there is no main position.
#pragma once

#include "classlib/CString.h"

#include <string>
#include <vector>

class CMarkup
{
public:
    CMarkup() = default;

    // Takes the text; false when it is not well-formed XML (the error in GetError), and then
    // nothing can be found in it.
    bool SetDoc(const wchar_t* text);
    CString GetDoc() const { return CString(m_doc); }
    const CString& GetError() const { return m_strError; }

    // The next sibling after the main position (the first element of the parent without one)
    // with that name, any name when empty; it becomes the main position.
    bool FindElem(const wchar_t* name = nullptr);
    // The same among the children of the main position, after the child position.
    bool FindChildElem(const wchar_t* name = nullptr);
    // The main position becomes the parent and the child position the main position.
    bool IntoElem();
    bool OutOfElem();
    void ResetPos();

    // A new element on a line of its own with the text, escaped; it becomes the main position.
    bool AddElem(const wchar_t* name, const wchar_t* text = nullptr);
    // Sets an attribute of the main position; a new one goes after the others.
    bool SetAttrib(const wchar_t* name, const wchar_t* value);
    bool SetAttrib(const wchar_t* name, int value);
    // The attribute of the main position, entity references resolved; empty when absent.
    CString GetAttrib(const wchar_t* name) const;
    CString GetTagName() const;

    static CString EscapeText(const wchar_t* text, bool attribute);

private:
    // One element of the text: offsets of its "<", past the start tag's ">", of its end tag
    // ("</"; -1 for an empty-element tag) and past its end.
    struct SElem
    {
        int start;
        int tagEnd;
        int closeStart;
        int end;
        int parent; // -1 at the top level
        std::wstring name;
    };

    bool Index();
    int FindSibling(int parent, int after, const wchar_t* name) const;
    void Insert(size_t offset, const std::wstring& text);

    std::wstring m_doc;
    CString m_strError;
    std::vector<SElem> m_elems; // in document order
    int m_iPosParent = -1;
    int m_iPos = -1;
    int m_iPosChild = -1;
};
