#include "DrawingSession.h"
#include "Plotter.h"
#include "host/AcArray.h"
#include "host/AcDbEntity.h"
#include "host/Arx.h"
#include "host/CoordSystems.h"
#include "host/DocManager.h"
#include "host/EdInput.h"
#include "host/HostAppServices.h"
#include "host/ScriptInput.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <cwctype>
#include <utility>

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

// The file name of a script word, one rule for every word: the rest of the line (for PLOT its
// first word, followed by the window), or the text within double quotes. A quote that is not
// closed, a quote within the name, or words after the closing quote of a word that takes the
// name alone refuse the line. "\" separates folders, as "/" does.
bool FileName(const std::wstring& rest, bool window, std::wstring& file, std::wstring& after)
{
    after.clear();
    if (!rest.empty() && rest[0] == L'"')
    {
        const size_t quote = rest.find(L'"', 1);
        if (quote == std::wstring::npos) return false;
        file = rest.substr(1, quote - 1);
        after = host::Trim(rest.substr(quote + 1));
        if (!window && !after.empty()) return false;
    }
    else
    {
        const size_t space = window ? rest.find_first_of(L" \t") : std::wstring::npos;
        file = rest.substr(0, space);
        if (space != std::wstring::npos) after = host::Trim(rest.substr(space));
    }
    if (file.find(L'"') != std::wstring::npos) return false;
    std::replace(file.begin(), file.end(), L'\\', L'/');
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
    if (m_beside)
    {
        // The drawing beside is closed last but one, the working drawing last.
        acdbHostApplicationServices()->setWorkingDatabase(m_beside.get());
        acDocManager->notifyToBeDestroyed();
        acrxDynamicLinker->sendToAll(AcRx::kUnloadDwgMsg, &m_besideDrawing);
        acDocManager->setDocumentsBeside({});
        m_beside.reset();
        acdbHostApplicationServices()->setWorkingDatabase(m_db.get());
    }
    acDocManager->notifyToBeDestroyed();
    m_db.reset();
}

