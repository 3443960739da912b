// The pieces of a cut bar or series made into entities: a single bar, a constant series in plan,
// and the new position each may need; the hooks at the ends of the pieces turned.
#include "command/splicing/NastavljanjeArmature.h"
#include "entitystore/BaseManager.h"
#include "entitystore/creation/Otvoreno.h"
#include "entitystore/creation/PlanKreiranja.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/Serija.h"
#include "entitystore/Sipka.h"
#include "geometryzvx/primitives/ASegment3d.h"
#include "geometryzvx/primitives/Gabarit.h"
#include "geometryzvx/primitives/Toler.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace
{
const CToler& Tol()
{
    return CToler::gDefltTol;
}

// Both directions of the hook count; thread and coupler ends do not, so the functions that turn
// hooks leave them alone.
int JeKuka(int t)
{
    return t == etkKuka || t == etkKukaObrnuta;
}

// The first free number of the formwork, -1 when it has none (or is no formwork).
int SlobodanBroj(CBaseManager& mgr, const CId& idOplate)
{
    auto* oplata = dynamic_cast<COplata*>(mgr.getobjR(idOplate));
    // Callers treat a number below 1 as no room and stop before they make anything.
    const int broj = oplata ? oplata->GetPrviNekorisceniRedniBrojPozicije() : -1;
    mgr.closeobj(oplata);
    return broj;
}

// A constant position of the piece (taken as it is), numbered broj, with the rest of its data.
CPozicijaSipke* NovaPozicija(const CPoliLinija3d& poli, int broj, int uzengija, int t1, int t2,
                             const CString& celik, const CString& oblArm)
{
    CGeometrijaSipke g;
    g.SetPoliLinija3d(poli, Tol());
    // The nodes of a straight bar do not fix a plane, so its normal is set here: the z axis
    // carried through the 2d to 3d conversion, provided it is orthogonal to the bar. A bent bar
    // gets no explicit normal.
    if (poli.BrojCvorova() >= 2 && poli.DaLiJeLinija(Tol()))
    {
        CVektor z = CVektor::zVektor;
        z.Transformisi(CTransform::GetConvert2dTo3d());
        CVektor v(poli.GetCvor(0), poli.GetCvor(1));
        v.Normalizuj(Tol());
        if (z.Ortogonalan(v, Tol())) g.SetNormala(z, Tol());
    }
    // The caller owns the new position until a creation plan or an output pointer takes it.
    auto* p = new CPozicijaSipke;
    p->SetGeometrijuSipke(g);
    p->SetRedniBr(broj);
    p->SetUzengija(uzengija);
    p->SetTipKuke(1, t1);
    p->SetTipKuke(2, t2);
    p->SetStrCelik(celik);
    p->SetStrOblArm(oblArm);
    return p;
}

void PostaviTekucuOplatu(CBaseManager& mgr, const CId& idOplate)
{
    if (CDokument* d = CDokument::getW(mgr))
    {
        d->SetTekucaOplata(idOplate);
        mgr.closeobj(d);
    }
}

// The instance for list k of the position: of the new one the plan makes when there is one, else
// of the listed one; with the position (when new) it goes in. Their ids, null when refused.
void Dodaj(CBaseManager& mgr, const CId& idOplate, std::unique_ptr<CPozicijaSipke> nova, CId& idPozicije,
           int k, std::unique_ptr<S4Entity> e, CId& idEntiteta, const CId& lejer = CId())
{
    // Cleared first, so a refused plan leaves the caller with a null entity id while idPozicije
    // keeps its value.
    idEntiteta = CId();
    CPlanKreiranja plan;
    // A new position and its instance go into one plan, and the value returned by DodajPoziciju
    // ties the instance to a position that has no id yet. Without a new one the instance joins the
    // position of idPozicije.
    if (nova)
        plan.DodajEntitet(plan.DodajPoziciju(idOplate, std::move(nova)), k, std::move(e), lejer);
    else
        plan.DodajEntitet(idPozicije, k, std::move(e), lejer);
    const CPlanKreiranja::SRezultat r = plan.Primeni(mgr);
    if (!r) return;
    // The list is empty when an existing position was used; idPozicije then stays as it was.
    if (!r.pozicije.empty()) idPozicije = r.pozicije[0];
    idEntiteta = r.entiteti[0];
}

// The even kinds 2 to 8 count as slanted. KrajeviSipkeDela uses this to give the splice end
// pointer 2 instead of 1.
int JeKosiPokazivac(int p)
{
    return p == 2 || p == 4 || p == 6 || p == 8;
}

// The new series of a piece: the line, the template's display and schedule data and the three
// representative crossings.
CKonstSerijaUosnovi* NovaSerija(const CKonstSerijaUosnovi* sablon, const CLinijaSerije& linija, double poc,
                                double sred, double kraj)
{
    auto* s = new CKonstSerijaUosnovi;
    // Without a template the series keeps the display and schedule values of its constructor.
    if (sablon)
    {
        s->PrekopirajParametre(sablon);
        s->SetPunPrikaz(sablon->GetPunPrikaz());
        s->SetSpecifikacija(sablon->GetSpecifikacija());
        s->SetObostrano(sablon->GetObostrano());
        s->SetKomentar(sablon->GetKomentar());
        s->SetStilKotiranja(sablon->GetStilKotiranja());
        s->PrebaciSopstvenePodatkePrikaza(*sablon);
    }
    // The line and the crossings are set after the template data, so the copied parameters cannot
    // replace those of the piece.
    s->SetLinijaSerije(linija);
    s->SetParamPresekRepPoc(poc);
    s->SetParamPresekRepSred(sred);
    s->SetParamPresekRepKraj(kraj);
    return s;
}

// The representative length of the series for the position (null: its parent).
double DuzinaReprezenta(const CKonstSerijaUosnovi& s, const APozicijaSipke* pozicija)
{
    const CPoliLinija3d sipka = s.GetGeometrijuSimbolaSipke(0, nullptr, pozicija, 0, -1, -1, 1, 1);
    if (sipka.BrojCvorova() < 2) return 0;
    // The length is the extent of the symbol's box along one axis times the scale factor: a box
    // from x = 1 to x = 5 at scale factor 50 gives 200. Which axis counts depends on the series'
    // representative direction.
    const CGabarit& g = sipka.GetGabarit();
    const double d = s.GetReprPoX() ? g.GetMaxTeme().GetX() - g.GetMinTeme().GetX()
                                    : g.GetMaxTeme().GetY() - g.GetMinTeme().GetY();
    return d * s.GetScaleFactor();
}

// The direction of segment i: a line's own, an arc's tangent at its start (or its end).
CVektor Pravac(const CPoliLinija3d& p, int i, int naPocetku)
{
    ASegment3d* seg = nullptr;
    // Without a segment object the chord between the nodes is returned, not normalized; that is
    // enough for the caller, which uses only the sign of a scalar product.
    if (!p.GetSegment(i, seg) || !seg) return CVektor(p.GetCvor(i), p.GetCvor(i + 1));
    // The segment handed out by GetSegment is owned here and deleted on return.
    std::unique_ptr<ASegment3d> vlasnik(seg);
    CVektor v = seg->tip() == ASegment3d::SG_LUK3D
                    ? seg->TangentaNaTacku(naPocetku ? seg->GetTeme1() : seg->GetTeme2(), Tol())
                    : CVektor(seg->GetTeme1(), seg->GetTeme2());
    v.Normalizuj(Tol());
    return v;
}

// The position's bar in canonical placement carried onto symbol 0 of the series, unscaled.
CPoliLinija3d KanonskaUSimbolu(const CKonstSerijaUosnovi& s, const APozicijaSipke& pozicija)
{
    CPoliLinija3d p = pozicija.GetGeometrijuSipke().GetPoliLinija3d();
    CTransform K;
    p.GetTransformacijuUkanonskiPolozaj(K, Tol(), nullptr);
    p.Transformisi(K);
    CTransform T;
    s.GetTransformKanonToSimvolSipke(T, 0, &pozicija);
    // The scale factor is divided out again, so that bars of two series can be compared at their
    // own size. A factor of zero or less is left alone, which also avoids a division by zero.
    if (s.GetScaleFactor() > 0) T.Skaliraj(CTacka(0, 0, 0), 1 / s.GetScaleFactor());
    p.Transformisi(T);
    return p;
}

// The series' middle representative moved by delta along its line, before the crossing and
// failing that after it, once among the calls that share the flag; R the representative length.
void PomeriReprezent(CKonstSerijaUosnovi& s, const CLinijaSerije& linija, double poc, double kraj,
                     double delta, double R, int& pomeren)
{
    const double t = linija.GetParamPresekaLS();
    // With the crossing at 0.5 and delta 0.125 the places tried are 0.375 and then 0.625. The
    // second is tried only if the first was rejected, because success sets pomeren.
    for (double novi : {t - delta, t + delta})
    {
        if (pomeren) return;
        // The new place must lie strictly inside the line by more than the tolerance and differ
        // from t, so a delta of zero moves nothing.
        const bool unutra = novi < t ? CToler::Veci(novi, 0.0, Tol()) && CToler::Manji(novi, t, Tol())
                                     : CToler::Veci(novi, t, Tol()) && CToler::Manji(novi, 1.0, Tol());
        if (!unutra) continue;
        CArray<double, double> ls, m;
        ls.Add(novi);
        // The new place on the line is turned into the matching parameter on the representative,
        // m; it is usable only strictly between 0 and 1.
        linija.GetParametrePresekaReprezenta(ls, m, poc, s.GetParamPresekRepSred(), kraj, R, Tol());
        if (m.GetSize() < 1 || !(m[0] > 0 && m[0] < 1)) continue;
        // The candidate is checked on a copy of the line, so a rejected one leaves the series
        // unchanged.
        CLinijaSerije kopija = linija;
        kopija.SetParamPresekaLS(novi);
        if (!kopija.MoguBitiParametriPresekaReprezenta(poc, m[0], kraj, R, Tol())) continue;
        // The crossing parameter and the line describe the same place and must change together.
        s.SetParamPresekRepSred(m[0]);
        s.SetLinijaSerije(kopija);
        pomeren = 1;
    }
}
// The end pointers of a bar piece (first or second) from the end kinds and pointers of the cut bar.
void KrajeviSipkeDela(int prvi, int t1, int t2, int p1, int p2, int& kraj1, int& kraj2)
{
    // The first piece has its splice at end 2, the other piece at end 1. For a first piece with no
    // end kinds, p1 = 4 and p2 = 0 give the pointers 4 and 2; p1 = 3 and p2 = 0 give 3 and 1.
    if (prvi)
    {
        kraj1 = t1 ? 0 : p1;
        kraj2 = t2 ? 0 : p2 ? p2 : JeKosiPokazivac(p1) ? 2 : 1;
    }
    else
    {
        kraj1 = t1 ? 0 : p1 ? p1 : JeKosiPokazivac(p2) ? 2 : 1;
        kraj2 = t2 ? 0 : p2;
    }
}
} // namespace

