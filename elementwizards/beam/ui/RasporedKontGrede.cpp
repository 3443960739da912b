#include "elementwizards/beam/ui/RasporedKontGrede.h"
#include "elementwizards/beam/GeneratorSipkiGrede.h"
#include "elementwizards/beam/OkolinaSpecifikatora.h"
#include "elementwizards/beam/WizardKontGreda.h"
#include "command/core/DodavanjeUModelSpace.h"
#include "coresvc/Assert.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Serija.h"
#include "entitystore/Sipka.h"
#include "entitystore/Specifikator.h"
#include "entitystore/creation/Otvoreno.h"
#include "entitystore/creation/PlanKreiranja.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Gabarit.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform2d.h"
#include "geometryzvx/primitives/Vektor2d.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Vektor.h"
#include "settings/AcadTextStyle.h"
#include "settings/EntityDrawSettings.h"
#include "host/AcDbText.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"

#include <algorithm>
#include <memory>
#include <set>

namespace
{
const ES4StilTeksta kStilNaslova = ES4StilTeksta(13);

// The y the vertical shift adds (drawing units).
double PomakV(const CTransform& V)
{
    CTacka t(0, 0, 0);
    t.Transformisi(V);
    return t.GetY();
}

// A box of the placed frame (drawing units, after V) in metres of the beam frame.
CGabarit2d UMetre(const CGabarit2d& g, const SRasporedKontGrede& r)
{
    const double dy = PomakV(r.V);
    return CGabarit2d(CTacka2d(g.GetMinTeme().GetX() / r.u, (g.GetMinTeme().GetY() - dy) / r.u),
                      CTacka2d(g.GetMaxTeme().GetX() / r.u, (g.GetMaxTeme().GetY() - dy) / r.u));
}

void Prosiri(CGabarit2d& a, const CGabarit2d& b)
{
    if (b.IsEmptyPoX() || b.IsEmptyPoY()) return;
    a.ProsiriZaTacku(b.GetMinTeme());
    a.ProsiriZaTacku(b.GetMaxTeme());
}

// The transform after the first: VP = V then P.
CTransform VP(const SRasporedKontGrede& r)
{
    CTransform t = r.V;
    t.DodajTransform(r.P);
    return t;
}

// Adds the specifier to model space and lets it take its link; dropped when refused.
void DodajSpecifikator(std::unique_ptr<CSpecifikator> specifikator)
{
    CPlanKreiranja plan;
    plan.DodajEntitet(CId(), 0, std::move(specifikator));
    CBaseManager mgr;
    const CPlanKreiranja::SRezultat rezultat = plan.Primeni(mgr);
    if (!rezultat) return;
    for (const CId& id : rezultat.entiteti)
        if (TOtvoreno<const CSpecifikator> s{mgr, id}) s->ManageLinkToEntity(&mgr, true);
}
} // namespace

bool DodajUModel(AcDbEntity* entitet, bool zatvori)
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
    if (dodat && zatvori) entitet->close();
    return dodat;
}

void SRasporedKontGrede::Citaj(const CWizardKontGreda& greda)
{
    u = FaktorCrteza();
    s = 1;
    stil.Empty();
    {
        CBaseManager mgr;
        if (const CDokument* d = CDokument::getR(mgr))
        {
            s = d->GetRazmera();
            stil = d->GetStilKoteR().DajDefaultNazivStila(Specifikator, 0);
            mgr.closeobj(d);
        }
    }
    h5 = CEntityDrawSettings::GetTekstKote(Specifikator, ETipInstance(0)).VisinaKote();
    h7 = CEntityDrawSettings::GetTekstKote(SimbolPreseka, ETipInstance(0)).VisinaKote();
    D0 = gEntDrawSett.getR().m_SimbolPreseka.m_Izvoriste.m_Zavrsetak.m_dSirina;
    k = 1.5 * h5 * s * u;
    g = 0.3 * greda.NajvecaVisina() * u;
}

double RazmeraKota()
{
    double s = 1;
    {
        CBaseManager mgr;
        if (const CDokument* d = CDokument::getR(mgr))
        {
            s = d->GetRazmera();
            mgr.closeobj(d);
        }
    }
    return 0.001 * s * FaktorCrteza();
}

