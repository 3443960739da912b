#include "cmdrefs/ui/KotaJig.h"

#include "cmdrefs/dimensioning/KotiranjeEntiteta.h"
#include "cmdrefs/ui/DlgIzborStilaKote.h"
#include "cmdrefs/ui/StatusJiga.h"
#include "command/core/AcadGlobalGraphObj.h"
#include "command/core/Ads.h"
#include "command/core/EditRefInfo.h"
#include "command/core/Misc.h"
#include "command/core/SelectionCondition.h"
#include "command/core/SelectionSetIterator.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/Instanca.h"
#include "entitystore/MrezaUPreseku.h"
#include "entitystore/ProveraVelikihKoordinata.h"
#include "entitystore/Referenca.h"
#include "entitystore/Sipka.h"
#include "entitystore/creation/Otvoreno.h"
#include "geometryzvx/dimensions/OrtoMod.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Gabarit.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/CoordSystems.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"
#include "host/ge/AcGeMatrix3d.h"
#include "host/ge/AcGeTol.h"
#include "settings/Funkcionalnost.h"

namespace
{
struct SUcs
{
    AcGePoint3d o;
    AcGeVector3d x, y, z;
};

SUcs Ucs()
{
    AcGeMatrix3d m;
    acdbUcsMatrix(m);
    SUcs ucs;
    m.getCoordSystem(ucs.o, ucs.x, ucs.y, ucs.z);
    return ucs;
}

CId IdDokumenta(const CBaseManager& mgr)
{
    CId id;
    CDokument::exists(mgr, id);
    return id;
}
} // namespace

CVektor PravacTekstaPoUglu(double ugao)
{
    const SUcs ucs = Ucs();
    CVektor d(ucs.x);
    d.Rotiranje(ugao, CVektor(ucs.z));
    return d;
}

bool OrtoUkljucen()
{
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    return db && db->orthomode();
}

AcGePoint3d Ortogonalno(const AcGePoint3d& ref, const AcGePoint3d& p)
{
    const SUcs ucs = Ucs();
    return COrtoMod(CTacka(ref), CVektor(ucs.x), CVektor(ucs.y)).Tacka(CTacka(p)).GetAcGePoint();
}

AcGePoint3d TackaNaZadatom(const CGeometrijaInstance& g, int procedura, const AcGePoint3d& p)
{
    const SUcs ucs = Ucs();
    return (procedura == 3 ? g.OrtoTacka(CTacka(p), CVektor(ucs.x), CVektor(ucs.y))
                           : g.NajblizaTacka(CTacka(p)))
        .GetAcGePoint();
}

bool IzaberiStiloveKote(const CId& referenca)
{
    if (referenca.IsNull()) return gfnIzaberiTekuceStiloveKote(SEditRefInfo());
    SEditRefInfo info;
    CString stil;
    {
        CBaseManager mgr;
        info = SEditRefInfo(referenca, &mgr);
        if (TOtvoreno<const CDokument> d{mgr, IdDokumenta(mgr)})
            stil = d->GetStilKoteR().DajDefaultNazivStila(info.klasa, 0);
    }
    return gfnIzaberiStilKote(info, stil);
}

void IskljuciEntitete(OCArray<CId>& iskljuceni, std::unique_ptr<CAcadGlobalGraphObj>& isticanje, bool mreze)
{
    const AcArray<AcDbObjectId> izabrani =
        CAds::SelectEntities(CString(gPyLang.Do(ZA_PREVOD(L"Selektovanje entiteta za iskljucivanje"))),
                             CString(gPyLang.Do(ZA_PREVOD(L"Deselektovanje entiteta za iskljucivanje"))));
    CBaseManager mgr;
    for (int i = 0; i < izabrani.length(); ++i)
    {
        const CId id(izabrani[i]);
        TOtvoreno<const S4Entity> e{mgr, id};
        if (!e) continue;
        bool vec = false;
        for (int k = 0; k < iskljuceni.GetSize() && !vec; ++k)
            vec = iskljuceni[k] == id;
        if (vec) continue;
        iskljuceni.Add(id);
        if (!isticanje) isticanje = std::make_unique<CAcadGlobalGraphObj>();
        if (auto* sipka = dynamic_cast<const ASipka*>(e.get()))
        {
            CGeometrijaSipke g;
            sipka->DajSavijenuGeometriju(g, nullptr);
            g.Transformisi(sipka->GetTransform());
            g.PoliLinearizuj();
            isticanje->AddPoliLiniju3d(g.GetPoliLinija3d());
        }
        else if (auto* mreza = dynamic_cast<const CMrezaUPreseku*>(e.get()); mreza && mreze)
        {
            CGeometrijaSipke g = mreza->GetGeometriju();
            g.PoliLinearizuj();
            isticanje->AddPoliLiniju3d(g.GetPoliLinija3d());
        }
    }
}

