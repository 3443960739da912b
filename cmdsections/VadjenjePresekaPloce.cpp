/*
 * Turns a cutting line over a plan into a placed cross section. Model space is searched first and
 * each hit becomes a record; the records pass the slope check and then the dialog, whose arranged
 * list drives the rest of the run. A jig places the outline, and its transform P and the scaling S
 * follow the section transform to bring the pieces to the drawing. The ids of what is created
 * gather in one array, which the dimensioning, the section symbols and the clean-up after a
 * failure use.
 */
#include "cmdsections/VadjenjePresekaPloce.h"
#include "cmdsections/SimbolPresekaJig.h"
#include "cmdsections/VadjenjePresekaPoduznaSerijaDlg.h"
#include "cmdsections/VagjenjePresekaPloceDlg.h"
#include "cmdsections/engine/MaterijalizujReprezenta.h"
#include "cmdsections/engine/ObrisiNapravljene.h"
#include "cmdsections/kernel/AutomatskiKotirajSipke.h"
#include "command/core/PostavljanjePresecneGeomJig.h"
#include "coresvc/Translator.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/DokumentStilKote.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/EntityIterator.h"
#include "entitystore/Mreza.h"
#include "entitystore/MrezaUPreseku.h"
#include "entitystore/PodaciVagjenjePresekaPloce.h"
#include "entitystore/PoprecniPresek.h"
#include "entitystore/PozicijaMreze.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Reprezent.h"
#include "entitystore/S4Sadrzalac.h"
#include "entitystore/Serija.h"
#include "entitystore/Sipka.h"
#include "entitystore/VarPozicijaSipke.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Vektor.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"
#include "settings/Funkcionalnost.h"
#include "uicontrols/StavrixMessageBox.h"

#include <cmath>
#include <memory>