void CNastavljanjeArmature::MaterijalizujSipkuIpoziciju(
    CPoliLinija3d& poli, int prvi, double razmera, CId& idSipke, const CId& idOplate, int uzengija,
    ETipKuke t1, ETipKuke t2, const CString& celik, const CString& oblArm, ETipPokazivaca p1,
    ETipPokazivaca p2, const CString& komentar, int kolicina, int obostrano, int specifikacija,
    int saDebljinom, int zaobljen, int sopstvenaBoja, int boja, CId& idPozicije)
{
    idSipke = CId();
    CBaseManager mgr(nullptr, etlLevel1);
    CTransform T;
    poli.GetTransformacijuUkanonskiPolozaj(T, Tol(), nullptr);
    // The bar is stored as canonical geometry plus a placement, and the inverse of T takes the
    // canonical piece back to where it was cut.
    CTransform Tinv = T;
    Tinv.InvertujTransformaciju();
    CPozicijaSipke* nova = nullptr;
    if (idPozicije.IsNull())
    {
        // No free number: nothing is made.
        const int broj = SlobodanBroj(mgr, idOplate);
        if (broj < 1) return;
        // poli is the caller's object: it is left in canonical placement when a new position is
        // made, and where it was when an existing position is used.
        poli.Transformisi(T);
        nova = NovaPozicija(poli, broj, uzengija, t1, t2, celik, oblArm);
    }
    auto* sipka = new CSipka;
    int kraj1 = 0, kraj2 = 0;
    KrajeviSipkeDela(prvi, t1, t2, p1, p2, kraj1, kraj2);
    sipka->SetTipPokazivaca(1, kraj1);
    sipka->SetTipPokazivaca(2, kraj2);
    sipka->SetKomentar(komentar);
    sipka->SetKolicina(kolicina);
    sipka->SetObostrano(obostrano);
    sipka->SetSpecifikacija(specifikacija);
    // The scale is added after the inverse placement and about the origin, so it enlarges the
    // distance from the origin as well as the bar.
    if (razmera != 1) Tinv.Skaliraj(CTacka(0, 0, 0), razmera);
    sipka->SetTransform(Tinv);
    sipka->SetPrikazSaDebljinom(saDebljinom);
    sipka->SetPrikazZaobljen(zaobljen);
    sipka->SetSopstvenaBoja(sopstvenaBoja ? boja : -1);

    PostaviTekucuOplatu(mgr, idOplate);
    // Both objects pass to the plan here. A null nova makes Dodaj use the position already in
    // idPozicije.
    Dodaj(mgr, idOplate, std::unique_ptr<CPozicijaSipke>(nova), idPozicije, 0,
          std::unique_ptr<S4Entity>(sipka), idSipke);
}

