// The creation of the columns from the wizard's current data: the context that points at the
// data of the default sets, the table's rows and layout, and the check of the formwork names the
// table would use. The driver with its jig is the command's (ui/MaterijalizujStubove.h).
#pragma once

#include "elementwizards/column/BlokEtaznihStubova.h"
#include "elementwizards/column/SkupoviStuba.h"
#include "elementwizards/framework/JednakePozicije.h"
#include "elementwizards/framework/OplateWizarda.h"
#include "entitystore/Id.h"
#include "entitystore/creation/PlanKreiranja.h"
#include "geometryzvx/primitives/Tacka.h"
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
class COplata;
class CPozicijaSipke;
class S4Entity;
class CPoliLinija3d;
class CPoprecniPresek;

// The two label lines of one bar kind: its position planned (index) or of the drawing. A series
// label (stirrups, hoops, ties) also gives the distribution length and the spacings (metres).
struct SOznakaStuba
{
    int planirana = -1;
    int broj = 0;
    int brojKomada = 0;
    SZakonPromene zakon;
    CFormatJedinice formatDuzine, formatRazmaka;
    CString precnik, celik, oznakaUzengije;
    CFormatTekstaKote sablon1, sablon2;
    CTacka2d tacka1, tacka2;
    bool serija = false;
    double duzinaSerije = 0;
    std::vector<double> razmaci;
};

// A specifier: the planned entity it shows (a cross section or a representative) and its
// placement.
struct SSpecifikatorStuba
{
    int entitet = -1;
    CTransform transform;
    CString stil;
};

// Where a bar kind's position is: in the drawing (its id and number) or planned (index).
struct SMestoPozicije
{
    CId postojeca;
    int broj = 0;
    int planirana = -1;
};

// Pieces to add to a position of the drawing when the plan is written (levels grouping).
struct SDeltaStuba
{
    CId pozicija;
    int delta = 0;
};

// A text of a row's level cell: justification 1, centred with its top at the point.
struct STekstStuba
{
    CString tekst;
    CTacka2d tacka;
};

// A dimension of a section sketch, horizontal or vertical.
struct SKotaStuba
{
    bool horizontalna = true;
    CTacka p1, p2, linija;
    CString tekst;
};

// The dimensions of one sketch in its style; a circular sketch's circle.
struct SSkicaStuba
{
    CString stil;
    std::vector<SKotaStuba> kote;
    bool krug = false;
    CTacka2d centar;
    double r = 0;
};

// A header title: one text (justification 1), two lines centred, or a text wrapped at 15.
struct SNaslovStuba
{
    enum EVrsta
    {
        evTekst,
        evDveLinije,
        evPrelomljen,
    } vrsta = evTekst;
    CString tekst, tekst2;
    CTacka2d tacka;
};

// The column table as computed: the plan of positions and sections, then what follows them.
struct STabelaStuba
{
    CPlanKreiranja plan;
    std::vector<std::pair<CTacka2d, CTacka2d>> linije;
    std::vector<STekstStuba> tekstovi;
    std::vector<SNaslovStuba> naslovi;
    std::vector<SSkicaStuba> skice;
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
    // The drawing scale, for the representatives drawn at bar scale.
    double m_dRazmera = 1.0;

    // One storey row between levels a and b (metres) with its top-left corner at O: frame, level
    // texts, the level's formwork by levels, the section sketch, the main bars and the stirrup
    // cell, for q columns.
    void MaterijalizujEtazu(double a, double b, const CEtazniStub& etaza, const CTacka& O, const CId& wizard,
                            int q, STabelaStuba& tabela);
    // The foundation row: a the footing's underside, b the first level.
    void MaterijalizujEtazuUTemelju(double a, double b, const CEtazniStub& etaza, const CTacka& O,
                                    const CId& wizard, int q, STabelaStuba& tabela);
    // The four sides p1-p2, p2-p3, p3-p4, p4-p1.
    void NacrtajCetvorougao(CTacka2d p1, CTacka2d p2, CTacka2d p3, CTacka2d p4, STabelaStuba& tabela) const;
    // The section sketch in the cell at P: its centre c and scale s (drawing units per metre),
    // then drawn with its dimensions, off = D m metres away.
    void SmestiPravougaoniPresek(CTacka2d P, const CEtazniStub& etaza, CTacka& c, double& s,
                                 STabelaStuba& tabela);
    void SmestiLPresek(CTacka2d P, const CEtazniStub& etaza, CTacka& c, double& s, STabelaStuba& tabela);
    void SmestiKruzniPresek(CTacka2d P, const CEtazniStub& etaza, CTacka& c, double& s, STabelaStuba& tabela);
    void NacrtajPravougaoniPresek(const CTacka& c, const CEtazniStub& etaza, double s, double off,
                                  STabelaStuba& tabela);
    void NacrtajLPresek(const CTacka& c, const CEtazniStub& etaza, double s, double off,
                        STabelaStuba& tabela);
    void NacrtajKruzniPresek(const CTacka& c, double r, const CEtazniStub& etaza, double s, double off,
                             STabelaStuba& tabela);

