#include "elementwizards/framework/CrtezModela.h"
#include "entitystore/BaseManager.h"
#include "entitystore/CelikItem.h"
#include "entitystore/Dokument.h"
#include "entitystore/OblikovanjeArmatureItem.h"
#include "entitystore/Propis.h"
#include "geometryzvx/bars/ModifikatorPoliLinije3d.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Vektor.h"
#include "geometryzvx/primitives/Toler.h"
#include "settings/AcadTextStyle.h"
#include "host/AcDbCircle.h"
#include "host/AcDbDimension.h"
#include "host/AcDbLine.h"
#include "host/AcDbPolyline.h"
#include "host/AcDbText.h"
#include "host/DbDatabase.h"
#include "host/DbSymbolTable.h"
#include "host/HostAppServices.h"

#include <memory>
#include <numbers>

namespace
{
AcGePoint3d Tacka3d(const CTacka& t)
{
    return AcGePoint3d(t.GetX(), t.GetY(), 0);
}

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
} // namespace

CModelCrteza::CModelCrteza()
{
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbBlockTable* blokovi = nullptr;
    if (!db || db->getBlockTable(blokovi, AcDb::kForRead) != Acad::eOk) return;
    if (blokovi->getAt(ACDB_MODEL_SPACE, m_model, AcDb::kForWrite) != Acad::eOk) m_model = nullptr;
    blokovi->close();
}

CModelCrteza::~CModelCrteza()
{
    if (m_model) m_model->close();
}

bool CModelCrteza::Dodaj(AcDbEntity* e)
{
    AcDbObjectId id;
    if (m_model && m_model->appendAcDbEntity(id, e) == Acad::eOk) return true;
    delete e;
    return false;
}

void DodajLinijuModela(CModelCrteza& model, const CTacka& a, const CTacka& b, int boja, AcDbObjectId tip)
{
    auto* linija =
        new AcDbLine(AcGePoint3d(a.GetX(), a.GetY(), a.GetZ()), AcGePoint3d(b.GetX(), b.GetY(), b.GetZ()));
    if (!model.Dodaj(linija)) return;
    if (boja >= 0) linija->setColorIndex(boja);
    if (!tip.isNull()) linija->setLinetype(tip);
    linija->close();
}

void DodajLinijuModela(CTacka2d a, CTacka2d b)
{
    CModelCrteza model;
    auto* linija = new AcDbLine(AcGePoint3d(a.GetX(), a.GetY(), 0), AcGePoint3d(b.GetX(), b.GetY(), 0));
    linija->setColorIndex(0);
    if (model.Dodaj(linija)) linija->close();
}

void DodajKrugModela(CModelCrteza& model, const CTacka& centar, double r, double debljina)
{
    auto* krug =
        new AcDbCircle(AcGePoint3d(centar.GetX(), centar.GetY(), centar.GetZ()), AcGeVector3d(0, 0, 1), r);
    krug->setThickness(debljina);
    if (model.Dodaj(krug)) krug->close();
}

void DodajKrugModela(CTacka2d centar, double r, double debljina)
{
    CModelCrteza model;
    DodajKrugModela(model, CTacka(centar.GetX(), centar.GetY(), 0), r, debljina);
}

bool DodajPolilinijuModela(CModelCrteza& model, const CPoliLinija3d& poli)
{
    auto* pl = new AcDbPolyline;
    if (!poli.MakeAcDbPolyline(*pl, -1.0, CToler::gDefltTol) || !model.Dodaj(pl))
    {
        if (!pl->database()) delete pl;
        return false;
    }
    pl->setColorIndex(256);
    pl->close();
    return true;
}

void DodajTekstModela(CModelCrteza& model, const CString& tekst, CTacka2d polozaj, int justification,
                      double visina, int boja, double rotacija)
{
    const AcGePoint3d tacka(polozaj.GetX(), polozaj.GetY(), 0.0);
    auto* t = new AcDbText;
    t->setTextString(tekst);
    t->setHeight(visina);
    t->setTextStyle(TextStyleId(ES4StilTeksta(13)));
    t->setHorizontalMode(Poravnanje(justification));
    t->setVerticalMode(AcDb::kTextTop);
    t->setPosition(tacka);
    t->setAlignmentPoint(tacka);
    t->setRotation(rotacija);
    if (!model.Dodaj(t)) return;
    // Model space gives a new entity the drawing's defaults: the colour after them.
    t->setColorIndex(boja);
    t->close();
}

