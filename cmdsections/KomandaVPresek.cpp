/*
 * Extracts a section along a line given by the user. The command walks model space until the line
 * cuts a spiral or a series in longitudinal section and sends it down its own road; if nothing was
 * cut, a slab road may follow. Both bar roads find the crossing bars, ask a dialog, let the user
 * place the result, and then write stirrups, formwork and bar sections before dimensioning and the
 * symbol. The ids of everything written gather in one list, from which the stirrups are copied
 * while they are still alone in it.
 */
#include "cmdsections/KomandaVPresek.h"
#include "cmdsections/KomandePoprecnogPreseka.h"
#include "cmdsections/OplataVadjenihPreseka.h"
#include "cmdsections/PresekSerijaPoduzno.h"
#include "cmdsections/SimbolPresekaJig.h"
#include "cmdsections/SlaganjeVisePresekaDlg.h"
#include "cmdsections/UnosLinijePreseka.h"
#include "cmdsections/VadjenjePresekaPloce.h"
#include "cmdsections/VadjenjePresekaPoduznaSerijaDlg.h"
#include "cmdsections/engine/KotirajEntitete.h"
#include "cmdsections/engine/MaterijalizujReprezenta.h"
#include "cmdsections/engine/PodaciSerijeZaPresek.h"
#include "cmdsections/engine/PodaciUzengijeRasporeda.h"
#include "cmdsections/engine/PodaciZaOplatu.h"
#include "cmdsections/engine/PreseciSipkiSaUzengijom.h"
#include "cmdsections/engine/RasporedSipakaPravca.h"
#include "cmdsections/engine/ZbirkaRasporeedaSipaka.h"
#include "command/core/PostavljanjePresecneGeomJig.h"
#include "coresvc/Translator.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityIterator.h"
#include "entitystore/Mreza.h"
#include "entitystore/PoprecniPresek.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Reprezent.h"
#include "entitystore/Serija.h"
#include "entitystore/Sipka.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Gabarit.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Vektor.h"
#include "settings/Funkcionalnost.h"
#include "uicontrols/StavrixMessageBox.h"

#include <numbers>

