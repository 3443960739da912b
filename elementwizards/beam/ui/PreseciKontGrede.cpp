#include "elementwizards/beam/ui/PreseciKontGrede.h"
#include "elementwizards/beam/ui/RasporedKontGrede.h"
#include "elementwizards/beam/GeneratorSipkiGrede.h"
#include "elementwizards/beam/WizardKontGreda.h"
#include "cmdsections/engine/MaterijalizujReprezenta.h"
#include "cmdsections/engine/PodaciSerijeZaPresek.h"
#include "cmdsections/engine/PreseciSipkiSaUzengijom.h"
#include "command/core/DodavanjeUModelSpace.h"
#include "entitystore/AcadCrtezKoteSipkeStd.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/EntityStoreUtils.h"
#include "entitystore/PoprecniPresek.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Referenca.h"
#include "entitystore/Serija.h"
#include "entitystore/Simbol.h"
#include "entitystore/TekstUCrtezu.h"
#include "entitystore/creation/Otvoreno.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Gabarit.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Vektor.h"
#include "host/AcDbDimension.h"
#include "settings/EntityDrawSettings.h"
#include "settings/Funkcionalnost.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace
{
void Prosiri(CGabarit2d& g, double x1, double y1, double x2, double y2)
{
    g.ProsiriZaTacku(CTacka2d(x1, y1));
    g.ProsiriZaTacku(CTacka2d(x2, y2));
}

CTransform Pomak(const CVektor& v)
{
    CTransform t;
    t.Transliraj(v);
    return t;
}

// The label's length: the longer of its two rows in the height the dimension draws them.
double DuzinaKote(const CKota& kota)
{
    CAcadCrtezKoteSipkeStd crtez;
    kota.DajCrtez(crtez);
    const double faktor = crtez.m_tekstKote.m_FontKote.m_dFaktorSirine;
    return std::max(TekstUCrtezu::SirinaTeksta(crtez.Red(true), crtez.m_dVisina, faktor),
                    TekstUCrtezu::SirinaTeksta(crtez.Red(false), crtez.m_dVisina, faktor));
}

// Takes the representative out of its position's bars and erases it.
void ObrisiReprezenta(const CId& pozicija, const CId& id)
{
    CBaseManager mgr;
    if (auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjW(pozicija)))
    {
        std::unique_ptr<AEntityIdArray> lista(p->EntityArrayW(0));
        if (lista) lista->UkloniId(id, mgr);
        lista.reset();
        mgr.closeobj(p);
    }
    mgr.removeent(id);
}

// The stirrup of the series: its position's bar geometry turned by the series' angle, its
// lowest corner at the origin. False when the series or its position does not open.
bool GeometrijaUzengije(const CId& serija, CGeometrijaSipke& geometrija, CId& pozicija)
{
    CBaseManager mgr;
    TOtvoreno<const CKonstSerijaUpoduznomPreseku> s(mgr, serija);
    if (!s) return false;
    pozicija = s->GetParent();
    TOtvoreno<const APozicijaSipke> p(mgr, pozicija);
    if (!p) return false;
    geometrija = p->GetGeometrijuSipke();
    CTransform t;
    t.Rotiraj(CTacka(0, 0, 0), CVektor::zVektor, s->GetUgao());
    geometrija.Transformisi(t);
    geometrija.Transformisi(Pomak(CTacka(0, 0, 0) - geometrija.GetPoliLinija3d().GetGabarit().GetMinTeme()));
    return true;
}

// The id the last call appended; null for none.
CId Poslednji(const OCArray<AcDbObjectId>& ids)
{
    return ids.GetSize() > 0 ? CId(ids[ids.GetSize() - 1]) : CId();
}
} // namespace

