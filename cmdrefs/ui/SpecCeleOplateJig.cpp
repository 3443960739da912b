#include "cmdrefs/ui/SpecCeleOplateJig.h"

#include "cmdrefs/ui/DlgSpecCeleOplate.h"
#include "cmdrefs/ui/SpecifikatorJig.h"
#include "command/core/Misc.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/EntityIterator.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PoprecniPresek.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Serija.h"
#include "entitystore/Sipka.h"
#include "entitystore/creation/Otvoreno.h"
#include "entitystore/creation/PlanKreiranja.h"
#include "geometryzvx/bars/GeometrijaInstance.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/ge/AcGeTol.h"
#include "uicontrols/ResourceScope.h"

#include <algorithm>
#include <set>

namespace
{
const wchar_t kKljucneReci[] = ZA_PREVOD(L"Set/Izlaz");

// Entity list k of the position: the first instance of the class for which uzmi holds, else
// the last instance of the class; null when the list holds none.
template <class T, class F> CId Izaberi(CBaseManager& mgr, const APozicijaSipke& p, int k, F uzmi)
{
    std::unique_ptr<AEntityIdArray> lista(p.EntityArrayR(k));
    CId poslednji;
    for (int i = 0; lista && i < lista->BrojElemenata(); ++i)
    {
        const CId id = lista->DajId(i);
        TOtvoreno<const T> e{mgr, id};
        if (!e) continue;
        if (uzmi(*e)) return id;
        poslednji = id;
    }
    return poslednji;
}

CId Predstavnik(CBaseManager& mgr, const APozicijaSipke& p)
{
    auto uSpecifikaciji = [](const AInstanca& i) { return i.GetSpecifikacija() != 0; };
    CId id = Izaberi<ASerija>(mgr, p, 1, uSpecifikaciji);
    if (id.IsNull())
        id = Izaberi<ASipka>(mgr, p, 0,
                             [](const ASipka& s) { return s.TipSipke() == 1 && s.GetSpecifikacija() != 0; });
    if (id.IsNull()) id = Izaberi<CPoprecniPresek>(mgr, p, 2, uSpecifikaciji);
    return id;
}
} // namespace

void gfnDajEntiteteZaSpecifikatoreOplate(const CId& oplata, int bezSpecifikatora, int uSpecifikaciji,
                                         OCArray<CId>& entiteti, int& bezEntiteta)
{
    entiteti.RemoveAll();
    bezEntiteta = 0;
    struct SStavka
    {
        CId pozicija;
        int broj;
        CId entitet;
    };
    std::vector<SStavka> stavke;
    CBaseManager mgr;
    {
        TOtvoreno<const COplata> o{mgr, oplata};
        if (!o) return;
        const int kolicina = o->GetKolicina();
        std::unique_ptr<AObjectIdArray> pozicije(o->ObjectArrayR(0));
        for (int i = 0; pozicije && i < pozicije->BrojElemenata(); ++i)
        {
            const CId id = pozicije->DajId(i);
            TOtvoreno<const APozicijaSipke> p{mgr, id};
            if (!p) continue;
            const int komada = p->BrojKomadaZaSpecifikaciju() * kolicina;
            if (uSpecifikaciji && komada == 0) continue;
            const CId entitet = Predstavnik(mgr, *p);
            if (entitet.IsNull())
            {
                if (komada != 0) ++bezEntiteta;
                continue;
            }
            stavke.push_back({id, p->GetRedniBroj(), entitet});
        }
    }
    if (bezSpecifikatora && !stavke.empty())
    {
        std::set<CId> pozicije, saSpecifikatorom;
        for (const SStavka& s : stavke)
            pozicije.insert(s.pozicija);
        for (CEntityIterator it(mgr.database(), ACDB_MODEL_SPACE); !it.is_done(); it.next())
        {
            CId opisan;
            if (TOtvoreno<const CSpecifikator> s{mgr, it.getId()})
                opisan = s->GetEntity();
            else
                continue;
            TOtvoreno<const AInstanca> e{mgr, opisan};
            if (e && pozicije.count(e->GetParent())) saSpecifikatorom.insert(e->GetParent());
        }
        std::erase_if(stavke, [&](const SStavka& s) { return saSpecifikatorom.count(s.pozicija) != 0; });
    }
    std::stable_sort(stavke.begin(), stavke.end(),
                     [](const SStavka& a, const SStavka& b) { return a.broj < b.broj; });
    for (const SStavka& s : stavke)
        entiteti.Add(s.entitet);
}