namespace
{
typedef CVadjenjePresekaPoduznaSerijaDlg Dlg;

// The cross direction and a cut line make at most this angle for a spiral section.
constexpr double kUgaoSpirale = std::numbers::pi / 9;

// One-segment polyline of a line; empty for a line without length.
CPoliLinija3d Poli(const CDuz& d)
{
    CPoliLinija3d p;
    p.DodajSegment(d, TPL_KRAJ, 0, CToler::gDefltTol);
    return p;
}

// Touches count through the list of intersection parameters: one entry on the first polyline is
// enough.
bool Sece(const CPoliLinija3d& a, const CPoliLinija3d& b)
{
    CArray<double, double> pa, pb;
    CPoliLinija3d::Preseci(a, b, pa, pb, CToler::gDefltTol, 0);
    return pa.GetSize() > 0;
}

// An entity takes part in the search when it is a visible instance.
bool Ucestvuje(const S4Entity* e)
{
    // A null entity fails the cast and gives false, so callers may pass the result of a failed
    // open directly.
    auto* inst = dynamic_cast<const AInstanca*>(e);
    return inst && inst->GetVidljiv() && !inst->GetSakriven();
}

// The parent position's bar is a polyline off one plane.
bool Ima3dSipku(CBaseManager& mgr, const CId& pozicija)
{
    const S4Object* o = pozicija.IsNull() ? nullptr : mgr.getobjR(pozicija);
    bool da = false;
    if (auto* p = dynamic_cast<const APozicijaSipke*>(o))
    {
        // The geometry is a reference into the open position, so the answer is worked out before
        // the object is closed.
        const CGeometrijaSipke& g = p->GetGeometrijuSipke();
        CTransform T;
        da = g.GetTip() == tgsPoli && !g.GetPoliLinija3d().Ravanska(T, CToler::gDefltTol);
    }
    if (o) mgr.closeobj(o);
    return da;
}

double RazmeraCrteza()
{
    // The scale stays 1 when no document opens, which keeps the quotients formed from it defined.
    double razmera = 1;
    CBaseManager mgr;
    if (const CDokument* d = CDokument::getR(mgr))
    {
        razmera = d->GetRazmera();
        mgr.closeobj(d);
    }
    return razmera;
}

// The angles of the constant series of the records before the dialogs, written back on every
// exit that leaves no section: a turn accepted in one dialog must not outlive a later cancel.
class CUgloviSerija
{
public:
    explicit CUgloviSerija(const OCArray<CPodaciSerijeZaPresek>& serije)
    {
        CBaseManager mgr;
        for (int i = 0; i < serije.GetSize(); ++i)
        {
            const CId& id = serije[i].m_idSerije;
            const S4Entity* e = id.IsNull() ? nullptr : mgr.getentR(id);
            // Records that are not constant series are left out of both arrays, which therefore
            // stay parallel to each other but not to serije.
            if (auto* s = dynamic_cast<const AKonstSerijaPresek*>(e))
            {
                m_ids.Add(id);
                m_uglovi.Add(s->GetUgao());
            }
            if (e) mgr.closeent(e);
        }
    }
    void Vrati() const
    {
        CBaseManager mgr;
        for (int i = 0; i < m_ids.GetSize(); ++i)
        {
            // Each series is first read and compared, and opened for writing only if its angle
            // really differs. The untouched ones are thus not marked as modified.
            const S4Entity* r = mgr.getentR(m_ids[i]);
            auto* s = dynamic_cast<const AKonstSerijaPresek*>(r);
            const bool razlicit = s && s->GetUgao() != m_uglovi[i];
            if (r) mgr.closeent(r);
            if (!razlicit) continue;
            if (auto* w = dynamic_cast<AKonstSerijaPresek*>(mgr.getentW(m_ids[i])))
            {
                w->SetUgao(m_uglovi[i]);
                mgr.closeent(w);
            }
        }
    }

private:
    OCArray<CId> m_ids;
    CArray<double> m_uglovi;
};

// The stirrup representatives are dimensioned, then the section symbol is placed.
void Zavrsi(const OCArray<AcDbObjectId>& uzengije, const CDuz& linija, const OCArray<AcDbObjectId>& ids,
            const Dlg& dlg)
{
    KotirajEntitete(uzengije, 1);
    RunSimbolPresekaJig(0, 0, linija, ids, dlg.DajRazmeru(),
                        CFunkcionalnost::getR().m_PoprecniPresek.m_VadjenjePreseka.m_bSimbolPreseka,
                        dlg.m_strLabela);
}

// Carries a cut spiral from the bar search to the symbol. Cancelling the dialog or the placement
// returns before any representative, formwork or bar section is written.
void Spirala(const CDuz& linija, const CId& spirala, const CId& pozicija)
{
    const CToler& tol = CToler::gDefltTol;
    OCArray<CId> sipke;
    CPreseciSipkiSaUzengijom::NadjiSipkeKojeSekuSpiralu(linija, spirala, sipke, tol);
    Dlg dlg;
    dlg.PostaviSpiralu(spirala, sipke);
    if (dlg.Prikazi() != IDOK) return;
    // The factor from model to drawing size: a drawing at 50 and a section at 25 give k = 2, so
    // the section comes out twice as large.
    const double k = RazmeraCrteza() / dlg.DajRazmeru();

    CPoliLinija3d obris;
    double precnik = 0;
    CPreseciSipkiSaUzengijom::GetGeometrijuPresekaSpirale(spirala, obris, precnik);
    OCArray<CPoliLinija3d> prvi, oplata;
    prvi.Add(obris);
    OplataZaJigSpirale(spirala, dlg, oplata);
    CPostavljanjePresecneGeomJig jig(prvi, oplata, k);
    if (!jig.DoIt()) return;
    CTransform S;
    // Scaling about the placed point leaves that point where the user put it. With k = 2 and the
    // point at (10,10), a corner at (13,10) moves to (16,10).
    S.Skaliraj(jig.GetTacku(), k);
    const CTransform P = jig.GetTransform();

    CGeometrijaSipke g;
    g.SetPoliLinija3d(obris, tol);
    g.Transformisi(P);
    OCArray<AcDbObjectId> ids;
    MaterijalizujReprezentaSpirale(g, pozicija, dlg.m_bSpecifikacija, S, ids);
    // The copy must be taken here, before formwork and bar sections join ids, because only the
    // stirrups are dimensioned at the end.
    const OCArray<AcDbObjectId> uzengije = ids;
    NapraviOplatuSpirale(spirala, dlg, jig, S, ids);

    // The engine works on a list of series, so the spiral is presented as a list with one record.
    OCArray<CPodaciSerijeZaPresek> serije;
    CPodaciSerijeZaPresek zapis;
    zapis.m_idSerije = spirala;
    serije.Add(zapis);
    CPreseciSipkiSaUzengijom engine;
    engine.Vaspostavi(serije, sipke, CArray<double>(), 1, tol);
    // A cancelled section jig has erased everything the run made.
    if (engine.NapraviPreseke(P, S, (ETipKotiranjaPoprecnogPreseka)gTipKotiranjaPoprecnogPreseka,
                              dlg.m_bSpecifikacija, dlg.DajStilKote(), ids, tol, 1) != 0)
        return;
    Zavrsi(uzengije, linija, ids, dlg);
}

// Cases of series in longitudinal section, from the first cut series onwards.
void Serije(CEntityIterator& it, const CDuz& linija, const CPoliLinija3d& rez,
            OCArray<CPodaciSerijeZaPresek>& serije, CArray<double>& parametri, bool promenljiva)
{
    const CToler& tol = CToler::gDefltTol;
    SakupiSerijeIsteRavni(it, rez, serije, parametri);
    // The angles are saved after the list is complete and before the first dialog, so the copy
    // covers every gathered constant series in its original state.
    const CUgloviSerija uglovi(serije);
    CArray<double> sortirani;
    CArray<int> redosled;
    // No dialog has run yet, so this exit has no angles to restore.
    if (!UrediParametrePreseka(parametri, linija, sortirani, redosled)) return;
    PodrazumevanoSlaganjePreseka(sortirani, redosled, serije);
    // The leading series is remembered by id now, since the stacking dialog may hand back a
    // different list; the bar search below still starts from this one.
    const CId prva = serije[0].m_idSerije;
    // A single series has nothing to be arranged against, so the stacking dialog is skipped.
    if (serije.GetSize() >= 2)
    {
        CSlaganjeVisePresekaDlg slaganje;
        slaganje.PostaviPodatke(sortirani, redosled, serije, linija, prva);
        if (slaganje.Prikazi() != IDOK)
        {
            uglovi.Vrati();
            return;
        }
        serije.Copy(slaganje.DajSerije());
    }

    OCArray<CId> sipke;
    CArray<double> visine;
    // The first and last sorted parameters bound the stretch of the cut line for the bar search:
    // 0.2, 0.5 and 0.9 give 0.2 to 0.9. With none, both are 0.
    const double od = sortirani.GetSize() ? sortirani[0] : 0;
    const double doPar = sortirani.GetSize() ? sortirani[sortirani.GetSize() - 1] : 0;
    // A variable series has its own search. For constant ones the flag 1 goes with a lone series
    // and zeros for the range, while several series pass 0 and the real range.
    if (promenljiva)
        CPreseciSipkiSaUzengijom::NadjiSipkeKojeSekuPSPod(linija, prva, sipke, visine, od, doPar, tol);
    else if (serije.GetSize() == 1)
        CPreseciSipkiSaUzengijom::NadjiSipkeKojeSekuKSPod(linija, prva, sipke, visine, 1, 0, 0, tol);
    else
        CPreseciSipkiSaUzengijom::NadjiSipkeKojeSekuKSPod(linija, prva, sipke, visine, 0, od, doPar, tol);

    Dlg dlg;
    dlg.PostaviSerije(serije, sipke, visine);
    if (dlg.Prikazi() != IDOK)
    {
        uglovi.Vrati();
        return;
    }
    const double k = RazmeraCrteza() / dlg.DajRazmeru();
    OCArray<CPoliLinija3d> prave, savijene;
    OCArray<CId> pozicije;
    // Straight and bent shapes are both needed: the bent ones are shown while placing, the
    // straight ones become the representatives.
    CPodaciSerijeZaPresek::GetIzracunatePodatke(serije, prave, savijene, &pozicije, nullptr, true);
    // The height is measured on the straight shapes before placement and scaling, so the layouts
    // stored below get it in model size.
    const double H = CPreseciSipkiSaUzengijom::Gabarit(prave).GetDeltaY();

    OCArray<CPoliLinija3d> oplata;
    OplataZaJigSerija(serije, dlg, oplata);
    CPostavljanjePresecneGeomJig jig(savijene, oplata, k);
    // The series dialogs may already have turned a series, so giving up the placement must restore
    // the angles as well.
    if (!jig.DoIt())
    {
        uglovi.Vrati();
        return;
    }
    CTransform S;
    S.Skaliraj(jig.GetTacku(), k);
    const CTransform P = jig.GetTransform();

    OCArray<AcDbObjectId> ids;
    // One index serves the shapes, the positions and the records, so the spacing of each
    // representative comes from the record of its own series. The loop stops at the shorter of the
    // first two arrays.
    for (int i = 0; i < prave.GetSize() && i < pozicije.GetSize(); ++i)
    {
        CGeometrijaSipke g;
        g.SetPoliLinija3d(prave[i], tol);
        g.Transformisi(P);
        MaterijalizujReprezenta(g, pozicije[i], serije[i].m_dRazmak, dlg.m_bSpecifikacija, S, ids, 1);
    }
    const OCArray<AcDbObjectId> uzengije = ids;
    NapraviOplatuSerija(serije, dlg, jig, S, ids);

    // The formwork data go into the shared collection only for constant series with the formwork
    // drawn, and only when an outline was actually obtained.
    if (!promenljiva && Dlg::gm_bCrtaSe)
    {
        OCArray<CPoliLinija2d> oplate;
        CPodaciSerijeZaPresek::DajOplateU2d(serije, oplate);
        if (oplate.GetSize() > 0)
        {
            OCArray<CPodaciUzengijeRasporeda> uz;
            CPodaciUzengijeRasporeda::Napravi(uz, serije);
            CPodaciZaOplatu podaci;
            podaci.PostaviOplate(uz, oplate);
            dlg.PopuniPodatkeZaOplatu(podaci);
            CZbirkaRasporeedaSipaka::gm_zbirkaRasporeedaSipaka.DodajPodatke(podaci);
        }
    }

    // The engine starts from the layout of the bars as the dialog left it. Unless the section is a
    // special one, the layout of each direction is also added to the shared collection, together
    // with the height H.
    CPreseciSipkiSaUzengijom engine(dlg.DajRaspored());
    if (!dlg.JePosebanPresek())
        for (int i = 0; i < engine.DajNizPravaca().GetSize(); ++i)
        {
            CRasporedSipakaPravca raspored;
            raspored.PostaviVisinuGabarita(H);
            engine.DajNizPravaca()[i].PopuniRasporedSipaka(raspored, engine.DajPodatkeSerijaZaPresek());
            CZbirkaRasporeedaSipaka::gm_zbirkaRasporeedaSipaka.DodajPodatke(raspored);
        }
    // Any nonzero result means that no section remains, so the angles go back and neither
    // dimensions nor symbol follow.
    if (engine.NapraviPreseke(P, S, (ETipKotiranjaPoprecnogPreseka)gTipKotiranjaPoprecnogPreseka,
                              dlg.m_bSpecifikacija, dlg.DajStilKote(), ids, tol, 0) != 0)
    {
        uglovi.Vrati();
        return;
    }
    Zavrsi(uzengije, linija, ids, dlg);
}

// The slab road runs when model space holds any visible plan series or mesh, cut or not.
bool ImaPlocu(CBaseManager& mgr)
{
    for (CEntityIterator it(mgr.database(), ACDB_MODEL_SPACE); !it.is_done(); it.next())
    {
        const S4Entity* e = mgr.getentR(it.getId());
        // The answer is kept in a variable so that the entity can be closed before the early
        // return.
        const bool ploca =
            Ucestvuje(e) && (dynamic_cast<const CKonstSerijaUosnovi*>(e) ||
                             dynamic_cast<const CPromSerijaUosnovi*>(e) || dynamic_cast<const CMreza*>(e));
        if (e) mgr.closeent(e);
        if (ploca) return true;
    }
    return false;
}
} // namespace