CKotaJigSample::~CKotaJigSample()
{
    Resetuj();
}

void CKotaJigSample::Resetuj()
{
    for (int i = 0; i < m_kandidati.GetSize(); ++i)
        delete m_kandidati[i];
    m_kandidati.RemoveAll();
}

void CKotaJigSample::NapraviUTacki(CBaseManager& mgr, const OCArray<CId>& ids, const CTacka& tacka,
                                   const CVektor& x)
{
    Resetuj();
    auto* kota = new CKota;
    for (int i = 0; i < ids.GetSize(); ++i)
        kota->AddEntity(ids[i], tacka);
    PostaviStilKandidata(mgr, *kota);
    kota->SetPolozajTeksta(tacka.GetAcGePoint());
    kota->SetPravacTeksta(x.GetAcGeVector());
    kota->CrtajPokazivac(false);
    m_kandidati.Add(kota);
    m_pocetak = m_tekst = tacka;
    m_pravac = x;
    m_nMod = emTacka;
}

void CKotaJigSample::NapraviNaOgradi(CBaseManager& mgr, std::vector<SGrupaPreseka> grupe, const CTacka& T,
                                     const CVektor& x, bool spajanje)
{
    Resetuj();
    SortirajOdTeksta(grupe, T);
    spajanje = spajanje && GrupeSeSpajaju(mgr, grupe);
    CVektor korak(0, 0, 0);
    for (size_t i = 0; i < grupe.size(); ++i)
    {
        std::unique_ptr<CKota> k = KandidatGrupe(mgr, grupe[i]);
        if (i == 0 && grupe.size() > 1)
        {
            const CVektor pravac = T - m_pocetak;
            if (!pravac.IsNull(CToler::gDefltTol))
                korak = pravac.Normal(CToler::gDefltTol) * RazmakRedova(mgr, k->GetKlasaStilaKotiranja());
        }
        k->SetPolozajTeksta((T + korak * m_kandidati.GetSize()).GetAcGePoint());
        k->SetPravacTeksta(x.GetAcGeVector());
        if (spajanje && m_kandidati.GetSize() > 0 && m_kandidati[m_kandidati.GetSize() - 1]->MergeWith(*k))
            continue;
        m_kandidati.Add(k.release());
    }
    m_tekst = T;
}

void CKotaJigSample::PostaviTekst(const CTacka& tacka)
{
    for (int i = 0; i < m_kandidati.GetSize(); ++i)
        m_kandidati[i]->SetPolozajTeksta(tacka.GetAcGePoint());
    m_tekst = tacka;
}

void CKotaJigSample::PostaviPravac(CBaseManager& mgr, const CVektor& d)
{
    if (m_kandidati.GetSize() == 0) return;
    m_kandidati[0]->CrtajPokazivac(true);
    if (m_nMod == emOgrada)
    {
        const double s = RazmakRedova(mgr, m_kandidati[0]->GetKlasaStilaKotiranja());
        const CVektor korak = KorakSlaganja(m_tekst, m_pocetak, d, s);
        for (int i = 0; i < m_kandidati.GetSize(); ++i)
            m_kandidati[i]->SetPolozajTeksta((m_tekst + korak * i).GetAcGePoint());
    }
    m_pravac = d.Normal(CToler::gDefltTol);
    for (int i = 0; i < m_kandidati.GetSize(); ++i)
        m_kandidati[i]->SetPravacTeksta(m_pravac.GetAcGeVector());
}

void CKotaJigSample::PrimeniStilove(CBaseManager& mgr)
{
    PrimeniStiloveKandidata(mgr, m_kandidati);
}

Adesk::Boolean CKotaJigSample::subWorldDraw(AcGiWorldDraw* wd)
{
    for (int i = 0; i < m_kandidati.GetSize(); ++i)
        m_kandidati[i]->worldDraw(wd);
    return true;
}

CKotaJig::CKotaJig() : m_pUzorak(std::make_unique<CKotaJigSample>()) {}

