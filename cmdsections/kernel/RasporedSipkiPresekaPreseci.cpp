// The section entities of a whole section, one per assigned position and side group, and the
// stirrups of the section as the command draws them.
#include "cmdsections/PodaciPojedinacnogPreseka.h"
#include "cmdsections/PoprecniPresekJig.h"
#include "cmdsections/engine/ObrisiNapravljene.h"
#include "cmdsections/kernel/KljucMesta.h"
#include "cmdsections/kernel/RasporedSipkiPreseka.h"
#include "entitystore/BaseManager.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/S4Entity.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Gabarit.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor.h"
#include "host/AcDbEntity.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
// Ends the jigs (their temporary sections go) and erases the entities, the current layer
// unlocked for both and locked again when it was locked.
void Obrisi(CArray<AcDbObjectId> const& ids, std::vector<std::unique_ptr<CPoprecniPresekJig>>& jigovi)
{
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    const bool zakljucan = S4Entity::UnlockCurrentLayer(db);
    jigovi.clear();
    // ObrisiNapravljene is given an OCArray, so the ids are copied over.
    OCArray<AcDbObjectId> lista;
    for (int i = 0; i < ids.GetSize(); ++i)
        lista.Add(ids[i]);
    ObrisiNapravljene(lista);
    if (zakljucan) ZakljucajTekuciSloj(db);
}
} // namespace

bool CRasporedSipkiPreseka::NapraviPreseke(CTransform const& t1, CTransform const& t2,
                                           ETipKotiranjaPoprecnogPreseka tipKotiranja, int specifikacija,
                                           int sveUJedan, CString stil, CArray<AcDbObjectId>& ids,
                                           CToler const& tol) const
{
    // Each side group is handled once, in ascending order: lines in groups 2, 0, 2, 1 give 0, 1,
    // 2. Without lines and without sveUJedan the list is empty, and the method returns true with
    // nothing made.
    std::vector<int> grupe;
    if (sveUJedan)
        grupe.push_back(-1);
    else
    {
        for (int i = 0; i < m_aLinije.GetSize(); ++i)
            grupe.push_back(m_aLinije[i].GetGrupa());
        std::sort(grupe.begin(), grupe.end());
        grupe.erase(std::unique(grupe.begin(), grupe.end()), grupe.end());
    }
    OCArray<CTacka> tacke;
    CArray<int, int> kljucevi;
    CArray<double, double> fi;
    DajTackeSipki(tacke, kljucevi, fi, tol);
    CVektor normala(0, 0, 1);
    normala.Transformisi(t1);
    // A type outside the range falls back to tkppBezKote. The test relies on the order of the enum
    // values.
    ETipKotiranjaPoprecnogPreseka tip =
        tipKotiranja >= tkppZvezdasto && tipKotiranja <= tkppNepovezano ? tipKotiranja : tkppBezKote;

    // All jigs are built before the first one runs, so a cancel at any of them finds the complete
    // set here for Obrisi to end.
    std::vector<std::unique_ptr<CPoprecniPresekJig>> jigovi;
    for (int grupa : grupe)
    {
        OCArray<CId> pozicije;
        OCArray<CTacka> tackeGrupe;
        DajSipkeGrupe(grupa, tacke, kljucevi, pozicije, tackeGrupe);
        for (int i = 0; i < pozicije.GetSize(); ++i)
        {
            if (pozicije[i].IsNull()) continue;
            CPodaciPojedinacnogPreseka podaci;
            podaci.m_idPozicije = pozicije[i];
            podaci.m_nTipKotiranja = tip;
            podaci.m_bSpecifikacija = specifikacija;
            podaci.m_strStilKotiranja = stil;
            podaci.m_dScaleFactor = t2.GetScale();
            podaci.m_nStanjeStila = CPodaciPojedinacnogPreseka::esPoznat;
            podaci.m_nStanjePozicije = CPodaciPojedinacnogPreseka::esPoznat;
            podaci.m_nStanjeTipaKotiranja = CPodaciPojedinacnogPreseka::esPoznat;
            podaci.m_nStanjeSpecifikacije = CPodaciPojedinacnogPreseka::esPoznat;
            OCArray<CTacka> sakupljene;
            // A copy is needed, as the loop below nulls pozicije[i] in its first pass and would
            // then have nothing to compare with.
            CId const id = pozicije[i];
            // Gathers the bars of one position and nulls the entries taken. For A, B, A the first
            // round takes entries 0 and 2, the second takes 1, and the third is skipped as null.
            for (int j = i; j < pozicije.GetSize(); ++j)
            {
                if (pozicije[j] != id) continue;
                CTacka p = tackeGrupe[j];
                p.Transformisi(t1);
                // t1 has to come first: t2 places points that are already in the drawing.
                p.Transformisi(t2);
                sakupljene.Add(p);
                pozicije[j] = CId();
            }
            auto jig = std::make_unique<CPoprecniPresekJig>(podaci);
            jig->PomeriPresek(&sakupljene, &normala);
            jigovi.push_back(std::move(jig));
        }
    }
    for (auto& jig : jigovi)
    {
        // Replaces the type set in podaci with the one the previous jig ended with, so a choice
        // made in one jig carries on to the next.
        jig->SetTipKotiranja(tip);
        if (jig->Izvrsi() != 0)
        {
            // ids is not emptied at the start, so a cancel also erases entities whose ids the
            // caller passed in.
            Obrisi(ids, jigovi);
            return false;
        }
        tip = jig->Presek().GetTipKotiranja();
        CId const presek = jig->GetPresekId();
        if (!presek.IsNull()) ids.Add(presek.GetObjectId());
    }
    return true;
}