double NapraviTekst(CString const& tekst, CTacka const& tacka, double ugao, CTransform const& transform,
                    double faktor)
{
    double s = 1;
    {
        CBaseManager mgr;
        if (const CDokument* d = CDokument::getR(mgr))
        {
            s = d->GetRazmera();
            mgr.closeobj(d);
        }
    }
    const epgFont& font = GetSettingsFont(kStilNaslova);
    const double visina = s * font.m_dVisina * FaktorCrteza() * faktor;
    auto* t = new AcDbText(tacka.GetAcGePoint(), tekst, TextStyleId(kStilNaslova), visina, ugao);
    t->setHorizontalMode(AcDb::kTextLeft);
    t->setVerticalMode(AcDb::kTextBottom);
    t->setAlignmentPoint(tacka.GetAcGePoint());
    CVektor z = CVektor::zVektor;
    z.Transformisi(transform);
    t->transformBy(transform.GetAcGeMatrix3d());
    t->setNormal(AcGeVector3d(z.GetX(), z.GetY(), z.GetZ()));
    const double h = t->height();
    if (!DodajUModel(t, false))
    {
        delete t;
        return 0;
    }
    // Model space gives a new entity the drawing's defaults: the style's colour after them.
    t->setColorIndex(font.m_nBoja);
    t->close();
    return h;
}

CGabarit2d PostaviSpecifikatoreSipki(const CWizardKontGreda& greda, const std::vector<CId>& sipke,
                                     const SRasporedKontGrede& r, const CToler& tol)
{
    CGabarit2d S;
    CTransform Pinv = r.P;
    if (!Pinv.InvertujTransformaciju()) return S;
    const bool kotirana = greda.m_bCrtanjeOplate && greda.m_bKotiranjeOplate;
    const double delta0 = -r.H - (greda.m_bPreseci ? r.s * r.D0 * r.u : 0.0) -
                          (kotirana ? 2 * greda.m_dOdstojanjeKote + r.k : greda.m_dOdstojanjeKote);
    // A hull of no height moves at least a millimetre a step.
    CPostavljeneOkoline postavljene(1e-3 * r.u);
    for (const CId& id : sipke)
    {
        std::unique_ptr<CSpecifikator> specifikator;
        OCArray<CPoliLinija2d> okolina;
        CGabarit2d gabarit;
        CTransform transformSipke;
        {
            CBaseManager mgr;
            TOtvoreno<const CSipka> sipka(mgr, id);
            if (!sipka) continue;
            CGeometrijaSipke geometrija = sipka->GetGeometrijuSipke();
            geometrija.Transformisi(sipka->GetTransform());
            geometrija.Transformisi(Pinv);
            CPoliLinija2d projekcija;
            geometrija.GetPoliLinija3d().GetProjektovanuPoli2dSaLukovima(projekcija, tol);
            NapraviOkolinu(projekcija, r.k, okolina, gabarit, tol);
            CTransform2d dole;
            dole.Transliraj(CVektor2d(0, delta0));
            for (int i = 0; i < okolina.GetSize(); ++i)
                okolina[i].Transformisi(dole);
            gabarit = CGabarit2d(gabarit.GetMinTeme() + CVektor2d(0, delta0),
                                 gabarit.GetMaxTeme() + CVektor2d(0, delta0));
            transformSipke = sipka->GetTransform();
            specifikator = std::make_unique<CSpecifikator>();
            specifikator->SetPrikazSaDebljinom(sipka->GetPrikazSaDebljinom());
            specifikator->SetPrikazZaobljen(sipka->GetPrikazZaobljen());
        }
        specifikator->SetStilKotiranja(r.stil);
        specifikator->SetEntity(id);
        // The bar's transform, out of the placement, down by delta and placed again.
        const auto spusten = [&](double delta)
        {
            CTransform t = transformSipke;
            t.DodajTransform(Pinv);
            CTransform pomeri;
            pomeri.Transliraj(CVektor(0, delta, 0));
            t.DodajTransform(pomeri);
            t.DodajTransform(r.P);
            return t;
        };
        // The label's frame reaches past the bar: the hull takes it too.
        specifikator->SetTransform(spusten(delta0));
        CGabarit okvir;
        if (specifikator->DajGabarit(okvir, 0) == 0)
        {
            CGabarit2d okvir2d;
            for (const CTacka& u : {okvir.GetMinTeme(), okvir.GetMaxTeme(),
                                    CTacka(okvir.GetMinTeme().GetX(), okvir.GetMaxTeme().GetY(), 0),
                                    CTacka(okvir.GetMaxTeme().GetX(), okvir.GetMinTeme().GetY(), 0)})
            {
                CTacka t = u;
                t.Transformisi(Pinv);
                okvir2d.ProsiriZaTacku(CTacka2d(t.GetX(), t.GetY()));
            }
            DodajOkvir(okvir2d, okolina, gabarit, tol);
        }
        const double pomak = postavljene.Postavi(okolina, gabarit, tol);
        const CVektor2d spusteno(0, -pomak);
        Prosiri(S, UMetre(CGabarit2d(gabarit.GetMinTeme() + spusteno, gabarit.GetMaxTeme() + spusteno), r));
        specifikator->SetTransform(spusten(delta0 - pomak));
        DodajSpecifikator(std::move(specifikator));
    }
    return S;
}

