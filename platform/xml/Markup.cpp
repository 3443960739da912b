#include "xml/Markup.h"
#include "os/CodePage.h"

#include <pugixml.hpp>

#include <cwctype>

namespace
{
bool IsNameChar(wchar_t c)
{
    return c && !iswspace(c) && c != L'>' && c != L'/' && c != L'=' && c != L'<';
}

// Resolves the predefined entity references and character references.
std::wstring Unescape(const std::wstring& text)
{
    std::wstring out;
    for (size_t i = 0; i < text.size(); ++i)
    {
        size_t semi = text[i] == L'&' ? text.find(L';', i) : std::wstring::npos;
        if (semi == std::wstring::npos)
        {
            out += text[i];
            continue;
        }
        std::wstring ref = text.substr(i + 1, semi - i - 1);
        wchar_t c = 0;
        if (ref == L"lt")
            c = L'<';
        else if (ref == L"gt")
            c = L'>';
        else if (ref == L"amp")
            c = L'&';
        else if (ref == L"quot")
            c = L'"';
        else if (ref == L"apos")
            c = L'\'';
        else if (ref.size() > 1 && ref[0] == L'#')
            c = (wchar_t)(ref[1] == L'x' ? wcstoul(ref.c_str() + 2, nullptr, 16)
                                         : wcstoul(ref.c_str() + 1, nullptr, 10));
        if (!c)
        {
            out += text[i];
            continue;
        }
        out += c;
        i = semi;
    }
    return out;
}

// The start of the line that holds the offset, when only blanks stand before it on that line;
// otherwise npos.
size_t LineStartBefore(const std::wstring& doc, size_t offset)
{
    size_t i = offset;
    while (i > 0 && (doc[i - 1] == L' ' || doc[i - 1] == L'\t'))
        --i;
    return (i == 0 || doc[i - 1] == L'\n') ? i : std::wstring::npos;
}

// Past the line end that follows the offset, when only blanks stand between; otherwise npos.
size_t LineEndAfter(const std::wstring& doc, size_t offset)
{
    size_t i = offset;
    while (i < doc.size() && (doc[i] == L' ' || doc[i] == L'\t'))
        ++i;
    if (i < doc.size() && doc[i] == L'\r') ++i;
    if (i < doc.size() && doc[i] == L'\n') return i + 1;
    return i == doc.size() ? i : std::wstring::npos;
}
} // namespace

bool CMarkup::SetDoc(const wchar_t* text)
{
    if (m_bBuild) return false;
    m_doc = text ? text : L"";
    m_strError.Empty();
    m_elems.clear();
    ResetPos();
    pugi::xml_document parsed;
    pugi::xml_parse_result result = parsed.load_buffer(m_doc.data(), m_doc.size() * sizeof(wchar_t),
                                                       pugi::parse_default, pugi::encoding_wchar);
    if (!result)
    {
        m_strError.Format(L"%hs at offset %d", result.description(), (int)result.offset);
        return false;
    }
    if (!parsed.document_element())
    {
        m_strError = L"No root element";
        return false;
    }
    if (!Index())
    {
        m_elems.clear();
        m_strError = L"Elements cannot be delimited";
        return false;
    }
    return true;
}