bool CDrawingSession::RunScriptLine(const std::wstring& line)
{
    std::wstring file, after;
    // A file word's name as the rule takes it; a line it refuses is told with the line's rest.
    auto ime = [&](const wchar_t* rec, const wchar_t* glagol)
    {
        const std::wstring rest = host::Trim(line.substr(std::char_traits<wchar_t>::length(rec)));
        if (FileName(rest, false, file, after)) return true;
        acutPrintf(L"Cannot %s %s: the quotes of the file name do not match\n", glagol, rest.c_str());
        return false;
    };
    if (Word(line, L"SAVEAS", file))
    {
        if (ime(L"SAVEAS", L"save")) SaveAs(file);
    }
    else if (Word(line, L"OPEN", file))
    {
        if (ime(L"OPEN", L"open")) Open(file);
    }
    else if (Word(line, L"OPENBESIDE", file))
    {
        if (ime(L"OPENBESIDE", L"open")) OpenBeside(file);
    }
    else if (Word(line, L"SWITCH", file) && file.empty())
        Switch();
    else if (Word(line, L"UCS", file))
        SetUcs(file);
    else if (Word(line, L"HOVER", file))
        Hover(file);
    else if (Word(line, L"GRIPMOVE", file))
        GripMove(file);
    else if (Word(line, L"PLOT", file))
        Plot(host::Trim(line.substr(4)));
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
std::unique_ptr<AcDbDatabase> CDrawingSession::Read(const std::wstring& file)
{
    auto db = std::make_unique<AcDbDatabase>();
    std::wstring why = L"no file name";
    if (file.empty() || db->dxfIn(file.c_str(), &why) != Acad::eOk)
    {
        acutPrintf(L"Cannot open %s: %s\n", file.c_str(), why.c_str());
        return nullptr;
    }
    return db;
}

void CDrawingSession::Open(const std::wstring& file)
{
    std::unique_ptr<AcDbDatabase> db = Read(file);
    if (!db) return;
    acDocManager->notifyToBeDeactivated();
    acDocManager->notifyToBeDestroyed();
    acrxDynamicLinker->sendToAll(AcRx::kUnloadDwgMsg, Packet());
    m_db = std::move(db);
    acdbHostApplicationServices()->setWorkingDatabase(m_db.get());
    acrxDynamicLinker->sendToAll(AcRx::kLoadDwgMsg, Packet());
    acDocManager->notifyActivated();
    acutPrintf(L"Drawing opened: %s\n", file.c_str());
}

// The drawing beside becomes the active one; the one that was active stays open beside it.
void CDrawingSession::OpenBeside(const std::wstring& file)
{
    if (m_beside)
    {
        acutPrintf(L"Cannot open %s: a drawing is open beside already\n", file.c_str());
        return;
    }
    std::unique_ptr<AcDbDatabase> db = Read(file);
    if (!db) return;
    acDocManager->notifyToBeDeactivated();
    m_beside = std::move(m_db);
    m_db = std::move(db);
    std::swap(m_drawing, m_besideDrawing);
    acdbHostApplicationServices()->setWorkingDatabase(m_db.get());
    acDocManager->setDocumentsBeside({m_beside.get()});
    acrxDynamicLinker->sendToAll(AcRx::kLoadDwgMsg, Packet());
    acDocManager->notifyActivated();
    acutPrintf(L"Drawing opened beside: %s\n", file.c_str());
}

void CDrawingSession::Switch()
{
    if (!m_beside)
    {
        acutPrintf(L"No drawing is open beside.\n");
        return;
    }
    acDocManager->notifyToBeDeactivated();
    std::swap(m_db, m_beside);
    std::swap(m_drawing, m_besideDrawing);
    acdbHostApplicationServices()->setWorkingDatabase(m_db.get());
    acDocManager->setDocumentsBeside({m_beside.get()});
    acDocManager->notifyActivated();
    acutPrintf(L"Drawing activated: %d\n", m_drawing);
}

// "UCS" alone: the world; "UCS <origin> <x axis> <y axis>": the origin and the directions of
// the axes in the world (the y axis is made square to the x axis in their plane). Axes whose
// lengths or cross product overflow would make every point NaN.
void CDrawingSession::SetUcs(const std::wstring& rest)
{
    std::vector<std::wstring> words;
    AcGePoint3d p[3];
    bool ok = host::SplitWords(rest, words) && (words.empty() || words.size() == 3);
    for (size_t i = 0; ok && i < words.size(); ++i)
        ok = host::ParsePoint(words[i], p[i]);
    const AcGeVector3d x(p[1].x, p[1].y, p[1].z), y(p[2].x, p[2].y, p[2].z);
    const AcGeVector3d z = x.crossProduct(y);
    const bool finite = std::isfinite(x.length()) && std::isfinite(y.length()) && std::isfinite(z.length());
    if (!ok || (!words.empty() && (!finite || x.isZeroLength() || z.isZeroLength())))
    {
        acutPrintf(L"Invalid UCS: %s\n", rest.c_str());
        return;
    }
    AcGeMatrix3d ucs;
    if (!words.empty())
        ucs = AcGeMatrix3d::alignCoordSys(AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0),
                                          AcGeVector3d(0, 0, 1), p[0], x.normal(),
                                          z.normal().crossProduct(x.normal()).normal(), z.normal());
    host::SetUcsMatrix(ucs);
}

// "HOVER <x>,<y>[,<z>]": the cursor over the point (UCS); prints the tooltip text the plug-in
// added.
void CDrawingSession::Hover(const std::wstring& rest)
{
    AcGePoint3d point, world;
    std::wstring refusal;
    if (!host::ReadPoint(rest, point, world, refusal))
    {
        acutPrintf(L"Invalid point: %s\n", rest.c_str());
        return;
    }
    const std::wstring tooltip = host::Hover(point);
    if (tooltip.empty())
        acutPrintf(L"Tooltip: none\n");
    else
        acutPrintf(L"Tooltip:\n%s\n", tooltip.c_str());
}