// The two output arrays run in parallel, one entry per assigned bar, so a position repeats as
// often as it has bars. NapraviPreseke merges the repeats.
void CRasporedSipkiPreseka::DajSipkeGrupe(int grupa, OCArray<CTacka> const& tacke,
                                          CArray<int, int> const& kljucevi, OCArray<CId>& pozicije,
                                          OCArray<CTacka>& tackeGrupe) const
{
    pozicije.RemoveAll();
    tackeGrupe.RemoveAll();
    pozicije.SetSize(0, 100);
    tackeGrupe.SetSize(0, 100);
    // The corners owned by the lines of the group.
    std::vector<char> uglovi(m_aKrstici.GetSize(), 0);
    for (int i = 0; i < m_aLinije.GetSize(); ++i)
    {
        CLinijaArm const& l = m_aLinije[i];
        if (l.GetGrupa() != grupa) continue;
        // Ownership decides, not contact: a line of this group that meets a corner without owning
        // it does not bring the corner bar into the group. The index tests keep a missing cross
        // (-1) out of the vector.
        if (l.VlasnikPocetka() && l.GetKrsticPocetka() >= 0 && l.GetKrsticPocetka() < int(uglovi.size()))
            uglovi[l.GetKrsticPocetka()] = 1;
        if (l.VlasnikKraja() && l.GetKrsticKraja() >= 0 && l.GetKrsticKraja() < int(uglovi.size()))
            uglovi[l.GetKrsticKraja()] = 1;
    }
    for (int i = 0; i < kljucevi.GetSize() && i < tacke.GetSize(); ++i)
    {
        int const k = kljucevi[i], linija = KljucMesta::Linija(k);
        bool pripada = grupa == -1;
        // In a corner key the bar part is the index of the corner cross; in other keys the line
        // part gives the group directly.
        if (!pripada && linija == KljucMesta::kUgao)
        {
            int const u = KljucMesta::Sipka(k);
            pripada = u >= 0 && u < int(uglovi.size()) && uglovi[u];
        }
        else if (!pripada)
            pripada = linija < m_aLinije.GetSize() && m_aLinije[linija].GetGrupa() == grupa;
        CId id;
        double fi = 0;
        int uz = 0;
        // Places without an assignment are dropped here, also when grupa is -1.
        if (!pripada || !m_Dodela.Daj(k, id, fi, uz)) continue;
        pozicije.Add(id);
        tackeGrupe.Add(tacke[i]);
    }
}