void CNastavljanjeArmature::NapraviSerijuIpoziciju(const CKonstSerijaUosnovi* sablon,
                                                   const CLinijaSerije& linija, double poc, double sred,
                                                   double kraj, CPoliLinija3d& poli, int prvi, double sirina,
                                                   int& pomeren, const CId& idOplate, int uzengija,
                                                   ETipKuke t1, ETipKuke t2, const CString& celik,
                                                   const CString& oblArm, CId& idPozicije, CId& idSerije,
                                                   int tekuca)
{
    idSerije = CId();
    CBaseManager mgr(nullptr, etlLevel1);
    // The splice end takes this kind, and the hook at end 1 wins over that at end 2. With t1 a
    // hook and t2 free, a first piece gets the hook at both ends, while a second piece gets it at
    // end 1 and stays free at end 2.
    const int k = JeKuka(t1) ? t1 : JeKuka(t2) ? t2 : etkSlobodan;
    std::unique_ptr<CPozicijaSipke> nova;
    if (idPozicije.IsNull())
    {
        const int broj = SlobodanBroj(mgr, idOplate);
        if (broj < 1) return;
        CTransform T;
        poli.GetTransformacijuUkanonskiPolozaj(T, Tol(), nullptr);
        // As with a single bar, the caller's polyline is itself moved to canonical placement when
        // a position is made.
        poli.Transformisi(T);
        nova.reset(NovaPozicija(poli, broj, uzengija, prvi ? t1 : k, prvi ? k : t2, celik, oblArm));
    }
    if (tekuca) PostaviTekucuOplatu(mgr, idOplate);

    Dodaj(mgr, idOplate, std::move(nova), idPozicije, 1,
          std::unique_ptr<S4Entity>(NovaSerija(sablon, linija, poc, sred, kraj)), idSerije,
          sablon ? CId(sablon->layerId()) : CId());
    // The series is opened again after it has entered the drawing, because the representative
    // length and the bar parameter below are asked of a series that already has its position. A
    // refused plan ends the work here.
    auto* s = dynamic_cast<CKonstSerijaUosnovi*>(idSerije.IsNull() ? nullptr : mgr.getentW(idSerije));
    if (!s) return;
    const double l = linija.GetPoli3d().Duzina();
    const double w = sirina * 0.6;
    // The step is a fraction of the line. On a line of length 4 a width of 0.5 gives 0.3 / 4 =
    // 0.075, and a width of zero gives 0.5 / 4 = 0.125. The test of l keeps out a division by
    // zero.
    if (!pomeren && l > 0)
        PomeriReprezent(*s, linija, poc, kraj, (CToler::Jednaki(w, 0.0, Tol()) ? l / 8 : w) / l,
                        s->GetDuzinaReprezenta(), pomeren);
    // This comes after the possible move, so that the parameter is worked out for the final line
    // and crossing.
    s->UpdateParametarSipke();
    mgr.closeent(s);
}