// Gives 1 when the line crosses both long edges of the spiral's outline and runs nearly square to
// its axis, at most 20 degrees off. For an axis from (0,0) to (100,0), normal z and radius 20, the
// edges lie at y = 20 and y = -20. A cut from (50,30) to (50,-30) passes; one from (30,30) to
// (70,-30) crosses both edges but leans about 34 degrees and gives 0.
int LinijaSeceSpiralu(const CGeometrijaSipke& spirala, const CDuz& linija)
{
    const CToler& tol = CToler::gDefltTol;
    const CTacka& P = spirala.GetPocetakOseSpirale();
    const CTacka& Q = spirala.GetKrajOseSpirale();
    const CVektor a = CVektor(P, Q).Normal(tol);
    // The vector w is perpendicular to the axis and as long as the radius, so P and Q shifted by
    // plus and minus w trace the two edges.
    const CVektor w =
        CVektor::CrossProductNorm(a, spirala.GetNormalaSpirale()) * spirala.GetPoluprecnikOsnoveSpirale();
    // Without a usable cross direction, as with a zero radius, there are no edges to cross.
    if (w.IsNull(tol)) return 0;
    const CPoliLinija3d rez = Poli(linija);
    if (!Sece(rez, Poli(CDuz(P + w, Q + w))) || !Sece(rez, Poli(CDuz(P - w, Q - w)))) return 0;
    return CDuz(P - w, P + w).UgaoSaDuzi(linija) <= kUgaoSpirale ? 1 : 0;
}

