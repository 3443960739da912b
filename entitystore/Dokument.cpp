#include "entitystore/Dokument.h"
#include "entitystore/Sipka.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Oplata.h"
#include "host/Arx.h"
#include "host/DbDatabase.h"
#include "host/DbDictionary.h"
#include "host/HostAppServices.h"

#include <memory>
#include <vector>

ACRX_DXF_DEFINE_MEMBERS(CDokument, S4Object, 0, L"S4DOKUMENT", L"Stavrix7")

namespace
{
const wchar_t kRecnik[] = L"S4DICT";
const wchar_t kKljuc[] = L"DOKUMENT";

AcDbDatabase* Crtez(const CBaseManager& manager)
{
    return manager.database() ? manager.database() : acdbHostApplicationServices()->workingDatabase();
}

// The dictionary of the product in the named objects, made when `napravi` is set.
AcDbDictionary* OtvoriRecnik(AcDbDatabase* db, AcDb::OpenMode mode, bool napravi)
{
    AcDbDictionary* nod = nullptr;
    if (!db || db->getNamedObjectsDictionary(nod, napravi ? AcDb::kForWrite : AcDb::kForRead) != Acad::eOk)
        return nullptr;
    AcDbObject* objekat = nullptr;
    AcDbDictionary* recnik = nullptr;
    if (nod->getAt(kRecnik, objekat, mode) == Acad::eOk)
    {
        recnik = dynamic_cast<AcDbDictionary*>(objekat);
        if (!recnik) objekat->close();
    }
    else if (napravi)
    {
        recnik = new AcDbDictionary;
        AcDbObjectId id;
        if (nod->setAt(kRecnik, recnik, id) != Acad::eOk)
        {
            delete recnik;
            recnik = nullptr;
        }
    }
    nod->close();
    return recnik;
}
} // namespace

CDokument::CDokument() : CS4Sadrzalac({L"COplata", L"CWizard"}, {}), m_propis(CPropis::Ugradjeni())
{
    m_stilKote.PostaviVlasnika(this);
}

bool CDokument::exists(const CBaseManager& manager, CId& id)
{
    AcDbDictionary* recnik = OtvoriRecnik(Crtez(manager), AcDb::kForRead, false);
    if (!recnik) return false;
    AcDbObjectId objectId;
    bool ima = recnik->getAt(kKljuc, objectId) == Acad::eOk;
    recnik->close();
    if (ima) id = CId(objectId);
    return ima;
}

CDokument* CDokument::Otvori(CBaseManager& manager, bool upis)
{
    CId id;
    if (!exists(manager, id)) return nullptr;
    S4Object* objekat = upis ? manager.getobjW(id) : manager.getobjR(id);
    auto* dokument = dynamic_cast<CDokument*>(objekat);
    if (!dokument) manager.closeobj(objekat);
    return dokument;
}

CDokument* CDokument::getR(CBaseManager& manager)
{
    return Otvori(manager, false);
}

CDokument* CDokument::getW(CBaseManager& manager)
{
    return Otvori(manager, true);
}

bool CDokument::InitDocument(AcDbDatabase* db)
{
    CBaseManager manager(db);
    if (CDokument* dokument = getW(manager))
    {
        if (int promenjeno = dokument->PrenumerisiOplate(manager))
            acutPrintf(L"\nRedni brojevi oplata su sredjeni (%d).\n", promenjeno);
        manager.closeobj(dokument);
        if (int bezPozicije = ASipka::BrojBezPozicije(Crtez(manager)))
            acutPrintf(L"\nSipke bez pozicije: %d.\n", bezPozicije);
        return true;
    }
    CId postoji;
    if (exists(manager, postoji)) return false;
    AcDbDictionary* recnik = OtvoriRecnik(Crtez(manager), AcDb::kForWrite, true);
    if (!recnik) return false;
    auto* dokument = new CDokument;
    dokument->m_stilKote.PreuzmiIzAplikacije();
    AcDbObjectId id;
    Acad::ErrorStatus es = recnik->setAt(kKljuc, dokument, id);
    recnik->close();
    if (es != Acad::eOk)
    {
        delete dokument;
        return false;
    }
    dokument->close();
    CDokument* otvoren = getW(manager);
    if (!otvoren) return false;
    auto* oplata = new COplata;
    oplata->SetNaziv(L"Oplata");
    otvoren->SetTekucaOplata(otvoren->DodajOplatu(manager, oplata));
    manager.closeobj(otvoren);
    return true;
}