ETipKuke CNastavljanjeArmature::PrilagodiKukuSipke(const CVektor& smer, const CId& idSipke, int kraj1)
{
    CBaseManager mgr(nullptr, etlLevel1);
    auto* sipka = dynamic_cast<CSipka*>(mgr.getentR(idSipke));
    const CId idPozicije = sipka ? sipka->GetParent() : CId();
    mgr.closeent(sipka);
    auto* poz = dynamic_cast<APozicijaSipke*>(mgr.getobjR(idPozicije));
    if (!poz)
    {
        mgr.closeobj(poz);
        return etkSlobodan;
    }
    const CGeometrijaSipke& g = poz->GetGeometrijuSipke();
    const CPoliLinija3d poli = g.GetPoliLinija3d();
    // The hook side of a bent bar is found from its shape, so a zero normal is passed; a straight
    // bar needs the normal of its geometry.
    const CVektor normala = poli.DaLiJeLinija(Tol()) ? g.GetNormala() : CVektor(0, 0, 0);
    const int h = poz->GetTipKuke(kraj1 ? 1 : 2);
    mgr.closeobj(poz);
    if (!JeKuka(h)) return etkSlobodan;
    const CVektor v = CGeometrijaSipke::GetVektorKaKuki(poli, normala, kraj1 ? 1 : 0, h == etkKuka ? 1 : 0);
    // A negative product means that the hook points away from smer. At exactly zero the hook
    // counts as right and keeps its kind.
    if (!(CVektor::SkalarniProizvod(v, smer) < 0)) return (ETipKuke)h;
    const int novi = h == etkKuka ? etkKukaObrnuta : etkKuka;
    // The hook kind belongs to the position, so the change applies to its other instances as well.
    // The position is opened for writing only once a change is needed.
    if (auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjW(idPozicije)))
    {
        p->SetTipKuke(kraj1 ? 1 : 2, novi);
        mgr.closeobj(p);
    }
    return (ETipKuke)novi;
}