CGabarit2d PostaviSpecifikatoreUzengija(const CWizardKontGreda& greda, const std::vector<CId>& serije,
                                        const CGabarit2d& S, const CGabarit2d& R, const SRasporedKontGrede& r,
                                        const CToler&)
{
    CGabarit2d red;
    const bool prazno = S.IsEmptyPoX() || S.IsEmptyPoY();
    CTacka T(0, prazno ? 0.0 : S.GetMinTeme().GetY() * r.u, 0);
    if (greda.m_bPreseci && greda.m_nMestoZaPreseke == 1)
    {
        if (R.IsEmptyPoX() || R.IsEmptyPoY())
            T = CTacka(greda.UkupnaDuzina() * r.u + r.g, 0, 0);
        else
            T = CTacka(R.GetMinTeme().GetX() * r.u + r.g, R.GetMinTeme().GetY() * r.u - r.g, 0);
    }
    const CTransform vp = VP(r);
    std::set<CId> pozicije;
    for (const CId& id : serije)
    {
        std::unique_ptr<CSpecifikator> specifikator;
        CGabarit Q;
        {
            CBaseManager mgr;
            TOtvoreno<const CKonstSerijaUpoduznomPreseku> serija(mgr, id);
            if (!serija) continue;
            const CId roditelj = serija->GetParent();
            if (!pozicije.insert(roditelj).second) continue;
            TOtvoreno<const APozicijaSipke> pozicija(mgr, roditelj);
            if (!pozicija) continue;
            CGeometrijaSipke geometrija = pozicija->GetGeometrijuSipke();
            CTransform t;
            t.Rotiraj(CTacka(0, 0, 0), CVektor::zVektor, serija->GetUgao());
            geometrija.Transformisi(t);
            const CTacka min = geometrija.GetPoliLinija3d().GetGabarit().GetMinTeme();
            CTransform doNule;
            doNule.Transliraj(CTacka(0, 0, 0) - min);
            geometrija.Transformisi(doNule);
            t.DodajTransform(doNule);
            Q = geometrija.GetPoliLinija3d().GetGabarit();
            Q.Prosiri(r.k);
            specifikator = std::make_unique<CSpecifikator>();
            specifikator->SetTransform(t);
            specifikator->SetPrikazSaDebljinom(serija->GetPrikazSaDebljinom());
            specifikator->SetPrikazZaobljen(serija->GetPrikazZaobljen());
        }
        specifikator->SetStilKotiranja(r.stil);
        specifikator->SetEntity(id);
        double sirina = 0, visina = 0;
        specifikator->GetPodatkeTextaGlavneKote(sirina, visina);
        const double w = (sirina - Q.GetDeltaX()) * 0.5;
        if (w > 0)
        {
            Q.ProsiriZaTacku(CTacka(Q.GetMinTeme().GetX() - w, Q.GetMinTeme().GetY(), Q.GetMinTeme().GetZ()));
            Q.ProsiriZaTacku(CTacka(Q.GetMaxTeme().GetX() + w, Q.GetMaxTeme().GetY(), Q.GetMaxTeme().GetZ()));
        }
        // The label's frame, turned with the stirrup, belongs to its room in the row.
        CGabarit okvir;
        if (specifikator->DajGabarit(okvir, 0) == 0)
        {
            Q.ProsiriZaTacku(okvir.GetMinTeme());
            Q.ProsiriZaTacku(okvir.GetMaxTeme());
        }
        // Q's top-left corner to T; the next one starts the gap after it.
        const CVektor v = T - CTacka(Q.GetMinTeme().GetX(), Q.GetMaxTeme().GetY(), 0);
        CTransform pomeri;
        pomeri.Transliraj(v);
        CTransform t = specifikator->GetTransform();
        t.DodajTransform(pomeri);
        t.DodajTransform(vp);
        specifikator->SetTransform(t);
        const CTacka2d min(Q.GetMinTeme().GetX() + v.GetX(), Q.GetMinTeme().GetY() + v.GetY());
        const CTacka2d max(Q.GetMaxTeme().GetX() + v.GetX(), Q.GetMaxTeme().GetY() + v.GetY());
        T = CTacka(max.GetX() + r.g, max.GetY(), 0);
        Prosiri(red, CGabarit2d(CTacka2d(min.GetX() / r.u, min.GetY() / r.u),
                                CTacka2d(max.GetX() / r.u, max.GetY() / r.u)));
        DodajSpecifikator(std::move(specifikator));
    }
    return red;
}