void CDokument::IzvestajNijeProcitan(Acad::ErrorStatus es, bool reci)
{
    m_ReportSettings = CReportSettings();
    m_nInitReport = 0;
    if (reci)
        acutPrintf(L"\nPodesavanja izvestaja crteza nisu procitana (%d); vaze podrazumevana.\n", (int)es);
}

Acad::ErrorStatus CDokument::SIzvestajCitanje::ReadFromDWG(AcDbDwgFiler* filer)
{
    const Acad::ErrorStatus es = d.m_ReportSettings.ReadFromDWG(filer);
    if (es == Acad::eOk) return es;
    // An unknown version has told of itself.
    d.IzvestajNijeProcitan(es, es != Acad::eMakeMeProxy);
    filer->resetFilerStatus();
    std::vector<BYTE> ostatak(filer->bytes().size() - filer->position());
    return filer->readBytes(ostatak.data(), ostatak.size());
}

Acad::ErrorStatus CDokument::SIzvestajCitanje::ReadFromDXF(AcDbDxfFiler* filer)
{
    const Acad::ErrorStatus es = d.m_ReportSettings.ReadFromDXF(filer);
    if (es == Acad::eOk) return es;
    d.IzvestajNijeProcitan(es, true);
    filer->resetFilerStatus();
    resbuf rb;
    while (!filer->atEOF())
        if (filer->readResBuf(&rb) != Acad::eOk) return filer->filerStatus();
    return Acad::eOk;
}

void CDokument::SetVidljiv(int vidljiv)
{
    S4Object::SetVidljiv(vidljiv);
    if (AcDbDatabase* db = database()) db->setProductVisible(vidljiv != 0);
}

bool CDokument::SetRazmera(double razmera)
{
    if (!(razmera > 0)) return false;
    m_dRazmera = razmera;
    return true;
}

bool CDokument::SetKolikoJeMetaraACADUnit(double metara)
{
    if (!(metara > 0)) return false;
    m_dKolikoJeMetaraACADUnit = metara;
    return true;
}

void CDokument::PostaviShirinuTabliceACU(double sirina)
{
    if (std::isfinite(sirina) && sirina >= 0) m_dShirinaTabliceACU = sirina;
}

epgFont CDokument::GetFont(int indeks) const
{
    return indeks >= 0 && indeks < kBrojFontova ? m_fontovi[indeks] : epgFont();
}

void CDokument::SetFont(int indeks, const epgFont& font)
{
    if (indeks >= 0 && indeks < kBrojFontova) m_fontovi[indeks] = font;
}

bool CDokument::PostojiGrupaOplataSaOvimImenom(CBaseManager& manager, const CString& ime) const
{
    std::unique_ptr<AObjectIdArray> oplate(ObjectArrayR(0));
    for (int i = 0; i < oplate->BrojElemenata(); ++i)
    {
        auto* oplata = dynamic_cast<COplata*>(manager.getobjR(oplate->DajId(i)));
        bool ima = oplata && oplata->GetImeGrupe() == ime;
        manager.closeobj(oplata);
        if (ima) return true;
    }
    return false;
}

CId CDokument::DodajOplatu(CBaseManager& manager, COplata* oplata)
{
    std::unique_ptr<AObjectIdArray> oplate(ObjectArrayW(0));
    if (!oplate)
    {
        delete oplata;
        return CId();
    }
    oplata->SetRedniBroj(oplate->BrojElemenata());
    return oplate->DodajNovi(oplata, manager);
}

bool CDokument::UkloniOplatu(CBaseManager& manager, const CId& id)
{
    std::unique_ptr<AObjectIdArray> oplate(ObjectArrayW(0));
    if (!oplate || !oplate->UkloniId(id, manager)) return false;
    manager.removeobj(id);
    PrenumerisiOplate(manager);
    if (m_idTekucaOplata == id) m_idTekucaOplata = oplate->DajId(0);
    return true;
}

int CDokument::PrenumerisiOplate(CBaseManager& manager)
{
    std::unique_ptr<AObjectIdArray> oplate(ObjectArrayR(0));
    int promenjeno = 0;
    for (int i = 0; i < oplate->BrojElemenata(); ++i)
    {
        auto* oplata = dynamic_cast<COplata*>(manager.getobjR(oplate->DajId(i)));
        bool treba = oplata && oplata->GetRedniBroj() != i;
        manager.closeobj(oplata);
        if (!treba) continue;
        oplata = dynamic_cast<COplata*>(manager.getobjW(oplate->DajId(i)));
        if (!oplata) continue;
        oplata->SetRedniBroj(i);
        manager.closeobj(oplata);
        ++promenjeno;
    }
    return promenjeno;
}
