/*
 * Adds representative bars to a position's entity list and places slab section entities
 * interactively. The first entry point only reads the two hook kinds from the position and passes
 * everything on to the second, which opens the position for write and builds, configures and
 * stores the bar. The slab function is independent of both: it transforms the cut points and runs
 * one jig per instance. Ids are appended to the caller's array, which is not cleared first.
 */
#include "cmdsections/engine/MaterijalizujReprezenta.h"
#include "cmdsections/PodaciPojedinacnogPreseka.h"
#include "cmdsections/PoprecniPresekJig.h"
#include "coresvc/ComplexUnit.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/PodaciVagjenjePresekaPloce.h"
#include "entitystore/PoprecniPresek.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Reprezent.h"
#include "geometryzvx/primitives/Transform.h"
#include "settings/KonfigListaStilaKote_SerijaUPoduznomPreseku.h"

#include <algorithm>
#include <memory>

namespace
{
// "/" and the spacing in the unit of the spacing format of the drawing's default style of
// series in longitudinal section (its first style when the name is missing).
CString KomentarRazmaka(const CDokument& d, double razmak)
{
    const CDokumentStilKote& stilovi = d.GetStilKoteR();
    const int klasa = static_cast<int>(EKlasaStilaKotiranja::SerijaUPoduznomPreseku);
    const auto* lista =
        dynamic_cast<const CKonfigListaStilaKote_SerijaUPoduznomPreseku*>(stilovi.ConfigListR(klasa));
    // Centimetres apply when the list is of another class or has no styles.
    ELengthUnit jedinica = eLength_cm;
    if (lista && lista->Count() > 0)
        jedinica = lista->DataSetR(std::max(0, lista->Find(stilovi.DajDefaultNazivStila(klasa, 0))))
                       .m_formatRazmaka.m_eJedinica;
    const CComplexUnit u(CMeasurementUnit(jedinica, 0));
    CString komentar;
    // The spacing goes from drawing units to metres and then to the style's unit: with 0.001 m per
    // drawing unit and a centimetre style, 150 becomes 0.15 m and the comment reads "/15".
    komentar.Format(L"/%lg", u.ToLocal(razmak * d.GetKolikoJeMetaraACADUnit()));
    return komentar;
}
} // namespace

void MaterijalizujReprezenta(const CGeometrijaSipke& geometrija, const CId& pozicija, double razmak,
                             int specifikacija, const CTransform& t, OCArray<AcDbObjectId>& ids, int zaobljen,
                             const int* pokazivac1, const int* pokazivac2, const CId* wizard)
{
    ETipKuke kuka1 = etkSlobodan, kuka2 = etkSlobodan;
    {
        // This block closes the position again before the call below opens the same one for write.
        CBaseManager mgr;
        const auto* p = dynamic_cast<const APozicijaSipke*>(mgr.getobjR(pozicija));
        if (!p) return;
        kuka1 = static_cast<ETipKuke>(p->GetTipKuke(1));
        kuka2 = static_cast<ETipKuke>(p->GetTipKuke(2));
        mgr.closeobj(p);
    }
    MaterijalizujReprezentaSaKukama(geometrija, pozicija, razmak, specifikacija, t, ids, kuka1, kuka2,
                                    zaobljen, pokazivac1, pokazivac2, wizard);
}

