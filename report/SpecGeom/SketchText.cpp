#include "report/SpecGeom/SketchText.h"
#include "settings/AcadTextStyle.h"
#include "host/AcDbMText.h"
#include "host/DbDatabase.h"
#include "host/DbSymbolTable.h"
#include "host/HostAppServices.h"

#include <cwchar>

namespace
{
bool ReadsUpsideDown(const wchar_t* text)
{
    static const wchar_t* const kNumbers[] = {L"6",   L"9",   L"66",  L"99",  L"666", L"669",
                                              L"696", L"699", L"966", L"969", L"996", L"999"};
    for (const wchar_t* number : kNumbers)
        if (std::wcscmp(text, number) == 0) return true;
    return false;
}
} // namespace

void MarkUpsideDownNumber(wchar_t* text)
{
    if (!text || !ReadsUpsideDown(text)) return;
    const size_t n = std::wcslen(text);
    text[n] = L'.';
    text[n + 1] = L'\0';
}

void MarkUpsideDownNumber(CString& text)
{
    if (ReadsUpsideDown(text.GetString())) text += L'.';
}

int SplitGroupMarker(const wchar_t* line, int length, CString& number)
{
    number.Empty();
    if (!line || length < 1 || line[0] != L'$') return 0;
    int j = 1;
    while (j < length && number.GetLength() < length - j)
    {
        const wchar_t c = line[j++];
        if (c == L'$')
        {
            number += L'.';
            break;
        }
        number += c;
    }
    return j;
}

void FitShapeBox(double dx, double dy, double width, double textHeight, double& boxWidth, double& boxHeight)
{
    const double avail = width - 2.2 * textHeight;
    boxHeight = 0.17 * avail;
    if (dx >= dy / 0.17)
        boxWidth = avail;
    else
    {
        boxWidth = dx / dy * boxHeight;
        if (boxWidth > avail) boxWidth = avail;
    }
}

CString FormatSketchMText(const wchar_t* text)
{
    const epgFont font = GetSettingsFont(ES4StilTeksta(14));
    CString out = L"{\\f";
    out += font.m_strImeFonta;
    out += font.m_bPodebljan ? L"|b1" : L"|b0";
    out += font.m_bKurziv ? L"|i1" : L"|i0";
    out += L"|c0|p0;";
    if (font.m_bPodvucen) out += L"\\L";
    for (const wchar_t* c = text ? text : L""; *c; ++c)
    {
        if (*c == L'\\' || *c == L'{' || *c == L'}') out += L'\\';
        out += *c;
    }
    out += L"}";
    return out;
}

void AppendToModelSpace(AcDbEntity* entity)
{
    if (!entity) return;
    // The drawing gives an appended entity its defaults; the colour set before is kept.
    const AcCmColor colour = entity->color();
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbBlockTable* blocks = nullptr;
    if (!db || db->getBlockTable(blocks, AcDb::kForRead) != Acad::eOk)
    {
        delete entity;
        return;
    }
    AcDbBlockTableRecord* space = nullptr;
    const Acad::ErrorStatus opened = blocks->getAt(ACDB_MODEL_SPACE, space, AcDb::kForWrite);
    blocks->close();
    if (opened != Acad::eOk || !space)
    {
        delete entity;
        return;
    }
    const Acad::ErrorStatus appended = space->appendAcDbEntity(entity);
    space->close();
    if (appended != Acad::eOk)
    {
        delete entity;
        return;
    }
    entity->setColor(colour);
    entity->close();
}

void AddSketchMTextToModelSpace(const wchar_t* text, const AcGePoint3d& location, double height,
                                double rotation, int attachment, const AcCmColor& colour,
                                const AcDbObjectId& style)
{
    auto* mtext = new AcDbMText;
    mtext->setColor(colour, true);
    mtext->setAttachment(AcDbMText::AttachmentPoint(attachment));
    mtext->setTextHeight(height);
    mtext->setRotation(rotation);
    mtext->setContents(FormatSketchMText(text).GetString());
    if (!style.isNull()) mtext->setTextStyle(style);
    mtext->setLocation(location);
    AppendToModelSpace(mtext);
}
