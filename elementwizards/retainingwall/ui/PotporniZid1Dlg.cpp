/*
 * Runs the wizard's geometry page from one table whose rows tie an edit to its pick button, its
 * range, its way of showing the value and the wall's getter and setter. A typed number arrives in
 * OnEditNKillFocus and a picked one in PrimeniIzbor, and both end in the same setter of the row.
 * The wall holds metres and radians, so Prikazano and Uneto convert on the way to and from the
 * edits. The row's index is shared by the table, the edits, the template's rows and the pick
 * codes, so a row can't be moved in one place alone.
 */
#include "elementwizards/retainingwall/ui/PotporniZid1Dlg.h"
#include "coresvc/ZaPrevod.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
using W = CWizardPotporniZid;
using D = CPotporniZid1Dlg;

// One degree in radians: multiply by it to get radians, divide by it to get degrees.
constexpr double kStepen = std::numbers::pi / 180;

// How an edit shows its field: a length, the inclination of a face from the vertical in
// degrees, or an angle in degrees.
enum EPrikaz
{
    // Passes through Prikazano and Uneto unchanged, in metres.
    epDuzina,
    epOdVertikale,
    epStepeni,
};

// The member pointers let one loop serve all the fields. The setter returns nonzero when it took
// the value.
struct SPolje
{
    int id;
    int dugme;
    // In the unit the edit shows, not the stored one: 0 to 70 for a face means degrees from the
    // vertical.
    double min, max;
    EPrikaz prikaz;
    double (W::*vrednost)() const;
    int (W::*postavi)(double);
};

// In the order of the pick codes 2 to 13.
// clang-format off
const SPolje kPolja[D::kBrojPolja] = {
    {D::kDuzinaZida, 26123, 0.1, 1000, epDuzina, &W::DajDuzinuZida, &W::PostaviDuzinuZida},
    {D::kVisinaZida, 26152, 0.1, 100, epDuzina, &W::DajVisinaZida, &W::PostaviVisinaZida},
    {D::kDebljinaPriVrhu, 2089, 0.02, 20, epDuzina, &W::DajDebljinaPriVrhu, &W::PostaviDebljinaPriVrhu},
    {D::kUgaoPrednjeStrane, 26224, 0, 70, epOdVertikale, &W::DajUgaoPrednjeStrane, &W::PostaviUgaoPrednjeStrane},
    {D::kUgaoZadnjeStrane, 26228, 0, 70, epOdVertikale, &W::DajUgaoZadnjeStrane, &W::PostaviUgaoZadnjeStrane},
    {D::kNagibStope, 26232, -70, 70, epStepeni, &W::DajNagibStope, &W::PostaviNagibStope},
    {D::kDuzinaPrednjegKraja, 26234, 0, 20, epDuzina, &W::DajDuzinaPrednjegKraja, &W::PostaviDuzinaPrednjegKraja},
    {D::kVisinaPrednjegKraja, 26126, 0.02, 20, epDuzina, &W::DajVisinaPrednjegKraja, &W::PostaviVisinaPrednjegKraja},
    {D::kVisinaPrednjegKraja2, 26236, 0.02, 20, epDuzina, &W::DajVisinaPrednjegKraja2, &W::PostaviVisinaPrednjegKraja2},
    {D::kDuzinaZadnjegKraja, 26238, 0, 20, epDuzina, &W::DajDuzinaZadnjegKraja, &W::PostaviDuzinaZadnjegKraja},
    {D::kVisinaZadnjegKraja, 26240, 0.02, 20, epDuzina, &W::DajVisinaZadnjegKraja, &W::PostaviVisinaZadnjegKraja},
    {D::kVisinaZadnjegKraja2, 26242, 0.02, 20, epDuzina, &W::DajVisinaZadnjegKraja2, &W::PostaviVisinaZadnjegKraja2},
};
// clang-format on

constexpr int kPrviKod = 2;