void gfnRasporediSpecifikatore(const OCArray<CGabarit>& gabariti, int nacin, double razmakRedova,
                               double razmakStubaca, double sirina, int ravnomerno, OCArray<CVektor>& pomaci)
{
    const int n = (int)gabariti.GetSize();
    pomaci.SetSize(n);
    const CToler& tol = CToler::gDefltTol;
    if (nacin == 1)
    {
        double x = 0;
        for (int i = 0; i < n; ++i)
        {
            pomaci[i] = CVektor(x, 0, gabariti[i].GetMaxTeme().GetZ());
            x += gabariti[i].GetDeltaX() + razmakStubaca;
        }
        return;
    }
    if (nacin != 2)
    {
        double y = 0;
        for (int i = 0; i < n; ++i)
        {
            pomaci[i] = CVektor(0, y, gabariti[i].GetMaxTeme().GetZ());
            y -= gabariti[i].GetDeltaY() + razmakRedova;
        }
        return;
    }
    // Each row from its first index to the next row's.
    std::vector<int> pocetci;
    double sirinaReda = 0;
    for (int i = 0; i < n; ++i)
    {
        const double w = gabariti[i].GetDeltaX();
        if (!pocetci.empty() && CToler::ManjiJednak(sirinaReda + razmakStubaca + w, sirina, tol))
            sirinaReda += razmakStubaca + w;
        else
        {
            pocetci.push_back(i);
            sirinaReda = w;
        }
    }
    pocetci.push_back(n);
    double y = 0;
    for (size_t r = 0; r + 1 < pocetci.size(); ++r)
    {
        const int od = pocetci[r], doo = pocetci[r + 1], broj = doo - od;
        double zbir = 0, visina = 0;
        for (int i = od; i < doo; ++i)
        {
            zbir += gabariti[i].GetDeltaX();
            if (i == od || CToler::Veci(gabariti[i].GetDeltaY(), visina, tol))
                visina = gabariti[i].GetDeltaY();
        }
        const double dodatak =
            ravnomerno && broj > 1 ? (sirina - ((broj - 1) * razmakStubaca + zbir)) / (broj - 1) : 0.0;
        double x = 0;
        for (int i = od; i < doo; ++i)
        {
            pomaci[i] = CVektor(x, y, gabariti[i].GetMaxTeme().GetZ());
            x += gabariti[i].GetDeltaX() + razmakStubaca + dodatak;
        }
        y -= visina + razmakRedova;
    }
}

// ---- the sample ----

void CSpecCeleOplateJigSample::Resetuj()
{
    m_specifikatori.clear();
    m_postavke.clear();
    m_gabariti.RemoveAll();
    m_geometrije.clear();
}

bool CSpecCeleOplateJigSample::Napravi(const CId& entitet)
{
    CSpecifikator* nov = nullptr;
    CTransform postavka;
    int redova = 0;
    double razmera = 0;
    const int ok = CSpecifikator::NapraviSpecifikatora(
        entitet, CTacka::origin, m_bSaOkvirom, m_bVodoravno, m_dUgao, m_bLevo, m_bDesno, m_bGore, m_bDole,
        m_bObrtY, m_nBrojRedova, m_strStil, m_eVodoravno, m_eUspravno, m_bSaOkvirom, m_dSirinaSlike, nov,
        postavka, redova, razmera, 1);
    std::unique_ptr<CSpecifikator> s(nov);
    if (!ok || !s) return false;
    // The extents take the whole frame in.
    const int gore = s->DajCrtanjeOkviraGore(), dole = s->DajCrtanjeOkviraDole();
    s->PostaviCrtanjeOkviraGore(1);
    s->PostaviCrtanjeOkviraDole(1);
    CGabarit gabarit;
    const int greska = s->DajGabarit(gabarit, m_bSaOkvirom ? 0 : 1);
    s->PostaviCrtanjeOkviraGore(gore);
    s->PostaviCrtanjeOkviraDole(dole);
    if (greska != 0) return false;
    CGeometrijaInstance geometrija;
    {
        CBaseManager mgr;
        if (TOtvoreno<const AInstanca> e{mgr, entitet}) e->DajGeometrijuInstance(geometrija);
    }
    m_specifikatori.push_back(std::move(s));
    m_postavke.push_back(postavka);
    m_gabariti.Add(gabarit);
    m_geometrije.push_back(std::move(geometrija));
    return true;
}