CString NaslovGrede(const CString& oplata, int brojGreda)
{
    CString naslov;
    naslov.Format(L"%s     N=%d", (const wchar_t*)oplata, brojGreda);
    return naslov;
}

void NapraviOkvirINaslov(const CWizardKontGreda& greda, SRasporedKontGrede& r, const CToler& tol)
{
    CGabarit2d& L = r.L;
    if (L.IsEmptyPoX() || L.IsEmptyPoY()) return;
    const double g = r.g / r.u;
    L = CGabarit2d(L.GetMinTeme() - CVektor2d(g, g), L.GetMaxTeme() + CVektor2d(g, g));
    CString oplata;
    {
        CBaseManager mgr;
        CId tekuca;
        if (const CDokument* d = CDokument::getR(mgr))
        {
            tekuca = d->GetTekucaOplata();
            mgr.closeobj(d);
        }
        TOtvoreno<const COplata> o(mgr, tekuca);
        S4_ASSERT(o && "pOplata");
        oplata = o->GetNaziv();
    }
    const CTransform vp = VP(r);
    const double visina =
        NapraviTekst(NaslovGrede(oplata, greda.m_nBrojGreda),
                     CTacka((L.GetMinTeme().GetX() + g) * r.u, L.GetMaxTeme().GetY() * r.u, 0), 0, vp, 2.0);
    const double yLinije = L.GetMaxTeme().GetY() - 0.3 * visina / r.u;
    L.ProsiriZaTacku(CTacka2d(L.GetMinTeme().GetX(), L.GetMaxTeme().GetY() + 2.1 * visina / r.u));

    CTransform uJedinice;
    uJedinice.Skaliraj(CTacka(0, 0, 0), r.u);
    uJedinice.DodajTransform(vp);
    OCArray<AcDbObjectId> ids;
    CPoliLinija3d okvir(CPoliLinija2d(L), tol);
    okvir.Transformisi(uJedinice);
    MaterijalizujOplatu(okvir, ids, 1);
    const CDuz2d linija(CTacka2d(L.GetMinTeme().GetX(), yLinije), CTacka2d(L.GetMaxTeme().GetX(), yLinije));
    if (linija.IsEmpty(tol)) return;
    CPoliLinija3d naslovna(CPoliLinija2d(linija, tol), tol);
    naslovna.Transformisi(uJedinice);
    MaterijalizujOplatu(naslovna, ids, 1);
}
