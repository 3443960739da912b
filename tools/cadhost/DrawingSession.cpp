#include "DrawingSession.h"
#include "host/Arx.h"
#include "host/HostAppServices.h"
#include "host/ScriptInput.h"

#include <cwctype>

namespace
{
std::wstring Unquoted(const std::wstring& s)
{
    if (s.size() >= 2 && s.front() == L'"' && s.back() == L'"') return s.substr(1, s.size() - 2);
    return s;
}

// The argument when the line is the word followed by a space or nothing, letter case ignored.
bool Word(const std::wstring& line, const wchar_t* word, std::wstring& rest)
{
    size_t n = std::char_traits<wchar_t>::length(word);
    if (line.size() < n || (line.size() > n && !std::iswspace(line[n]))) return false;
    for (size_t i = 0; i < n; ++i)
        if (std::towupper(line[i]) != (wint_t)word[i]) return false;
    rest = Unquoted(host::Trim(line.substr(n)));
    return true;
}
} // namespace

bool CDrawingSession::Start(const std::wstring& openPath)
{
    auto db = std::make_unique<AcDbDatabase>();
    std::wstring why;
    if (!openPath.empty() && db->dxfIn(openPath.c_str(), &why) != Acad::eOk)
    {
        acutPrintf(L"Cannot open %s: %s\n", openPath.c_str(), why.c_str());
        return false;
    }
    m_db = std::move(db);
    acdbHostApplicationServices()->setWorkingDatabase(m_db.get());
    return true;
}

void CDrawingSession::End()
{
    m_db.reset();
}

bool CDrawingSession::RunScriptLine(const std::wstring& line)
{
    std::wstring file;
    if (Word(line, L"SAVEAS", file))
        SaveAs(file);
    else if (Word(line, L"OPEN", file))
        Open(file);
    else
        return false;
    return true;
}

void CDrawingSession::SaveAs(const std::wstring& file)
{
    std::wstring why = L"no file name";
    if (!file.empty() && m_db && m_db->dxfOut(file.c_str(), &why) == Acad::eOk)
        acutPrintf(L"Drawing saved: %s\n", file.c_str());
    else
        acutPrintf(L"Cannot save %s: %s\n", file.c_str(), why.c_str());
}

// The new drawing is read whole before the old one is closed.
void CDrawingSession::Open(const std::wstring& file)
{
    auto db = std::make_unique<AcDbDatabase>();
    std::wstring why = L"no file name";
    if (file.empty() || db->dxfIn(file.c_str(), &why) != Acad::eOk)
    {
        acutPrintf(L"Cannot open %s: %s\n", file.c_str(), why.c_str());
        return;
    }
    acrxDynamicLinker->sendToAll(AcRx::kUnloadDwgMsg, Packet());
    m_db = std::move(db);
    acdbHostApplicationServices()->setWorkingDatabase(m_db.get());
    acrxDynamicLinker->sendToAll(AcRx::kLoadDwgMsg, Packet());
    acutPrintf(L"Drawing opened: %s\n", file.c_str());
}
