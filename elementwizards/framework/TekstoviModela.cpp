#include "elementwizards/framework/TekstoviModela.h"
#include "elementwizards/framework/PrelomTeksta.h"
#include "settings/AcadTextStyle.h"
#include "host/AcDbText.h"
#include "host/DbDatabase.h"
#include "host/DbSymbolTable.h"
#include "host/HostAppServices.h"

namespace
{
constexpr ES4StilTeksta kStilTeksta = ES4StilTeksta(13);

AcDb::TextHorzMode Poravnanje(int justification)
{
    switch (justification)
    {
    case 1:
        return AcDb::kTextCenter;
    case 2:
        return AcDb::kTextRight;
    default:
        return AcDb::kTextLeft;
    }
}

bool DodajUModel(AcDbEntity* entitet)
{
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbBlockTable* blokovi = nullptr;
    if (!db || db->getBlockTable(blokovi, AcDb::kForRead) != Acad::eOk) return false;
    AcDbBlockTableRecord* model = nullptr;
    AcDbObjectId id;
    bool dodat = false;
    if (blokovi->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite) == Acad::eOk)
    {
        dodat = model->appendAcDbEntity(id, entitet) == Acad::eOk;
        model->close();
    }
    blokovi->close();
    return dodat;
}
} // namespace

void AddTextToModelSpace(const CString& text, CTacka2d position, int justification, epgFont font)
{
    const AcGePoint3d tacka(position.GetX(), position.GetY(), 0.0);
    auto* tekst = new AcDbText;
    tekst->setTextString(text);
    tekst->setHeight(font.m_dVisina);
    tekst->setTextStyle(TextStyleId(kStilTeksta));
    tekst->setHorizontalMode(Poravnanje(justification));
    tekst->setVerticalMode(AcDb::kTextTop);
    tekst->setPosition(tacka);
    tekst->setAlignmentPoint(tacka);
    if (!DodajUModel(tekst))
    {
        delete tekst;
        return;
    }
    // Model space gives a new entity the drawing's defaults: the font's colour after them.
    tekst->setColorIndex(font.m_nBoja);
    tekst->close();
}

void AddTextToModelSpaceRaised(const CString& text, CTacka2d position, int justification, epgFont font)
{
    position.Set(position.GetX(), position.GetY() + font.m_dVisina / 2);
    AddTextToModelSpace(text, position, justification, font);
}

void IspisiLinijeCentrirano(const OCArray<CString>& lines, CTacka2d q, epgFont font)
{
    const int n = lines.GetSize();
    const double h = font.m_dVisina;
    const double korak = 1.3 * h;
    // Line i's middle lies (n - 1) / 2 - i pitches above q: the block is centred on it.
    for (int i = 0; i < n; ++i)
    {
        const double y = q.GetY() + ((n - 1) / 2.0 - i) * korak;
        AddTextToModelSpace(lines[i], CTacka2d(q.GetX(), y + h / 2), 1, font);
    }
}

void IspisiPrelomljenTekst(const CString& text, CTacka2d q, epgFont font, int n)
{
    OCArray<CString> lines;
    WrapTextToLines(text, lines, n);
    IspisiLinijeCentrirano(lines, q, font);
}