    // Makes the formwork of the level current ("Nivo (1.25)"), made with kolicina when missing;
    // 0, nothing changed, when the drawing refuses it.
    int PostaviOplatuNivoa(double nivo, int kolicina);

    // False, with the reason in the table's report, when the drawing has no reinforcement
    // document or the current formwork does not open: the rows are then not materialised (the
    // materialisers take both as given and stop the program without them).
    bool ProveriDokumentIOplatu(STabelaStuba& tabela) const;

    // The position to use for p (taken over): an equal one of the formwork oplata, else one this
    // table planned, else p planned anew. nadjena becomes 1 when an equal one existed and is left
    // as it was otherwise.
    SMestoPozicije NadjiIliDodajPoziciju(const COplata& oplata, std::unique_ptr<CPozicijaSipke> p,
                                         CBaseManager& mgr, STabelaStuba& tabela, int& nadjena);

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
    // columns the row stands for.
    void MaterijalizujVertikalnuArmaturu(double od, double doNivoa, const CEtazniStub& etaza, CTacka2d P,
                                         const CTacka& c, double p, const CId& wizard, int q,
                                         STabelaStuba& tabela);
    // The starter bars of the foundation row, with a specifier of each group.
    void MaterijalizujVertikalnuArmaturuUTemelju(const CEtazniStub& etaza, CTacka2d P, const CTacka& c,
                                                 double p, const CId& wizard, int q, STabelaStuba& tabela);

    // The hoop of a circular column's row between levels od and do (metres; for the foundation
    // row the footing's depth): its position, the representative on the sketch (centre c, p units
    // per metre), its specifier and the series label in the stirrup cell at P.
    void MaterijalizujKruznuUzengiju(double od, double doNivoa, const CEtazniStub& etaza, CTacka2d P,
                                     const CId& wizard, const CTacka& c, double p, bool temelj, int q,
                                     STabelaStuba& tabela);
    // The cross tie of a section that has one, for a row of n stirrups (nA, nB in the zones)
    // distributed over duzina (metres); nothing when the section has none.
    void MaterijalizujSArmaturu(double duzina, const CId& wizard, const CEtazniStub& etaza, CTacka2d P,
                                const CTacka& c, double p, int n, int nA, int nB, int q,
                                STabelaStuba& tabela);
    // The bar diameters (metres) of the storey's stirrup and main-bar shaping items.
    void DajPrecnikeOblikovanja(const CEtazniStub& etaza, double& ds, double& dm) const;

    // The stirrup position of the canonical outline (emptied after), its representative on the
    // sketch outline and the series label for n stirrups (nA, nB in the zones) over duzina
    // (metres). The planned representative's index, and the position's creator transform.
    int NapraviUzengiju(double duzina, const CId& wizard, const CEtazniStub& etaza, CTacka2d P,
                        CPoliLinija3d& kanonska, const CPoliLinija3d& skica, int n, int nA, int nB, int q,
                        CTransform& tvorac, STabelaStuba& tabela);
    // The same with two stirrups of the position drawn in the sketch: both representatives.
    void NapraviParUzengija(double duzina, const CId& wizard, const CEtazniStub& etaza, CTacka2d P,
                            CPoliLinija3d& kanonska, const CPoliLinija3d& skica1, const CPoliLinija3d& skica2,
                            int n, int nA, int nB, int q, int& reprezent1, int& reprezent2,
                            CTransform& tvorac, STabelaStuba& tabela);
    // The stirrup cell of a row between levels a and b (metres), by the section's class: the
    // stirrups, their representatives in the sketch (centre c, s units per metre), specifiers
    // and labels at P, and the cross ties of the types that have them.
    void MaterijalizujUzengijeTip1(double a, double b, const CEtazniStub& etaza, CTacka2d P,
                                   const CId& wizard, const CTacka& c, double s, bool temelj, int q,
                                   STabelaStuba& tabela);
    void MaterijalizujUzengijeTip2(double a, double b, const CEtazniStub& etaza, CTacka2d P,
                                   const CId& wizard, const CTacka& c, double s, bool temelj, int q,
                                   STabelaStuba& tabela);
    void MaterijalizujUzengijeTip34(double a, double b, const CEtazniStub& etaza, CTacka2d P,
                                    const CId& wizard, const CTacka& c, double s, bool temelj, int q,
                                    STabelaStuba& tabela);
    void MaterijalizujUzengijeTip5(double a, double b, const CEtazniStub& etaza, CTacka2d P,
                                   const CId& wizard, const CTacka& c, double s, bool temelj, int q,
                                   STabelaStuba& tabela);
    void MaterijalizujUzengijeTip67(double a, double b, const CEtazniStub& etaza, CTacka2d P,
                                    const CId& wizard, const CTacka& c, double s, bool temelj, int q,
                                    STabelaStuba& tabela);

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