namespace
{
typedef CPodaciVagjenjePresekaPloce Rec;
typedef CVagjenjePresekaPloceDlg Dlg;

// Five degrees in radians, about 0.0873. The tests of series and meshes receive it, the test of
// single bars does not.
constexpr double kTolUgla = 3.14159265358979323846 / 36.0;

// What the search found.
struct SPretraga
{
    // Starts as the working line. It is handed to the cut tests of the series and is replaced by
    // the working line when a mesh is the first series or mesh found; the section transform is
    // built on it.
    CDuz vracena;
    // Used to orient the section. The default Z also serves a variable series whose position
    // cannot be read.
    CVektor normala = CVektor(0, 0, 1);
    // Zero means that no cut object has set the scale yet.
    double razmera = 0;
    // Single bars do not set this, so a cut through single bars alone ends the run with 0.
    bool imaSerijuIliMrezu = false;
    bool razliciteRazmere = false;
    // One record for each cut series or mesh, but one for each specified piece of a single bar.
    OCArray<Rec> zapisi;
};

// The working line runs left to right when it is mostly horizontal in the UCS.
int Orijentisi(CDuz& linija)
{
    // The ends are transformed as copies; the line itself stays in its own coordinates and is at
    // most reversed.
    CTacka a = linija.GetTeme1(), b = linija.GetTeme2();
    const CTransform u = CTransform::GetConvert3dTo2d();
    a.Transformisi(u);
    b.Transformisi(u);
    const CVektor v = b - a;
    const CToler& tol = CToler::gDefltTol;
    // A line that is null in the UCS, steeper than 45 degrees or already not running left is kept.
    // From (10,0) to (0,2) the X part is -10 and larger in size than 2, so that line is reversed.
    if (v.IsNull(tol) || !CToler::VeciJednak(std::fabs(v.GetX()), std::fabs(v.GetY()), tol) || v.GetX() >= 0)
        return 0;
    linija.Obrni();
    return 1;
}

// The scale check of a cut object; false ends the search.
bool Razmera(SPretraga& p, double razmera)
{
    if (p.razmera == 0)
    {
        p.razmera = razmera;
        return true;
    }
    // The comparison is with the first cut object, so small differences within the tolerance do
    // not add up from one object to the next.
    if (!CToler::Razliciti(p.razmera, razmera, CToler::gDefltTol)) return true;
    p.razliciteRazmere = true;
    return false;
}

// A cut series or mesh; the first one gives the plan normal (and a mesh the returned line).
bool Serija(SPretraga& p, const Rec& r, double razmera, const CVektor& normala, const CDuz* linija)
{
    // The scale comes before the list: an object in another scale stops the search without leaving
    // its record behind.
    if (!Razmera(p, razmera)) return false;
    p.zapisi.Add(r);
    if (!p.imaSerijuIliMrezu)
    {
        // Later series and meshes do not change the normal, whatever plane they lie in. A single
        // bar found earlier does not count as the first.
        p.normala = normala;
        // The callers for series pass null here, because their own cut test is already given
        // p.vracena.
        if (linija) p.vracena = *linija;
    }
    p.imaSerijuIliMrezu = true;
    return true;
}

// Fills p from model space in the order of the iterator, so that order decides which object sets
// the reference scale and the normal.
void Pretrazi(CBaseManager& mgr, const CDuz& linija, SPretraga& p)
{
    p.vracena = linija;
    for (CEntityIterator it(mgr.database(), ACDB_MODEL_SPACE); !it.is_done(); it.next())
    {
        const S4Entity* e = mgr.getentR(it.getId());
        auto* inst = dynamic_cast<const AInstanca*>(e);
        bool dalje = true;
        // Hidden instances and those switched off take no part, neither as records nor in the
        // scale check.
        if (inst && inst->GetVidljiv() && !inst->GetSakriven())
        {
            Rec r;
            if (auto* ks = dynamic_cast<const CKonstSerijaUosnovi*>(e))
            {
                if (ks->VagjenjePreseka(linija, kTolUgla, p.vracena, r))
                    dalje = Serija(p, r, ks->GetScaleFactor(), ks->GetLinijaSerije().GetNormaluNaRavan(),
                                   nullptr);
            }
            else if (auto* ps = dynamic_cast<const CPromSerijaUosnovi*>(e))
            {
                if (ps->VagjenjePreseka(linija, kTolUgla, p.vracena, r))
                {
                    // A variable series takes its normal from the line of its parent position;
                    // without a readable position of that type Z remains.
                    CVektor n(0, 0, 1);
                    const S4Object* o = ps->GetParent().IsNull() ? nullptr : mgr.getobjR(ps->GetParent());
                    if (auto* vp = dynamic_cast<const CVarPozicijaSipke*>(o))
                        n = vp->GetLinijaSerije().GetNormaluNaRavan();
                    // The normal has been copied into n, so the position can be closed before n is
                    // used.
                    if (o) mgr.closeobj(o);
                    dalje = Serija(p, r, ps->GetScaleFactor(), n, nullptr);
                }
            }
            else if (auto* s = dynamic_cast<const CSipka*>(e))
            {
                if (r.VagjenjePresekaSipke(*s, linija))
                {
                    // The scale is checked once, then the same record is added for each piece: a
                    // quantity of 3 gives three records, while a quantity of 0 gives none although
                    // its scale has been checked.
                    dalje = Razmera(p, s->GetScaleFactor());
                    for (int k = 0; dalje && k < s->KolicinaZaSpecifikaciju(); ++k)
                        p.zapisi.Add(r);
                }
            }
            else if (auto* m = dynamic_cast<const CMreza*>(e))
            {
                if (r.VagjenjePresekaMreze(*m, linija, kTolUgla))
                    dalje = Serija(p, r, m->GetScaleFactor(), r.GetNormala(), &linija);
            }
        }
        // Closing comes before the early return, otherwise the entity that stopped the search
        // would stay open.
        if (e) mgr.closeent(e);
        if (!dalje) return;
    }
}

void Poruka(const wchar_t* tekst)
{
    CStavrixMessageBox::MessageBoxW(gPyLang.Do(tekst), gPyLang.Do(L"Greska"), MB_OK | MB_ICONERROR);
}

// The outline of the series in cross section a temporary entity makes from a record of a plan
// series cut across; false when it is no series or the maker fails.
bool PoliSerije(CBaseManager& mgr, const Rec& r, int delimicno, OCArray<CGabarit2d>& gabariti,
                CPoliLinija3d& poli)
{
    // A null entity id leaves e null; both casts then fail and the result is false.
    const S4Entity* e = r.GetIdEntiteta().IsNull() ? nullptr : mgr.getentR(r.GetIdEntiteta());
    bool ok = false;
    if (auto* ks = dynamic_cast<const CKonstSerijaUosnovi*>(e))
    {
        // This entity is never added to the drawing. It exists to yield the outline, and the
        // unique_ptr discards it whether the maker succeeds or not.
        auto privremena = std::make_unique<CKonstSerijaUpoprecnomPreseku>();
        ok = privremena->NapraviKSPop(delimicno, *ks, r, gabariti, poli);
    }
    else if (auto* ps = dynamic_cast<const CPromSerijaUosnovi*>(e))
    {
        auto privremena = std::make_unique<CPromSerijaUpoprecnomPreseku>();
        ok = privremena->NapraviPSPop(delimicno, *ps, r, gabariti, poli);
    }
    if (e) mgr.closeent(e);
    return ok;
}

// The bar polylines of the records drawn in their length, their hook marks and pointer kinds.
struct SSipkeUDuzini
{
    // The arrays of this struct run in parallel: index i is the same placed piece in each of them.
    OCArray<CPoliLinija3d> poli;
    // Hooks are kept as 0 or 1 here; their kind is read again from the pieces when the
    // representatives are made.
    CArray<int> kukaPoc, kukaKraj;
    // 0 is no pointer, 1 a pointer on a polyline of several segments, 2 on one of a single
    // segment.
    CArray<int> pokPoc, pokKraj;
};

// The end is 1 for the start and 2 for the finish of the bar. A null id, or an object that is no
// bar position, counts as having no hook.
int KukaPozicije(CBaseManager& mgr, const CId& pozicija, int kraj)
{
    const S4Object* o = pozicija.IsNull() ? nullptr : mgr.getobjR(pozicija);
    auto* p = dynamic_cast<const APozicijaSipke*>(o);
    const int kuka = p ? p->GetTipKuke(kraj) : 0;
    if (o) mgr.closeobj(o);
    return kuka;
}

// The pieces of a record of kind 0 with their hooks, in the order both passes use.
struct SKomad
{
    CPoliLinija3d poli;
    int kukaPoc = 0, kukaKraj = 0;
};
// A partial section takes the clipped polylines and the hooks stored in the record; a full one
// takes the whole bar as a single piece with the hooks of its position.
void Komadi(CBaseManager& mgr, const Rec& r, int delimicno, OCArray<SKomad>& out)
{
    // The callers may pass an array still holding the pieces of the previous record.
    out.RemoveAll();
    if (delimicno)
    {
        const OCArray<CPoliLinija3d>& d = r.GetDelimicnePoliLinije();
        for (int i = 0; i < d.GetSize(); ++i)
        {
            SKomad k;
            k.poli = d[i];
            // A hook belongs to an outer end: of three pieces the first gets the start hook, the
            // last the end hook and the middle one none. A lone piece gets both.
            k.kukaPoc = i == 0 ? r.GetKukaPoc() : 0;
            k.kukaKraj = i == d.GetSize() - 1 ? r.GetKukaKraj() : 0;
            out.Add(k);
        }
        return;
    }
    SKomad k;
    k.poli = r.GetPoliLinija3d();
    k.kukaPoc = KukaPozicije(mgr, r.GetIdPoz(), 1);
    k.kukaKraj = KukaPozicije(mgr, r.GetIdPoz(), 2);
    out.Add(k);
}

// Works in two passes, since a pointer depends on where the other bars lie: first the pieces are
// placed, then each end is tested against the other pieces.
void SipkeUDuzini(CBaseManager& mgr, const OCArray<Rec>& zapisi, int delimicno, const CTransform& presek,
                  const CTransform& P, const CTransform& S, SSipkeUDuzini& s)
{
    OCArray<SKomad> komadi;
    for (int z = 0; z < zapisi.GetSize(); ++z)
    {
        const Rec& r = zapisi[z];
        if (r.GetVrsta() != Rec::evPoDuzini) continue;
        Komadi(mgr, r, delimicno, komadi);
        // The nesting of transformations over pieces must match the one in ReprezentiUDuzini,
        // which finds its pointers by a running index. Two transformations of three pieces take
        // six consecutive places.
        for (int t = 0; t < r.GetTransformacije().GetSize(); ++t)
            for (int i = 0; i < komadi.GetSize(); ++i)
            {
                CPoliLinija3d p = komadi[i].poli;
                // The order matters: the record's own transformation, then the section, the
                // placement by the jig and last the scaling.
                p.Transformisi(r.GetTransformacije()[t]);
                p.Transformisi(presek);
                p.Transformisi(P);
                p.Transformisi(S);
                s.poli.Add(p);
                s.kukaPoc.Add(komadi[i].kukaPoc != 0);
                s.kukaKraj.Add(komadi[i].kukaKraj != 0);
            }
    }
    for (int i = 0; i < s.poli.GetSize(); ++i)
        for (int naPocetku = 1; naPocetku >= 0; --naPocetku)
        {
            // Stays 0 for an end with a hook and for an end where no other polyline calls for a
            // pointer. The search stops at the first one that does.
            int tip = 0;
            if (!(naPocetku ? s.kukaPoc[i] : s.kukaKraj[i]))
                for (int j = 0; j < s.poli.GetSize() && tip == 0; ++j)
                    if (j != i &&
                        CPoliLinija3d::TrebaPokazivac(s.poli[i], s.poli[j], naPocetku, 0, CToler::gDefltTol))
                        tip = s.poli[i].BrojSegmenata() == 1 ? 2 : 1;
            (naPocetku ? s.pokPoc : s.pokKraj).Add(tip);
        }
}

// Gives the transform that applies a first and b after it, leaving both arguments unchanged.
CTransform Posle(const CTransform& a, const CTransform& b)
{
    CTransform t(a);
    t.DodajTransform(b);
    return t;
}

// A series in cross section added as an instance of its position.
AcDbObjectId DodajUPoziciju(CBaseManager& mgr, const CId& pozicija, S4Entity* e)
{
    // The entity passes to this function: without a position to hold it, it is deleted and a null
    // id returned, so the caller must not use the pointer afterwards.
    auto* p = pozicija.IsNull() ? nullptr : dynamic_cast<CS4Sadrzalac*>(mgr.getobjW(pozicija));
    if (!p)
    {
        delete e;
        return AcDbObjectId();
    }
    // The temporary list is destroyed at the end of this statement, before the position it came
    // from is closed.
    const CId id = std::unique_ptr<AEntityIdArray>(p->EntityArrayW(1))->DodajNovi(e, mgr, 1);
    mgr.closeobj(p);
    return id.GetObjectId();
}

// 1 when a series section was made from the record of kind 2.
int SerijaUPreseku(CBaseManager& mgr, const Rec& r, int delimicno, OCArray<CGabarit2d>& gabariti,
                   const CTransform& t, OCArray<AcDbObjectId>& ids)
{
    // Returns 0 for a source that is no plan series or whose section fails, and the caller then
    // tries single-bar sections.
    const S4Entity* e = r.GetIdEntiteta().IsNull() ? nullptr : mgr.getentR(r.GetIdEntiteta());
    S4Entity* nova = nullptr;
    CPoliLinija3d poli;
    if (auto* ks = dynamic_cast<const CKonstSerijaUosnovi*>(e))
    {
        auto* s = new CKonstSerijaUpoprecnomPreseku;
        if (s->NapraviKSPop(delimicno, *ks, r, gabariti, poli))
        {
            s->SetSpecifikacija(0);
            nova = s;
        }
        else
            delete s;
    }
    else if (auto* ps = dynamic_cast<const CPromSerijaUosnovi*>(e))
    {
        auto* s = new CPromSerijaUpoprecnomPreseku;
        if (s->NapraviPSPop(delimicno, *ps, r, gabariti, poli))
        {
            s->SetSpecifikacija(0);
            s->SetOriginalna(0);
            nova = s;
        }
        else
            delete s;
    }
    if (e) mgr.closeent(e);
    if (!nova) return 0;
    // Placed and scaled while still outside the drawing, since DodajUPoziciju takes the pointer
    // over.
    nova->transformBy(t.GetAcGeMatrix3d());
    const AcDbObjectId id = DodajUPoziciju(mgr, r.GetIdPoz(), nova);
    // A null id is left out of the list, yet the result is still 1, so no single-bar sections are
    // made for the record.
    if (!id.isNull()) ids.Add(id);
    return 1;
}

void MrezeUPreseku(CBaseManager& mgr, const Rec& r, int delimicno, double metaraPoJedinici,
                   const CTransform& presek, const CTransform& P, const CTransform& S,
                   OCArray<AcDbObjectId>& ids)
{
    OCArray<CDuz> duzi;
    if (delimicno)
        r.GetNizDuziDelimicni(duzi, metaraPoJedinici);
    else
        duzi.Copy(r.GetNizDuzi());
    // Each segment becomes an entity of its own for each transformation: two transformations of
    // three segments give up to six.
    for (int t = 0; t < r.GetTransformacije().GetSize(); ++t)
        for (int i = 0; i < duzi.GetSize(); ++i)
        {
            CDuz d = duzi[i];
            d.Transformisi(r.GetTransformacije()[t]);
            d.Transformisi(presek);
            d.Transformisi(P);
            // Tested after the placement, so a segment without length is not turned into an
            // entity.
            if (d.IsEmpty(CToler::gDefltTol)) continue;
            CPoliLinija3d p;
            p.DodajSegment(d, TPL_KRAJ, 0, CToler::gDefltTol);
            CGeometrijaSipke g;
            g.SetPoliLinija3d(p, CToler::gDefltTol);
            auto* m = new CMrezaUPreseku;
            m->SetSpecifikacija(0);
            m->SetGeometriju(g);
            // The scaling goes to the entity and not to the geometry, which was set at the size of
            // the section.
            m->transformBy(S.GetAcGeMatrix3d());
            auto* poz =
                r.GetIdPoz().IsNull() ? nullptr : dynamic_cast<CPozicijaMreze*>(mgr.getobjW(r.GetIdPoz()));
            if (!poz)
            {
                delete m;
                continue;
            }
            // The flag is raised just while the list is obtained and lowered again before the new
            // entity is added.
            poz->SetSkipZapTab(1);
            std::unique_ptr<AEntityIdArray> lista(poz->EntityArrayW(1));
            poz->SetSkipZapTab(0);
            const CId id = lista->DodajNovi(m, mgr, 1);
            // The list came from the position, so it is released before the position is closed.
            lista.reset();
            mgr.closeobj(poz);
            if (!id.IsNull()) ids.Add(id.GetObjectId());
        }
}

// The index is the caller's and goes on from record to record, matching the places filled by
// SipkeUDuzini.
void ReprezentiUDuzini(CBaseManager& mgr, const Rec& r, int delimicno, const CTransform& presek,
                       const CTransform& P, const CTransform& S, const SSipkeUDuzini& s, int& indeks,
                       OCArray<AcDbObjectId>& ids)
{
    OCArray<SKomad> komadi;
    Komadi(mgr, r, delimicno, komadi);
    const CPoliLinija3d& sopstvena = r.GetPoliLinija3d();
    // Judged by the first segment of the whole bar in its own coordinates, before any
    // transformation.
    const bool kaPlusX =
        sopstvena.BrojCvorova() > 1 && sopstvena.GetCvor(1).GetX() > sopstvena.GetCvor(0).GetX();
    const int kuka1 = KukaPozicije(mgr, r.GetIdPoz(), 1);
    for (int t = 0; t < r.GetTransformacije().GetSize(); ++t)
        for (int i = 0; i < komadi.GetSize(); ++i, ++indeks)
        {
            // S is left out here, because the maker of the representative receives it separately.
            const CTransform T = Posle(Posle(r.GetTransformacije()[t], presek), P);
            CPoliLinija3d p = komadi[i].poli;
            p.Transformisi(T);
            CGeometrijaSipke g;
            g.SetPoliLinija3d(p, CToler::gDefltTol);
            if (p.DaLiJeLinija(CToler::gDefltTol))
            {
                // A straight bar does not define a plane, so the normal is given explicitly from
                // the transformed Z.
                CVektor n = CVektor::zVektor;
                n.Transformisi(T);
                if (!delimicno && kaPlusX) n = n * -1;
                // The two reversals cancel out: a full bar running towards plus X with a start
                // hook of kind 2 keeps the transformed Z.
                if (!delimicno && kuka1 == 2) n = n * -1;
                g.SetNormala(n, CToler::gDefltTol);
            }
            // An index beyond the prepared list means no pointer.
            const int pok1 = indeks < s.pokPoc.GetSize() ? s.pokPoc[indeks] : 0;
            const int pok2 = indeks < s.pokKraj.GetSize() ? s.pokKraj[indeks] : 0;
            // Clipped pieces need their hooks stated one by one, because inner cut ends have none
            // even if the position does.
            if (delimicno)
                MaterijalizujReprezentaSaKukama(g, r.GetIdPoz(), r.GetRazmak(), 0, S, ids,
                                                (ETipKuke)komadi[i].kukaPoc, (ETipKuke)komadi[i].kukaKraj, 0,
                                                &pok1, &pok2, nullptr);
            else
                MaterijalizujReprezenta(g, r.GetIdPoz(), r.GetRazmak(), 0, S, ids, 0, &pok1, &pok2, nullptr);
        }
}

// The created representatives and meshes in cross section, in creation order.
void Kotiraj(const OCArray<AcDbObjectId>& ids)
{
    OCArray<AcDbObjectId> zaKote;
    for (int i = 0; i < ids.GetSize(); ++i)
    {
        AcDbEntity* e = nullptr;
        // An id that cannot be opened is skipped without stopping the dimensioning of the others.
        if (acdbOpenAcDbEntity(e, ids[i], AcDb::kForRead) != Acad::eOk) continue;
        if (dynamic_cast<CReprezent*>(e) || dynamic_cast<CMrezaUPreseku*>(e)) zaKote.Add(ids[i]);
        // The entities are closed again before the dimensioning works on their ids.
        e->close();
    }
    AutomatskiKotirajSipke(zaKote, 0);
}
} // namespace

