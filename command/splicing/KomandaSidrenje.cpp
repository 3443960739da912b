/*
 * Anchors one end of picked bars, representatives and series. Each handler reads the entity and
 * its position, closes them, brings the bar into drawing coordinates without scale where the
 * entity carries one, runs the dialog, and writes the result back in the target's own frame.
 * Nothing is open for writing while the dialog runs. Bars and constant series without
 * representative data end in PromeniPoziciju, which changes the position or splits off a new one.
 * Representatives and series with such data change only themselves, and variable series go through
 * ApplyAnchorage.
 */
#include "command/splicing/KomandaSidrenje.h"

#include "command/splicing/DlgTipSidrenjaArmature.h"
#include "command/core/PonavljanjeIzbora.h"
#include "command/positions/ManagerZaPromenuPozicija.h"
#include "command/splicing/ApplyAnchorage.h"
#include "coresvc/Assert.h"
#include "coresvc/Translator.h"
#include "entitystore/BaseManager.h"
#include "entitystore/creation/Otvoreno.h"
#include "entitystore/creation/PlanKreiranja.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/PodaciReprezentaZaSeriju.h"
#include "entitystore/Reprezent.h"
#include "entitystore/Serija.h"
#include "entitystore/ServisZaPodesavanjeKSOPriPromeniGeometrijePozicije.h"
#include "entitystore/Sipka.h"
#include "entitystore/VarPozicijaSipke.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "host/Arx.h"
#include "host/DocManager.h"
#include "host/EdInput.h"
#include "os/System.h"

#include <cmath>
#include <memory>

CDefaultPodaciZaDlgTipSidrenja gDefaultSidrenjeData;

// The module's own resource handle is pushed so that the dialog's resources are looked up here and
// not in the host. The inner block destroys the dialog before the handle is popped. Any way of
// closing other than OK gives 0.
int gfnStartDlgTipSidrenjaArmature(CPodaciZaDlgTipSidrenja& data)
{
    acDocManager->pushResourceHandle(AfxGetInstanceHandle());
    int potvrdjeno = 0;
    {
        CDlgTipSidrenjaArmature dlg(data, nullptr);
        potvrdjeno = dlg.DoModal() == IDOK;
    }
    acDocManager->popResourceHandle();
    return potvrdjeno;
}

// The point is first projected onto the polyline, so a pick beside the bar works too. A parameter
// of exactly 0.5 gives 0, the last node.
int SidrenjeNaPocetku(const CPoliLinija3d& poli, const CTacka& p)
{
    const CToler& tol = CToler::gDefltTol;
    return poli.GetParam(poli.NajblizaTacka(p, false, tol), -1.0, tol) < 0.5 ? 1 : 0;
}