// Finds every element of the text; the text is well-formed.
bool CMarkup::Index()
{
    m_elems.clear();
    std::vector<int> open;
    const std::wstring& d = m_doc;
    size_t i = 0;
    while ((i = d.find(L'<', i)) != std::wstring::npos)
    {
        if (d.compare(i, 4, L"<!--") == 0)
        {
            size_t e = d.find(L"-->", i + 4);
            if (e == std::wstring::npos) return false;
            i = e + 3;
        }
        else if (d.compare(i, 9, L"<![CDATA[") == 0)
        {
            size_t e = d.find(L"]]>", i + 9);
            if (e == std::wstring::npos) return false;
            i = e + 3;
        }
        else if (d.compare(i, 2, L"<?") == 0)
        {
            size_t e = d.find(L"?>", i + 2);
            if (e == std::wstring::npos) return false;
            i = e + 2;
        }
        else if (d.compare(i, 2, L"<!") == 0)
        {
            int depth = 0;
            size_t e = i + 2;
            for (; e < d.size(); ++e)
            {
                if (d[e] == L'[')
                    ++depth;
                else if (d[e] == L']')
                    --depth;
                else if (d[e] == L'>' && depth <= 0)
                    break;
            }
            if (e >= d.size()) return false;
            i = e + 1;
        }
        else if (d.compare(i, 2, L"</") == 0)
        {
            size_t e = d.find(L'>', i);
            if (e == std::wstring::npos || open.empty()) return false;
            m_elems[open.back()].closeStart = (int)i;
            m_elems[open.back()].end = (int)e + 1;
            open.pop_back();
            i = e + 1;
        }
        else
        {
            size_t n = i + 1;
            while (n < d.size() && IsNameChar(d[n]))
                ++n;
            wchar_t quote = 0;
            size_t e = n;
            for (; e < d.size(); ++e)
            {
                if (quote)
                {
                    if (d[e] == quote) quote = 0;
                }
                else if (d[e] == L'"' || d[e] == L'\'')
                    quote = d[e];
                else if (d[e] == L'>')
                    break;
            }
            if (e >= d.size()) return false;
            SElem elem{(int)i,
                       (int)e + 1,
                       -1,
                       (int)e + 1,
                       open.empty() ? -1 : open.back(),
                       d.substr(i + 1, n - i - 1)};
            m_elems.push_back(elem);
            if (d[e - 1] != L'/') open.push_back((int)m_elems.size() - 1);
            i = e + 1;
        }
    }
    return open.empty();
}

void CMarkup::ResetPos()
{
    m_iPosParent = m_iPos = m_iPosChild = -1;
}

int CMarkup::FindSibling(int parent, int after, const wchar_t* name) const
{
    for (int i = after < 0 ? parent + 1 : after + 1; i < (int)m_elems.size(); ++i)
    {
        if (m_elems[i].parent != parent) continue;
        if (!name || !*name || m_elems[i].name == name) return i;
    }
    return -1;
}

bool CMarkup::FindElem(const wchar_t* name)
{
    int found = FindSibling(m_iPosParent, m_iPos, name);
    if (found < 0) return false;
    m_iPos = found;
    m_iPosChild = -1;
    return true;
}

bool CMarkup::FindChildElem(const wchar_t* name)
{
    if (m_iPos < 0 && !FindElem()) return false;
    int found = FindSibling(m_iPos, m_iPosChild, name);
    if (found < 0) return false;
    m_iPosChild = found;
    return true;
}

bool CMarkup::IntoElem()
{
    if (m_bBuild)
    {
        if (!m_pending.exists || m_pending.entered) return false;
        m_pending.entered = true;
        return true;
    }
    if (m_iPos < 0) return false;
    m_iPosParent = m_iPos;
    m_iPos = m_iPosChild;
    m_iPosChild = -1;
    return true;
}

bool CMarkup::OutOfElem()
{
    if (m_bBuild) return BuildOut();
    if (m_iPosParent < 0) return false;
    m_iPosChild = m_iPos;
    m_iPos = m_iPosParent;
    m_iPosParent = m_elems[m_iPos].parent;
    return true;
}

CString CMarkup::GetTagName() const
{
    return m_iPos < 0 ? CString() : CString(m_elems[m_iPos].name);
}

CString CMarkup::EscapeText(const wchar_t* text, bool attribute)
{
    std::wstring out;
    for (const wchar_t* p = text ? text : L""; *p; ++p)
    {
        switch (*p)
        {
        case L'<':
            out += L"&lt;";
            break;
        case L'>':
            out += L"&gt;";
            break;
        case L'&':
            out += L"&amp;";
            break;
        case L'"':
            out += attribute ? L"&quot;" : L"\"";
            break;
        case L'\'':
            out += attribute ? L"&apos;" : L"'";
            break;
        default:
            out += *p;
        }
    }
    return CString(out);
}

// Inserts text and shifts the offsets behind it; the elements stay the same.
void CMarkup::Insert(size_t offset, const std::wstring& text)
{
    m_doc.insert(offset, text);
    int n = (int)text.size();
    int o = (int)offset;
    for (SElem& e : m_elems)
    {
        if (e.start >= o) e.start += n;
        if (e.tagEnd > o) e.tagEnd += n;
        if (e.closeStart >= o) e.closeStart += n;
        if (e.end > o) e.end += n;
    }
}