void SPreseciKontGrede::Citaj(const CWizardKontGreda& greda, const SRasporedKontGrede& r)
{
    rho = greda.m_dRazmeraPreseka > 0 ? r.s / greda.m_dRazmeraPreseka : 1;
    h0 = CEntityDrawSettings::GetTekstKote(Sipka, ETipInstance(0)).VisinaKote();
    h4 = CEntityDrawSettings::GetTekstKote(PoprecniPresek, ETipInstance(1)).VisinaKote();
    gm = greda.m_bCrtanjeOplate && greda.m_bKotiranjeOplate ? greda.m_dOdstojanjeKote : 0;
    o = r.h7 * r.s * r.u;
    d = h0 * r.s * r.u;
    f = r.s * r.D0 * r.u;
    CBaseManager mgr;
    if (const CDokument* dokument = CDokument::getR(mgr))
    {
        stil0 = dokument->GetStilKoteR().DajDefaultNazivStila(Sipka, 0);
        stil4 = dokument->GetStilKoteR().DajDefaultNazivStila(PoprecniPresek, 0);
        stil7 = dokument->GetStilKoteR().DajDefaultNazivStila(SimbolPreseka, 0);
        mgr.closeobj(dokument);
    }
}

void KotirajPresekGrede(const std::vector<CTacka>& kotaH, const std::vector<CTacka>& kotaV,
                        const CTransform& polozaj, const CTransform& uvecanje, const CWizardKontGreda& greda,
                        OCArray<AcDbObjectId>* ids)
{
    const AcDbObjectId stil = CEntityStoreUtils::GetIdStilDimenz(greda.m_strStilKote);
    const double sigma = uvecanje.GetScale();
    if (!(sigma > 0)) return;
    const double a = greda.m_dOdstojanjeKote / sigma;
    const double razmera = RazmeraKota();
    CTransform t = uvecanje;
    t.DodajTransform(polozaj);
    const auto dodaj = [&](double ugao, const CTacka& p1, const CTacka& p2, const CTacka& linija)
    {
        auto* kota = new AcDbRotatedDimension(ugao, p1.GetAcGePoint(), p2.GetAcGePoint(),
                                              linija.GetAcGePoint(), nullptr, stil);
        kota->transformBy(t.GetAcGeMatrix3d());
        kota->setDimlfac(1.0 / sigma);
        kota->setDimscale(razmera);
        if (!DodajUModel(kota, false))
        {
            delete kota;
            return;
        }
        if (ids) ids->Add(kota->objectId());
        kota->close();
    };
    for (size_t i = 0; i + 1 < kotaH.size(); ++i)
        dodaj(0, kotaH[i], kotaH[i + 1], CTacka(kotaH[i].GetX(), -a, 0));
    for (size_t i = 0; i + 1 < kotaV.size(); ++i)
        dodaj(std::numbers::pi / 2, kotaV[i], kotaV[i + 1], CTacka(-a, kotaV[i].GetY(), 0));
}

