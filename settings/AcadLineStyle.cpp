#include "settings/AcadLineStyle.h"
#include "settings/TabelaSimbola.h"
#include "coresvc/Assert.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"

#include "classlib/CString.h"

#include <cmath>
#include <vector>

namespace
{
const CString& ImeStila(ES4StilLinije stil)
{
    static const std::vector<CString> imena = []
    {
        std::vector<CString> v;
        for (int i = 0; i < 5; ++i)
        {
            CString s;
            s.Format(L"S4LS%02d", i + 1);
            v.push_back(s);
        }
        return v;
    }();
    return imena[stil];
}

std::vector<double> Crtice(ES4StilLinije stil)
{
    switch (stil)
    {
    case eslsIsprekidana:
    case eslsPomocna:
        return {3.0, -1.0};
    case eslsCrtaTacka:
        return {3.0, -1.0, 0.0, -1.0};
    case eslsCrtaDveTacke:
        return {3.0, -1.0, 0.0, -1.0, 0.0, -1.0};
    default:
        return {0.0, -1.0};
    }
}

void PostaviCrtice(AcDbLinetypeTableRecord* zapis, const std::vector<double>& crtice)
{
    double duzina = 0.0;
    for (double c : crtice)
        duzina += std::fabs(c);
    zapis->setNumDashes((int)crtice.size());
    zapis->setPatternLength(duzina);
    for (size_t i = 0; i < crtice.size(); ++i)
        zapis->setDashLengthAt((int)i, crtice[i]);
}

bool IsteCrtice(const AcDbLinetypeTableRecord* zapis, const std::vector<double>& crtice)
{
    if (zapis->numDashes() != (int)crtice.size()) return false;
    for (size_t i = 0; i < crtice.size(); ++i)
        if (zapis->dashLengthAt((int)i) != crtice[i]) return false;
    return true;
}

AcDbLinetypeTable* OtvoriTabelu(AcDbDatabase* db)
{
    AcDbLinetypeTable* pTable = nullptr;
    db->getLinetypeTable(pTable, AcDb::kForRead);
    S4_ASSERT(pTable);
    return pTable;
}
} // namespace

AcDbObjectId LineStyleId(ES4StilLinije stil)
{
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    if (!db) return AcDbObjectId();
    const std::vector<double> crtice = Crtice(stil);
    return NadjiIliDodajZapis<AcDbLinetypeTableRecord>(
        OtvoriTabelu(db), ImeStila(stil),
        [&](AcDbLinetypeTableRecord* zapis)
        {
            if (!IsteCrtice(zapis, crtice) && zapis->upgradeOpen() == Acad::eOk) PostaviCrtice(zapis, crtice);
        },
        [&](AcDbLinetypeTableRecord* zapis) { PostaviCrtice(zapis, crtice); });
}

AcDbObjectId LineStyleId_ExistingOnly(ES4StilLinije stil)
{
    AcDbObjectId id;
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    if (!db) return id;
    AcDbLinetypeTable* pTable = OtvoriTabelu(db);
    pTable->getAt(ImeStila(stil), id);
    pTable->close();
    return id;
}