CKotaJig::CKotaJig(const CId& zadati) : CKotaJig()
{
    m_idZadati = zadati;
}

CKotaJig::CKotaJig(const CId& zadati, int procedura) : CKotaJig(zadati)
{
    m_bForsirano = true;
    m_nForsiranaProcedura = procedura;
}

CKotaJig::~CKotaJig() = default;

AcDbEntity* CKotaJig::entity() const
{
    return m_pUzorak.get();
}

int CKotaJig::Procedura() const
{
    const int p = GetProceduraKotiranja(m_eKlasaZadatog);
    return p == epkNema && m_bForsirano ? m_nForsiranaProcedura : p;
}

void CKotaJig::Prompt()
{
    CKotaJigSample& u = *m_pUzorak;
    const bool dveTacke = !m_idZadati.IsNull() && (Procedura() == 2 || Procedura() == 3);
    if (u.m_nKorak == CKotaJigSample::ekPocetak)
        m_linija.Make(dveTacke ? ZA_PREVOD(L"Pozicija teksta") : ZA_PREVOD(L"Pocetna tacka kote"),
                      ZA_PREVOD(L"Set/Izlaz/isKljucivanje"), 1);
    else if (u.m_nKorak == CKotaJigSample::ekTekst)
        m_linija.Make(ZA_PREVOD(L"Pozicija teksta"), ZA_PREVOD(L"Set/Izlaz"), 1);
    else
        m_linija.Make(ZA_PREVOD(L"Ugao teksta"), L"", -1);
    setDispPrompt(m_linija.TextCmdLine());
    setKeywordList(m_linija.TextInitGet());
}

int CKotaJig::Pokreni()
{
    CKotaJigSample& u = *m_pUzorak;
    u.m_nKorak = CKotaJigSample::ekPocetak;
    const CVektor x(Ucs().x);
    if (!m_idZadati.IsNull())
    {
        CBaseManager mgr;
        if (TOtvoreno<const AInstanca> e{mgr, m_idZadati})
        {
            m_bZadatiJeInstanca = true;
            e->DajGeometrijuInstance(m_geomZadatog);
            e->KlasaStilaKotiranja(&m_eKlasaZadatog);
        }
        if (!m_bZadatiJeInstanca) return kCancel;
        const bool spirala = m_geomZadatog.GetTip() == tgsSpirala;
        if (spirala && !m_bForsirano && !CFunkcionalnost::getR().m_Sipka.m_bProceduraKotiranjaSpirale)
            return kCancel;
        if (Procedura() == epkNema) return kCancel;
        if (spirala)
        {
            const CTacka sredina =
                m_geomZadatog.GetPocetakOseSpirale() +
                (m_geomZadatog.GetKrajOseSpirale() - m_geomZadatog.GetPocetakOseSpirale()) * 0.5;
            CProveraVelikihKoordinata::Provera(sredina);
            OCArray<CId> ids;
            ids.Add(m_idZadati);
            u.NapraviUTacki(mgr, ids, sredina, x);
            u.m_uzorakPocetka = sredina.GetAcGePoint();
            u.m_nKorak = CKotaJigSample::ekTekst;
            m_bSpirala = true;
            for (;;)
            {
                Prompt();
                const DragStatus status = drag();
                if (status == kKW1)
                {
                    PromeniStilove();
                    continue;
                }
                if (status == kNormal)
                {
                    u.PostaviPravac(mgr, x);
                    u.m_nKorak = CKotaJigSample::ekPravljenje;
                    break;
                }
                if (status == kKW1 + 1) return kCancel;
                return status;
            }
            Napravi();
            return 0;
        }
    }
    while (u.m_nKorak != CKotaJigSample::ekKraj)
    {
        switch (u.m_nKorak)
        {
        case CKotaJigSample::ekPocetak:
        {
            m_bSpirala = false;
            Prompt();
            const DragStatus status = drag();
            if (status == kKW1)
                PromeniStilove();
            else if (status == kKW1 + 1)
                u.m_nKorak = CKotaJigSample::ekKraj;
            else if (status == kKW1 + 2)
                Iskljuci();
            else if (status != kNormal)
                return status;
            else
            {
                CBaseManager mgr;
                NadjiUTacki(mgr);
                u.m_nKorak = CKotaJigSample::ekTekst;
                if (!m_idZadati.IsNull() && (Procedura() == 2 || Procedura() == 3))
                {
                    u.m_uzorakTeksta = m_kursor;
                    if (u.m_kandidati.GetSize() > 0) u.m_kandidati[0]->SetPolozajTeksta(m_kursor);
                    u.m_tekst = CTacka(m_kursor);
                    u.m_nKorak = CKotaJigSample::ekUgao;
                }
            }
            break;
        }
        case CKotaJigSample::ekTekst:
        {
            Prompt();
            const DragStatus status = drag();
            if (status == kKW1)
                PromeniStilove();
            else if (status == kKW1 + 1)
                u.m_nKorak = CKotaJigSample::ekKraj;
            else if (status != kNormal)
                return status;
            else
            {
                if (u.m_nMod == CKotaJigSample::emOgrada)
                {
                    CBaseManager mgr;
                    NadjiNaOgradi(mgr);
                }
                u.m_nKorak = CKotaJigSample::ekUgao;
            }
            break;
        }
        case CKotaJigSample::ekUgao:
            if (u.m_kandidati.GetSize() > 0 && !m_bSpirala)
            {
                Prompt();
                const DragStatus status = drag();
                if (status != kNormal) return status;
            }
            u.m_nKorak = CKotaJigSample::ekPravljenje;
            break;
        default:
            Napravi();
            if (!m_idZadati.IsNull())
                u.m_nKorak = CKotaJigSample::ekKraj;
            else
            {
                u.Resetuj();
                u.m_nMod = CKotaJigSample::emNista;
                u.m_nKorak = CKotaJigSample::ekPocetak;
            }
        }
    }
    return 0;
}

