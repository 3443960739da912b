/*
 * Finds a text style record by name and copies it into a graphics style. SetTextStyleFont ties the
 * steps together: GetLegacyTextStyleId picks the id, LoadTextStyleFromId fills the style, and the
 * size is scaled last.
 */
#include "s3convert/Config/LegacyTextStyle.h"

#include "host/AcGiTextStyle.h"
#include "host/DbDatabase.h"
#include "host/DbSymbolTable.h"
#include "host/HostAppServices.h"
#include "s3convert/Config/LegacyCheck.h"

Acad::ErrorStatus LoadTextStyleFromId(AcGiTextStyle& style, AcDbObjectId recordId)
{
    AcDbTextStyleTableRecord* zapis = nullptr;
    if (Acad::ErrorStatus es = acdbOpenObject(zapis, recordId, AcDb::kForRead)) return es;
    const wchar_t* ime = nullptr;
    if (Acad::ErrorStatus es = zapis->fileName(ime))
    {
        zapis->close();
        return es;
    }
    // The name is passed on while the record it came from is still open.
    style.setFileName(ime);
    if (Acad::ErrorStatus es = zapis->bigFontFileName(ime))
    {
        zapis->close();
        return es;
    }
    style.setBigFontFileName(ime);
    style.setTextSize(zapis->textSize());
    style.setXScale(zapis->xScale());
    style.setObliquingAngle(zapis->obliquingAngle());
    zapis->close();
    // Comes after the setters, since it loads the font they describe.
    style.loadStyleRec();
    return Acad::eOk;
}

AcDbObjectId GetLegacyTextStyleId(const wchar_t* name, AcDbDatabase* db)
{
    if (!db) db = acdbHostApplicationServices()->workingDatabase();
    AcDbObjectId id;
    AcDbTextStyleTable* tabela = nullptr;
    if (!db) return id;
    if (Acad::ErrorStatus es = db->getTextStyleTable(tabela, AcDb::kForRead))
    {
        LegacyHostCallFailed(L"Config\\TextStyle", __LINE__, es);
        return id;
    }
    // The fallback also covers a name that is found but gives a null id.
    if (tabela->getAt(name, id) != Acad::eOk || id.isNull()) tabela->getAt(L"standard", id);
    tabela->close();
    return id;
}

void SetTextStyleFont(const wchar_t* name, AcGiTextStyle& style, double factor, AcDbDatabase* db)
{
    const AcDbObjectId id = GetLegacyTextStyleId(name, db);
    if (id.isNull() || LoadTextStyleFromId(style, id) != Acad::eOk) return;
    // The record's size is the base: 0.3 with factor 50 gives 15.
    style.setTextSize(style.textSize() * factor);
    // The requested name is kept even when "standard" supplied the values.
    style.setStyleName(name);
}