COblikovanjeArmatureItem OblikSipkeSheme(const CString* celik, const CString* oblArm)
{
    CBaseManager mgr;
    const CDokument* dok = CDokument::getR(mgr);
    const CPropis propis = dok ? dok->GetPropis() : CPropis::Ugradjeni();
    if (dok) mgr.closeobj(dok);
    const CCelikItem* primer = propis.GetCelikExample();
    if (celik && oblArm)
        return propis.GetOblArm(celik->IsEmpty() && primer ? primer->GetNaziv() : *celik, *oblArm);
    if (primer && primer->GetOblArmExampleZaSipke()) return *primer->GetOblArmExampleZaSipke();
    return COblikovanjeArmatureItem();
}

void DodajSavijenuSipkuModela(CModelCrteza& model, const CPoliLinija3d& poli,
                              const COblikovanjeArmatureItem& item, double faktor, double m, int pocetak,
                              int kraj)
{
    CSavijanjePoliLinije3d savijanje(nullptr);
    savijanje.m_eKukaPocetak = pocetak;
    savijanje.m_eKukaKraj = kraj;
    savijanje.m_dUgaoKuke = item.GetAlfa();
    savijanje.m_dDuzinaKuke = item.GetL1() * faktor;
    savijanje.m_dPrecnikTrna = item.GetR1() * faktor;
    savijanje.m_dPrecnikSipke = item.GetPrecnik() * faktor;
    savijanje.m_dMetaraPoJedinici = m;
    const CToler& tol = CToler::gDefltTol;
    CPoliLinija3d p = poli;
    int uspeh = 1;
    savijanje.Modifikuj(uspeh, p, p.DaLiJeLinija(tol) ? CVektor::zVektor : CVektor(0, 0, 0), nullptr);
    DodajPolilinijuModela(model, p);
}

AcDbObjectId NadjiStilKote(const CString& stil)
{
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbDimStyleTable* stilovi = nullptr;
    if (!db || db->getDimStyleTable(stilovi, AcDb::kForRead) != Acad::eOk) return AcDbObjectId();
    AcDbObjectId nadjen;
    AcDbSymbolTable::Iterator* it = nullptr;
    stilovi->newIterator(it);
    std::unique_ptr<AcDbSymbolTable::Iterator> vlasnik(it);
    for (; it && !it->done() && nadjen.isNull(); it->step())
    {
        AcDbObjectId id;
        AcDbSymbolTableRecord* zapis = nullptr;
        if (it->getRecordId(id) != Acad::eOk || id.isErased() ||
            it->getRecord(zapis, AcDb::kForRead) != Acad::eOk)
            continue;
        const wchar_t* naziv = nullptr;
        if (zapis->getName(naziv) == Acad::eOk && naziv && stil == CString(naziv)) nadjen = id;
        zapis->close();
    }
    stilovi->close();
    return nadjen;
}

void DodajKotuModela(CModelCrteza& model, bool horizontalna, const CTacka& p1, const CTacka& p2,
                     const CTacka& linija, const CString& tekst, const AcDbObjectId& stil)
{
    auto* kota = new AcDbRotatedDimension(horizontalna ? 0.0 : std::numbers::pi / 2, Tacka3d(p1), Tacka3d(p2),
                                          Tacka3d(linija), tekst, stil);
    if (model.Dodaj(kota)) kota->close();
}

CKotiranjePreseka::~CKotiranjePreseka()
{
    delete m_model;
}

bool CKotiranjePreseka::Otvori(const CString& stil)
{
    m_stil = NadjiStilKote(stil);
    delete m_model;
    m_model = nullptr;
    m_model = new CModelCrteza;
    return m_model->Otvoren();
}

void CKotiranjePreseka::DodajKotu(bool horizontalna, const CTacka& p1, const CTacka& p2, const CTacka& linija,
                                  const CString& tekst)
{
    if (m_model && m_model->Otvoren()) DodajKotuModela(*m_model, horizontalna, p1, p2, linija, tekst, m_stil);
}