// The field in radians or metres as its edit shows it, and back.
double Prikazano(EPrikaz p, double v)
{
    // A stored face angle of 80 degrees (1.396 radians) is shown as 90 - 80 = 10.
    return p == epOdVertikale ? 90 - v / kStepen : p == epStepeni ? v / kStepen : v;
}
// Exact inverse of Prikazano, so the two must change together: 10 typed for a face gives (90 - 10)
// * kStepen = 1.396 radians.
double Uneto(EPrikaz p, double v)
{
    return p == epOdVertikale ? (90 - v) * kStepen : p == epStepeni ? v * kStepen : v;
}
} // namespace

CPotporniZid1Dlg::CPotporniZid1Dlg(CConfigSetPotporniZid* skup, CWnd* parent)
    : CStranicaPotpornogZida(1, skup, parent)
{
    // The edits must exist before DoDataExchange, which dereferences each pointer.
    for (auto& e : m_edPolja)
        e = std::make_unique<CEditDoubleWithRange>(this, 11000);
}

CPotporniZid1Dlg::~CPotporniZid1Dlg() = default;

void CPotporniZid1Dlg::RegistrujResurse(HINSTANCE module)
{
    CSablonStranicePotpornogZida s(1, ZA_PREVOD(L"Potporni zid - geometrijski podaci"));
    // The index i picks the ids from kPolja, so the label given with it has to describe that same
    // row of the table.
    const auto red = [&s](int i, const wchar_t* tekst, const wchar_t* slovo, int idSlova, int y)
    { s.DodajRed(tekst, slovo, idSlova, kPolja[i].id, kPolja[i].dugme, y); };
    red(0, ZA_PREVOD(L"Duzina zida"), nullptr, -1, 18);
    red(1, ZA_PREVOD(L"Prednja visina"), L"$$(H)", -1, 37);
    red(2, ZA_PREVOD(L"Debljina pri vrhu"), L"$$(D)", -1, 56);
    red(3, ZA_PREVOD(L"Nagib prednje strane"), L"", kAlfa, 75);
    red(4, ZA_PREVOD(L"Nagib zadnje strane"), L"", kBeta, 94);
    red(5, ZA_PREVOD(L"Nagib stope"), L"", kGama, 113);
    s.DodajTekst(26243, L"$$°", 200, 77, 10);
    s.DodajTekst(26244, L"$$°", 200, 96, 10);
    s.DodajTekst(26245, L"$$°", 200, 115, 10);
    s.DodajGrupu(ZA_PREVOD(L"Dimenzije zida"), 7, 5, 238, 128, 26021);
    red(6, ZA_PREVOD(L"Duzina"), L"$$(LP)", -1, 150);
    red(7, ZA_PREVOD(L"Visina"), L"$$(HP)", -1, 169);
    red(8, ZA_PREVOD(L"Visina"), L"$$(HP2)", -1, 188);
    s.DodajGrupu(ZA_PREVOD(L"Prednji kraj stope"), 7, 138, 238, 68, 26023);
    red(9, ZA_PREVOD(L"Duzina"), L"$$(LZ)", -1, 223);
    red(10, ZA_PREVOD(L"Visina"), L"$$(HZ)", -1, 242);
    red(11, ZA_PREVOD(L"Visina"), L"$$(HZ2)", -1, 261);
    s.DodajGrupu(ZA_PREVOD(L"Zadnji kraj stope"), 7, 211, 238, 68, 26025);
    s.Zavrsi(module);
}

int CPotporniZid1Dlg::DugmeIzbora(int kod)
{
    // Code 2 is row 0 and code 13 is row 11; 1 or 14 falls outside and gives 0.
    return kod >= kPrviKod && kod < kPrviKod + kBrojPolja ? kPolja[kod - kPrviKod].dugme : 0;
}

bool CPotporniZid1Dlg::IzborUgla(int kod)
{
    // True for codes 5, 6 and 7, the rows shown in degrees. The range test stands first so that a
    // foreign code never indexes the table.
    return kod >= kPrviKod && kod < kPrviKod + kBrojPolja && kPolja[kod - kPrviKod].prikaz != epDuzina;
}

