// The creation of the columns from the wizard's current data: the context that points at the
// data of the default sets, the driver that draws the column table and the check of the formwork
// names it would use. Until the creation is built the driver only records its call
// (CZapisnikUlaza) and the check lets every name pass (or gives the answer a test put in
// s_fnProveriOplate).
#pragma once

#include "elementwizards/column/SkupoviStuba.h"

class CEtazniStub;
class CPoprecniPresek;
class CTacka;

class CStubMaterijalizator
{
public:
    // The sets' current data, not owned.
    explicit CStubMaterijalizator(CConfigSetStub* skupovi);
    // The given data, not owned.
    explicit CStubMaterijalizator(CWizardStub* wizard) : m_pWizard(wizard) {}
    CStubMaterijalizator(const CStubMaterijalizator&) = delete;
    CStubMaterijalizator& operator=(const CStubMaterijalizator&) = delete;

    CWizardStub* m_pWizard;
    // The drawing's metres per unit, for the bars' inset from the faces.
    double m_dMetaraPoJedinici = 1.0;

    // The main bars of the storey as its label counts them: half of them in a wall (each group
    // of the splice has its own position).
    int BrojSipkiPreseka(const CEtazniStub& etaza) const;
    // The cut points of the main bars in a section sketch of p units per metre centred on c, by
    // the section's type number: all bars, the group lapped with L1, the group lapped with L2;
    // ds and d the stirrup's and the bar's diameters (metres). The number of points added.
    int DodajPresekeSvihSipki(double ds, double d, const CEtazniStub& etaza, double p,
                              CPoprecniPresek& presek, const CTacka& c) const;
    int DodajPresekeGrupeL1(double ds, double d, const CEtazniStub& etaza, double p, CPoprecniPresek& presek,
                            const CTacka& c) const;
    int DodajPresekeGrupeL2(double ds, double d, const CEtazniStub& etaza, double p, CPoprecniPresek& presek,
                            const CTacka& c) const;

    // A test's answer of the formwork check; null: every name passes.
    static int (*s_fnProveriOplate)(CStubMaterijalizator& kontekst);
};

void MaterijalizujStubove(CStubMaterijalizator& kontekst);
// 1 when every formwork name the creation would use is free or has the same quantity, else 0.
int ProveriOplateStubova(CStubMaterijalizator& kontekst);