ETipKuke CNastavljanjeArmature::PrilagodiKukuKSO(const CVektor& smer, const CId& idSerije, int kraj1)
{
    CBaseManager mgr(nullptr, etlLevel1);
    auto* s = dynamic_cast<CKonstSerijaUosnovi*>(mgr.getentR(idSerije));
    const CId idPozicije = s ? s->GetParent() : CId();
    auto* poz = dynamic_cast<APozicijaSipke*>(mgr.getobjR(idPozicije));
    if (!s || !poz)
    {
        mgr.closeobj(poz);
        mgr.closeent(s);
        return etkSlobodan;
    }
    // The hook direction is worked out on symbol 0, since smer is given in the frame of the bar
    // symbols.
    const CPoliLinija3d simbol = s->GetGeometrijuSimbolaSipke(0, nullptr, nullptr, 0, -1, -1, 0, 0);
    CGeometrijaSipke g = poz->GetGeometrijuSipke();
    CTransform K;
    // The transform used below starts from the canonical placement, so the geometry must be
    // brought there before its normal is carried onto the symbol.
    g.GetTransformacijuUkanonskiPolozaj(K, Tol());
    g.Transformisi(K);
    const bool prava = g.GetPoliLinija3d().DaLiJeLinija(Tol()) != 0;
    CVektor normala(0, 0, 0);
    if (prava)
    {
        normala = g.GetNormala();
        CTransform uSimbol;
        s->GetTransformKanonToSimvolSipke(uSimbol, 0, nullptr);
        normala.Transformisi(uSimbol);
    }
    const int h = poz->GetTipKuke(kraj1 ? 1 : 2), drugi = poz->GetTipKuke(kraj1 ? 2 : 1);
    mgr.closeobj(poz);
    mgr.closeent(s);
    if (!JeKuka(h)) return etkSlobodan;
    const CVektor v = CGeometrijaSipke::GetVektorKaKuki(simbol, normala, kraj1 ? 1 : 0, h == etkKuka ? 1 : 0);
    // Unlike PrilagodiKukuSipke, which returns the existing kind here, this returns etkSlobodan
    // when the hook needs no turn, so the caller can tell whether anything changed.
    if (!(CVektor::SkalarniProizvod(v, smer) < 0)) return etkSlobodan;
    const int novi = h == etkKuka ? etkKukaObrnuta : etkKuka;
    auto* p = dynamic_cast<CPozicijaSipke*>(mgr.getobjW(idPozicije));
    if (!p)
    {
        mgr.closeobj(p);
        return etkSlobodan;
    }
    p->SetTipKuke(kraj1 ? 1 : 2, novi);
    // A straight bar gets the same kind at its other end too, whatever that end had before.
    if (prava && drugi != novi) p->SetTipKuke(kraj1 ? 2 : 1, novi);
    mgr.closeobj(p);
    return (ETipKuke)novi;
}