void NapraviPresekGrede(const SRezGrede& rez, const CWizardKontGreda& greda, const CTransform& T,
                        const CId& wizard, CPostavljeniPreseci& postavljeni, double H0,
                        const SRasporedKontGrede& r, const SPreseciKontGrede& p, const CToler& tol)
{
    const double u = r.u, rho = p.rho;
    // 1. The part's section and its extents.
    std::vector<CPoliLinija3d> konture;
    CTacka p0;
    std::vector<CTacka> Ph, Pv;
    if (!greda.PresekDela(rez.deo, u, konture, p0, Ph, Pv, tol) || Ph.size() < 2) return;
    CGabarit2d E2;
    for (const CPoliLinija3d& k : konture)
        if (k.BrojCvorova() > 0)
        {
            const CGabarit g = k.GetGabarit();
            Prosiri(E2, g.GetMinTeme().GetX(), g.GetMinTeme().GetY(), g.GetMaxTeme().GetX(),
                    g.GetMaxTeme().GetY());
        }
    if (E2.IsEmptyPoX()) return;
    const bool siroka = CToler::Veci(E2.GetMaxTeme().GetX(), Ph[1].GetX(), tol);
    // 2. Magnified, with room for the dimensions left of and under it.
    E2 = CGabarit2d(CTacka2d(-2 * p.gm, -2 * p.gm),
                    CTacka2d(rho * E2.GetMaxTeme().GetX(), rho * E2.GetMaxTeme().GetY()));
    // 3. Into the web past the cover; the magnification.
    const double zastita = greda.m_dZastitniSloj * u;
    const CTransform Tc = Pomak(CVektor(p0.GetX() + zastita, p0.GetY() + zastita, p0.GetZ()));
    CTransform Tr;
    Tr.Skaliraj(CTacka(0, 0, 0), rho);
    const double E = Ph.back().GetX() - p0.GetX(), e = 0.4 * E;

    // 4. The bars of the cut laid in the stirrup.
    OCArray<CPodaciSerijeZaPresek> serije;
    CPodaciSerijeZaPresek zapis;
    zapis.m_idSerije = rez.serija;
    serije.Add(zapis);
    OCArray<CId> sipke;
    sipke.Add(rez.donja);
    sipke.Add(rez.gornja);
    CArray<double> visine;
    visine.Add(0.0);
    visine.Add(1.0);
    CPreseciSipkiSaUzengijom engine;
    engine.Vaspostavi(serije, sipke, visine, 0, tol);
    const ETipKotiranjaPoprecnogPreseka tip =
        greda.m_nTipKotiranjaPreseka == 1 ? tkppParalelno : tkppZvezdasto;
    std::vector<std::unique_ptr<CPoprecniPresek>> preseci;
    {
        OCArray<CPoprecniPresek*> izlaz;
        engine.NapraviPresekeBezJiga(tip, p.stil4, izlaz, tol);
        for (int i = 0; i < izlaz.GetSize(); ++i)
            preseci.emplace_back(izlaz[i]);
    }
    std::erase_if(preseci, [](const auto& s) { return !s || s->BrojPreseka() == 0; });
    if (preseci.empty()) return;

    // 5. The labels of the sections: the first over the section, the others under it.
    const double hk = 1.5 * p.h4 * r.s * u, Lx = 0.1 * E / rho;
    for (size_t j = 0; j < preseci.size(); ++j)
    {
        CPoprecniPresek& s = *preseci[j];
        s.transformBy(Tc.GetAcGeMatrix3d());
        double x1 = s.GetPresek(0).GetX();
        for (int i = 1; i < s.BrojPreseka(); ++i)
            x1 = std::min(x1, s.GetPresek(i).GetX());
        const double K = j == 0 ? Pv.empty() ? hk / rho : Pv.back().GetY() + hk / rho : -hk / rho;
        const CTacka a = tip == tkppParalelno ? CTacka(x1, K, 0) : CTacka(p0.GetX() + E + Lx, K, 0);
        const CTacka b =
            tip == tkppParalelno ? CTacka(p0.GetX() + E + Lx, K, 0) : CTacka(p0.GetX() + E + e / rho, K, 0);
        s.DodajKotu(a);
        s.DodajKotu(b);
        Prosiri(E2, rho * b.GetX(), rho * K - hk, rho * b.GetX() + s.DuzinaTekstaKote(), rho * K + hk);
    }

    // 6. The stirrup and its spacing at the cut.
    CGeometrijaSipke uzengija;
    CId pozicijaUzengije;
    const bool imaUzengiju = GeometrijaUzengije(rez.serija, uzengija, pozicijaUzengije);
    if (imaUzengiju)
    {
        uzengija.Transformisi(Tc);
        uzengija.Transformisi(Tr);
    }
    const double Hs = RazmakUzengijaReza(greda, rez.deo, rez.mesto);

    // 7. The stirrup label, measured on a trial representative that is erased again.
    std::unique_ptr<CKota> oznaka;
    CTacka vodja;
    if (imaUzengiju && CFunkcionalnost::getR().m_PoprecniPresek.m_CeoPresek.m_bUzengije)
    {
        const CGabarit gu = uzengija.GetPoliLinija3d().GetGabarit();
        const double dole = gu.GetMinTeme().GetY(), gore = gu.GetMaxTeme().GetY();
        vodja = CTacka(gu.GetMaxTeme().GetX(), (dole + gore) / 2, 0);
        if (Pv.size() >= 3 && siroka)
        {
            const double y = Pv[1].GetY() * rho;
            const bool nagore = Pv[2].GetY() - Pv[1].GetY() > Pv[1].GetY() - Pv[0].GetY();
            vodja = CTacka(vodja.GetX(),
                           nagore ? std::min(y + 1.6 * p.d, gore) : std::max(y - 1.6 * p.d, dole), 0);
        }
        OCArray<AcDbObjectId> probni;
        MaterijalizujReprezenta(uzengija, pozicijaUzengije, Hs * u, 0, CTransform(), probni, 1, nullptr,
                                nullptr, &wizard);
        const CId proba = Poslednji(probni);
        if (!proba.IsNull())
        {
            oznaka = std::make_unique<CKota>();
            oznaka->SetKlasaStilaKotiranja(Sipka);
            oznaka->SetStilKotiranja(p.stil0);
            oznaka->SetPravacTeksta(AcGeVector3d(1, 0, 0));
            oznaka->AddEntity(proba, vodja);
            const CTacka tekst(vodja.GetX() + e * rho, vodja.GetY(), 0);
            oznaka->SetPolozajTeksta(tekst.GetAcGePoint());
            Prosiri(E2, tekst.GetX(), tekst.GetY() - 1.5 * p.d, tekst.GetX() + DuzinaKote(*oznaka),
                    tekst.GetY() + 1.5 * p.d);
            oznaka->RemoveAllEntities();
            ObrisiReprezenta(pozicijaUzengije, proba);
        }
    }

    // 8. The cut mark on the elevation and the numbered label over the section.
    CDuz linija;
    greda.LinijaPreseka(rez.deo, rez.mesto, u, H0, p.f + p.o, linija);
    auto izvoriste = std::make_unique<CSimbolPresekaIzvoriste>();
    izvoriste->SetNormala(CVektor::zVektor);
    izvoriste->SetIzvoriste(linija);
    auto odrediste = std::make_unique<CSimbolPresekaOdrediste>();
    odrediste->SetNormala(CVektor::zVektor);
    odrediste->SetPozicijaOdredista(CTacka(0, 0, 0));
    odrediste->SetPravacOdredista(CVektor::xVektor);
    odrediste->SetStilKotiranja(p.stil7);
    CString broj;
    broj.Format(L"%d", postavljeni.Broj() + 1);
    odrediste->SetLabela(broj);
    {
        double visina = 0, duzina = 0;
        odrediste->GetGabaritOdredista(visina, duzina);
        // The label is drawn magnified (it shows the sections' scale): its room is the block it
        // draws, at least the symbol text's height around its line.
        const double pola = std::max(1.3 * p.o, visina / 2) * rho, gore = E2.GetMaxTeme().GetY() + pola;
        Prosiri(E2, 0, gore - pola, duzina * rho, gore + pola);
        const CTransform pomeri = Pomak(CVektor(0, gore, 0));
        odrediste->transformBy(pomeri.GetAcGeMatrix3d());
        CTransform uvecaj;
        uvecaj.Skaliraj(CTacka(0, gore, 0), rho);
        odrediste->transformBy(uvecaj.GetAcGeMatrix3d());
    }

    // 9. The place: above the part, climbing clear of the placed ones, or next in the row.
    CVektor2d v;
    if (greda.m_nMestoZaPreseke == 0)
    {
        double x0 = 0, x1 = 0;
        greda.GraniceDela(rez.deo, x0, x1);
        v = postavljeni.PostaviGore(E2, x0 * u, x1 * u, rez.mesto, 3 * p.o + p.f + r.g, tol);
    }
    else
        v = postavljeni.PostaviDesno(
            E2, greda.UkupnaDuzina() * u + r.g + (greda.m_bSpecifikatori ? r.k : 0.0), r.g);
    CTransform K = Pomak(CVektor(v.GetX(), v.GetY(), 0));
    K.DodajTransform(T);

    // 10. The stirrup as a representative with its label; the outline; its dimensions.
    if (imaUzengiju)
    {
        CTransform natrag = Tr;
        natrag.InvertujTransformaciju();
        uzengija.Transformisi(K);
        uzengija.Transformisi(natrag);
        OCArray<AcDbObjectId> ids;
        MaterijalizujReprezenta(uzengija, pozicijaUzengije, Hs * u, 0, Tr, ids, 1, nullptr, nullptr, &wizard);
        const CId reprezent = Poslednji(ids);
        if (!reprezent.IsNull() && oznaka)
        {
            CTacka tekst(oznaka->GetPolozajTeksta());
            tekst.Transformisi(K);
            oznaka->SetPolozajTeksta(tekst.GetAcGePoint());
            CVektor pravac(1, 0, 0);
            pravac.Transformisi(K);
            oznaka->SetPravacTeksta(pravac.GetAcGeVector());
            CTacka t = vodja;
            t.Transformisi(K);
            oznaka->AddEntity(reprezent, t);
            CBaseManager mgr;
            CId id;
            if (mgr.addent(id, oznaka.get()))
            {
                CKota* k = oznaka.release();
                k->ManageLinkToEntity(&mgr, true);
                mgr.closeent(k);
            }
        }
    }
    {
        OCArray<AcDbObjectId> ids;
        for (CPoliLinija3d k : konture)
        {
            k.Transformisi(Tr);
            k.Transformisi(K);
            MaterijalizujOplatu(k, ids, 1);
        }
    }
    if (greda.m_bCrtanjeOplate && greda.m_bKotiranjeOplate) KotirajPresekGrede(Ph, Pv, K, Tr, greda, nullptr);

    // 11. The sections into the section lists of their positions.
    for (auto& s : preseci)
    {
        const CId pozicija = s->GetParent();
        s->transformBy(Tr.GetAcGeMatrix3d());
        s->transformBy(K.GetAcGeMatrix3d());
        // The bars are drawn magnified with the points.
        s->SetScaleFactor(s->GetScaleFactor() * rho);
        s->SetWizard(wizard);
        CBaseManager mgr;
        auto* poz = dynamic_cast<APozicijaSipke*>(mgr.getobjW(pozicija));
        if (!poz) continue;
        s->SetParent(CId());
        std::unique_ptr<AEntityIdArray> lista(poz->EntityArrayW(2));
        // The list takes the section, or deletes it when refused.
        if (lista) lista->DodajNovi(s.release(), mgr);
        lista.reset();
        mgr.closeobj(poz);
        if (CDokument* dokument = CDokument::getW(mgr))
        {
            dokument->SetTekucaPozicija(pozicija);
            mgr.closeobj(dokument);
        }
    }

    // 12. The label first, then the cut mark; each linked to the other.
    izvoriste->transformBy(T.GetAcGeMatrix3d());
    odrediste->transformBy(K.GetAcGeMatrix3d());
    {
        CBaseManager mgr;
        CId idOdredista, idIzvorista;
        if (mgr.addent(idOdredista, odrediste.get()))
        {
            CSimbolPresekaOdrediste* o = odrediste.release();
            if (mgr.addent(idIzvorista, izvoriste.get()))
            {
                CSimbolPresekaIzvoriste* i = izvoriste.release();
                i->SetOdrediste(idOdredista);
                o->SetIzvoriste(idIzvorista);
                mgr.closeent(i);
                mgr.closeent(o);
            }
            else
            {
                mgr.closeent(o);
                mgr.removeent(idOdredista);
            }
        }
    }

    // 13.
    postavljeni.Dodaj(E2, v);
}

CGabarit2d PostaviPresekeGrede(const CWizardKontGreda& greda, const SProlazGrede prolazi[4],
                               const CId& wizard, double H0, const SRasporedKontGrede& r, const CToler& tol)
{
    SPreseciKontGrede p;
    p.Citaj(greda, r);
    CTransform T = r.V;
    T.DodajTransform(r.P);
    // A box of no height climbs at least a millimetre a step.
    CPostavljeniPreseci postavljeni(1e-3 * r.u);
    for (const SRezGrede& rez : SpisakRezova(greda, prolazi[0], prolazi[1], prolazi[2], prolazi[3]))
        NapraviPresekGrede(rez, greda, T, wizard, postavljeni, H0, r, p, tol);
    CGabarit2d R = postavljeni.Ukupno();
    if (R.IsEmptyPoX()) return R;
    return CGabarit2d(CTacka2d(R.GetMinTeme().GetX() / r.u, R.GetMinTeme().GetY() / r.u),
                      CTacka2d(R.GetMaxTeme().GetX() / r.u, R.GetMaxTeme().GetY() / r.u));
}