void CKotaJig::NadjiUTacki(CBaseManager& mgr)
{
    CKotaJigSample& u = *m_pUzorak;
    const CTacka S(u.m_uzorakPocetka);
    CProveraVelikihKoordinata::Provera(S);
    CIzborEntitetaKote izbor(mgr, m_idZadati);
    {
        CSelectionConditionAperture uslov(u.m_uzorakPocetka);
        for (CSelectionSetIterator it(uslov); !it.IsDone(); it.Next())
            izbor.PonudiUTacki(it, S);
    }
    m_bSpirala = izbor.Rezultat() == CIzborEntitetaKote::erSpirala;
    const CVektor x(Ucs().x);
    if (izbor.Entiteti().GetSize() > 0)
        u.NapraviUTacki(mgr, izbor.Entiteti(), S, x);
    else
    {
        u.Resetuj();
        u.m_pocetak = u.m_tekst = S;
        u.m_pravac = x;
        u.m_nMod = CKotaJigSample::emOgrada;
    }
}

void CKotaJig::NadjiNaOgradi(CBaseManager& mgr)
{
    CKotaJigSample& u = *m_pUzorak;
    const CTacka T(u.m_uzorakTeksta);
    const CDuz ograda(u.m_pocetak, T);
    CGabarit gabarit;
    ograda.GetGabarit(gabarit);
    CProveraVelikihKoordinata::Provera(gabarit);
    CIzborEntitetaKote izbor(mgr, CId());
    {
        CSelectionConditionFence uslov(u.m_pocetak.GetAcGePoint(), T.GetAcGePoint());
        for (CSelectionSetIterator it(uslov); !it.IsDone(); it.Next())
            izbor.PonudiNaOgradi(it, ograda, m_iskljuceni);
    }
    m_bSpirala = izbor.Rezultat() == CIzborEntitetaKote::erSpirala;
    if (izbor.Entiteti().GetSize() == 0) return;
    u.NapraviNaOgradi(mgr, GrupisiPreseke(izbor.Entiteti(), izbor.Tacke()), T, CVektor(Ucs().x),
                      CFunkcionalnost::getR().m_Sipka.m_bSpajanjeKota != 0);
}

void CKotaJig::PromeniStilove()
{
    CKotaJigSample& u = *m_pUzorak;
    CId referenca = m_idZadati;
    if (referenca.IsNull() && u.m_kandidati.GetSize() > 0 && u.m_kandidati[0]->CountEntities() > 0)
        referenca = u.m_kandidati[0]->GetEntity(0);
    if (!IzaberiStiloveKote(referenca)) return;
    CBaseManager mgr;
    u.PrimeniStilove(mgr);
}

void CKotaJig::Iskljuci()
{
    IskljuciEntitete(m_iskljuceni, m_pIsticanje, true);
}