void CNastavljanjeArmature::NapraviSerijuIpoziciju2(
    const CKonstSerijaUosnovi* sablon, const CLinijaSerije& linija, double poc, double sred, double kraj,
    const CPoliLinija3d& poli, int& pomeren, const CId& idOplate, int uzengija, ETipKuke t1, ETipKuke t2,
    const CString& celik, const CString& oblArm, CId& idPozicije, CId& idSerije, double faktor,
    CKonstSerijaUosnovi** outSerija, CPozicijaSipke** outPozicija, int prvi, int poslednji,
    int indeksSegmenta, int lucni)
{
    idSerije = CId();
    const bool uMemoriji = outSerija != nullptr;
    if (outSerija) *outSerija = nullptr;
    if (outPozicija) *outPozicija = nullptr;
    CBaseManager mgr(nullptr, etlLevel1);
    std::unique_ptr<CPozicijaSipke> nova;
    // In memory a new position is made even when idPozicije is given, so the series handed out
    // comes with a position that is not in the drawing.
    if (idPozicije.IsNull() || uMemoriji)
    {
        const int broj = SlobodanBroj(mgr, idOplate);
        if (broj < 1) return;
        // The polyline is const and is used where it lies; the caller must pass it in the
        // placement that the position should have.
        nova.reset(NovaPozicija(poli, broj, uzengija, t1, t2, celik, oblArm));
    }
    // The current formwork is part of the document, so a run in memory leaves it alone.
    if (!uMemoriji) PostaviTekucuOplatu(mgr, idOplate);

    std::unique_ptr<CKonstSerijaUosnovi> s(NovaSerija(sablon, linija, poc, sred, kraj));
    if (sablon)
    {
        s->setLayer(sablon->layerId());
        s->PostaviJeLiPravaGeometrijaReprezenta(sablon->DajJeLiPravaGeometrijaReprezenta());
    }
    if (indeksSegmenta >= 0) s->PostaviIndeksSegmentaZaRepr(indeksSegmenta);

    // The position the checks read: the new one in memory, the listed one otherwise.
    auto* citana = nova ? nullptr : dynamic_cast<APozicijaSipke*>(mgr.getobjR(idPozicije));
    // The series has no parent position yet, so the geometry calls below get the position
    // explicitly.
    const APozicijaSipke* pozicija = nova ? nova.get() : citana;
    auto* sablonPoz = sablon ? dynamic_cast<APozicijaSipke*>(mgr.getobjR(sablon->GetParent())) : nullptr;
    // Only a first or last piece is compared with the template; a middle piece skips both
    // direction checks.
    const int krajnji = prvi || poslednji;
    if (krajnji && lucni && sablonPoz && pozicija)
    {
        const CPoliLinija3d S = KanonskaUSimbolu(*sablon, *sablonPoz);
        const CPoliLinija3d N = KanonskaUSimbolu(*s, *pozicija);
        // A first piece is matched with the template from its start, a last piece from its end.
        // With 5 segments in the template and 2 in a last piece the shift is 3, so segments 0 and
        // 1 are compared with 3 and 4.
        const int pomak = prvi ? 0 : S.BrojSegmenata() - N.BrojSegmenata();
        for (int i = 0; i < N.BrojSegmenata(); i++)
        {
            const int j = i + pomak;
            if (j < 0 || j >= S.BrojSegmenata()) continue;
            // A negative product means that the two segments run in opposite senses. One such pair
            // is enough to turn the line by half a turn, and the loop ends there.
            if (!(CVektor::SkalarniProizvod(Pravac(N, i, prvi), Pravac(S, j, prvi)) < 0)) continue;
            CLinijaSerije okrenuta = linija;
            okrenuta.SetUgao(okrenuta.GetUgao() + std::numbers::pi, -1, Tol(), 1);
            okrenuta.SracunajPresekeSipke(poli, 1 - sred, 1 - poc, 1 - sred, sablon->GetReprPoX(), Tol(),
                                          indeksSegmenta);
            s->SetLinijaSerije(okrenuta);
            break;
        }
    }
    // At a joint between pieces the coupler pointer is set at end 2 of the earlier piece when that
    // end is threaded, while a thread or coupler at the start of a later piece gets pointer 0, so
    // the joint carries the mark once.
    if (!prvi && (t1 == etkNavoj || t1 == etkSpojnica)) s->PostaviTipPokazivaca(1, 0);
    if (!poslednji && t2 == etkNavoj) s->PostaviTipPokazivaca(2, tpPrvaSpojnica);
    if (!poslednji && t2 == etkSpojnica) s->PostaviTipPokazivaca(2, 0);
    // This check compares the drawn symbols, after the line may have been turned above. A piece of
    // one segment has no bend that could lie on the wrong side, so it is left out.
    if (krajnji && sablonPoz && pozicija && poli.BrojSegmenata() > 1)
    {
        const CPoliLinija3d S = sablon->GetGeometrijuSimbolaSipke(0, nullptr, sablonPoz, 0, -1, -1, 0, 0);
        const CPoliLinija3d N = s->GetGeometrijuSimbolaSipke(0, nullptr, pozicija, 0, -1, -1, 0, 0);
        // The same alignment as above, counted in nodes: a last piece with 3 nodes against a
        // template with 6 gives a shift of 3.
        const int pomak = prvi ? 0 : S.BrojCvorova() - N.BrojCvorova();
        for (int i = 0; i + 1 < N.BrojCvorova(); i++)
        {
            const int j = i + pomak;
            if (j < 0 || j + 1 >= S.BrojCvorova()) continue;
            const CVektor a(N.GetCvor(i), N.GetCvor(i + 1)), b(S.GetCvor(j), S.GetCvor(j + 1));
            // For arcs only an opposite sense counts as different. Otherwise an angle above 2
            // degrees is enough: 1 degree passes as equal, 3 degrees turns the canonical z. The
            // flag is flipped once, at the first difference.
            const bool razlikuju = lucni ? CVektor::SkalarniProizvod(a, b) < 0
                                         : CVektor::Ugao(a, b) > 2 * std::numbers::pi / 180;
            if (!razlikuju) continue;
            s->SetObrnutoKanonskoZ(!s->GetObrnutoKanonskoZ());
            break;
        }
    }
    // The length reads the position, so it must be taken before the position is closed below.
    const double R = DuzinaReprezenta(*s, pozicija);
    mgr.closeobj(sablonPoz);
    mgr.closeobj(citana);
    // The line is taken from the series and not from the parameter, since it may have been turned
    // above. The step is already a fraction of the line: a faktor of 2 tries 0.25 before and then
    // 0.25 after the crossing.
    if (!pomeren) PomeriReprezent(*s, s->GetLinijaSerije(), poc, kraj, 0.125 * faktor, R, pomeren);
    if (uMemoriji)
    {
        *outSerija = s.release();
        // The caller takes over the position along with the series; without outPozicija the
        // position is deleted on return.
        if (outPozicija) *outPozicija = nova.release();
        return;
    }
    Dodaj(mgr, idOplate, std::move(nova), idPozicije, 1, std::move(s), idSerije);
    // The bar parameter is updated once the series is in the drawing with its position; after a
    // refused plan idSerije is null and there is nothing to update.
    if (TOtvoreno<CKonstSerijaUosnovi> dodata(mgr, idSerije, true); dodata) dodata->UpdateParametarSipke();
}
