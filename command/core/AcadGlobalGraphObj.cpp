#include "command/core/AcadGlobalGraphObj.h"
#include "command/core/DodavanjeUModelSpace.h"
#include "command/core/Misc.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor.h"
#include "host/AcDbCircle.h"
#include "host/AcDbLine.h"
#include "host/AcDbPolyline.h"
#include "host/AcDbText.h"
#include "host/DbDatabase.h"

#include <memory>
#include <set>
#include <string>
#include <utility>

namespace
{
// Layers by drawing and name.
using SlojeviCrteza = std::set<std::pair<AcDbDatabase*, std::wstring>>;

// Locks or unlocks the layers.
void PostaviZakljucanost(const SlojeviCrteza& slojevi, bool zakljucan)
{
    for (const auto& [db, ime] : slojevi)
    {
        AcDbLayerTable* tabela = nullptr;
        if (db->getLayerTable(tabela, AcDb::kForRead) != Acad::eOk) continue;
        AcDbLayerTableRecord* sloj = nullptr;
        if (tabela->getAt(ime.c_str(), sloj, AcDb::kForWrite) == Acad::eOk)
        {
            sloj->setIsLocked(zakljucan);
            sloj->close();
        }
        tabela->close();
    }
}
} // namespace

CAcadGlobalGraphObj::CAcadGlobalGraphObj() : m_ids(0, 8) {}

CAcadGlobalGraphObj::~CAcadGlobalGraphObj()
{
    RemoveAll();
}

bool CAcadGlobalGraphObj::Dodaj(AcDbEntity* entitet, AcDbObjectId& id)
{
    if (!DodajUModelSpace(entitet, id)) return false;
    m_ids.append(id);
    return true;
}

void CAcadGlobalGraphObj::AddLine(CDuz const& duz)
{
    AcDbObjectId id;
    auto* linija = new AcDbLine(duz.GetTeme1().GetAcGePoint(), duz.GetTeme2().GetAcGePoint());
    if (Dodaj(linija, id)) linija->close();
}

void CAcadGlobalGraphObj::AddArc(CLuk const& luk)
{
    AcDbObjectId id = CMisc::DrawArc(luk.GetArc3d(), 0);
    if (!id.isNull()) m_ids.append(id);
}

void CAcadGlobalGraphObj::AddPoliLiniju3d(CPoliLinija3d const& poli)
{
    CDuz duz;
    CLuk luk;
    for (int i = 0; i < poli.BrojSegmenata(); ++i)
        if (poli.GetSegment(i, duz, luk, CToler::gDefltTol) == ASegment3d::SG_DUZ3D)
            AddLine(duz);
        else
            AddArc(luk);
}

void CAcadGlobalGraphObj::AddCircle(CTacka const& centre, double radius, CVektor const& normal)
{
    AcDbObjectId id;
    auto* krug = new AcDbCircle(centre.GetAcGePoint(), normal.GetAcGeVector(), radius);
    if (Dodaj(krug, id)) krug->close();
}

AcDbObjectId CAcadGlobalGraphObj::AddText(CTacka const& position, wchar_t const* text, double height,
                                          double rotation, AcDbObjectId style)
{
    AcDbObjectId id;
    auto* tekst = new AcDbText(position.GetAcGePoint(), text, style, height, rotation);
    if (!Dodaj(tekst, id)) return AcDbObjectId();
    tekst->close();
    return id;
}

AcDbObjectId CAcadGlobalGraphObj::AddPolilinija3d_komplet(CPoliLinija3d const& poli, double width)
{
    auto polilinija = std::make_unique<AcDbPolyline>();
    if (!poli.MakeAcDbPolyline(*polilinija, width, CToler::gDefltTol)) return AcDbObjectId();
    AcDbObjectId id;
    AcDbPolyline* dodata = polilinija.release();
    if (!Dodaj(dodata, id)) return AcDbObjectId();
    dodata->setColorIndex(3);
    dodata->close();
    return id;
}

void CAcadGlobalGraphObj::RemoveLast()
{
    if (m_ids.length()) Obrisi(m_ids.length() - 1);
}

void CAcadGlobalGraphObj::RemoveAll()
{
    Obrisi(0);
}

// The layers of the entities that are locked are unlocked for the erase and locked again after
// it, so that a user's locked layer stays locked.
void CAcadGlobalGraphObj::Obrisi(int od)
{
    SlojeviCrteza zakljucani;
    for (int i = od; i < m_ids.length(); ++i)
    {
        AcDbEntity* entitet = nullptr;
        if (acdbOpenAcDbEntity(entitet, m_ids[i], AcDb::kForRead) != Acad::eOk) continue;
        if (entitet->database() && entitet->database()->isLayerLocked(entitet->layer()))
            zakljucani.insert({entitet->database(), entitet->layer()});
        entitet->close();
    }
    PostaviZakljucanost(zakljucani, false);
    for (int i = od; i < m_ids.length(); ++i)
    {
        AcDbEntity* entitet = nullptr;
        if (acdbOpenAcDbEntity(entitet, m_ids[i], AcDb::kForWrite) != Acad::eOk) continue;
        entitet->erase();
        entitet->close();
    }
    PostaviZakljucanost(zakljucani, true);
    while (m_ids.length() > od)
        m_ids.removeLast();
}