void CRasporedSipkiPreseka::DajUzengijeZaPrikaz(CTransform& t, OCArray<CPoliLinija3d>& ose,
                                                OCArray<CPoliLinija3d>& savijene, OCArray<CId>& pozicije,
                                                CToler const& tol) const
{
    ose.RemoveAll();
    savijene.RemoveAll();
    pozicije = m_aPozicije;
    CToler const podrazumevana;
    for (int i = 0; i < m_aUzengije.GetSize(); ++i)
    {
        CTransform ti;
        m_aUzengije[i].GetTransformacijuUkanonskiPolozaj(ti, podrazumevana, nullptr);
        // Inverted, the transform takes a shape from the canonical position back onto this
        // stirrup's axis, which the bent polyline needs.
        ti.InvertujTransformaciju();
        if (i < m_aPozicije.GetSize())
        {
            CPoliLinija3d savijena;
            bool ima = false;
            CBaseManager mgr;
            S4Object const* o = mgr.getobjR(m_aPozicije[i]);
            if (auto const* p = dynamic_cast<APozicijaSipke const*>(o))
            {
                p->DajSavijenuKanonizovanuPolilinijuPozicije(savijena, nullptr, true, nullptr);
                ima = true;
            }
            if (o) mgr.closeobj(o);
            // savijene gets an entry only for a position that could be read, while ose gets one
            // per stirrup, so their indexes need not match.
            if (ima)
            {
                if (!m_bKruzna) savijena.Transformisi(ti);
                savijena.Transformisi(t);
                savijene.Add(savijena);
            }
        }
        CPoliLinija3d osa(m_aUzengije[i]);
        osa.Transformisi(t);
        ose.Add(osa);
    }
    // Without stirrups there is no bottom to measure from, and t stays as it was.
    if (ose.GetSize() == 0) return;

    CGabarit g;
    for (int i = 0; i < ose.GetSize(); ++i)
        g.Prosiri(ose[i].GetGabarit());
    CTacka const mn = g.GetMinTeme(), mx = g.GetMaxTeme();
    // A line along the lowest y, 1 longer at both ends, so that a touch at the very edge of the
    // box still falls inside it. For a box from 0 to 400 it runs from -1 to 401.
    CPoliLinija2d dno(CDuz2d(CTacka2d(mn.GetX() - 1, mn.GetY()), CTacka2d(mx.GetX() + 1, mn.GetY())), tol);
    for (int i = 0; i < ose.GetSize(); ++i)
    {
        CPoliLinija2d osa;
        ose[i].GetProjektovanuPoli2dSaLukovima(osa, tol);
        dno.UsitniSa(osa, tol);
    }
    // Splitting the line at the stirrups makes node 1 the leftmost touch: nodes at -1, 150 and 401
    // give x = 150. With fewer than three nodes no touch was found, and the lowest corner of the
    // box serves instead.
    CTacka const ref = dno.BrojCvorova() >= 3 ? CTacka(dno.GetCvor(1)) : mn;
    CTransform pomak;
    pomak.Transliraj(CVektor(-ref.GetX(), -ref.GetY(), -ref.GetZ()));
    t.DodajTransform(pomak);
    // The polylines have already been through the old t, so they get only the shift; applying t
    // again would move them twice.
    for (int i = 0; i < ose.GetSize(); ++i)
        ose[i].Transformisi(pomak);
    for (int i = 0; i < savijene.GetSize(); ++i)
        savijene[i].Transformisi(pomak);
}