double CPotporniZid1Dlg::UgaoPravca(double ugao)
{
    // An infinite angle has no cosine either, so both cases leave as NaN, which PrimeniIzbor then
    // drops.
    if (!std::isfinite(ugao)) return std::nan("");
    const double c = std::fabs(std::cos(ugao));
    // Taking |cos| makes the direction's sense irrelevant: lines at 80, 100 and 260 degrees all
    // give 80 degrees. The min keeps the argument within the domain of acos.
    return c < 0.0175 ? 0 : std::acos(std::min(c, 1.0));
}

void CPotporniZid1Dlg::DoDataExchange(CDataExchange* dx)
{
    CStranicaPotpornogZida::DoDataExchange(dx);
    for (int i = 0; i < kBrojPolja; ++i)
        DDX_Control(dx, kPolja[i].id, *m_edPolja[i]);
    DDX_Control(dx, kAlfa, m_stAlfa);
    DDX_Control(dx, kBeta, m_stBeta);
    DDX_Control(dx, kGama, m_stGama);
}

void CPotporniZid1Dlg::Pocni()
{
    m_pPodaci->UskladiSaCrtezom();
}

// Reverse of DugmeIzbora: the button of row i gives code 2 + i, and 0 means that the control is no
// pick button of this page.
int CPotporniZid1Dlg::KodIzbora(int id) const
{
    for (int i = 0; i < kBrojPolja; ++i)
        if (kPolja[i].dugme == id) return kPrviKod + i;
    return 0;
}

// Writes to the data only; the edits show the new value when OsveziKontrole next runs.
void CPotporniZid1Dlg::PrimeniIzbor(int kod, double vrednost)
{
    // Must precede the table access below, since the code becomes an index.
    if (kod < kPrviKod || kod >= kPrviKod + kBrojPolja || !std::isfinite(vrednost)) return;
    const SPolje& p = kPolja[kod - kPrviKod];
    // A length comes in drawing units; a face's pick is its angle to the horizontal, the
    // footing's its slope, both in radians. A refused value leaves the field.
    const double v = p.prikaz == epDuzina        ? vrednost * m_dMetaraPoJedinici
                     : p.prikaz == epOdVertikale ? std::numbers::pi / 2 - vrednost
                                                 : vrednost;
    (m_pPodaci->*p.postavi)(v);
}

void CPotporniZid1Dlg::PodesiPolja()
{
    // The last argument is true for the nine lengths and false for the three angles.
    for (int i = 0; i < kBrojPolja; ++i)
        PodesiPolje(*m_edPolja[i], kPolja[i].min, kPolja[i].max, kPolja[i].prikaz == epDuzina);
}

void CPotporniZid1Dlg::Popuni()
{
    m_stAlfa.SetWindowText(L"(#ga#g)");
    m_stBeta.SetWindowText(L"(#gb#g)");
    m_stGama.SetWindowText(L"(#gg#g)");
    OsveziKontrole(false, true);
}

// Rereads every field from the wall, so text the wall has not taken is overwritten. The second
// flag is ignored because this page has nothing but edits to refresh.
void CPotporniZid1Dlg::OsveziKontrole(bool obavesti, bool)
{
    for (int i = 0; i < kBrojPolja; ++i)
        m_edPolja[i]->SetValue(Prikazano(kPolja[i].prikaz, (m_pPodaci->*kPolja[i].vrednost)()), obavesti);
}

// An id that is not in the table changes nothing.
void CPotporniZid1Dlg::OnEditNKillFocus(int id)
{
    for (int i = 0; i < kBrojPolja; ++i)
        if (kPolja[i].id == id)
        {
            const SPolje& p = kPolja[i];
            // Kept as a statement of its own so that the setter has finished before the getter is
            // read below; the order in which a call's arguments are evaluated is not fixed.
            const bool prihvaceno = (m_pPodaci->*p.postavi)(Uneto(p.prikaz, m_edPolja[i]->GetValue())) != 0;
            // The getter supplies what the wall holds now, which after a refusal is not the number
            // typed.
            PosleUnosa(*m_edPolja[i], prihvaceno, Prikazano(p.prikaz, (m_pPodaci->*p.vrednost)()));
            return;
        }
}
