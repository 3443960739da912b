// The creation of the columns from the wizard's current data: the context that points at the
// data of the default sets, the driver that draws the column table and the check of the formwork
// names it would use. Until the creation is built the driver only records its call
// (CZapisnikUlaza) and the check lets every name pass (or gives the answer a test put in
// s_fnProveriOplate).
#pragma once

#include "elementwizards/column/SkupoviStuba.h"
#include "elementwizards/framework/JednakePozicije.h"
#include "entitystore/Id.h"
#include "entitystore/creation/PlanKreiranja.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Transform.h"
#include "settings/EntityPropertyGroups.h"
#include "settings/FormatJedinice.h"
#include "settings/FormatTekstaKote.h"
#include "settings/ZakonPromene.h"

#include <optional>
#include <vector>

class CBaseManager;
class CEtazniStub;
class CPoprecniPresek;
class CTacka;

// The two label lines of one splice group: its position planned (index) or of the drawing.
struct SOznakaStuba
{
    int planirana = -1;
    int broj = 0;
    int brojKomada = 0;
    SZakonPromene zakon;
    CFormatJedinice formatDuzine;
    CString precnik, celik, oznakaUzengije;
    CFormatTekstaKote sablon1, sablon2;
    CTacka2d tacka1, tacka2;
};

// The starter bars' specifier: the planned cross section it shows and its placement.
struct SSpecifikatorStuba
{
    int presek = -1;
    CTransform transform;
    CString stil;
};

// Pieces to add to a position of the drawing when the plan is written (levels grouping).
struct SDeltaStuba
{
    CId pozicija;
    int delta = 0;
};

// The column table as computed: the plan of positions and sections, then what follows them.
struct STabelaStuba
{
    CPlanKreiranja plan;
    std::vector<SOznakaStuba> oznake;
    std::vector<SSpecifikatorStuba> specifikatori;
    std::vector<SDeltaStuba> delte;
    std::vector<CString> izvestaj;
    epgFont font;
    // The positions this table planned, by formwork.
    std::optional<CJednakePozicije> planirane;
};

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

    // The main bars of one storey row between levels od and do (metres): per splice group a
    // position of the current formwork (an equal one reused), its cross section on the row's
    // sketch (centre c, p units per metre) and two label lines at the cell corner P. q: the
    // columns the row stands for. False, nothing planned, without a document or formwork.
    bool MaterijalizujVertikalnuArmaturu(double od, double doNivoa, const CEtazniStub& etaza, CTacka2d P,
                                         const CTacka& c, double p, const CId& wizard, int q,
                                         STabelaStuba& tabela);
    // The starter bars of the foundation row, with a specifier of each group.
    bool MaterijalizujVertikalnuArmaturuUTemelju(const CEtazniStub& etaza, CTacka2d P, const CTacka& c,
                                                 double p, const CId& wizard, int q, STabelaStuba& tabela);

    // The stirrups of the foundation part: over Ht less the cover at the storey's spacing.
    int BrojUzengijaUTemelju(const CEtazniStub& etaza) const;
    // The stirrups of the storey between levels a and b (metres): outside the zones, in zone A
    // at the bottom and in zone B at the top (0 for a zone that is not there). Each is the piece
    // count of its segment of a series line less the end bars that segment leaves out.
    void BrojUzengijaPoZonama(double a, double b, const CEtazniStub& etaza, int& n, int& nA, int& nB) const;

    // Drawing units per paper metre; T, the label height, and the label font.
    double m_dFaktor = 1.0;
    double m_dT = 1.0;
    epgFont m_font;

    // A test's answer of the formwork check; null: every name passes.
    static int (*s_fnProveriOplate)(CStubMaterijalizator& kontekst);

private:
    bool MaterijalizujGrupu(bool temelj, int grupa, double h, const CEtazniStub& etaza, CTacka2d P,
                            const CTacka& c, double p, const CId& wizard, int q, STabelaStuba& tabela);
};

// Writes the plan, then the pieces added, the specifiers and the labels; false, nothing of the
// plan written, when the drawing refuses it.
bool UpisiTabeluStubova(CBaseManager& mgr, STabelaStuba& tabela);

void MaterijalizujStubove(CStubMaterijalizator& kontekst);
// 1 when every formwork name the creation would use is free or has the same quantity, else 0.
int ProveriOplateStubova(CStubMaterijalizator& kontekst);