namespace
{
// Hook kinds 1 and 2 trade places; the others stay.
int ZamenjenaKuka(int tip)
{
    // Applying the exchange twice gives back the original kind.
    return tip == etkKuka ? etkKukaObrnuta : tip == etkKukaObrnuta ? etkKuka : tip;
}

// Fills what the handlers have in common; the position must be open. The position number is left
// to the callers: the series handlers leave it at -1, which keeps it out of the title.
void PopuniIzPozicije(CPodaciZaDlgTipSidrenja& data, const APozicijaSipke& pozicija)
{
    data.m_nMod = CPodaciZaDlgTipSidrenja::kSidrenje;
    data.m_strCelik = pozicija.GetStrCelik();
    data.m_strOblArm = pozicija.GetStrOblArm();
    data.m_bUzengija = pozicija.GetUzengija();
    data.m_nKukaPocetak = pozicija.GetTipKuke(1);
    data.m_nKukaKraj = pozicija.GetTipKuke(2);
}

// The dialog's geometry back in the frame of the placement.
CGeometrijaSipke UOkvir(const CPodaciZaDlgTipSidrenja& data, const CTransform& postavljanje)
{
    // The inverse of the very transform applied before the dialog, so the part of the bar that was
    // not changed returns to its old coordinates. The dialog's data stays as it is.
    CTransform inverz = postavljanje;
    inverz.InvertujTransformaciju();
    CGeometrijaSipke g = data.m_geometrija;
    g.Transformisi(inverz);
    return g;
}

// Hook ends are counted from 1, as GetTipKuke expects; an array index needs one less.
int KrajSidrenja(const CPodaciZaDlgTipSidrenja& data)
{
    return data.m_bNaPocetku ? 1 : 2;
}

// A new position of the formwork with the source's essential members, under the formwork's first
// free number; the null id when the formwork refuses it.
CId NovaPozicija(CBaseManager& mgr, const CId& oplata, const CId& izvor)
{
    auto nova = std::make_unique<CPozicijaSipke>();
    // The temporary that opens the source lives only to the end of this statement, so it is gone
    // before the plan is applied.
    nova->PrekopirajBitneClanove(TOtvoreno<const APozicijaSipke>(mgr, izvor).get());
    CPlanKreiranja plan;
    // The plan takes ownership; nova is empty from here on.
    plan.DodajPoziciju(oplata, std::move(nova));
    const CPlanKreiranja::SRezultat napravljeno = plan.Primeni(mgr);
    // The text is always true and serves only to label the assertion.
    S4_ASSERT(napravljeno.greska != CPlanKreiranja::egOdbijeno && "pOplata");
    return napravljeno ? napravljeno.pozicije[0] : CId();
}

// A position left without instances leaves its formwork: it would keep a number and a
// schedule row of no pieces.
void UkloniAkoJePrazna(CBaseManager& mgr, const CId& oplata, const CId& pozicija)
{
    const auto* p = static_cast<const APozicijaSipke*>(mgr.getobjR(pozicija));
    // The answer is taken and the position closed before anything is opened for writing; a
    // position that still has instances costs only this reading.
    const bool prazna = p->PotpunoPrazna() != 0;
    mgr.closeobj(p);
    if (!prazna) return;
    auto* o = static_cast<COplata*>(mgr.getobjW(oplata));
    // The array accessor is owned by the temporary and released at the end of the statement, while
    // the formwork is still open. The position itself is erased only if it really was in the
    // formwork's list.
    const bool izbacena = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->UkloniId(pozicija, mgr);
    mgr.closeobj(o);
    if (izbacena) mgr.removeobj(pozicija);
}

// The anchored geometry into the position (a new one with the first free number for the entity
// alone when "Cela pozicija" is unticked), brought back by the placement's inverse.
void PromeniPoziciju(CBaseManager& mgr, const CPodaciZaDlgTipSidrenja& data, const CId& idPozicije,
                     const CId& idOplate, const CId& idEntiteta, int slobodan, const CTransform& postavljanje)
{
    CId cilj = idPozicije;
    // The unticked box counts only with a positive free number. With slobodan at -1 the whole
    // position is changed, whatever the box says.
    if (!data.m_bCelaPozicija && slobodan > 0)
    {
        cilj = NovaPozicija(mgr, idOplate, idPozicije);
        if (cilj.IsNull()) return;
        // The entity must move before the old position is tested for emptiness: if it was the last
        // instance, only now is the old position empty and can go.
        CManagerZaPromenuPozicija::PromenaPozicijeEntitetaBezBrisanja(mgr, cilj, idEntiteta);
        UkloniAkoJePrazna(mgr, idOplate, idPozicije);
    }
    // Made for the target after a possible split and before the geometry changes; it outlives the
    // closing of the position.
    CServisZaPodesavanjeKSOPriPromeniGeometrijePozicije servis(mgr, cilj);
    auto* menjana = static_cast<APozicijaSipke*>(mgr.getobjW(cilj));
    menjana->SetGeometrijuSipke(UOkvir(data, postavljanje));
    // Only the hook at the anchored end is exchanged, starting from the kind the target position
    // has now.
    if (data.m_bZameniKuku)
        menjana->SetTipKuke(KrajSidrenja(data), ZamenjenaKuka(menjana->GetTipKuke(KrajSidrenja(data))));
    menjana->deepRedraw(mgr);
    mgr.closeobj(menjana);
}

// Accepts only a CPozicijaSipke; other kinds of position end without a message. The picked bar
// supplies the placement and the quantity, while the shape comes from the position.
void SidrenjeSipke(CBaseManager& mgr, const CId& idSipke, const CTacka& tacka)
{
    CId idPozicije, idOplate;
    if (!COplata::PronadjiIdPozicijeIOplateOdEntiteta(idSipke, idPozicije, idOplate)) return;
    CPodaciZaDlgTipSidrenja data;
    S4Object* objekat = mgr.getobjR(idPozicije);
    const auto* pozicija = dynamic_cast<const CPozicijaSipke*>(objekat);
    if (!pozicija)
    {
        mgr.closeobj(objekat);
        return;
    }
    PopuniIzPozicije(data, *pozicija);
    data.m_nBrojPozicije = pozicija->GetRedniBroj();
    const int prostorna = pozicija->JeLiSipka3d();
    CGeometrijaSipke geometrija = pozicija->GetGeometrijuSipke();
    mgr.closeobj(pozicija);
    const auto* oplata = static_cast<const COplata*>(mgr.getobjR(idOplate));
    // Stays -1 when the formwork cannot be opened, which later rules out a new position.
    const int slobodan = oplata ? oplata->GetPrviNekorisceniRedniBrojPozicije() : -1;
    mgr.closeobj(oplata);
    const auto* sipka = static_cast<const CSipka*>(mgr.getentR(idSipke));
    const CTransform postavljanje = sipka->GetTransform();
    data.m_nKolicina = sipka->GetKolicina();
    mgr.closeent(sipka);
    // These refusals wait until the position, the formwork and the bar have been closed, so the
    // return leaves nothing open.
    if (geometrija.GetTip() != tgsPoli || prostorna) return;

    geometrija.Transformisi(postavljanje);
    data.m_geometrija = geometrija;
    data.m_bNaPocetku = SidrenjeNaPocetku(geometrija.GetPoliLinija3d(), tacka);
    data.m_bPrikaziCeluPoziciju = 1;
    // A new position needs a number: with slobodan -1 the box is ticked and locked, with 7 the
    // user may choose and a split is possible.
    data.m_bCelaPozicijaObavezno = slobodan < 0 ? 1 : 0;
    if (!gfnStartDlgTipSidrenjaArmature(data)) return;

    // The picked bar's placement leads back into the position's frame, so other bars of the
    // position get the anchorage through their own placements.
    PromeniPoziciju(mgr, data, idPozicije, idOplate, idSipke, slobodan, postavljanje);
}

// The placement of a representative bar without its scale.
CTransform BezSkale(const CTransform& t)
{
    CTransform bez = t;
    const double skala = t.GetScale();
    if (skala > 0 && std::fabs(skala - 1.0) > CToler::gDefltTol.GetVektorToler())
    {
        // The image of the origin is the fixed point of the scaling, so the bar stays where it is
        // inserted. With scale 2, scaling by 0.5 about that point leaves 1. A scale of zero or
        // less is left alone, which also avoids dividing by zero.
        CTacka o(0, 0, 0);
        o.Transformisi(t);
        bez.Skaliraj(o, 1.0 / skala);
    }
    return bez;
}

// False when the command ends: the representative of a variable position.
bool SidrenjeReprezenta(CBaseManager& mgr, const CId& idReprezenta, const CTacka& tacka,
                        const CString& pogresna)
{
    const auto* reprezent = static_cast<const CReprezent*>(mgr.getentR(idReprezenta));
    const CId idPozicije = reprezent->GetParent();
    // The scale is dropped so that the dialog's lengths are true bar lengths. With scale 2 left
    // in, an anchorage of 40 units would come back through the inverse as 20.
    const CTransform postavljanje = BezSkale(reprezent->GetTransform());
    CGeometrijaSipke geometrija = reprezent->GetGeometrijuSipke();
    CPodaciZaDlgTipSidrenja data;
    data.m_nKolicina = reprezent->GetKolicina();
    mgr.closeent(reprezent);
    S4Object* objekat = mgr.getobjR(idPozicije);
    const auto* pozicija = dynamic_cast<const APozicijaSipke*>(objekat);
    // Both a parent that is no position and a variable position are reported as a wrong selection
    // and end the picking, unlike the quiet refusal below, which lets it go on.
    if (!pozicija || !pozicija->Konstantna())
    {
        mgr.closeobj(objekat);
        acutPrintf(pogresna);
        return false;
    }
    PopuniIzPozicije(data, *pozicija);
    data.m_nBrojPozicije = pozicija->GetRedniBroj();
    const int prostorna = pozicija->JeLiSipka3d();
    mgr.closeobj(pozicija);
    if (geometrija.GetTip() != tgsPoli || prostorna) return true;

    geometrija.Transformisi(postavljanje);
    data.m_geometrija = geometrija;
    data.m_bNaPocetku = SidrenjeNaPocetku(geometrija.GetPoliLinija3d(), tacka);
    data.m_bPrikaziCeluPoziciju = 0;
    // The box is hidden and the choice fixed, since only this representative is written
    // afterwards.
    data.m_bCelaPozicijaObavezno = 1;
    if (!gfnStartDlgTipSidrenjaArmature(data)) return true;

    auto* menjan = static_cast<CReprezent*>(mgr.getentW(idReprezenta));
    // Both kinds are needed because the setter replaces them together with the geometry. For the
    // last node KrajSidrenja gives 2, so kuke[1] is exchanged.
    int kuke[2] = {menjan->GetTipKuke(1), menjan->GetTipKuke(2)};
    if (data.m_bZameniKuku) kuke[KrajSidrenja(data) - 1] = ZamenjenaKuka(kuke[KrajSidrenja(data) - 1]);
    menjan->SetPodatkeReprezenta(UOkvir(data, postavljanje), kuke[0], kuke[1]);
    mgr.closeent(menjan);
    return true;
}
CTransform Inverz(const CTransform& t)
{
    CTransform i(t);
    i.InvertujTransformaciju();
    return i;
}

// A constant series in plan. Without representative data its symbol is anchored and the position
// (or a new one for this series) changes; with them only the series' representative and line.
void SidrenjeKonstSerije(CBaseManager& mgr, const CId& idSerije, const CTacka& tacka)
{
    const CToler& tol = CToler::gDefltTol;
    CId idPozicije, idOplate;
    if (!COplata::PronadjiIdPozicijeIOplateOdEntiteta(idSerije, idPozicije, idOplate)) return;
    const auto* serija = static_cast<const CKonstSerijaUosnovi*>(mgr.getentR(idSerije));
    // The position is opened while the series is still open, because the series computes its
    // symbol from the open position.
    S4Object* objekat = mgr.getobjR(idPozicije);
    const auto* pozicija = dynamic_cast<const APozicijaSipke*>(objekat);
    if (!pozicija || pozicija->JeLiSipka3d() || serija->GetReprezentskaDuz())
    {
        mgr.closeobj(objekat);
        mgr.closeent(serija);
        return;
    }
    CPodaciZaDlgTipSidrenja data;
    PopuniIzPozicije(data, *pozicija);
    const CGeometrijaSipke geometrijaPozicije = pozicija->GetGeometrijuSipke();
    const int podaci = serija->ImaPodatkeReprezenta();
    const CPoliLinija3d simbol = serija->GetGeometrijuSimbolaSipke(-1, nullptr, pozicija, 0, -1, -1, 0, 0);
    const CTransform skala = serija->GetTransformSkal();
    CTransform kanonToSimvol, kanonReprezenta;
    if (podaci)
    {
        // Two steps of the way back, kept for after the dialog: from the canonical position to the
        // symbol, and from the representative's own geometry to the canonical position.
        serija->GetTransformKanonToSimvolSipke(kanonToSimvol, -1, pozicija);
        serija->GetPodatkeReprezenta().GetGeometriju().GetPoliLinija3d().GetTransformacijuUkanonskiPolozaj(
            kanonReprezenta, tol, nullptr);
    }
    CVektor normala = serija->GetLinijaSerije().GetNormaluNaRavan();
    mgr.closeobj(pozicija);
    mgr.closeent(serija);
    const auto* oplata = static_cast<const COplata*>(mgr.getobjR(idOplate));
    const int slobodan = oplata ? oplata->GetPrviNekorisceniRedniBrojPozicije() : -1;
    mgr.closeobj(oplata);
    if (simbol.BrojSegmenata() == 0) return;

    // The end is chosen on the symbol as drawn, because the pick lies there; the scale is taken
    // off only afterwards, for the dialog.
    data.m_bNaPocetku = SidrenjeNaPocetku(simbol, tacka);
    CPoliLinija3d bezSkale = simbol;
    bezSkale.Transformisi(Inverz(skala));
    CGeometrijaSipke geometrija;
    geometrija.SetPoliLinija3d(bezSkale, tol);
    normala.Normalizuj(tol);
    // A straight bar does not define a plane, so it takes the normal of the series' plane. A bent
    // one gets its normal from the next call.
    if (bezSkale.DaLiJeLinija(tol)) geometrija.SetNormala(normala, tol);
    geometrija.PokusajPostavitiNormaluPoliLinijskojAkoJeNema(tol);
    data.m_geometrija = geometrija;
    data.m_bPrikaziCeluPoziciju = 1;
    // Read as (podaci || slobodan < 0) ? 1 : 0. With representative data only this series changes,
    // so there is nothing to choose.
    data.m_bCelaPozicijaObavezno = podaci || slobodan < 0 ? 1 : 0;

    if (!podaci)
    {
        CTransform podudarne;
        // Finds the transform that carries the position's geometry onto the symbol bar; it stands
        // in for the placement a single bar would have. When the two do not match there is no way
        // back into the position, so the series is left alone before the dialog appears.
        if (!CGeometrijaSipke::Podudarne(geometrijaPozicije, geometrija, podudarne, tol, 1)) return;
        if (!gfnStartDlgTipSidrenjaArmature(data)) return;
        PromeniPoziciju(mgr, data, idPozicije, idOplate, idSerije, slobodan, podudarne);
        return;
    }

    if (!gfnStartDlgTipSidrenjaArmature(data)) return;
    auto* menjana = static_cast<CKonstSerijaUosnovi*>(mgr.getentW(idSerije));
    // The returned bar in the series' frame, then in the representative's own.
    const CPoliLinija3d vracena = data.m_geometrija.GetPoliLinija3d();
    CTransform kanonski;
    vracena.GetTransformacijuUkanonskiPolozaj(kanonski, tol, nullptr);
    // The canonical transform leads from the bar to its canonical position; the inverse is
    // therefore the bar's placement, which the crossing test needs.
    const CTransform polozaj = Inverz(kanonski);
    CGeometrijaSipke nova = data.m_geometrija;
    // The steps must keep this order: the series' scale is put back, then the symbol is taken to
    // the canonical position, and from there into the representative's own frame.
    nova.Transformisi(skala);
    nova.Transformisi(Inverz(kanonToSimvol));
    nova.Transformisi(Inverz(kanonReprezenta));
    CLinijaSerije linija = menjana->GetLinijaSerije();
    double ugao = 0, p = 0.5, tLS = 0, tSipka = 0.5;
    int poX = 1, ogledalo = 0;
    CDuz reprezent;
    // The anchored bar is longer, so its crossing with the series line is found anew. Without a
    // crossing the series is closed with nothing set.
    if (!linija.ProveriPresekSaSipkom_NadjiUgao(vracena, polozaj, menjana->DajIndeksSegmentaZaRepr(), ugao, p,
                                                reprezent, tLS, tSipka, poX, ogledalo, tol))
    {
        mgr.closeent(menjana);
        return;
    }
    const CPodaciReprezentaZaSeriju& stari = menjana->GetPodatkeReprezenta();
    int kuke[2] = {stari.GetTipKuke(1), stari.GetTipKuke(2)};
    if (data.m_bZameniKuku) kuke[KrajSidrenja(data) - 1] = ZamenjenaKuka(kuke[KrajSidrenja(data) - 1]);
    // Pointer kinds are carried over from the old data. The new record is complete before the
    // setter runs, so the old values are read before they are replaced.
    menjana->SetPodatkeReprezenta(CPodaciReprezentaZaSeriju(nova, kuke[0], kuke[1], stari.GetTipPokazivaca(1),
                                                            stari.GetTipPokazivaca(2)));
    // A radial line keeps its angle; any other takes the one found with the crossing.
    if (!linija.GetRadijalno()) linija.SetUgao(ugao, 0, tol, 1);
    linija.SetParamPresekaLS(tLS);
    // One crossing was computed, so start, middle and end receive the same value.
    linija.SetParamPresekaSipkePoc(tSipka);
    linija.SetParamPresekaSipkeSred(tSipka);
    linija.SetParamPresekaSipkeKraj(tSipka);
    menjana->SetParamPresekRepPoc(p);
    menjana->SetParamPresekRepSred(p);
    menjana->SetParamPresekRepKraj(p);
    menjana->SetReprPoX(poX);
    menjana->SetObrnutoKanonskoZ(ogledalo);
    // linija is a copy, so the angle and parameters set above reach the series only through this
    // call.
    menjana->SetLinijaSerije(linija);
    // Marks the graphics as changed, so that the series is redrawn once it is closed.
    menjana->recordGraphicsModified();
    mgr.closeent(menjana);
}

// A variable series in plan: its representative bar is anchored and the series moves into a new
// position carrying the anchorage.
void SidrenjePromSerije(CBaseManager& mgr, const CId& idSerije, CTacka tacka)
{
    // Only an original series that is not itself shown as a representative is handled. The point
    // is taken by value because it may be transformed below.
    const auto* serija = static_cast<const CPromSerijaUosnovi*>(mgr.getentR(idSerije));
    const CId idPozicije = serija->GetParent();
    const int prikazana = serija->GetOriginalna() && !serija->GetReprezent();
    const double parametar = serija->GetParamLS();
    const int okoX = serija->GetOkoXose(), okoY = serija->GetOkoYose();
    const CTransform skala = serija->GetTransformSkal();
    mgr.closeent(serija);
    if (!prikazana) return;
    S4Object* objekat = mgr.getobjR(idPozicije);
    const auto* pozicija = dynamic_cast<const CVarPozicijaSipke*>(objekat);
    if (!pozicija)
    {
        mgr.closeobj(objekat);
        return;
    }
    CPodaciZaDlgTipSidrenja data;
    PopuniIzPozicije(data, *pozicija);
    const int prostorna = pozicija->JeLiSipka3d();
    CPoliLinija3d reprezent;
    CTransform polozaj;
    double osnovni = 0;
    pozicija->GetReprezentaNaParam(parametar, okoX, okoY, reprezent, osnovni, CToler::gDefltTol, &polozaj);
    const CId idOplate = pozicija->GetParent();
    mgr.closeobj(pozicija);
    const auto* oplata = dynamic_cast<const COplata*>(mgr.getobjR(idOplate));
    const int slobodan = oplata ? oplata->GetPrviNekorisceniRedniBrojPozicije() : -1;
    if (oplata) mgr.closeobj(oplata);
    // The series moves into a new position, so a missing free number ends the command here; that
    // is why the choice need not be forced later.
    if (prostorna || slobodan < 0 || reprezent.BrojSegmenata() == 0) return;

    // The bar in the drawing, without the series' scale (the picked point loses it too).
    if (std::fabs(skala.GetScale() - 1.0) <= CToler::gDefltTol.GetVektorToler())
    {
        // At scale 1 the transform may still move the bar, so the bar and its placement both take
        // it and stay in step. Otherwise the bar stays unscaled and the pick is brought to it by
        // the inverse, which keeps the dialog's lengths true.
        polozaj.DodajTransform(skala);
        reprezent.Transformisi(skala);
    }
    else
    {
        CTransform bez = skala;
        bez.InvertujTransformaciju();
        tacka.Transformisi(bez);
    }
    CTransform uKanonski = polozaj;
    uKanonski.InvertujTransformaciju();

    CGeometrijaSipke geometrija;
    geometrija.SetPoliLinija3d(reprezent, CToler::gDefltTol);
    geometrija.PokusajPostavitiNormaluPoliLinijskojAkoJeNema(CToler::gDefltTol);
    data.m_geometrija = geometrija;
    data.m_bNaPocetku = SidrenjeNaPocetku(reprezent, tacka);
    data.m_bPrikaziCeluPoziciju = 1;
    data.m_bCelaPozicijaObavezno = 0;
    // An empty anchorage is treated like a cancelled dialog.
    if (!gfnStartDlgTipSidrenjaArmature(data) || data.m_sidrenje.BrojSegmenata() == 0) return;

    CPoliLinija3d sidrenje = data.m_sidrenje;
    // Only the anchorage is handed on, in the canonical frame; the lengthened bar is just the one
    // at this parameter of the series.
    sidrenje.Transformisi(uKanonski);
    SAnchorageRequest zahtev(idSerije, data.m_bNaPocetku, sidrenje, data.m_bZameniKuku);
    CId nova;
    ApplyAnchorage(zahtev, nova, data.m_bCelaPozicija, CToler::gDefltTol);
}
} // namespace

void KomandaSidrenje()
{
    CString izbor, pogresna;
    izbor.Format(L"\n%s:", static_cast<const wchar_t*>(gPyLang.Do(L"Selektujte sipku za sidrenje")));
    pogresna.Format(L"\n%s.", static_cast<const wchar_t*>(gPyLang.Do(L"Pogresna selekcija")));
    PonavljajIzborEntiteta(izbor, pogresna,
                           [&](CBaseManager& mgr, const AcDbObjectId& id, int tip, const CTacka& p)
                           {
                               // The type number decides which unchecked cast the handler makes.
                               // Only the representative's handler can end the picking; the others
                               // always let it continue.
                               if (tip == 1)
                                   SidrenjeSipke(mgr, id, p);
                               else if (tip == 2)
                                   return SidrenjeReprezenta(mgr, id, p, pogresna);
                               else if (tip == 4)
                                   SidrenjeKonstSerije(mgr, id, p);
                               else if (tip == 7)
                                   SidrenjePromSerije(mgr, id, p);
                               return true;
                           });
}
