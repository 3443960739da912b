// The reinforcement of a pad footing in one creation plan: the bar positions the reserved marks
// name (found in the chosen formwork or made there under their mark), the series in plan of
// both directions, the series in cross section and the drawn longitudinal bars of the sections,
// and the dimensions of them, which are added once the plan has given the entities their ids.
// Segments without bars left (mark -1) make nothing.
#pragma once

#include "entitystore/Id.h"
#include "entitystore/creation/PlanKreiranja.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Vektor.h"
#include "classlib/CString.h"

#include <map>
#include <vector>

struct SKontekstTemeljneStope;
class CPodaciTriSegmentaSerije;
class CPodaciOblikSipke;

// The formwork chosen on the reinforcement page.
extern CId gIdOplataTemeljnaStopa;

class CArmaturaTemeljneStope
{
public:
    explicit CArmaturaTemeljneStope(const SKontekstTemeljneStope& kontekst);

    // Series in plan of direction 1 (smer 0) or 2 (1); they make the positions not there yet.
    void NapraviSerijeUOsnovi(int smer);
    // Series in cross section: direction 1 in the section along X (presek 1), direction 2 in
    // the one along Y (0).
    void NapraviSerijeUPreseku(const CPodaciTriSegmentaSerije& r, int presek);
    // Longitudinal bars: direction 2 in the section along X (presek 1), direction 1 in the one
    // along Y (0).
    void NapraviPoduzneSipke(const CPodaciTriSegmentaSerije& r, const CPodaciOblikSipke& oblik, int presek);
    // Writes the plan, then the dimensions; makes the chosen formwork current when it made
    // longitudinal bars. False when the plan was refused (nothing written).
    bool Primeni(CBaseManager& mgr);

    const CPlanKreiranja& Plan() const { return m_plan; }

private:
    struct SPozicija
    {
        CId postojeca;
        int planirana = -1;
    };
    struct SKota
    {
        // Planned entities it links.
        std::vector<int> entiteti;
        CTacka tacka, tekst;
        CVektor pravac;
        int klasa = 0;
        CString stil;
    };
    // The position with the mark in the chosen formwork; null and -1 when there is none.
    SPozicija NadjiPoziciju(int broj) const;
    int DodajUPoziciju(const SPozicija& p, int lista, std::unique_ptr<S4Entity> entitet);

    const SKontekstTemeljneStope& m_k;
    CPlanKreiranja m_plan;
    std::map<int, SPozicija> m_pozicije;
    std::vector<SKota> m_kote;
    bool m_bPoduzne = false;
};