bool CMarkup::AddElem(const wchar_t* name, const wchar_t* text)
{
    if (m_bBuild) return BuildAdd(name, text);
    // Elements go inside the document's elements only.
    if (!name || !IsNameChar(*name) || m_iPosParent < 0) return false;
    std::wstring tag = L"<" + std::wstring(name);
    if (text && *text)
        tag += L">" + EscapeText(text, false).Str() + L"</" + name + L">";
    else
        tag += L"/>";

    size_t at;
    std::wstring before, after;
    int newIndex;
    if (m_iPos >= 0)
    {
        // After the main position: on the next line.
        const SElem& cur = m_elems[m_iPos];
        size_t lineEnd = LineEndAfter(m_doc, cur.end);
        if (lineEnd != std::wstring::npos)
        {
            at = lineEnd;
            if (at == m_doc.size() || m_doc[at - 1] != L'\n') before = L"\n";
            after = L"\n";
        }
        else
        {
            at = cur.end;
            before = after = L"\n";
        }
        newIndex = m_iPos + 1;
        while (newIndex < (int)m_elems.size() && m_elems[newIndex].start < cur.end)
            ++newIndex;
    }
    else
    {
        SElem& parent = m_elems[m_iPosParent];
        if (parent.closeStart < 0)
        {
            // An empty-element tag opens to hold the child.
            size_t slash = parent.tagEnd - 2;
            while (slash > (size_t)parent.start && iswspace(m_doc[slash - 1]))
                --slash;
            std::wstring close = L"></" + parent.name + L">";
            int delta = (int)close.size() - (parent.tagEnd - (int)slash);
            int oldEnd = parent.tagEnd;
            m_doc.replace(slash, oldEnd - slash, close);
            for (SElem& e : m_elems)
            {
                if (e.start >= oldEnd) e.start += delta;
                if (e.tagEnd >= oldEnd) e.tagEnd += delta;
                if (e.closeStart >= oldEnd) e.closeStart += delta;
                if (e.end >= oldEnd) e.end += delta;
            }
            parent.tagEnd = parent.closeStart = (int)slash + 1;
            parent.end = (int)slash + (int)close.size();
        }
        size_t lineStart = LineStartBefore(m_doc, parent.closeStart);
        if (lineStart != std::wstring::npos && lineStart >= (size_t)parent.tagEnd)
        {
            at = lineStart;
            after = L"\n";
        }
        else
        {
            at = parent.closeStart;
            before = after = L"\n";
        }
        newIndex = m_iPosParent + 1;
        while (newIndex < (int)m_elems.size() && m_elems[newIndex].start < parent.closeStart)
            ++newIndex;
    }
    Insert(at, before + tag + after);
    int start = (int)(at + before.size());
    int tagEnd = start + (int)(text && *text ? tag.find(L'>') + 1 : tag.size());
    SElem elem{
        start,        tagEnd, text && *text ? start + (int)tag.rfind(L"</") : -1, start + (int)tag.size(),
        m_iPosParent, name};
    m_elems.insert(m_elems.begin() + newIndex, elem);
    for (int i = newIndex + 1; i < (int)m_elems.size(); ++i)
        if (m_elems[i].parent >= newIndex) ++m_elems[i].parent;
    if (m_iPosParent >= newIndex) ++m_iPosParent;
    m_iPos = newIndex;
    m_iPosChild = -1;
    return true;
}

bool CMarkup::SetAttrib(const wchar_t* name, int value)
{
    return SetAttrib(name, std::to_wstring(value).c_str());
}

bool CMarkup::SetAttrib(const wchar_t* name, const wchar_t* value)
{
    if (m_bBuild)
    {
        if (!m_pending.exists || m_pending.entered || !name || !IsNameChar(*name)) return false;
        m_pending.attributes += " " + os::WideToUtf8(name) + "=\"" + EscapeUtf8(value, true) + "\"";
        return true;
    }
    if (m_iPos < 0 || !name || !*name) return false;
    SElem& e = m_elems[m_iPos];
    std::wstring text = EscapeText(value, true).Str();
    size_t end = e.tagEnd - 1;
    if (m_doc[end - 1] == L'/') --end;
    while (end > (size_t)e.start && iswspace(m_doc[end - 1]))
        --end;
    Insert(end, L" " + std::wstring(name) + L"=\"" + text + L"\"");
    return true;
}