int VadjenjePresekaPloce(const CDuz& linijaPreseka)
{
    CDuz linija(linijaPreseka);
    // The working copy may be reversed; the dialog is told so, and the caller's line keeps its
    // direction for the symbols.
    const int obrnuta = Orijentisi(linija);
    CBaseManager mgr;
    SPretraga p;
    Pretrazi(mgr, linija, p);
    if (!p.imaSerijuIliMrezu) return 0;
    if (p.razliciteRazmere)
    {
        Poruka(L"Preseceni objekti su u razlicitim razmerama.");
        return 1;
    }
    // Checked before the dialog receives the records, so differing slopes end the run without it
    // being shown.
    if (!Rec::ProveriModifikujZbogNagibaKSO(p.zapisi))
    {
        Poruka(L"Nagibi moraju biti isti!");
        return 0;
    }

    Dlg dlg;
    dlg.PostaviLinijuPreseka(linija, obrnuta);
    dlg.PostaviPodatkePreseka(p.zapisi);
    // Leaving the dialog by cancel counts as a finished run and creates nothing.
    if (dlg.Prikazi() != IDOK) return 1;
    const OCArray<Rec>& zapisi = dlg.m_presek.Raspored().Podaci();
    const int delimicno = Dlg::gm_bParcijalniPresek;

    // These values hold when there is no document: scale 1 and a drawing unit of one centimetre.
    double razmeraCrteza = 1, metaraPoJedinici = 0.01;
    CString stil;
    if (CDokument* d = CDokument::getR(mgr))
    {
        razmeraCrteza = d->GetRazmera();
        metaraPoJedinici = d->GetKolikoJeMetaraACADUnit();
        stil = d->GetStilKoteR().DajDefaultNazivStila(4, 0);
        mgr.closeobj(d);
    }
    // With a drawing scale of 100 and a section scale of 50 the factor is 2, so the section is
    // drawn twice as large.
    const double k = razmeraCrteza / dlg.DajRazmeru();
    CVektor ucsZ = CVektor::zVektor;
    ucsZ.Transformisi(CTransform::GetConvert2dTo3d());
    // The normal is turned to the side the UCS Z points to, so the view does not depend on how the
    // first series was drawn.
    if (CVektor::SkalarniProizvod(p.normala, ucsZ) < 0) p.normala = p.normala * -1;
    CTransform presek;
    dlg.DajTransformacijuPreseka(p.vracena, p.normala, presek);

    OCArray<CPoliLinija3d> drugi, oplateSerija;
    // Element 0 is the formwork contour, and the series outlines follow it. The other array holds
    // the series outlines alone, for making the formwork.
    drugi.Add(CPoliLinija3d());
    dlg.DajKonturuOplate(drugi[0]);
    drugi[0].Transformisi(presek);
    {
        // This array serves the preview pass; the creation pass starts with an empty one of its
        // own.
        OCArray<CGabarit2d> gabariti;
        for (int i = 0; i < zapisi.GetSize(); ++i)
        {
            CPoliLinija3d poli;
            if (zapisi[i].GetVrsta() != Rec::evPopreko ||
                !PoliSerije(mgr, zapisi[i], delimicno, gabariti, poli))
                continue;
            poli.Transformisi(presek);
            drugi.Add(poli);
            oplateSerija.Add(poli);
        }
    }
    CPostavljanjePresecneGeomJig jig(OCArray<CPoliLinija3d>(), drugi, k);
    // Nothing has been created up to this point, so a cancelled placement needs no clean-up.
    if (!jig.DoIt()) return 1;
    CTransform S;
    // Scaling is about the picked point, which stays put: with factor 2 a corner 3 units away ends
    // up 6 units away.
    S.Skaliraj(jig.GetTacku(), k);
    const CTransform P = jig.GetTransform();

    OCArray<AcDbObjectId> ids;
    dlg.NapraviOplatu(jig, presek, S, ids, oplateSerija);

    CBaseManager mgr2;
    SSipkeUDuzini sipke;
    // Must precede the loop below, which reads the pointers of the finished list.
    SipkeUDuzini(mgr2, zapisi, delimicno, presek, P, S, sipke);
    OCArray<CGabarit2d> gabariti;
    const CTransform sve = Posle(Posle(presek, P), S);
    int indeks = 0;
    for (int i = 0; i < zapisi.GetSize(); ++i)
    {
        const Rec& r = zapisi[i];
        if (r.GetVrsta() == Rec::evPopreko)
        {
            if (SerijaUPreseku(mgr2, r, delimicno, gabariti, sve, ids)) continue;
            if (!NapraviPresekePloce(delimicno, r, sve,
                                     (ETipKotiranjaPoprecnogPreseka)gTipKotiranjaPoprecnogPreseka, stil, ids))
            {
                // Removes what has been collected in ids so far, the formwork included; the
                // dimensions and symbols are then not made.
                ObrisiNapravljene(ids);
                return 1;
            }
        }
        else if (r.GetVrsta() == Rec::evMreza)
            MrezeUPreseku(mgr2, r, delimicno, metaraPoJedinici, presek, P, S, ids);
        else
            ReprezentiUDuzini(mgr2, r, delimicno, presek, P, S, sipke, indeks, ids);
    }
    Kotiraj(ids);
    // The symbol follows the line as the caller gave it, not the working copy that may have been
    // reversed.
    RunSimbolPresekaJig(1, dlg.DajObrniStranu(), linijaPreseka, ids, dlg.DajRazmeru(),
                        CFunkcionalnost::getR().m_PoprecniPresek.m_VadjenjePreseka.m_bSimbolPreseka,
                        dlg.m_strLabela);
    return 1;
}