// "GRIPMOVE <entity> <index> <dx>,<dy>[,<dz>]": the entity's grips as getGripPoints lists them
// (an entity that answers without a list takes the index as it stands), then moveGripPointsAt
// with that index and the offset (UCS, taken into the world).
void CDrawingSession::GripMove(const std::wstring& rest)
{
    std::vector<std::wstring> words;
    AcGePoint3d pomak;
    AcDbObjectId id;
    long indeks = -1;
    wchar_t* kraj = nullptr;
    if (host::SplitWords(rest, words) && words.size() == 3) indeks = std::wcstol(words[1].c_str(), &kraj, 10);
    if (words.size() != 3 || !kraj || *kraj || words[1].empty() || !std::iswdigit(words[1][0]) ||
        indeks > 1000000 || !host::ParsePoint(words[2], pomak))
    {
        acutPrintf(L"Invalid grip move: %s\n", rest.c_str());
        return;
    }
    const AcGeVector3d u = host::UcsToWorld(pomak) - host::UcsToWorld(AcGePoint3d(0, 0, 0));
    // An offset that lies beyond the largest number once it is taken into the world.
    if (!std::isfinite(u.x) || !std::isfinite(u.y) || !std::isfinite(u.z))
    {
        acutPrintf(L"Invalid grip move: %s\n", rest.c_str());
        return;
    }
    if (!host::FindModelSpaceEntity(words[0], id) || id.isNull())
    {
        acutPrintf(L"Cannot move a grip: %s is no entity of model space\n", words[0].c_str());
        return;
    }
    AcDbEntity* entity = nullptr;
    if (Acad::ErrorStatus es = acdbOpenObject(entity, id, AcDb::kForWrite))
    {
        acutPrintf(L"Cannot move a grip: %s does not open (status %d)\n", words[0].c_str(), (int)es);
        return;
    }
    AcGePoint3dArray points;
    AcDbIntArray modes, geomIds;
    if (entity->getGripPoints(points, modes, geomIds) == Acad::eOk && indeks >= points.length())
    {
        entity->close();
        acutPrintf(L"Cannot move a grip: %s has no grip %ld\n", words[0].c_str(), indeks);
        return;
    }
    AcDbIntArray indices;
    indices.append((int)indeks);
    const Acad::ErrorStatus es = entity->moveGripPointsAt(indices, u);
    entity->close();
    if (es == Acad::eOk)
        acutPrintf(L"Grip %ld of %s moved.\n", indeks, words[0].c_str());
    else
        acutPrintf(L"Cannot move grip %ld of %s: status %d\n", indeks, words[0].c_str(), (int)es);
}

// "PLOT <file> [<x1>,<y1> <x2>,<y2>]": model space into a PDF or PNG file, whole or the window
// (world x and y) given by two corners.
void CDrawingSession::Plot(const std::wstring& rest)
{
    std::wstring file, window;
    if (!FileName(rest, true, file, window))
    {
        acutPrintf(L"Cannot plot %s: the quotes of the file name do not match\n", rest.c_str());
        return;
    }
    SPlotWindow corners;
    std::wstring why = L"no drawing";
    if (!window.empty())
    {
        std::vector<std::wstring> words;
        AcGePoint3d a, b;
        if (!host::SplitWords(window, words) || words.size() != 2 || !host::ParsePoint(words[0], a) ||
            !host::ParsePoint(words[1], b))
        {
            acutPrintf(L"Cannot plot %s: the window must be two corners <x1>,<y1> <x2>,<y2>\n", file.c_str());
            return;
        }
        corners = SPlotWindow{true, a.x, a.y, b.x, b.y};
    }
    if (m_db && PlotModelSpace(*m_db, file, corners, why))
        acutPrintf(L"Drawing plotted: %s\n", file.c_str());
    else
        acutPrintf(L"Cannot plot %s: %s\n", file.c_str(), why.c_str());
}