    // A test's answer of the formwork check; null: the check of the data's names.
    static int (*s_fnProveriOplate)(CStubMaterijalizator& kontekst);

    // The table's context from the drawing: scale, units, the first drawing font with its colour
    // and the text sizes. False without the drawing's document.
    bool PostaviIzDokumenta();
    // Rows per table column; 0 or less when the settings leave room for no row.
    int RedovaPoKoloni() const;
    // The jig's frame for the blocks: (trunc(S / R) + 1) W by R H, S their rows.
    CTacka2d VelicinaOkvira(const std::vector<CBlokEtaznihStubova>& grupni,
                            const std::vector<CBlokEtaznihStubova>& pojedinacni) const;
    // The whole table with its top-left corner at P: the level formworks by levels, then the
    // group blocks and the single blocks from a new table column, each table column with its
    // header.
    void IzracunajTabeluStubova(const std::vector<CBlokEtaznihStubova>& grupni,
                                const std::vector<CBlokEtaznihStubova>& pojedinacni, CTacka2d P,
                                const CId& wizard, STabelaStuba& tabela);
    // One block at the cursor C (moved), breaking into new table columns above the bottom Yb;
    // kind 0 a group block, 1 a single block.
    void MaterijalizujBlok(int vrsta, CTacka2d& C, const CBlokEtaznihStubova& blok, double Yb,
                           const CId& wizard, STabelaStuba& tabela);
    // 1 when the formworks the block would use are free or carry the same quantity.
    int ProveriBlok(int vrsta, const CBlokEtaznihStubova& blok) const;
    void NacrtajZaglavlje(CTacka2d P, STabelaStuba& tabela) const;
    void NacrtajOkvirCelijeStuba(CTacka2d O, int redova, STabelaStuba& tabela) const;
    void NacrtajCelijuStuba(CTacka2d O, int redova, const OCArray<CString>& linije,
                            STabelaStuba& tabela) const;
    // The distinct levels of the level formworks, ascending.
    std::vector<double> NivoiOplata(const std::vector<CBlokEtaznihStubova>& grupni,
                                    const std::vector<CBlokEtaznihStubova>& pojedinacni) const;

    CTacka2d m_tackaUmetanja;
    int m_nJedinica = 0;
    // The document's formworks by name while a table is checked or computed; empty otherwise.
    CImenikOplata m_imenik;

private:
    void MaterijalizujRed(bool temelj, double a, double b, const CEtazniStub& etaza, const CTacka& O,
                          const CId& wizard, int q, STabelaStuba& tabela);
    // The size in the drawing's length unit, "%.2f".
    CString TekstKote(double metara) const;
    struct SBrojevi
    {
        int n = 0, nA = 0, nB = 0;
    };
    // The stirrups of the row: of the foundation part, or of the storey with its zones.
    SBrojevi BrojeviUzengija(double a, double b, const CEtazniStub& etaza, bool temelj) const;
    void NapraviUzengije(double duzina, const CId& wizard, const CEtazniStub& etaza, CTacka2d P,
                         CPoliLinija3d& kanonska, const std::vector<const CPoliLinija3d*>& skice, int n,
                         int nA, int nB, int q, std::vector<int>& reprezenti, CTransform& tvorac,
                         STabelaStuba& tabela);
    // The two stirrups of a long section (types 3 to 5): the canonical one over udeo of the
    // inner bars' span, the inner legs 1/deo of the way out from the middle bars. The first
    // representative.
    int NapraviUzengijeDugogPreseka(double a, double b, const CEtazniStub& etaza, CTacka2d P,
                                    const CId& wizard, const CTacka& c, double s, bool temelj, int q,
                                    double udeo, double deo, CTransform& tvorac, STabelaStuba& tabela);
    // A specifier of the planned entity: the base transform, then scaled by k about the origin
    // and moved to (x, y); none, and said so, when there is no room for it (k not above 0).
    void DodajSpecifikator(int entitet, const CTransform& baza, double k, double x, double y,
                           STabelaStuba& tabela) const;
    void MaterijalizujGrupu(bool temelj, int grupa, double h, const CEtazniStub& etaza, CTacka2d P,
                            const CTacka& c, double p, const CId& wizard, int q, STabelaStuba& tabela);
};

// Appends the closed outline p1, p2, p3, p4 to the polyline.
void DodajPravougaonik(CPoliLinija3d& poli, const CTacka& p1, const CTacka& p2, const CTacka& p3,
                       const CTacka& p4);

// Writes the plan, then the pieces added, the specifiers and the labels; false, nothing of the
// plan written, when the drawing refuses it.
bool UpisiTabeluStubova(CBaseManager& mgr, STabelaStuba& tabela);

// " (" + the unit's symbol + ")".
CString JedinicaUZagradi(const class CComplexUnit& jedinica);
// 1 when every formwork name the creation would use is free or has the same quantity, else 0.
int ProveriOplateStubova(CStubMaterijalizator& kontekst);