void CSpecCeleOplateJigSample::Rasporedi(const CTacka& bazna)
{
    OCArray<CVektor> pomaci;
    gfnRasporediSpecifikatore(m_gabariti, m_nNacin, m_dRazmakRedova, m_dRazmakStubaca, m_dSirina,
                              m_bRavnomerno, pomaci);
    for (size_t i = 0; i < m_specifikatori.size(); ++i)
    {
        const CGabarit& g = m_gabariti[(int)i];
        const CTacka ugao(g.GetMinTeme().GetX(), g.GetMaxTeme().GetY(), g.GetMaxTeme().GetZ());
        CTransform pomak;
        pomak.Transliraj((bazna + pomaci[(int)i]) - ugao);
        CTransform t = m_postavke[i];
        t.DodajTransform(pomak);
        m_specifikatori[i]->SetTransform(t);
        // The leader from the entity's point nearest to the specifier's middle.
        const CTacka sredina = bazna + pomaci[(int)i] + CVektor(g.GetDeltaX() / 2, -g.GetDeltaY() / 2, 0);
        CTacka pocetak = m_geometrije[i].NajblizaTacka(sredina);
        m_specifikatori[i]->SetDefaultKote(&pocetak);
    }
}

std::vector<CId> CSpecCeleOplateJigSample::DodajUCrtez()
{
    CPlanKreiranja plan;
    for (std::unique_ptr<CSpecifikator>& s : m_specifikatori)
        plan.DodajEntitet(CId(), 0, std::move(s));
    Resetuj();
    CBaseManager mgr;
    const CPlanKreiranja::SRezultat r = plan.Primeni(mgr);
    if (!r) return {};
    for (const CId& id : r.entiteti)
        if (TOtvoreno<const CSpecifikator> s{mgr, id}) s->ManageLinkToEntity(&mgr, true);
    return r.entiteti;
}

Adesk::Boolean CSpecCeleOplateJigSample::subWorldDraw(AcGiWorldDraw* wd)
{
    const int zastavica = ZastavicaCrtanja();
    for (const std::unique_ptr<CSpecifikator>& s : m_specifikatori)
        s->subWorldDrawZaNaredbuSpecCeleOplate(wd, zastavica);
    return true;
}

// ---- the jig ----

AcDbEntity* CSpecCeleOplateJig::entity() const
{
    return const_cast<CSpecCeleOplateJigSample*>(&m_uzorak);
}

void CSpecCeleOplateJig::Napravi()
{
    m_uzorak.Resetuj();
    for (int i = 0; i < m_entiteti.GetSize(); ++i)
        m_uzorak.Napravi(m_entiteti[i]);
    m_uzorak.Rasporedi(CTacka(m_prva));
}

void CSpecCeleOplateJig::IzaberiStil()
{
    CString stil;
    if (!gfnIzaberiStilSpecifikatora(m_entiteti.GetSize() > 0 ? m_entiteti[0] : CId(), stil)) return;
    m_uzorak.m_strStil = stil;
    Napravi();
}

AcEdJig::DragStatus CSpecCeleOplateJig::Pitaj(const wchar_t* prompt)
{
    m_linija.Make(prompt, kKljucneReci, 1);
    for (;;)
    {
        setDispPrompt(m_linija.TextCmdLine());
        setKeywordList(m_linija.TextInitGet());
        const DragStatus status = drag();
        if (status != kKW1) return status;
        IzaberiStil();
    }
}