void MaterijalizujReprezentaSaKukama(const CGeometrijaSipke& geometrija, const CId& pozicija, double razmak,
                                     int specifikacija, const CTransform& t, OCArray<AcDbObjectId>& ids,
                                     ETipKuke kuka1, ETipKuke kuka2, int zaobljen, const int* pokazivac1,
                                     const int* pokazivac2, const CId* wizard)
{
    CBaseManager mgr;
    S4Object* o = mgr.getobjW(pozicija);
    auto* p = dynamic_cast<APozicijaSipke*>(o);
    if (!p)
    {
        // The opened object is kept apart from the cast result, so one of another class can still
        // be closed here.
        if (o) mgr.closeobj(o);
        return;
    }
    auto r = std::make_unique<CReprezent>();
    r->SetPodatkeReprezenta(geometrija, kuka1, kuka2);
    // A null pointer leaves the kind the new bar already has. End 2 is set whatever its hook,
    // unlike end 1.
    if (pokazivac1 && kuka1 == etkSlobodan) r->SetTipPokazivaca(1, *pokazivac1);
    if (pokazivac2) r->SetTipPokazivaca(2, *pokazivac2);
    if (wizard) r->SetWizard(*wizard);
    CString komentar;
    if (razmak > 0)
        if (const CDokument* d = CDokument::getR(mgr))
        {
            komentar = KomentarRazmaka(*d, razmak);
            mgr.closeobj(d);
        }
    r->SetKomentar(komentar);
    r->SetKolicina(0);
    r->SetSpecifikacija(specifikacija);
    // The geometry was stored untransformed above, so t moves the finished bar as an entity.
    r->transformBy(t.GetAcGeMatrix3d());
    r->SetPrikazZaobljen(zaobljen);
    p->SetSkipZapTab(1);
    std::unique_ptr<AEntityIdArray> lista(p->EntityArrayW(0));
    p->SetSkipZapTab(0);
    // Ownership passes to the list with release. Without a list, r keeps the bar and deletes it on
    // return, the id stays null and nothing is appended.
    const CId id = lista ? lista->DodajNovi(r.release(), mgr) : CId();
    lista.reset();
    if (!id.IsNull()) ids.Add(id.GetObjectId());
    mgr.closeobj(p);
}

int NapraviPresekePloce(int delimicno, const CPodaciVagjenjePresekaPloce& rez, const CTransform& t,
                        ETipKotiranjaPoprecnogPreseka tip, const CString& stil, OCArray<AcDbObjectId>& ids)
{
    // The section normal is the Z direction carried by t alone; the instance transforms below do
    // not change it.
    CVektor normala = CVektor::zVektor;
    normala.Transformisi(t);
    OCArray<CTacka> tacke;
    if (delimicno)
        rez.GetDelimicneTacke(tacke);
    else
        tacke.Copy(rez.GetTacke());

    CPodaciPojedinacnogPreseka podaci;
    podaci.m_strStilKotiranja = stil;
    podaci.m_idPozicije = rez.GetIdPoz();
    podaci.m_nTipKotiranja = tip;
    podaci.m_bSpecifikacija = 0;
    podaci.m_dScaleFactor = t.GetAcGeMatrix3d().scale();
    // All four states are marked known because style, position, dimensioning kind and
    // specification were filled in above.
    podaci.m_nStanjeStila = podaci.m_nStanjePozicije = podaci.m_nStanjeTipaKotiranja =
        podaci.m_nStanjeSpecifikacije = CPodaciPojedinacnogPreseka::esPoznat;

    const OCArray<CTransform>& instance = rez.GetTransformacije();
    for (int i = 0; i < instance.GetSize(); ++i)
    {
        OCArray<CTacka> postavljene;
        for (int k = 0; k < tacke.GetSize(); ++k)
        {
            // Works on a copy, so tacke stays as read for the next instance. The order matters:
            // with an instance shift of (10, 0) and a t that turns by 90° about Z, the point (0,
            // 0) goes to (10, 0) and then to (0, 10); the other way round it would end at (10, 0).
            CTacka p = tacke[k];
            p.Transformisi(instance[i]);
            p.Transformisi(t);
            postavljene.Add(p);
        }
        CPoprecniPresekJig jig(podaci);
        jig.PomeriPresek(&postavljene, &normala);
        jig.ImaPreseka();
        jig.SetTipKotiranja(tip);
        // A nonzero result ends the whole run, so later instances are not offered.
        if (jig.Izvrsi()) return 0;
        const CId id = jig.GetPresekId();
        // A null id is passed over without changing the final result of 1.
        if (!id.IsNull()) ids.Add(id.GetObjectId());
    }
    return 1;
}