CString CMarkup::GetAttrib(const wchar_t* name) const
{
    if (m_iPos < 0 || !name) return CString();
    const SElem& e = m_elems[m_iPos];
    size_t i = e.start + 1 + e.name.size();
    size_t stop = e.tagEnd;
    while (i < stop)
    {
        while (i < stop && iswspace(m_doc[i]))
            ++i;
        size_t n = i;
        while (n < stop && IsNameChar(m_doc[n]))
            ++n;
        if (n == i) break;
        std::wstring attr = m_doc.substr(i, n - i);
        while (n < stop && iswspace(m_doc[n]))
            ++n;
        if (n >= stop || m_doc[n] != L'=') break;
        ++n;
        while (n < stop && iswspace(m_doc[n]))
            ++n;
        if (n >= stop) break;
        wchar_t quote = m_doc[n];
        size_t close = m_doc.find(quote, n + 1);
        if (close == std::wstring::npos || close >= stop) break;
        if (attr == name) return CString(Unescape(m_doc.substr(n + 1, close - n - 1)));
        i = close + 1;
    }
    return CString();
}

namespace
{
// The characters of XML 1.0 documents.
bool AllowedInXml(wchar_t c)
{
    const unsigned long u = (unsigned long)c;
    return u == 0x9 || u == 0xA || u == 0xD || (u >= 0x20 && u <= 0xD7FF) || (u >= 0xE000 && u <= 0xFFFD) ||
           (u >= 0x10000 && u <= 0x10FFFF);
}
} // namespace

std::string CMarkup::EscapeUtf8(const wchar_t* text, bool attribute)
{
    std::wstring kept;
    for (const wchar_t* p = text ? text : L""; *p; ++p)
        if (AllowedInXml(*p)) kept += *p;
    return os::WideToUtf8(EscapeText(kept.c_str(), attribute).Str());
}

void CMarkup::WritePending(std::string& out, const SPending& pending)
{
    out += "<" + pending.name + pending.attributes;
    if (pending.entered)
        out += ">" + pending.text + "\r\n";
    else if (pending.text.empty())
        out += "/>\r\n";
    else
        out += ">" + pending.text + "</" + pending.name + ">\r\n";
}

bool CMarkup::BuildAdd(const wchar_t* name, const wchar_t* text)
{
    if (!name || !IsNameChar(*name)) return false;
    if (m_pending.exists)
    {
        WritePending(m_built, m_pending);
        if (m_pending.entered) m_open.push_back(m_pending.name);
    }
    else if (m_open.empty() && m_bRootDone)
        return false; // one root only
    Spill();
    m_pending.exists = m_bRootDone = true;
    m_pending.entered = false;
    m_pending.name = os::WideToUtf8(name);
    m_pending.attributes.clear();
    m_pending.text = EscapeUtf8(text, false);
    return true;
}

bool CMarkup::BuildOut()
{
    if (m_pending.exists && m_pending.entered)
    {
        // Entered without children: it closes as it stands.
        m_pending.entered = false;
        WritePending(m_built, m_pending);
        m_pending.exists = false;
        return true;
    }
    if (m_open.empty()) return false;
    if (m_pending.exists) WritePending(m_built, m_pending);
    m_pending.exists = false;
    m_built += "</" + m_open.back() + ">\r\n";
    m_open.pop_back();
    Spill();
    return true;
}

bool CMarkup::StreamTo(std::FILE* file)
{
    if (!m_bBuild || !file) return false;
    m_stream = file;
    return true;
}

void CMarkup::Spill()
{
    if (!m_stream || m_built.size() < (1u << 20)) return;
    if (std::fwrite(m_built.data(), 1, m_built.size(), m_stream) != m_built.size()) m_streamFailed = true;
    m_built.clear();
}

std::string CMarkup::BuiltTail() const
{
    std::string tail;
    if (m_pending.exists)
    {
        SPending pending = m_pending;
        pending.entered = false;
        WritePending(tail, pending);
    }
    for (auto it = m_open.rbegin(); it != m_open.rend(); ++it)
        tail += "</" + *it + ">\r\n";
    return tail;
}

std::string CMarkup::GetDocUtf8() const
{
    if (!m_bBuild) return std::string();
    return m_built + BuiltTail();
}

bool CMarkup::WriteDocUtf8(std::FILE* file) const
{
    if (!m_bBuild || !file || m_streamFailed) return false;
    const std::string tail = BuiltTail();
    return std::fwrite(m_built.data(), 1, m_built.size(), file) == m_built.size() &&
           std::fwrite(tail.data(), 1, tail.size(), file) == tail.size();
}

CString CMarkup::GetDoc() const
{
    return m_bBuild ? CString(os::Utf8ToWide(GetDocUtf8())) : CString(m_doc);
}