int CSpecCeleOplateJig::Pokreni()
{
    m_nKorak = ekPostavljanje;
    m_uzorak.m_nNacin = m_nNacin == 2 ? 0 : m_nNacin;
    Napravi();
    DragStatus status = Pitaj(ZA_PREVOD(L"Pozicija specifikatora"));
    if (status != kNormal)
    {
        m_uzorak.Resetuj();
        return status;
    }
    if (m_nNacin == 2 && m_entiteti.GetSize() > 1)
    {
        m_uzorak.m_nNacin = 2;
        m_nKorak = ekKrajnjaTacka;
        m_krajnja = m_prva;
        status = Pitaj(ZA_PREVOD(L"Krajnja tacka"));
        // A point, "Izlaz" or an empty answer places the block; a cancel discards it.
        if (status == kCancel)
        {
            m_uzorak.Resetuj();
            return status;
        }
    }
    m_uzorak.Rasporedi(CTacka(m_prva));
    m_nKorak = ekPostavljen;
    m_uzorak.DodajUCrtez();
    return 0;
}

AcEdJig::DragStatus CSpecCeleOplateJig::sampler()
{
    if (m_nKorak != ekPostavljanje && m_nKorak != ekKrajnjaTacka) return kNoChange;
    setUserInputControls((UserInputControls)(kAccept3dCoordinates | kNullResponseAccepted));
    setSpecialCursorType(kNoSpecialCursor);
    AcGePoint3d p;
    const DragStatus status = acquirePoint(p);
    if (status != kNormal) return status;
    const AcGePoint3d t = CMisc::GMP(p, 1);
    if (m_nKorak == ekPostavljanje)
    {
        if (t.isEqualTo(m_prva, AcGeContext::gTol)) return kNoChange;
        m_prva = t;
        return kNormal;
    }
    if (t.isEqualTo(m_krajnja, AcGeContext::gTol)) return kNoChange;
    m_krajnja = t;
    m_uzorak.m_dSirina = std::max(0.0, m_krajnja.x - m_prva.x);
    return kNormal;
}

Adesk::Boolean CSpecCeleOplateJig::update()
{
    if (m_nKorak == ekPostavljanje || m_nKorak == ekKrajnjaTacka) m_uzorak.Rasporedi(CTacka(m_prva));
    return true;
}

void gfnSpecifikatoriCeleOplate()
{
    CResourceScope resursi(CDlgSpecCeleOplate::Modul());
    CDlgSpecCeleOplate dlg;
    if (dlg.DoModal() != IDOK) return;
    typedef CDlgSpecCeleOplate D;
    CSpecCeleOplateJig jig;
    int bezEntiteta = 0;
    gfnDajEntiteteZaSpecifikatoreOplate(dlg.m_idOplata, D::gm_bBezSpecifikatora, D::gm_bUSpecifikaciji,
                                        jig.m_entiteti, bezEntiteta);
    jig.m_nNacin = dlg.m_nNacin;
    CSpecCeleOplateJigSample& u = jig.m_uzorak;
    u.m_bSaOkvirom = D::gm_bSaOkvirom;
    u.m_bVodoravno = 1;
    u.m_dUgao = 0.0;
    u.m_bObrtY = 0;
    u.m_strStil = dlg.m_strStil;
    u.m_eVodoravno = (EHorzRavnanjeUTablici)D::gm_nVodoravno;
    u.m_eUspravno = (EUspravnoRavnanjeUTablici)D::gm_nUspravno;
    u.m_nNacin = dlg.m_nNacin;
    u.m_dRazmakRedova = D::gm_dRazmakRedova;
    u.m_dRazmakStubaca = D::gm_dRazmakStubaca;
    u.m_dSirina = D::gm_dSirina;
    u.m_bRavnomerno = D::gm_bRavnomerno;
    u.m_dSirinaSlike = D::gm_dSirinaSlike;
    u.m_nBrojRedova = D::gm_nBrojRedova;
    u.m_bLevo = D::gm_bLevo;
    u.m_bDesno = D::gm_bDesno;
    u.m_bGore = D::gm_bGore;
    u.m_bDole = D::gm_bDole;
    jig.Pokreni();
}