void CKotaJig::Napravi()
{
    CBaseManager mgr;
    for (int i = 0; i < m_pUzorak->m_kandidati.GetSize(); ++i)
        if (m_pUzorak->m_kandidati[i]->CountEntities() > 0) NapraviKotu(mgr, *m_pUzorak->m_kandidati[i]);
}

bool CKotaJig::UzorakJeZadati() const
{
    const CKotaJigSample& u = *m_pUzorak;
    return u.m_kandidati.GetSize() == 1 && u.m_kandidati[0]->CountEntities() == 1 &&
           u.m_kandidati[0]->GetEntity(0) == m_idZadati &&
           u.m_kandidati[0]->GetEntityPos(0).IsEqual(CTacka(u.m_uzorakPocetka), CToler::gDefltTol);
}

AcEdJig::DragStatus CKotaJig::sampler()
{
    CKotaJigSample& u = *m_pUzorak;
    const int korak = u.m_nKorak;
    setUserInputControls((UserInputControls)(kAccept3dCoordinates |
                                             (korak == CKotaJigSample::ekUgao ? 0 : kNullResponseAccepted)));
    if (korak == CKotaJigSample::ekPocetak)
    {
        setSpecialCursorType(kNoSpecialCursor);
        AcGePoint3d p;
        const DragStatus status = acquirePoint(p);
        if (status != kNormal) return status;
        const AcGePoint3d sirova = CMisc::GMP(p, 1);
        AcGePoint3d pocetak = sirova;
        if (m_bZadatiJeInstanca && m_geomZadatog.GetTip() != tgsSpirala)
            pocetak = TackaNaZadatom(m_geomZadatog, Procedura(), sirova);
        const bool isto = sirova.isEqualTo(m_kursor, AcGeContext::gTol);
        m_kursor = sirova;
        u.m_uzorakPocetka = pocetak;
        return isto ? kNoChange : kNormal;
    }
    if (korak == CKotaJigSample::ekTekst)
    {
        AcGePoint3d p;
        DragStatus status;
        if (m_bSpirala)
        {
            setSpecialCursorType(kNoSpecialCursor);
            status = acquirePoint(p);
        }
        else
            status = acquirePoint(p, u.m_uzorakPocetka);
        if (status != kNormal) return status;
        const AcGePoint3d t = CMisc::GMP(p, 1);
        if (t.isEqualTo(u.m_uzorakTeksta, AcGeContext::gTol)) return kNoChange;
        u.m_uzorakTeksta = t;
        return kNormal;
    }
    setKeywordList(L"");
    double ugao = 0;
    const DragStatus status = acquireAngle(ugao, u.m_uzorakTeksta);
    if (status != kNormal) return status;
    if (ugao == m_dUgao) return kNoChange;
    if (u.m_nMod == CKotaJigSample::emOgrada && u.m_kandidati.GetSize() > 1 &&
        !PravacDozvoljenPremaOgradi(PravacTekstaPoUglu(ugao), u.m_tekst - u.m_pocetak))
        return kNoChange;
    m_dUgao = ugao;
    return kNormal;
}

Adesk::Boolean CKotaJig::update()
{
    CKotaJigSample& u = *m_pUzorak;
    switch (u.m_nKorak)
    {
    case CKotaJigSample::ekPocetak:
        u.m_uzorakTeksta = u.m_uzorakPocetka;
        if (m_idZadati.IsNull()) return true;
        {
            CBaseManager mgr;
            if (!UzorakJeZadati())
            {
                OCArray<CId> ids;
                ids.Add(m_idZadati);
                u.NapraviUTacki(mgr, ids, CTacka(u.m_uzorakPocetka), CVektor(Ucs().x));
            }
            u.m_kandidati[0]->SetPolozajTeksta(m_kursor);
            u.m_kandidati[0]->SetPravacTeksta(Ucs().x);
        }
        return true;
    case CKotaJigSample::ekTekst:
        if (CTacka(u.m_uzorakTeksta).IsEqual(u.m_pocetak, CToler::gDefltTol)) return false;
        u.PostaviTekst(CTacka(u.m_uzorakTeksta));
        return true;
    case CKotaJigSample::ekUgao:
    {
        CBaseManager mgr;
        u.PostaviPravac(mgr, PravacTekstaPoUglu(m_dUgao));
        return true;
    }
    default:
        return true;
    }
}
