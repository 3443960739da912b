// An XML document held as its text, walked and extended in place: the text outside the
// elements added stays exactly as it was. A main position, its parent and a child position
// move over the elements; new elements go after the main position, or become the last child
// of the parent when there is no main position.
//
// A document built anew (CMarkup(CMarkup::Build)) is only appended to and held as UTF-8: the
// root and every element after the last one, each on a line of its own ending in CR LF, without
// indentation; an element with children has its start and end tags on lines of their own, one
// without text or children is an empty-element tag. Attributes go on the last element added
// until something follows it; IntoElem enters that element, OutOfElem closes the one entered.
// Characters that XML 1.0 does not allow are dropped from texts and attribute values.
#pragma once

#include "classlib/CString.h"

#include <cstdio>
#include <string>
#include <vector>

class CMarkup
{
public:
    enum EBuild
    {
        Build
    };

    CMarkup() = default;
    explicit CMarkup(EBuild) : m_bBuild(true) {}

    // Takes the text; false when it is not well-formed XML (the error in GetError), and then
    // nothing can be found in it.
    bool SetDoc(const wchar_t* text);
    CString GetDoc() const;
    // The text of a built document, its open elements closed; empty for one read by SetDoc.
    std::string GetDocUtf8() const;
    // The same text written to the stream without a copy of it; false when a write fails.
    bool WriteDocUtf8(std::FILE* file) const;
    // A built document goes to the stream as it is made: whenever the text no later element can
    // change passes a megabyte, it is written and let go. GetDocUtf8 then holds only the text not
    // yet written, and WriteDocUtf8 to the same stream writes the rest (false when any write
    // failed). False for a document read by SetDoc or a null stream.
    bool StreamTo(std::FILE* file);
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
    // The text escaped as EscapeText does, as UTF-8, without the characters XML 1.0 does not
    // allow.
    static std::string EscapeUtf8(const wchar_t* text, bool attribute);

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

    // The built document: the last element added waits in m_pending until what follows it
    // shows whether it holds children.
    struct SPending
    {
        bool exists = false;
        bool entered = false;
        std::string name, attributes, text;
    };
    bool BuildAdd(const wchar_t* name, const wchar_t* text);
    bool BuildOut();
    // Writes the waiting element: as a start tag when it was entered, else whole.
    static void WritePending(std::string& out, const SPending& pending);
    // What closes the built text: the pending element and the end tags of the open ones.
    std::string BuiltTail() const;

    // Writes the finished text to the stream once it is long enough.
    void Spill();

    bool m_bBuild = false;
    std::string m_built;
    std::FILE* m_stream = nullptr;
    bool m_streamFailed = false;
    std::vector<std::string> m_open; // entered elements whose start tags are written
    SPending m_pending;
    bool m_bRootDone = false;

    std::wstring m_doc;
    CString m_strError;
    std::vector<SElem> m_elems; // in document order
    int m_iPosParent = -1;
    int m_iPos = -1;
    int m_iPosChild = -1;
};