void MaterijalizujReprezentaSpirale(const CGeometrijaSipke& geometrija, const CId& pozicija,
                                    int specifikacija, const CTransform& skaliranje,
                                    OCArray<AcDbObjectId>& ids)
{
    MaterijalizujReprezentaSaKukama(geometrija, pozicija, 0, specifikacija, skaliranje, ids, etkSlobodan,
                                    etkSlobodan, 0);
}

void KomandaVadjenjaPreseka()
{
    CDuz linija;
    if (!UnosLinijePreseka(linija)) return;
    const CPoliLinija3d rez = Poli(linija);
    CBaseManager mgr(nullptr, etlLevel1);
    bool ima3d = false, obradjen = false;
    // The flag obradjen ends the walk after the first object taken up, even if the user then
    // cancels its dialog; the next cut object is not offered instead.
    for (CEntityIterator it(mgr.database(), ACDB_MODEL_SPACE); !obradjen && !it.is_done(); it.next())
    {
        const CId id = it.getId();
        const S4Entity* e = mgr.getentR(id);
        if (!Ucestvuje(e))
        {
            if (e) mgr.closeent(e);
            continue;
        }
        if (auto* s = dynamic_cast<const CSipka*>(e))
        {
            // The bar's geometry is copied and brought into its place in the drawing, because the
            // cut line is given there. The parent id is also read before closing, as Spirala works
            // from ids alone.
            CGeometrijaSipke g = s->GetGeometrijuSipke();
            g.Transformisi(s->GetTransform());
            const CId pozicija = s->GetParent();
            mgr.closeent(e);
            if (g.GetTip() == tgsSpirala && LinijaSeceSpiralu(g, linija))
            {
                obradjen = true;
                Spirala(linija, id, pozicija);
            }
            // A bar that is not a cut spiral ends here and is never tried as a series.
            continue;
        }
        OCArray<CPodaciSerijeZaPresek> serije;
        CArray<double> parametri;
        CPodaciSerijeZaPresek zapis;
        zapis.m_idSerije = id;
        bool secena = false, promenljiva = false;
        // Entities of other kinds leave secena false and are passed over below.
        if (auto* ks = dynamic_cast<const CKonstSerijaUpoduznomPreseku*>(e))
            secena = PresekKonstSerijePoduzno(*ks, rez, parametri, zapis.m_dRazmak) == 1;
        else if (auto* ps = dynamic_cast<const CPromSerijaUpoduznomPreseku*>(e))
        {
            promenljiva = true;
            secena = PresekPromSerijePoduzno(*ps, rez, zapis.m_nIndeksSipke, parametri, zapis.m_dRazmak) == 1;
        }
        const CId pozicija = e->GetParent();
        mgr.closeent(e);
        if (!secena) continue;
        // Only series that are really cut are checked. One with a 3D bar is noted and the walk
        // goes on, so a later series can still be processed.
        if (Ima3dSipku(mgr, pozicija))
        {
            ima3d = true;
            continue;
        }
        // A constant series is not tied to one particular bar, which the index -1 records; a
        // variable one keeps the index found by the intersection.
        if (!promenljiva) zapis.m_nIndeksSipke = -1;
        serije.Add(zapis);
        obradjen = true;
        // The iterator goes in by reference, so the gathering continues from the present series
        // instead of starting again at the beginning of model space.
        Serije(it, linija, rez, serije, parametri, promenljiva);
    }
    // The message waits until the walk is over, so it appears once however many such series were
    // cut. Returning here also keeps the slab road from starting.
    if (ima3d)
    {
        CStavrixMessageBox::MessageBoxW(gPyLang.Do(L"Preseceni objekti sadrze 3D sipke."),
                                        gPyLang.Do(L"Greska"), MB_OK | MB_ICONERROR);
        return;
    }
    // The slab road is the last resort: it needs a line that led to no spiral or series.
    if (!obradjen && ImaPlocu(mgr)) VadjenjePresekaPloce(linija);
}
