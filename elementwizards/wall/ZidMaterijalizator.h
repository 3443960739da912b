// The reinforcement table of the walls: a column per wall, a header and a cell per storey, and in
// each cell the horizontal, vertical and "S" bars as positions of the current formwork, their
// representatives and two label lines. The table is computed first (the creation plan and the
// host lines and texts around it) and written afterwards in one step.
#pragma once

#include "elementwizards/framework/JednakePozicije.h"
#include "elementwizards/wall/SkupoviZida.h"
#include "entitystore/Id.h"
#include "entitystore/creation/PlanKreiranja.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "settings/EntityPropertyGroups.h"
#include "settings/FormatJedinice.h"
#include "settings/FormatTekstaKote.h"
#include "settings/ZakonPromene.h"
#include "coresvc/OCArray.h"

#include <optional>
#include <vector>

class AWizardData;
class CBaseManager;

struct SLinijaTabele
{
    CTacka2d a, b;
};

// A text (justification 1 centred, 2 right), a block of lines centred on its point, or a caption
// wrapped into word lines of at most n characters.
struct STekstTabele
{
    enum EVrsta
    {
        evTekst,
        evBlok,
        evPrelom,
    };
    EVrsta vrsta = evTekst;
    CString tekst;
    OCArray<CString> linije;
    CTacka2d polozaj;
    int poravnanje = 1;
    int n = 15;
};

// The two label lines of one kind of bars: the position is a planned one (its index) or one of
// the drawing (its number).
struct SOznakaTabele
{
    int planirana = -1;
    int broj = 0;
    int brojKomada = 0;
    double duzina = 0;
    SZakonPromene zakon;
    double razmak = 0;
    bool obostrano = false;
    CFormatJedinice formatDuzine, formatRazmaka;
    CString oznakaObostrano, precnik, celik, oznakaUzengije;
    CFormatTekstaKote sablon1, sablon2;
    CTacka2d tacka1, tacka2;
    int poravnanje = 1;
};

struct STabelaZida
{
    CPlanKreiranja plan;
    std::vector<SLinijaTabele> linije;
    std::vector<STekstTabele> tekstovi;
    std::vector<SOznakaTabele> oznake;
    epgFont font;
    // The wall whose formwork has the wall's name and another quantity (drawing by walls): the
    // walls before it and its header are in the table, nothing after.
    int zidSaSukobom = -1;
};

class CZidMaterijalizator
{
public:
    explicit CZidMaterijalizator(CConfigSetArmBetZid& skupovi);

    // Scale, k and the font of the table from the working drawing's document; false without one.
    bool PostaviIzDokumenta();
    // Width and height of the whole table, drawing units.
    CTacka2d VelicinaTabele() const;

    void NacrtajZaglavlje(int zid, CTacka2d ugao, STabelaZida& tabela) const;
    // The cell of storey j of wall i at corner o, with its bars planned into the table.
    void MaterijalizujEtazu(int zid, int etaza, CTacka2d o, const CId& wizard, STabelaZida& tabela);

    // Counts truncate with a tolerance of 1e-9; a spacing not above 0 or a storey shorter than
    // the spacing gives 0.
    void BrojHorizontalnihSipki(int zid, int etaza, int& broj, double& duzina) const;
    void BrojVertikalnihSipki(int zid, int etaza, int& broj, double& duzina) const;
    void BrojSSipki(int zid, int etaza, int& broj, int& redovi, int& kolone) const;

    // The level formwork of the storey made current (and the data's m_idOplata).
    void OplataNivoa(int zid, int etaza);
    int ProveriOplatuNivoa(int zid, int etaza) const;
    // The distinct lower levels of all storeys, ascending (default tolerance).
    std::vector<double> DonjiNivoi() const;

    CWizardArmBetZid* m_pData;
    double m_dK = 1;
    double m_dRazmera = 1;
    epgFont m_font;

private:
    struct SVrsta;
    void NapraviVrstu(const SVrsta& v, int zid, CTacka2d o, const CId& wizard, STabelaZida& tabela);

    double m_dMpu = 1;
    std::optional<CJednakePozicije> m_planirane;
};

// The whole table at P (the corner of the first header): the formworks found or made, the
// headers, cells and their bars planned. By walls a formwork conflict ends it (zidSaSukobom).
void IzracunajTabeluZidova(CZidMaterijalizator& m, CTacka2d p, const CId& wizard, STabelaZida& tabela);
// Writes the plan, then the lines, texts and labels (the plan's numbers in them); false, with
// nothing of the plan written, when the drawing refuses the plan.
bool UpisiTabeluZidova(CBaseManager& mgr, STabelaZida& tabela);
// 1 when no formwork the table would use has its name with another quantity, else 0.
int ProveriOplateZidova(CZidMaterijalizator& m);
// The stored input of kind 5 equal to the data, or a new one.
CId NadjiIliDodajWizardZida(CBaseManager& mgr, const AWizardData& data);
