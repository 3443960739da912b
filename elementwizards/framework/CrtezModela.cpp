#include "elementwizards/framework/CrtezModela.h"
#include "host/AcDbCircle.h"
#include "host/AcDbDimension.h"
#include "host/AcDbLine.h"
#include "host/DbDatabase.h"
#include "host/DbSymbolTable.h"
#include "host/HostAppServices.h"

#include <memory>
#include <numbers>

namespace
{
AcDbBlockTableRecord* OtvoriModel()
{
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbBlockTable* blokovi = nullptr;
    if (!db || db->getBlockTable(blokovi, AcDb::kForRead) != Acad::eOk) return nullptr;
    AcDbBlockTableRecord* model = nullptr;
    if (blokovi->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite) != Acad::eOk) model = nullptr;
    blokovi->close();
    return model;
}

// Takes e into the open model space; e is deleted when the drawing refuses it.
void Dodaj(AcDbBlockTableRecord* model, AcDbEntity* e)
{
    AcDbObjectId id;
    if (model && model->appendAcDbEntity(id, e) == Acad::eOk)
        e->close();
    else
        delete e;
}
} // namespace

void DodajLinijuModela(CTacka2d a, CTacka2d b)
{
    AcDbBlockTableRecord* model = OtvoriModel();
    auto* linija = new AcDbLine(AcGePoint3d(a.GetX(), a.GetY(), 0), AcGePoint3d(b.GetX(), b.GetY(), 0));
    linija->setColorIndex(0);
    Dodaj(model, linija);
    if (model) model->close();
}

void DodajKrugModela(CTacka2d centar, double r, double debljina)
{
    AcDbBlockTableRecord* model = OtvoriModel();
    auto* krug = new AcDbCircle(AcGePoint3d(centar.GetX(), centar.GetY(), 0), AcGeVector3d(0, 0, 1), r);
    krug->setThickness(debljina);
    Dodaj(model, krug);
    if (model) model->close();
}

CKotiranjePreseka::~CKotiranjePreseka()
{
    if (m_model) m_model->close();
}

bool CKotiranjePreseka::Otvori(const CString& stil)
{
    m_stil = AcDbObjectId();
    if (AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase())
    {
        AcDbDimStyleTable* stilovi = nullptr;
        if (db->getDimStyleTable(stilovi, AcDb::kForRead) == Acad::eOk)
        {
            AcDbSymbolTable::Iterator* it = nullptr;
            stilovi->newIterator(it);
            std::unique_ptr<AcDbSymbolTable::Iterator> vlasnik(it);
            for (; it && !it->done() && m_stil.isNull(); it->step())
            {
                AcDbObjectId id;
                AcDbSymbolTableRecord* zapis = nullptr;
                if (it->getRecordId(id) != Acad::eOk || id.isErased() ||
                    it->getRecord(zapis, AcDb::kForRead) != Acad::eOk)
                    continue;
                const wchar_t* naziv = nullptr;
                if (zapis->getName(naziv) == Acad::eOk && naziv && stil == CString(naziv)) m_stil = id;
                zapis->close();
            }
            stilovi->close();
        }
    }
    if (m_model) m_model->close();
    m_model = OtvoriModel();
    return m_model != nullptr;
}

void CKotiranjePreseka::DodajKotu(bool horizontalna, const CTacka& p1, const CTacka& p2, const CTacka& linija,
                                  const CString& tekst)
{
    if (!m_model) return;
    auto tacka = [](const CTacka& t) { return AcGePoint3d(t.GetX(), t.GetY(), 0); };
    Dodaj(m_model, new AcDbRotatedDimension(horizontalna ? 0.0 : std::numbers::pi / 2, tacka(p1), tacka(p2),
                                            tacka(linija), tekst, m_stil));
}
