/*
 * Holds the measures of a one-flight stair and turns them into section lines, bar shapes and
 * entities of a creation plan. Most geometry setters go through Promeni, which undoes a change
 * that fails its conditions; heights, slope and the slab's underside are computed from the fields
 * on demand. NapraviSipkuGrupe shapes the main bars from that underside, and
 * NapraviLinijeSerijaPoprecne lays the transverse bars against them. The work is done in metres
 * for a stair climbing to the right; scaling to drawing units and mirroring follow where a result
 * needs them.
 */
#include "elementwizards/stair/WizardJednokrakoStepeniste.h"
#include "elementwizards/framework/DimStyleName.h"

#include "entitystore/BaseManager.h"
#include "entitystore/CelikItem.h"
#include "entitystore/Dokument.h"
#include "entitystore/DokumentStilKote.h"
#include "entitystore/EntityStoreUtils.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Propis.h"
#include "entitystore/PodaciReprezentaZaSeriju.h"
#include "entitystore/Serija.h"
#include "entitystore/Sipka.h"
#include "entitystore/creation/PlanKreiranja.h"
#include "settings/EntityDrawSettings.h"
#include "entitystore/SavijanjeSipke.h"
#include "entitystore/OblikovanjeArmatureItem.h"
#include "settings/ConfigList.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Gabarit.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Transform2d.h"
#include "geometryzvx/primitives/Vektor.h"
#include "geometryzvx/primitives/Vektor2d.h"
#include "entitystore/VrednostCelika.h"
#include "entitystore/creation/Otvoreno.h"
#include "geometryzvx/primitives/Toler.h"
#include "hostcadsvc/ZapisPolja.h"
#include "host/ge/AcGeMatrix3d.h"

#include <algorithm>
#include <cmath>
#include <climits>
#include <memory>
#include <initializer_list>
#include <new>
#include <numbers>
#include <utility>
#include <vector>

namespace
{
// The document of the working drawing, open for reading while f runs; nothing without one.
template <class F> void SaDokumentom(F f)
{
    // f gets a reference that is good only during the call, so whatever is needed later must be
    // copied out, as SetFabrickeVrednosti does with the standard.
    CBaseManager mgr;
    CId id;
    if (!CDokument::exists(mgr, id)) return;
    TOtvoreno<const CDokument> dokument(mgr, id);
    if (dokument) f(*dokument);
}

// The end kinds a grade gives: a hook when its hook flag is set, else a free end.
int KrajCelika(const CPropis* propis, const CString& celik)
{
    // Without a standard, or with a grade it does not list, c is null and the end is free. The
    // results 0 and 2 are end kinds as PostaviKraj reads them.
    const CCelikItem* c = propis ? propis->GetCelik(celik) : nullptr;
    return c && c->GetKuka() != 0 ? 0 : 2;
}
} // namespace

// One field list serves both writing and reading, so its order is the stored format: a field moved
// or inserted shifts all that follow. A new field needs a higher version and a test like the one
// for the visibility flags, which lead the record from version 2 on. The chain stops at the first
// op that fails.
template <class O, class Op> bool CWizardJednokrakoStepeniste::Polja(O& o, Op& op, int verzija)
{
    bool u = true;
    if (verzija >= 2)
        for (auto& v : o.m_bVidljivost)
            u = u && op(v);
    u = u && op(o.m_strNaziv) && op(o.m_dVisina) && op(o.m_dDuzina) && op(o.m_dDebljinaPloce) &&
        op(o.m_dSirina) && op(o.m_dOjacanjeDonjegPodesta) && op(o.m_bSlevaNadesno) && op(o.m_nBrojStepenika);
    u = u && op(o.m_dVisinaStepenika) && op(o.m_dSirinaStepenika) && op(o.m_dOblogaStepenika) &&
        op(o.m_dDuzinaDonjegPodesta) && op(o.m_dDebljinaDonjegPodesta) && op(o.m_dOblogaDonjegPodesta) &&
        op(o.m_dDuzinaGornjegPodesta) && op(o.m_dDebljinaGornjegPodesta) && op(o.m_dOblogaGornjegPodesta) &&
        op(o.m_dZastitniSloj);
    for (int i = 0; u && i < kBrojGrupa; ++i)
        u = op(o.m_dDuzinaUPodestu[i]) && op(o.m_dDuzinaUStepenistu[i]) && op(o.m_dRazmak[i]) &&
            op(o.m_strCelik[i]) && op(o.m_strOblikovanje[i]) &&
            op(UOpsegu(o.m_nKraj1[i], 0, kBrojVrstaKraja - 1)) &&
            op(UOpsegu(o.m_nKraj2[i], 0, kBrojVrstaKraja - 1));
    return u && op(UOpsegu(o.m_bJedinstvenaSipkaDonjaZona, 0, 1)) &&
           op(UOpsegu(o.m_bJedinstvenaSipkaGornjaZona, 0, 1)) && op(o.m_dZastitniSlojPoprecne) &&
           op(o.m_dRazmakPoprecne) && op(o.m_strCelikPoprecne) && op(o.m_strOblikovanjePoprecne) &&
           op(UOpsegu(o.m_nKrajPoprecne, 0, kBrojVrstaKraja - 1)) && op(o.m_bPrikazOplate) &&
           op(o.m_bKoteOplate) && op(o.m_strStilKoteOplate) && op(o.m_bPogledSaStrane) &&
           op(o.m_bPogledOdozgo) && op(o.m_bPrikazArmature) && op(o.m_bKoteSerijeUOsnovi) &&
           op(o.m_bPunPrikazSerijeUOsnovi) && op(o.m_strStilKoteSerijeUOsnovi) && op(o.m_bKotePoduzneSipke) &&
           op(o.m_strStilKotePoduzneSipke) && op(o.m_bKoteSerijeUPoprecnomPreseku) &&
           op(o.m_strStilKoteSerijeUPoprecnomPreseku);
}

CWizardJednokrakoStepeniste::CWizardJednokrakoStepeniste() = default;

AWizardData* NapraviWizardJednokrakoStepeniste()
{
    return new (std::nothrow) CWizardJednokrakoStepeniste;
}

int CWizardJednokrakoStepeniste::ToFiler(AFiler& filer) const
{
    return ToFiler2005(filer);
}

int CWizardJednokrakoStepeniste::ToFiler2005(AFiler& filer) const
{
    CZapisPolja::UFiler(filer, kVerzija, [&](auto& op) { return Polja(*this, op, kVerzija); });
    return 1;
}

// The version handed to the lambda is the one Polja tests, so a version 1 record leaves the
// visibility flags as the object had them.
int CWizardJednokrakoStepeniste::FromFiler(AFiler& filer)
{
    // The version warning names this source.
    return CZapisPolja::IzFilera(
        filer, *this, kVerzija,
        [](CWizardJednokrakoStepeniste& s, int verzija, auto& op) { return Polja(s, op, verzija); },
        "WizardJednokrakoStepeniste", __LINE__, gPyLang.GetCurrentCodePage());
}

// Writes the geometry directly instead of through the setters, whose tests read fields that may
// not be set yet. The numbers fit together: five risers of 0.15 make the height of 0.75, four
// treads of 0.3 the length of 1.2. Grades are assigned before the end kinds, because KrajCelika
// looks each grade up.
void CWizardJednokrakoStepeniste::SetFabrickeVrednosti()
{
    m_dVisina = 0.75;
    m_dDuzina = 1.2;
    m_dDebljinaPloce = 0.2;
    m_dSirina = 1.2;
    m_dOjacanjeDonjegPodesta = 0.15;
    m_bSlevaNadesno = 1;
    m_nBrojStepenika = 5;
    m_dVisinaStepenika = 0.15;
    m_dSirinaStepenika = 0.3;
    m_dOblogaStepenika = 0.04;
    m_dDuzinaDonjegPodesta = 0.6;
    m_dDebljinaDonjegPodesta = 0.15;
    m_dOblogaDonjegPodesta = 0.04;
    m_dDuzinaGornjegPodesta = 0.8;
    m_dDebljinaGornjegPodesta = 0.2;
    m_dOblogaGornjegPodesta = 0.04;
    m_dZastitniSloj = 0.02;
    const double podest[kBrojGrupa] = {0.5, 0.3, 0.5, 0.4, 0.5, 0.6};
    for (int i = 0; i < kBrojGrupa; ++i)
    {
        m_dDuzinaUPodestu[i] = podest[i];
        m_dDuzinaUStepenistu[i] = 0.8;
        m_dRazmak[i] = 0.15;
    }
    m_bJedinstvenaSipkaDonjaZona = 1;
    m_bJedinstvenaSipkaGornjaZona = 1;
    m_dZastitniSlojPoprecne = 0.02;
    m_dRazmakPoprecne = 0.2;
    m_bPrikazOplate = 1;
    m_bKoteOplate = 0;
    m_bPrikazArmature = 1;
    m_bKoteSerijeUOsnovi = 0;
    m_bPunPrikazSerijeUOsnovi = 0;
    m_bKotePoduzneSipke = 0;
    m_bKoteSerijeUPoprecnomPreseku = 0;

    CString celik, oblArm;
    CPropis::GetTekuciCelikIOblArm(celik, oblArm);
    for (int i = 0; i < kBrojGrupa; ++i)
    {
        m_strCelik[i] = celik;
        m_strOblikovanje[i] = oblArm;
    }
    m_strCelikPoprecne = celik;
    m_strOblikovanjePoprecne = oblArm;
    m_strStilKoteOplate = GetCurrentDimStyleName();

    const CPropis* propis = nullptr;
    CPropis kopija;
    SaDokumentom(
        [&](const CDokument& d)
        {
            const CDokumentStilKote& stilovi = d.GetStilKoteR();
            m_strStilKoteSerijeUOsnovi = stilovi.DajDefaultNazivStila(1, 0);
            m_strStilKotePoduzneSipke = stilovi.DajDefaultNazivStila(0, 0);
            m_strStilKoteSerijeUPoprecnomPreseku = stilovi.DajDefaultNazivStila(3, 0);
            // Copied because the document is open only while SaDokumentom runs, and the loop below
            // still needs the standard. Without a document the pointer stays null and the ends
            // become free.
            kopija = d.GetPropis();
            propis = &kopija;
        });
    for (int i = 0; i < kBrojGrupa; ++i)
        m_nKraj1[i] = m_nKraj2[i] = KrajCelika(propis, m_strCelik[i]);
    m_nKrajPoprecne = KrajCelika(propis, m_strCelikPoprecne);
}

// The class numbers 1, 0 and 3 have to match those in SetFabrickeVrednosti, since each name is
// looked up in the list its default comes from. Without a document the steel and these three names
// stay as they are, and only the formwork's style is still checked.
void CWizardJednokrakoStepeniste::UskladiSaDokumentom()
{
    SaDokumentom(
        [&](const CDokument& d)
        {
            const CPropis& propis = d.GetPropis();
            for (int i = 0; i < kBrojGrupa; ++i)
                propis.ValidCelikIOblArm(m_strCelik[i], m_strOblikovanje[i]);
            propis.ValidCelikIOblArm(m_strCelikPoprecne, m_strOblikovanjePoprecne);
            const CDokumentStilKote& stilovi = d.GetStilKoteR();
            const std::pair<CString*, int> imena[] = {
                {&m_strStilKoteSerijeUOsnovi, 1},
                {&m_strStilKotePoduzneSipke, 0},
                {&m_strStilKoteSerijeUPoprecnomPreseku, 3},
            };
            for (auto [ime, klasa] : imena)
            {
                const AConfigList* lista = stilovi.ConfigListR(klasa);
                if (!lista || lista->Find(*ime) == -1) *ime = stilovi.DajDefaultNazivStila(klasa, 0);
            }
        });
    if (CEntityStoreUtils::GetIdStilDimenz(m_strStilKoteOplate).isNull())
        m_strStilKoteOplate = GetCurrentDimStyleName();
}

// Passes the stored values through their own setters to bring lengths and spacings back within
// limits. Those limits depend on the slab, the cover, the width and the bar diameters, so a value
// that once fitted can exceed them after one of these changes.
int CWizardJednokrakoStepeniste::PrimeniOgranicenja()
{
    for (int i = 0; i < kBrojGrupa; ++i)
    {
        SetDuzinaUPodestu(i, m_dDuzinaUPodestu[i]);
        SetDuzinaUStepenistu(i, m_dDuzinaUStepenistu[i]);
        SetRazmak(i, m_dRazmak[i]);
    }
    SetZastitniSloj(m_dZastitniSloj);
    SetZastitniSlojPoprecne(m_dZastitniSlojPoprecne);
    return SetRazmakPoprecne(m_dRazmakPoprecne);
}

int CWizardJednokrakoStepeniste::SetSirinaStepenista(double x)
{
    if (x < 0.1) return 0;
    m_dSirina = x;
    return 1;
}

int CWizardJednokrakoStepeniste::SetOjacanjeDonjegPodesta(double x)
{
    // The old height is put back on refusal. The limit keeps 0.1 between the top of the
    // strengthening and the underside of the upper landing: on the factory stair that underside is
    // at 0.70, so up to 0.60 is taken.
    const double staro = m_dOjacanjeDonjegPodesta;
    m_dOjacanjeDonjegPodesta = x;
    if (CToler::Veci(x, DajDonjuIvicuGornjegPodesta() - 0.1, CToler::gDefltTol))
    {
        m_dOjacanjeDonjegPodesta = staro;
        return 0;
    }
    return 1;
}

int CWizardJednokrakoStepeniste::SetOjacanjeDonjegPodestaPoNagibu(double x)
{
    // Takes the strengthening's horizontal run and stores it as a height: at the factory slope of
    // 0.5 a run of 0.3 becomes 0.15. The height is what stays when the step proportions change, so
    // the run read back then differs.
    return SetOjacanjeDonjegPodesta(x * DajNagib());
}

double CWizardJednokrakoStepeniste::DajOjacanjeDonjegPodestaPoNagibu() const
{
    return m_dOjacanjeDonjegPodesta / DajNagib();
}

// Shared by both covers. A cover over a third of the smallest of these measures is refused, not
// clamped, and the old one stays: the factory stair's smallest is 0.15, which allows 0.05.
int CWizardJednokrakoStepeniste::PostaviSloj(double& sloj, double x) const
{
    if (x > std::min({m_dDebljinaPloce, m_dDebljinaDonjegPodesta, m_dSirina, m_dDebljinaGornjegPodesta}) / 3)
        return 0;
    sloj = x;
    return 1;
}

int CWizardJednokrakoStepeniste::SetZastitniSloj(double x)
{
    return PostaviSloj(m_dZastitniSloj, x);
}

int CWizardJednokrakoStepeniste::SetZastitniSlojPoprecne(double x)
{
    return PostaviSloj(m_dZastitniSlojPoprecne, x);
}

int CWizardJednokrakoStepeniste::SetRazmakPoprecne(double x)
{
    m_dRazmakPoprecne = x < 0.01 ? 0.01 : x > 2 ? 2 : x;
    return 1;
}

int CWizardJednokrakoStepeniste::SetDuzinaUPodestu(int i, double x)
{
    // A length under 0.01 becomes exactly 0, the mark of a group without a landing part;
    // NapraviSipkuGrupe tests for greater than 0.
    m_dDuzinaUPodestu[i] = x < 0.01 ? 0 : x > 20 ? 20 : x;
    return 1;
}

// The vertical room r for the group's flight part is divided by the sine of the slope angle to
// give the longest length along the slab. For group 5 with a 12 mm bar the factory stair gives
// 0.706 / 0.447 = 1.579. Longer values are clamped, those under 0.01 become 0, and without any
// room the call is refused.
int CWizardJednokrakoStepeniste::SetDuzinaUStepenistu(int i, double x)
{
    const double d = GetVrednostCelikaNone(m_strCelik[i], m_strOblikovanje[i]);
    const double a = std::atan(DajNagib());
    const double u = DajDonjuIvicuGornjegPodesta();
    const double c = m_dZastitniSloj;
    double r = 0;
    switch (i)
    {
    case 2:
        r = u + m_dDebljinaGornjegPodesta - m_dDebljinaDonjegPodesta + d / 2;
        break;
    case 5:
        r = u + d / 2;
        break;
    default:
        r = u + m_dDebljinaGornjegPodesta - 2 * c - d / 2;
        break;
    }
    if (!(r > 0)) return 0;
    const double granica = r / std::sin(a);
    m_dDuzinaUStepenistu[i] = x > granica ? granica : x < 0.01 ? 0 : x;
    return 1;
}

int CWizardJednokrakoStepeniste::SetRazmak(int i, double x)
{
    // The largest spacing is the distance between the axes of the two outermost bars: 1.2 - 0.04 -
    // 0.012 = 1.148 for a 12 mm bar on the factory stair.
    const double b =
        m_dSirina - 2 * m_dZastitniSloj - GetVrednostCelikaNone(m_strCelik[i], m_strOblikovanje[i]);
    m_dRazmak[i] = x > b ? b : x < 0.01 ? 0.01 : x;
    return 1;
}

double CWizardJednokrakoStepeniste::DajVisinuPrvogPodizaja() const
{
    if (m_nBrojStepenika == 1) return m_dVisinaStepenika - m_dOblogaGornjegPodesta + m_dOblogaDonjegPodesta;
    return m_dVisinaStepenika - m_dOblogaStepenika + m_dOblogaDonjegPodesta;
}

// With more than one step, the first riser, this one and the plain risers between add up to
// m_dVisina + m_dOblogaDonjegPodesta - m_dOblogaGornjegPodesta, the height between the two
// landings' concrete tops.
double CWizardJednokrakoStepeniste::DajVisinuPoslednjegPodizaja() const
{
    if (m_nBrojStepenika == 1) return m_dVisinaStepenika - m_dOblogaGornjegPodesta + m_dOblogaDonjegPodesta;
    return m_dVisinaStepenika + m_dOblogaStepenika - m_dOblogaGornjegPodesta;
}

double CWizardJednokrakoStepeniste::DajDuzinuSaOblogama() const
{
    return m_dDuzina - m_dOblogaGornjegPodesta + m_dOblogaDonjegPodesta;
}

double CWizardJednokrakoStepeniste::DajVrhDonjegPodesta() const
{
    return m_dDebljinaDonjegPodesta + m_dOblogaDonjegPodesta;
}

// Heights count from the underside of the lower landing. The factory stair gives 0.15 + 0.04 +
// 0.75 - 0.04 - 0.2 = 0.70. The strengthening's limit, the end of the slab's underside and the
// upper bar layers all hang on this value.
double CWizardJednokrakoStepeniste::DajDonjuIvicuGornjegPodesta() const
{
    return m_dDebljinaDonjegPodesta + m_dOblogaDonjegPodesta + m_dVisina - m_dOblogaGornjegPodesta -
           m_dDebljinaGornjegPodesta;
}

double CWizardJednokrakoStepeniste::DajVrhGornjegPodesta() const
{
    return m_dDebljinaDonjegPodesta + m_dOblogaDonjegPodesta + m_dVisina;
}

// A single step has no tread to measure, so it takes a slope of 1, which is 45 degrees.
double CWizardJednokrakoStepeniste::DajNagib() const
{
    return m_nBrojStepenika == 1 ? 1 : m_dVisinaStepenika / m_dSirinaStepenika;
}

double CWizardJednokrakoStepeniste::DajPocetakGornjegPodesta() const
{
    return m_nBrojStepenika == 1 ? m_dDuzinaDonjegPodesta : m_dDuzinaDonjegPodesta + m_dDuzina;
}

double CWizardJednokrakoStepeniste::DajUkupnuDuzinu() const
{
    return m_dDuzinaDonjegPodesta + m_dDuzina + m_dDuzinaGornjegPodesta;
}

// A single bottom bar makes group 0 part of group 4's bar, a single top bar makes group 1 part of
// group 3's; steel and spacing then come from 4 or 3. NapraviSipkuGrupe pairs them the same way.
int CWizardJednokrakoStepeniste::DajGrupuSipke(int i) const
{
    if (i == 0 && m_bJedinstvenaSipkaDonjaZona) return 4;
    if (i == 1 && m_bJedinstvenaSipkaGornjaZona) return 3;
    return i;
}

// Steel area in square centimetres per metre of width; 100 * 100 converts from square metres. A 12
// mm bar every 0.15 gives 1.131 / 0.15 = 7.54.
double CWizardJednokrakoStepeniste::DajAa(int i) const
{
    const int j = DajGrupuSipke(i);
    const double d = GetVrednostCelika(m_strCelik[j], m_strOblikovanje[j]);
    return d * d * std::numbers::pi * 0.25 * 100 * 100 / m_dRazmak[j];
}

// ---- Section geometry ----

namespace
{
const CToler& Tol()
{
    return CToler::gDefltTol;
}

// Metres per drawing unit of the working drawing; 1 without a document.
double MetaraPoJedinici()
{
    double k = 1;
    SaDokumentom(
        [&](const CDokument& d)
        {
            if (d.GetKolikoJeMetaraACADUnit() > 0) k = d.GetKolikoJeMetaraACADUnit();
        });
    return k;
}

double Duzina(const CVektor2d& v)
{
    return std::hypot(v.GetX(), v.GetY());
}

CVektor2d Jedinicni(const CVektor2d& v)
{
    // A vector without length gives (0, 0) instead of a division by zero, so Pomeri along it
    // leaves the point in place.
    const double d = Duzina(v);
    return d > 0 ? CVektor2d(v.GetX() / d, v.GetY() / d) : CVektor2d(0, 0);
}

CTacka2d Pomeri(const CTacka2d& p, const CVektor2d& v, double t)
{
    return CTacka2d(p.GetX() + v.GetX() * t, p.GetY() + v.GetY() * t);
}

bool Prazna(const CDuz2d& d)
{
    return d.GetTeme1().IsEqual(d.GetTeme2(), Tol());
}

// The point of the line through p along u at height y; false for a line without rise.
bool NaVisini(const CTacka2d& p, const CVektor2d& u, double y, CTacka2d& t)
{
    // The first test refuses a level line and a value that is not a number; the one at the end
    // refuses a line so nearly level that the crossing overflows.
    if (!(std::fabs(u.GetY()) > 0)) return false;
    t = Pomeri(p, u, (y - p.GetY()) / u.GetY());
    return std::isfinite(t.GetX()) && std::isfinite(t.GetY());
}

// The segment mirrored about the y axis.
CDuz2d Ogledalo(const CDuz2d& d)
{
    return CDuz2d(CTacka2d(-d.GetTeme1().GetX(), d.GetTeme1().GetY()),
                  CTacka2d(-d.GetTeme2().GetX(), d.GetTeme2().GetY()));
}

// The two outputs of an end kind: 0 the hook, 1 the pointer, 2 neither.
void PostaviKraj(int vrsta, int vrednost, int& pokazivac, int& kuka)
{
    // Only the output that belongs to the kind is written, so the flags must be 0 beforehand;
    // NapraviSipkuGrupe clears them at its start.
    if (vrsta == 0) kuka = vrednost;
    if (vrsta == 1) pokazivac = vrednost;
}
} // namespace

// Gives the foot of each riser on bare concrete. The last riser's own height is not needed,
// because no further foot follows it. Factory stair: (0.6, 0.15), (0.9, 0.30), (1.2, 0.45), (1.5,
// 0.60), (1.8, 0.75).
void CWizardJednokrakoStepeniste::DajUglovePodizaja(OCArray<CTacka2d>& uglovi) const
{
    const int n = std::max(m_nBrojStepenika, 0);
    uglovi.SetSize(n);
    double y = m_dDebljinaDonjegPodesta;
    for (int k = 0; k < n; ++k)
    {
        uglovi[k] = CTacka2d(m_dDuzinaDonjegPodesta + k * m_dSirinaStepenika, y);
        y += k == 0 ? DajVisinuPrvogPodizaja() : m_dVisinaStepenika;
    }
}

// Gives the top of each riser, indexed like DajUglovePodizaja, so equal indices make one riser.
// The move to the last point uses the last riser's height, which brings it to the upper landing's
// concrete top: (1.8, 0.90) on the factory stair.
void CWizardJednokrakoStepeniste::DajIviceGazista(OCArray<CTacka2d>& ivice) const
{
    const int n = std::max(m_nBrojStepenika, 0);
    ivice.SetSize(n);
    CTacka2d p(m_dDuzinaDonjegPodesta, m_dDebljinaDonjegPodesta + DajVisinuPrvogPodizaja());
    for (int k = 0; k < n; ++k)
    {
        ivice[k] = p;
        p = CTacka2d(p.GetX() + m_dSirinaStepenika,
                     p.GetY() + (k == n - 2 ? DajVisinuPoslednjegPodizaja() : m_dVisinaStepenika));
    }
}

// The underside has the stair's slope and lies one slab thickness, measured square to the slope,
// away from the inner corners. Of the lines through the moved corners the one farthest right is
// taken; it is the lowest, so the slab is nowhere thinner at the corners tested. Factory stair:
// from (0.747, 0) to (2.147, 0.70).
void CWizardJednokrakoStepeniste::DajDonjuIvicuPloce(CDuz2d& duz) const
{
    OCArray<CTacka2d> uglovi;
    DajUglovePodizaja(uglovi);
    const double g = DajNagib();
    const CVektor2d s = Jedinicni(CVektor2d(1, g));
    const CVektor2d m = Jedinicni(CVektor2d(g, -1));
    double x0 = 0;
    bool prvi = true;
    // With more steps the foot of the first riser is left out, since it lies on the lower landing
    // and its riser may differ from the others; with one step it is the only corner there is.
    for (int k = m_nBrojStepenika == 1 ? 0 : 1; k < uglovi.GetSize(); ++k)
    {
        const CTacka2d q = Pomeri(uglovi[k], m, m_dDebljinaPloce);
        const double x = q.GetX() - s.GetX() * q.GetY() / s.GetY();
        if (prvi || x > x0) x0 = x;
        prvi = false;
    }
    const double u = DajDonjuIvicuGornjegPodesta();
    duz = CDuz2d(CTacka2d(x0, 0), CTacka2d(x0 + u / g, u));
}

void CWizardJednokrakoStepeniste::DajLinijeOsnove(OCArray<CDuz2d>& linije) const
{
    linije.RemoveAll();
    const double t = DajUkupnuDuzinu(), w = m_dSirina;
    linije.Add(CDuz2d(CTacka2d(0, 0), CTacka2d(t, 0)));
    linije.Add(CDuz2d(CTacka2d(0, 0), CTacka2d(0, w)));
    linije.Add(CDuz2d(CTacka2d(0, w), CTacka2d(t, w)));
    linije.Add(CDuz2d(CTacka2d(t, 0), CTacka2d(t, w)));
    OCArray<CTacka2d> uglovi;
    DajUglovePodizaja(uglovi);
    // A step's line in plan stands at the nose of its cladding, a tenth of the step width before
    // the riser: 0.03 on the factory stair, so the first line is at 0.57. Without cladding there
    // is no nose and the line stands on the riser.
    const double e = m_dSirinaStepenika / 10;
    for (int k = 0; k < uglovi.GetSize(); ++k)
    {
        const bool poslednji = k == uglovi.GetSize() - 1;
        const double obloga = poslednji ? m_dOblogaGornjegPodesta : m_dOblogaStepenika;
        const double x = uglovi[k].GetX() - (CToler::Jednaki(obloga, 0, Tol()) ? 0 : e);
        linije.Add(CDuz2d(CTacka2d(x, 0), CTacka2d(x, w)));
    }
    if (!m_bSlevaNadesno)
        for (int i = 0; i < linije.GetSize(); ++i)
            linije[i] = Ogledalo(linije[i]);
}

// Adds to the list without clearing it. The lines are the lower landing's underside, the upper
// landing's finished top and the sloped connection down to the left end of the lower landing's
// top. They come out in drawing units, so 0.6 becomes 60 in a centimetre drawing.
void CWizardJednokrakoStepeniste::DajLinijeOplateZaKote(OCArray<CPoliLinija3d>& linije) const
{
    const double k = MetaraPoJedinici();
    const double xu = DajPocetakGornjegPodesta(), yt = DajVrhGornjegPodesta();
    CDuz2d duzi[] = {
        CDuz2d(CTacka2d(0, 0), CTacka2d(m_dDuzinaDonjegPodesta, 0)),
        CDuz2d(CTacka2d(xu, yt), CTacka2d(xu + m_dDuzinaGornjegPodesta, yt)),
        CDuz2d(CTacka2d(xu, yt), CTacka2d(0, m_dDebljinaDonjegPodesta + m_dOblogaDonjegPodesta)),
    };
    for (CDuz2d& d : duzi)
    {
        if (!m_bSlevaNadesno) d = Ogledalo(d);
        d = CDuz2d(CTacka2d(d.GetTeme1().GetX() / k, d.GetTeme1().GetY() / k),
                   CTacka2d(d.GetTeme2().GetX() / k, d.GetTeme2().GetY() / k));
        if (Prazna(d)) continue;
        linije.Add(CPoliLinija3d(CPoliLinija2d(d, Tol()), Tol()));
    }
}

// ---- Geometry setters ----

bool CWizardJednokrakoStepeniste::PodizajiValjani() const
{
    return DajVisinuPrvogPodizaja() >= 0.01 && DajVisinuPoslednjegPodizaja() >= 0.01;
}

// The slab's underside has to meet the upper landing at least 0.1 before the landing's free end:
// 2.147 against 2.5 on the factory stair. A slope of 0 has no finite meeting point and fails too.
bool CWizardJednokrakoStepeniste::KrajPloceStaje() const
{
    CDuz2d donja;
    DajDonjuIvicuPloce(donja);
    const double kraj = donja.GetTeme2().GetX();
    return std::isfinite(kraj) && !CToler::Veci(kraj, DajUkupnuDuzinu() - 0.1, Tol());
}

bool CWizardJednokrakoStepeniste::OjacanjeStaje() const
{
    return !CToler::Veci(m_dOjacanjeDonjegPodesta, DajDonjuIvicuGornjegPodesta() - 0.1, Tol());
}

bool CWizardJednokrakoStepeniste::DuzinaSaOblogamaValjana() const
{
    // Testing against 0.0999 lets a length of 0.1 pass when rounding has made it slightly smaller.
    return DajDuzinuSaOblogama() >= 0.0999;
}

// Serves both landing claddings, because each changes a concrete riser and moves the upper
// landing's underside: the lower cladding raises it, the upper one lowers it.
bool CWizardJednokrakoStepeniste::OblogaPodestaValjana() const
{
    return PodizajiValjani() && DuzinaSaOblogamaValjana() && DajDonjuIvicuGornjegPodesta() >= 0.0999 &&
           OjacanjeStaje() && KrajPloceStaje();
}

// The count is that of the risers, one more than the treads: 0.75 / 5 = 0.15 and 1.2 / 4 = 0.3.
// One step would divide by zero, so it gets a fixed width of 0.4. The count must be at least 1 on
// entry.
void CWizardJednokrakoStepeniste::IzBrojaStepenika()
{
    m_dVisinaStepenika = m_dVisina / m_nBrojStepenika;
    m_dSirinaStepenika = m_nBrojStepenika == 1 ? 0.4 : m_dDuzina / (m_nBrojStepenika - 1);
}

// Copies the whole object, makes the change and tests the changed stair; if either call answers
// false, the copy goes back, with everything the change or the condition touched. After an
// accepted change the landing lengths of groups prva to poslednja are refitted, because the bars'
// kinks may have moved. A geometry field written outside this path leaves those lengths as they
// were.
template <class Izmena, class Uslov>
int CWizardJednokrakoStepeniste::Promeni(Izmena izmena, Uslov uslov, int prva, int poslednja)
{
    const CWizardJednokrakoStepeniste staro(*this);
    if (!izmena() || !uslov())
    {
        *this = staro;
        return 0;
    }
    for (int i = prva; i <= poslednja; ++i)
        PrilagodiDuzinuUPodestu(i, m_dDuzinaUPodestu[i]);
    return 1;
}

int CWizardJednokrakoStepeniste::SetVisinaStepenista(double x)
{
    if (x < 0.0999) return 0;
    return Promeni(
        [&]
        {
            m_dVisina = x;
            m_dVisinaStepenika = m_dVisina / m_nBrojStepenika;
            return true;
        },
        [&]
        {
            return m_dVisinaStepenika >= 0.01 && PodizajiValjani() && DuzinaSaOblogamaValjana() &&
                   DajDonjuIvicuGornjegPodesta() >= 0.0999 && OjacanjeStaje() && KrajPloceStaje();
        },
        0, 5);
}

// A longer run flattens the slope and pushes the end of the slab's underside towards the free end
// of the upper landing, which is lengthened when needed. A length of 3 on the factory stair gives
// a slope of 0.2 and an end at 4.37 against a limit of 4.3, so the landing grows from 0.8 to 0.9.
int CWizardJednokrakoStepeniste::SetDuzinaStepenista(double x)
{
    if (x < 0.0999) return 0;
    return Promeni(
        [&]
        {
            m_dDuzina = x;
            m_dSirinaStepenika = m_nBrojStepenika == 1 ? 0.4 : m_dDuzina / (m_nBrojStepenika - 1);
            return true;
        },
        [&]
        {
            if (!(m_dSirinaStepenika >= 0.05) || !(DajDonjuIvicuGornjegPodesta() >= 0.0999)) return false;
            // The upper landing grows until the underside ends 0.1 before its end; an end that
            // no growth reaches refuses the value.
            CDuz2d donja;
            DajDonjuIvicuPloce(donja);
            const double kraj = donja.GetTeme2().GetX();
            // Counting the 0.1 steps ahead bounds the loop: an infinite count, or one over a
            // million, refuses the value first. The end of the underside does not depend on the
            // upper landing's length, so it is measured once.
            const double koraka = std::ceil((kraj - (DajUkupnuDuzinu() - 0.1)) / 0.1);
            if (!std::isfinite(koraka) || koraka > 1e6) return false;
            while (CToler::Veci(kraj, DajUkupnuDuzinu() - 0.1, Tol()))
                m_dDuzinaGornjegPodesta += 0.1;
            return true;
        },
        0, 5);
}

// A thicker slab moves the end of its underside towards the free end of the upper landing. The
// factory stair takes a thickness up to about 0.357.
int CWizardJednokrakoStepeniste::SetDebljinaPloce(double x)
{
    if (x < 0.01) return 0;
    return Promeni(
        [&]
        {
            m_dDebljinaPloce = x;
            return true;
        },
        [&] { return KrajPloceStaje() && OjacanjeStaje(); }, 0, 5);
}

// Height and run stay, and both step measures are derived anew. The last condition wants risers at
// least as high as the steps' cladding: 24 steps would give 0.031 under a cladding of 0.04, so
// that count is refused.
int CWizardJednokrakoStepeniste::SetBrojStepenika(int n)
{
    if (n < 1) return 0;
    return Promeni(
        [&]
        {
            m_nBrojStepenika = n;
            IzBrojaStepenika();
            return true;
        },
        [&]
        {
            return m_dVisinaStepenika >= 0.01 && m_dSirinaStepenika >= 0.05 && PodizajiValjani() &&
                   KrajPloceStaje() && !CToler::Manji(m_dVisinaStepenika, m_dOblogaStepenika, Tol());
        },
        0, 5);
}

// The value asked for only picks the nearest whole count; the riser stored is the exact share of
// the height. 0.17 gives 0.75 / 0.17 = 4.41, so 4 steps with risers of 0.1875 and treads of 0.4.
int CWizardJednokrakoStepeniste::SetVisinaStepenika(double x)
{
    if (x < 0.01 || CToler::Veci(x, m_dVisina, Tol())) return 0;
    const double broj = std::floor(m_dVisina / x + 0.5);
    // The count stays a double until this test, because converting one beyond INT_MAX to int is
    // undefined.
    if (!(broj >= 1) || broj > INT_MAX) return 0;
    return Promeni(
        [&]
        {
            m_nBrojStepenika = (int)broj;
            IzBrojaStepenika();
            return true;
        },
        [&]
        {
            return m_dVisinaStepenika >= 0.01 && m_dSirinaStepenika >= 0.05 && PodizajiValjani() &&
                   DuzinaSaOblogamaValjana() && KrajPloceStaje();
        },
        0, 5);
}

int CWizardJednokrakoStepeniste::SetSirinaStepenika(double x)
{
    if (x < 0.05 || CToler::Veci(x, m_dDuzina, Tol())) return 0;
    const double broj = std::floor(m_dDuzina / x + 1.5);
    if (!(broj >= 1) || broj > INT_MAX) return 0;
    return Promeni(
        [&]
        {
            m_nBrojStepenika = (int)broj;
            IzBrojaStepenika();
            return true;
        },
        [&]
        {
            return m_dVisinaStepenika >= 0.01 && m_dSirinaStepenika >= 0.05 && PodizajiValjani() &&
                   DuzinaSaOblogamaValjana() && KrajPloceStaje();
        },
        0, 5);
}

int CWizardJednokrakoStepeniste::SetOblogaStepenika(double x)
{
    return Promeni(
        [&]
        {
            m_dOblogaStepenika = x;
            return true;
        },
        [&] { return PodizajiValjani() && DuzinaSaOblogamaValjana() && KrajPloceStaje(); }, 0, 5);
}

// Needs no condition afterwards: a longer lower landing moves the underside's end and the stair's
// free end by the same amount. Groups 0 to 2 are the ones that reach into it. The tolerance admits
// a value just under 0.2, which is then stored as 0.2.
int CWizardJednokrakoStepeniste::SetDuzinaDonjegPodesta(double x)
{
    if (CToler::Manji(x, 0.2, Tol())) return 0;
    return Promeni(
        [&]
        {
            m_dDuzinaDonjegPodesta = std::max(x, 0.2);
            return true;
        },
        [] { return true; }, 0, 2);
}

int CWizardJednokrakoStepeniste::SetDebljinaDonjegPodesta(double x)
{
    if (x < 0.01) return 0;
    return Promeni(
        [&]
        {
            m_dDebljinaDonjegPodesta = x;
            return true;
        },
        [&] { return KrajPloceStaje() && OjacanjeStaje(); }, 0, 2);
}

int CWizardJednokrakoStepeniste::SetOblogaDonjegPodesta(double x)
{
    return Promeni(
        [&]
        {
            m_dOblogaDonjegPodesta = x;
            return true;
        },
        [&] { return OblogaPodestaValjana(); }, 0, 5);
}

// The slab's end can ask for more than the 0.2 tested first: the factory stair needs 2.147 + 0.1 -
// 1.8, about 0.447, and refuses a shorter landing.
int CWizardJednokrakoStepeniste::SetDuzinaGornjegPodesta(double x)
{
    if (CToler::Manji(x, 0.2, Tol())) return 0;
    return Promeni(
        [&]
        {
            m_dDuzinaGornjegPodesta = std::max(x, 0.2);
            return true;
        },
        [&] { return KrajPloceStaje(); }, 3, 5);
}

// The landing's top is fixed by the stair's height, so added thickness goes downwards. On the
// factory stair the underside is then at 0.9 - x, and the strengthening of 0.15 with 0.1 above it
// allows up to 0.65. A very thin landing can fail as well, since a higher underside ends farther
// right.
int CWizardJednokrakoStepeniste::SetDebljinaGornjegPodesta(double x)
{
    return Promeni(
        [&]
        {
            m_dDebljinaGornjegPodesta = x;
            return true;
        },
        [&] { return DajDonjuIvicuGornjegPodesta() >= 0.0999 && OjacanjeStaje() && KrajPloceStaje(); }, 3, 5);
}

int CWizardJednokrakoStepeniste::SetOblogaGornjegPodesta(double x)
{
    return Promeni(
        [&]
        {
            m_dOblogaGornjegPodesta = x;
            return true;
        },
        [&] { return OblogaPodestaValjana(); }, 0, 5);
}

// A length from 0.01 up marks the group as having a landing part, which is then drawn out over the
// whole landing: the bar is built, its kink with the flight found, and the distance from there to
// the landing's free end, less the cover, is stored. Group 0 of the factory stair has its kink at
// 0.742, so its 0.5 becomes 0.722.
int CWizardJednokrakoStepeniste::PrilagodiDuzinuUPodestu(int i, double x)
{
    if (x < 0.01)
    {
        m_dDuzinaUPodestu[i] = 0;
        return 1;
    }
    m_dDuzinaUPodestu[i] = std::min(x, 20.0);
    CPoliLinija3d bar3d;
    CPoliLinija2d bar2d;
    CDuz2d podest, stepeniste;
    double precnik = 0;
    int p1 = 0, p2 = 0, k1 = 0, k2 = 0;
    {
        // The group's own bar, whatever single bar it may join; the flags come back however
        // the build ends.
        struct SZastavice
        {
            int& donja;
            int& gornja;
            int d, g;
            ~SZastavice()
            {
                donja = d;
                gornja = g;
            }
        } zastavice{m_bJedinstvenaSipkaDonjaZona, m_bJedinstvenaSipkaGornjaZona, m_bJedinstvenaSipkaDonjaZona,
                    m_bJedinstvenaSipkaGornjaZona};
        // With a flag still set, a group of that pair would come back as the joined bar, which
        // reports no separate landing part, and there would be nothing to measure.
        m_bJedinstvenaSipkaDonjaZona = m_bJedinstvenaSipkaGornjaZona = 0;
        NapraviSipkuGrupe(i, 0, bar3d, bar2d, podest, stepeniste, precnik, p1, p2, k1, k2);
    }
    if (Prazna(podest)) return 1;
    const double kink = podest.GetTeme2().GetX();
    // The landing part ends in the kink on either landing, so its second point serves all groups;
    // 0 to 2 measure to the left end of the stair, 3 to 5 to the right end.
    const double a = i < 3 ? kink - m_dZastitniSloj : DajUkupnuDuzinu() - kink - m_dZastitniSloj;
    if (a > 0.01) m_dDuzinaUPodestu[i] = a;
    return 1;
}

// ---- Bars of the groups ----

void CWizardJednokrakoStepeniste::NapraviSipkuGrupe(int i, int bend, CPoliLinija3d& bar3d,
                                                    CPoliLinija2d& bar2d, CDuz2d& landingPart,
                                                    CDuz2d& flightPart, double& diameter, int& pointerStart,
                                                    int& pointerEnd, int& hookStart, int& hookEnd) const
{
    // The outputs are emptied first, so an early return leaves a bar without segments, which
    // callers test for. The diameter is not cleared here; callers start it at 0. With bend 0 the
    // bar keeps its sharp kinks, otherwise it is bent. The result is never mirrored.
    bar3d = CPoliLinija3d();
    bar2d = CPoliLinija2d();
    landingPart.SetEmpty();
    flightPart.SetEmpty();
    pointerStart = pointerEnd = hookStart = hookEnd = 0;
    if (i < 0 || i >= kBrojGrupa) return;

    CDuz2d donja;
    DajDonjuIvicuPloce(donja);
    const CVektor2d u = Jedinicni(CVektor2d(donja.GetTeme1(), donja.GetTeme2()));
    const CVektor2d v(-u.GetY(), u.GetX());
    const double c = m_dZastitniSloj, dd = m_dDebljinaDonjegPodesta, d = m_dDebljinaPloce;
    const double yU = DajDonjuIvicuGornjegPodesta(), dg = m_dDebljinaGornjegPodesta;
    // The flight's bar line at t into the slab, where it meets the landing line at y.
    const auto kink = [&](double t, double y, CTacka2d& h)
    { return NaVisini(Pomeri(donja.GetTeme1(), v, t), u, y, h); };
    const auto dodaj = [&](const CDuz2d& s)
    {
        if (!Prazna(s)) bar2d.DodajSegment(s, Tol(), false);
    };

    // Either index of a pair builds the same bar through both landings, with the steel and ends of
    // 4 or 3, and leaves the separate landing and flight parts empty. A caller that wants each bar
    // once has to skip 0 and 1, as NapraviGlavneSipke does.
    const bool donjaSipka = (i == 0 || i == 4) && m_bJedinstvenaSipkaDonjaZona;
    const bool gornjaSipka = (i == 1 || i == 3) && m_bJedinstvenaSipkaGornjaZona;
    int g = i;
    if (donjaSipka || gornjaSipka)
    {
        g = donjaSipka ? 4 : 3;
        const int dole = donjaSipka ? 0 : 1;
        const double t = donjaSipka ? c : d - c;
        CTacka2d h1, h2;
        if (!kink(t, c, h1) || !kink(t, yU + dg - c, h2)) return;
        const double pd = m_dDuzinaUPodestu[dole], pg = m_dDuzinaUPodestu[g];
        if (pd > 0) dodaj(CDuz2d(CTacka2d(h1.GetX() - pd, h1.GetY()), h1));
        dodaj(CDuz2d(h1, h2));
        if (pg > 0) dodaj(CDuz2d(h2, CTacka2d(h2.GetX() + pg, h2.GetY())));
        if (!bar2d.BrojSegmenata()) return;
        diameter = GetVrednostCelika(m_strCelik[g], m_strOblikovanje[g]);
        // The start gets 1 when it lies on the landing or the bar is one straight segment, else 2:
        // pd at 0 with pg above 0 makes two segments and a start of 2.
        PostaviKraj(m_nKraj1[g], bar2d.BrojSegmenata() == 1 || pd > 0 ? 1 : 2, pointerStart, hookStart);
        PostaviKraj(m_nKraj2[g], bar2d.BrojSegmenata() == 3 || pg > 0 ? 1 : 2, pointerEnd, hookEnd);
    }
    else
    {
        const double p = m_dDuzinaUPodestu[i], s = m_dDuzinaUStepenistu[i];
        if (!(p + s > 0)) return;
        diameter = GetVrednostCelika(m_strCelik[i], m_strOblikovanje[i]);
        // Height of the landing layer and depth into the slab of the flight layer, by group.
        // Groups 0 and 1 lie at the bottom of the lower landing, 2 at its top; 3 and 4 at the top
        // of the upper landing, 5 at its bottom. Even groups follow the bottom of the slab, odd
        // ones its top.
        const double yPodesta[kBrojGrupa] = {c, c, dd - c, yU + dg - c, yU + dg - c, yU + c};
        const double tPloce[kBrojGrupa] = {c, d - c, c, d - c, c, d - c};
        CTacka2d h;
        if (!kink(tPloce[i], yPodesta[i], h)) return;
        // Lower groups run left on the landing and up the flight, upper ones right and down. The
        // kink ends the landing part and begins the flight part; PrilagodiDuzinuUPodestu and
        // NapraviLinijeSerijaPoprecne rely on that order.
        const bool donji = i < 3;
        if (p > 0)
        {
            landingPart = CDuz2d(CTacka2d(h.GetX() + (donji ? -p : p), h.GetY()), h);
            dodaj(landingPart);
        }
        if (s > 0)
        {
            flightPart = CDuz2d(h, Pomeri(h, u, donji ? s : -s));
            dodaj(flightPart);
        }
        const bool samoPodest = p > 0 && !(s > 0), samoPloca = !(p > 0) && s > 0;
        // Groups 2 and 5 start with 2 once they have a landing part, groups 1 and 4 end with 2
        // once they have a flight part; the remaining ends get 1.
        const int pocetak = (i == 2 || i == 5) && !samoPloca ? 2 : 1;
        const int kraj = (i == 1 || i == 4) && !samoPodest ? 2 : 1;
        PostaviKraj(m_nKraj1[i], pocetak, pointerStart, hookStart);
        PostaviKraj(m_nKraj2[i], kraj, pointerEnd, hookEnd);
    }
    if (!bar2d.BrojSegmenata()) return;

    // From here bar3d is in drawing units while bar2d stays in metres: at 0.01 metres per unit a
    // part of 0.8 is 80 in the one and 0.8 in the other.
    const double k = MetaraPoJedinici();
    CTransform uJedinice;
    uJedinice.Skaliraj(CTacka(0, 0, 0), 1 / k);
    bar3d = CPoliLinija3d(bar2d, Tol());
    bar3d.Transformisi(uJedinice);
    if (!bend) return;

    CGeometrijaSipke geometrija(bar3d);
    if (bar3d.BrojSegmenata() == 1) geometrija.SetNormala(CVektor(0, 0, 1), Tol());
    COblikovanjeArmatureItem item;
    SaDokumentom([&](const CDokument& dok)
                 { item = dok.GetPropis().GetOblArm(m_strCelik[g], m_strOblikovanje[g]); });
    SaviProizvoljnuSipku(geometrija, (ETipPokazivaca)pointerStart, (ETipPokazivaca)pointerEnd,
                         (ETipKuke)hookStart, (ETipKuke)hookEnd, bar3d, 0, item, false, nullptr);
    // The bent shape goes back to metres and replaces the sharp-cornered bar2d, arcs included.
    // Scaling a copy leaves bar3d in drawing units.
    CPoliLinija3d uMetrima(bar3d);
    CTransform uMetre;
    uMetre.Skaliraj(CTacka(0, 0, 0), k);
    uMetrima.Transformisi(uMetre);
    bar2d = CPoliLinija2d();
    uMetrima.GetProjektovanuPoli2dSaLukovima(bar2d, Tol());
}

// ---- Section outline ----

void CWizardJednokrakoStepeniste::DajKonturuPreseka(OCArray<CDuz2d>& kontura) const
{
    // Collects concrete and cladding as loose segments in metres, climbing to the right;
    // NapraviCrtezStranice does the mirroring. The underside and corners come from the same
    // functions the bars use, so both agree.
    kontura.RemoveAll();
    const auto duz = [&](double x1, double y1, double x2, double y2)
    { kontura.Add(CDuz2d(CTacka2d(x1, y1), CTacka2d(x2, y2))); };
    const auto dodajNeprazno = [&](const CDuz2d& d)
    {
        if (!Prazna(d)) kontura.Add(d);
    };
    const double pd = m_dDuzinaDonjegPodesta, dd = m_dDebljinaDonjegPodesta, od = m_dOblogaDonjegPodesta;
    const double os = m_dOblogaStepenika, og = m_dOblogaGornjegPodesta, dg = m_dDebljinaGornjegPodesta;
    const double m = DajNagib(), yU = DajDonjuIvicuGornjegPodesta(), x = DajUkupnuDuzinu();
    const double xG = DajPocetakGornjegPodesta(), e = m_dSirinaStepenika / 10;

    // Lower landing, with its cladding cut back along the slope where it is thicker than the steps'.
    if (CToler::Veci(od, 0, Tol()))
    {
        double x1 = pd, y1 = dd;
        // With 0.06 on the landing, 0.04 on the steps and a slope of 0.5 the cut begins at 0.6 -
        // 0.02 / 0.5 = 0.56 and rises from 0.15 to 0.17 at the riser. A cut that would begin left
        // of the stair is clipped at 0, at the height the sloped line has there.
        if (os < od)
        {
            x1 = pd - (od - os) / m;
            if (CToler::Manji(x1, 0, Tol()))
            {
                x1 = 0;
                y1 = dd + od - os - m * pd;
            }
        }
        duz(0, 0, 0, y1);
        if (CToler::Veci(x1, 0, Tol())) duz(0, y1, x1, y1);
        dodajNeprazno(CDuz2d(CTacka2d(x1, y1), CTacka2d(pd, dd + od - os)));
        duz(0, dd + od, pd, dd + od);
    }
    else
    {
        duz(0, 0, 0, dd);
        duz(0, dd, pd, dd);
    }

    // Underside, with the strengthening of the lower landing.
    CDuz2d donja;
    DajDonjuIvicuPloce(donja);
    const CTacka2d p0 = donja.GetTeme1(), p1 = donja.GetTeme2();
    const double uspon = p1.GetY() - p0.GetY();
    // The strengthening's vertical face stands where the underside reaches its height: 0.15 at a
    // slope of 0.5 puts it at 0.747 + 0.3 = 1.047. The underside is drawn only from that point up.
    CTacka2d a = uspon != 0 ? Pomeri(p0, CVektor2d(p0, p1), m_dOjacanjeDonjegPodesta / uspon) : p0;
    const CTacka2d a0(a.GetX(), 0);
    duz(0, 0, a0.GetX(), 0);
    if (Prazna(CDuz2d(a0, a)))
        a = a0;
    else
        kontura.Add(CDuz2d(a0, a));
    kontura.Add(CDuz2d(a, p1));

    // Upper landing, with its cladding.
    kontura.Add(CDuz2d(p1, CTacka2d(x, yU)));
    duz(x, yU, x, yU + dg);
    duz(x, yU + dg, xG, yU + dg);
    if (CToler::Razliciti(og, 0, Tol()))
    {
        duz(x, yU + dg + og, xG - e, yU + dg + og);
        duz(xG - e, yU + dg, xG - e, yU + dg + og);
        duz(xG - e, yU + dg, xG, yU + dg);
    }

    // Steps: risers, treads and the steps' cladding.
    OCArray<CTacka2d> uglovi, ivice;
    DajUglovePodizaja(uglovi);
    DajIviceGazista(ivice);
    // The first riser now starts where the cut-back slope above ended, at dd + od - os; from its
    // old foot it would run on below that line.
    if (uglovi.GetSize() && od > os) uglovi[0].SetY(uglovi[0].GetY() + od - os);
    const int n = uglovi.GetSize();
    for (int i = 0; i < n; ++i)
    {
        kontura.Add(CDuz2d(uglovi[i], ivice[i]));
        if (i >= n - 1) continue;
        kontura.Add(CDuz2d(ivice[i], uglovi[i + 1]));
        if (!CToler::Veci(os, 0, Tol())) continue;
        // The cladding runs from the next riser out over the edge and down its nose: on the first
        // factory step (0.9, 0.34), (0.57, 0.34), (0.57, 0.30), (0.6, 0.30).
        const CTacka2d gore(uglovi[i + 1].GetX(), uglovi[i + 1].GetY() + os);
        const CTacka2d napred(ivice[i].GetX() - e, ivice[i].GetY() + os);
        const CTacka2d ispod(ivice[i].GetX() - e, ivice[i].GetY());
        kontura.Add(CDuz2d(gore, napred));
        kontura.Add(CDuz2d(napred, ispod));
        kontura.Add(CDuz2d(ispod, ivice[i]));
    }
}

// ---- Transverse bars ----

namespace
{
// The parameter of p projected on a → b; 0 for an empty segment.
double Parametar(const CTacka2d& a, const CTacka2d& b, const CTacka2d& p)
{
    // The result is not clamped: under 0 or over 1 means that p projects outside the segment, and
    // the callers then leave the line undivided.
    const CVektor2d ab(a, b), ap(a, p);
    const double d = ab.GetX() * ab.GetX() + ab.GetY() * ab.GetY();
    return d > 0 ? (ab.GetX() * ap.GetX() + ab.GetY() * ap.GetY()) / d : 0;
}

// A straight series line from a to b given in metres, in drawing units, spacing e on its one
// segment.
CLinijaSerije LinijaSerije(const CTacka2d& a, const CTacka2d& b, double k, double e)
{
    CLinijaSerije l;
    l.SetDuz(CDuz(CTacka(a.GetX() / k, a.GetY() / k, 0), CTacka(b.GetX() / k, b.GetY() / k, 0)),
             CVektor::zVektor, Tol());
    l.SetRazmakNaSegmentu(0, e);
    return l;
}

// Divides the line at the parameters and gives every segment the spacing.
void Podeli(CLinijaSerije& l, const CArray<double, double>& podela, double e)
{
    l.NapraviPodeluSegmenata(podela, Tol());
    for (int i = 0; i < l.GetSegmenteLS().GetSize(); ++i)
        l.SetRazmakNaSegmentu(i, e);
}
} // namespace

// The index of a line is a place, not a bar group: 0 and 1 are the bottom and top of the lower
// landing, 2 and 3 of the flight, 4 and 5 of the upper landing, so odd means top. The lines run
// through the centres of the transverse bars, inside the main bars, in drawing units and mirrored
// when the stair climbs left.
void CWizardJednokrakoStepeniste::NapraviLinijeSerijaPoprecne(CLinijaSerije (&linije)[kBrojGrupa],
                                                              OCArray<CDuz2d>* layerLines,
                                                              CArray<double, double>* layerDiameters) const
{
    const double k = MetaraPoJedinici();
    const double e = m_dRazmakPoprecne / k;
    const double c = m_dZastitniSloj, dd = m_dDebljinaDonjegPodesta, d = m_dDebljinaPloce;
    const double yU = DajDonjuIvicuGornjegPodesta(), dg = m_dDebljinaGornjegPodesta, x = DajUkupnuDuzinu();
    const double* p = m_dDuzinaUPodestu;
    const double* s = m_dDuzinaUStepenistu;

    double di[kBrojGrupa];
    for (int i = 0; i < kBrojGrupa; ++i)
        di[i] = GetVrednostCelika(m_strCelik[i], m_strOblikovanje[i]);
    const double q = GetVrednostCelika(m_strCelikPoprecne, m_strOblikovanjePoprecne) / 2;

    // The main diameter of each layer: the largest of the groups that have a part there.
    const auto najveci = [&](std::initializer_list<std::pair<int, bool>> grupe)
    {
        double r = 0;
        for (auto [i, ima] : grupe)
            if (ima && di[i] > r) r = di[i];
        return r;
    };
    const double b = najveci({{0, p[0] > 0}, {1, p[1] > 0}});
    const double xg = najveci({{2, p[2] > 0}});
    // The flight of a joined bar belongs to group 4 or 3, so 0 and 1 count here only while they
    // have bars of their own. A layer without main bars gets 0, and the transverse bars then rest
    // on the cover line itself.
    const double e1 = najveci({{0, s[0] > 0 && !m_bJedinstvenaSipkaDonjaZona}, {2, s[2] > 0}, {4, s[4] > 0}});
    const double e2 =
        najveci({{1, s[1] > 0 && !m_bJedinstvenaSipkaGornjaZona}, {3, s[3] > 0}, {5, s[5] > 0}});
    const double t2 = najveci({{3, p[3] > 0}, {4, p[4] > 0}});
    const double t1 = najveci({{5, p[5] > 0}});

    CDuz2d donja;
    DajDonjuIvicuPloce(donja);
    const CVektor2d u = Jedinicni(CVektor2d(donja.GetTeme1(), donja.GetTeme2()));
    const CVektor2d v(-u.GetY(), u.GetX());
    // A landing layer at y meets a flight layer at t into the slab.
    const auto presek = [&](double y, double t)
    {
        CTacka2d h(0, y);
        NaVisini(Pomeri(donja.GetTeme1(), v, t), u, y, h);
        return h;
    };
    const double yA = c, yB = dd - c, yF = yU + c, yG = yU + dg - c, tC = c, tE = d - c;

    // The direction o halves the angle between the normals of a level and a sloped layer, 103.3
    // degrees at the factory slope. Moving a crossing along it by a distance divided by sigma
    // leaves it that distance from both layers, here half the thicker main bar plus half the
    // transverse one: 12 and 10 mm bars give 0.011 / 0.973 = 0.0113.
    const double alfa = std::atan(DajNagib());
    const double ugao = (std::numbers::pi - alfa) / 2 + alfa;
    const CVektor2d o(std::cos(ugao), std::sin(ugao));
    const double sigma = std::sin((std::numbers::pi - alfa) / 2);
    const auto ugaoSipke = [&](const CTacka2d& n, int znak, double pr, double r)
    { return Pomeri(n, o, znak * (std::max(pr, r) / 2 + q) / sigma); };
    // The first letter is the landing layer, a and b the lower landing's bottom and top, f and g
    // the upper one's; the second is the flight layer, c at the bottom and e at the top.
    const CTacka2d ac = presek(yA, tC), ae = presek(yA, tE), be = presek(yB, tE), bc = presek(yB, tC);
    const CTacka2d ge = presek(yG, tE), gc = presek(yG, tC), fc = presek(yF, tC), fe = presek(yF, tE);
    const CTacka2d Fc = ugaoSipke(ac, 1, b, e1), Gc = ugaoSipke(ae, 1, b, e2), Hc = ugaoSipke(be, -1, xg, e2);
    const CTacka2d Ic = ugaoSipke(bc, 1, xg, e1), Jc = ugaoSipke(ge, -1, t2, e2),
                   Kc = ugaoSipke(gc, -1, t2, e1);
    const CTacka2d Lc = ugaoSipke(fc, 1, t1, e1), Mc = ugaoSipke(fe, -1, t1, e2);

    // Filled only when both lists are passed. Unlike the series lines, these stay in metres and
    // are not mirrored.
    if (layerLines && layerDiameters)
    {
        layerLines->RemoveAll();
        layerDiameters->RemoveAll();
        const auto sloj = [&](const CTacka2d& a, const CTacka2d& z, double precnik)
        {
            layerLines->Add(CDuz2d(a, z));
            layerDiameters->Add(precnik);
        };
        sloj(CTacka2d(0, ac.GetY()), ac, e1);
        sloj(CTacka2d(0, bc.GetY()), bc, xg);
        sloj(ae, ge, e2);
        sloj(ge, CTacka2d(x, ge.GetY()), t2);
        sloj(ac, gc, e1);
        sloj(fe, CTacka2d(x, fe.GetY()), t1);
    }

    // A landing line's end pulled back by one spacing of the bars a trial series puts on it (half
    // of it for fewer than three bars, nothing for one bar).
    const auto korak = [&](const CTacka2d& a, const CTacka2d& z)
    {
        const CLinijaSerije proba = LinijaSerije(a, z, k, e);
        const int n = proba.GetSegmenteLS().GetSize() ? proba.GetSegmenteLS()[0].GetBrojKomada() : 0;
        if (n <= 1) return 0.0;
        const double korak = CTacka2d::OdstojanjeTacaka(a, z) / (n - 1);
        return n < 3 ? korak / 2 : korak;
    };

    linije[0] = LinijaSerije(CTacka2d(q + c, Gc.GetY()), Gc, k, e);

    linije[2] = LinijaSerije(Fc, Lc, k, e);
    // Up to the crossing with the lower landing's top layer the line gets exactly two bars, and
    // the rest keeps the spacing. The count is set only if the division gave two segments; on an
    // undivided line it would apply to the whole flight.
    if (const double pI = Parametar(Fc, Lc, Ic); pI > 0 && pI < 1)
    {
        CArray<double, double> podela;
        podela.Add(pI);
        Podeli(linije[2], podela, e);
        if (linije[2].GetSegmenteLS().GetSize() == 2) linije[2].SetBrojKomadaNaSegmentu(0, 2);
    }

    const CTacka2d h1(q + c, Hc.GetY());
    linije[1] = LinijaSerije(h1, CTacka2d(Hc.GetX() - korak(h1, Hc), Hc.GetY()), k, e);

    linije[5] = LinijaSerije(Kc, CTacka2d(x - c - q, Kc.GetY()), k, e);

    const CTacka2d l4(x - c - q, Lc.GetY());
    linije[4] = LinijaSerije(CTacka2d(Lc.GetX() + korak(Lc, l4), Lc.GetY()), l4, k, e);

    linije[3] = LinijaSerije(Hc, Jc, k, e);
    if (const double pM = Parametar(Hc, Jc, Mc); pM > 0 && pM < 1)
    {
        CArray<double, double> podela;
        if (!m_bJedinstvenaSipkaGornjaZona)
        {
            // Where the flight parts of the top groups end.
            double pk[kBrojGrupa] = {};
            for (int i : {1, 3, 5})
            {
                CPoliLinija3d bar3d;
                CPoliLinija2d bar2d;
                CDuz2d podest, ploca;
                double precnik = 0;
                int p1 = 0, p2 = 0, k1 = 0, k2 = 0;
                NapraviSipkuGrupe(i, 0, bar3d, bar2d, podest, ploca, precnik, p1, p2, k1, k2);
                // Group 1 comes up from the lower landing, 3 and 5 come down from the upper one,
                // so the far ends of their flight parts bound the stretch of the slab's top
                // without main bars. A missing part gets -1, which fails the test below, and no
                // gap is made.
                pk[i] = Prazna(ploca) ? -1 : Parametar(Hc, Jc, ploca.GetTeme2());
            }
            const double p35 = std::min(pk[3], pk[5]);
            if (0 < pk[1] && pk[1] < p35 && p35 < pM)
            {
                podela.Add(pk[1]);
                podela.Add(p35);
            }
        }
        podela.Add(pM);
        Podeli(linije[3], podela, e);
        const int n = linije[3].GetSegmenteLS().GetSize();
        // The last segment, from the crossing with the upper landing's bottom layer to the corner,
        // gets two bars. Four segments mean that the gap was divided off as well, and its segment,
        // index 1, gets none.
        if (n > 1) linije[3].SetBrojKomadaNaSegmentu(n - 1, 2);
        if (n == 4) linije[3].SetBrojKomadaNaSegmentu(1, 0);
    }

    // Comes last because the crossings above hold for a stair climbing right. The matrix starts as
    // the identity, so one entry is enough to turn x around.
    if (!m_bSlevaNadesno)
    {
        AcGeMatrix3d m;
        m(0, 0) = -1;
        const CTransform ogledalo(m);
        for (CLinijaSerije& l : linije)
            l.Transformisi(ogledalo);
    }
}

// Adds one position for the transverse bar, then six series in section and six in plan. Without a
// document or a position number it answers false before anything is added. gornjaZona gets entries
// for the plan series only.
bool CWizardJednokrakoStepeniste::NapraviPoprecnuArmaturu(CPlanKreiranja& plan, CArray<int, int>& gornjaZona,
                                                          const CToler& tol) const
{
    double k = 1, razmera = 1;
    CId idOplate;
    int broj = -1;
    {
        CBaseManager mgr;
        CId id;
        if (!CDokument::exists(mgr, id)) return false;
        TOtvoreno<const CDokument> dokument(mgr, id);
        if (!dokument) return false;
        if (dokument->GetKolikoJeMetaraACADUnit() > 0) k = dokument->GetKolikoJeMetaraACADUnit();
        razmera = dokument->GetRazmera();
        idOplate = dokument->GetTekucaOplata();
        if (TOtvoreno<const COplata> oplata(mgr, idOplate); oplata)
            broj = oplata->GetPrviNekorisceniRedniBrojPozicije();
    }
    if (broj < 0) return false;

    const double ct = m_dZastitniSlojPoprecne, w = m_dSirina;
    auto pozicija = std::make_unique<CPozicijaSipke>();
    // A straight bar across the width less the cover on both sides: 1.16 on the factory stair, 116
    // units in a centimetre drawing. The position stores it in canonical place together with the
    // inverse of the move that took it there, so the two must stay a pair.
    CPoliLinija3d sipka(CPoliLinija2d(CDuz2d(CTacka2d(0, 0), CTacka2d(0, (w - 2 * ct) / k)), tol), tol);
    CTransform t;
    sipka.GetTransformacijuUkanonskiPolozaj(t, tol, nullptr);
    sipka.Transformisi(t);
    CGeometrijaSipke geometrija(sipka);
    geometrija.SetNormala(CVektor::zVektor, tol);
    pozicija->SetGeometrijuSipke(geometrija);
    pozicija->SetRedniBr(broj);
    pozicija->SetUzengija(0);
    const int kuka = m_nKrajPoprecne == 0 ? 1 : 0;
    pozicija->SetTipKuke(1, kuka);
    pozicija->SetTipKuke(2, kuka);
    pozicija->SetStrCelik(m_strCelikPoprecne);
    pozicija->SetStrOblArm(m_strOblikovanjePoprecne);
    CTransform nazad(t);
    nazad.InvertujTransformaciju();
    pozicija->SetStvoriteljskuTr(nazad);
    pozicija->SetStrTipskiNaziv(CString());

    // The rise of the steps above the slab's top line.
    CDuz2d donja;
    DajDonjuIvicuPloce(donja);
    const CVektor2d u = Jedinicni(CVektor2d(donja.GetTeme1(), donja.GetTeme2()));
    const CVektor2d v(-u.GetY(), u.GetX());
    const CDuz2d vrh(Pomeri(donja.GetTeme1(), v, m_dDebljinaPloce),
                     Pomeri(donja.GetTeme2(), v, m_dDebljinaPloce));
    OCArray<CTacka2d> ivice;
    DajIviceGazista(ivice);
    const double pomak = std::max({m_dOblogaStepenika, m_dOblogaDonjegPodesta, m_dOblogaGornjegPodesta});
    double h = 0;
    for (int i = 0; i < ivice.GetSize(); ++i)
    {
        // The nose of each step, lifted by the thickest cladding, is measured square to the slab's
        // top line; the cross product with the unit vector u is that distance. On the factory
        // stair the nose is 0.205 above the line, which gives 0.205 * 0.894 = 0.183.
        const CTacka2d p(ivice[i].GetX() - m_dSirinaStepenika / 10, ivice[i].GetY() + pomak);
        const CVektor2d d(vrh.GetTeme1(), p);
        h = std::max(h, std::fabs(u.GetX() * d.GetY() - u.GetY() * d.GetX()));
    }

    CLinijaSerije linije[kBrojGrupa];
    NapraviLinijeSerijaPoprecne(linije);
    // The dimension-line distance of series in cross section: the second tick size of their
    // drawing properties (the first one serves the series in plan).
    const double g = gEntDrawSett.getR().m_SerijaUPoprecnomPreseku.m_RibljaKost.m_dVelicinaCrtica;
    const int indeks = plan.DodajPoziciju(idOplate, std::move(pozicija));
    for (int i = 0; i < kBrojGrupa; ++i)
    {
        const bool gore = i % 2 == 1;
        // Top lines get a positive distance that clears the steps, bottom lines a negative one
        // that clears the slab. The razmera factor lets the gap grow with the drawing's scale.
        linije[i].SetParamKL2(gore ? (0.6 * m_dDebljinaPloce + h + razmera * g) / k
                                   : -(razmera * g + m_dDebljinaPloce) / k);
        auto presek = std::make_unique<CKonstSerijaUpoprecnomPreseku>();
        presek->SetLinijaSerije(linije[i]);
        presek->SetObostrano(0);
        presek->SetSpecifikacija(m_bPogledOdozgo ? 0 : 1);
        presek->SetStilKotiranja(m_strStilKoteSerijeUPoprecnomPreseku);
        presek->SetCrtajKotnuLiniju(1);
        plan.DodajEntitet(indeks, 1, std::move(presek));
    }
    for (int i = 0; i < kBrojGrupa; ++i)
    {
        const CLinijaSerije& presek = linije[i];
        const bool gore = i % 2 == 1;
        // The six series are shown at 1/7 to 6/7 of the bar, so that they do not cover one
        // another; the first factory one lies at 0.02 + 1.16 / 7 = 0.186. For a mirrored stair the
        // parameter counts from the other end, while y stays.
        const double par = (i + 1) / 7.0;
        const double pv = m_bSlevaNadesno ? par : 1 - par;
        const double y = (ct + par * (w - 2 * ct)) / k;
        const CTacka& a = presek.GetPoli3d().GetCvor(0);
        const CTacka& b = presek.GetPoli3d().GetCvor(presek.GetPoli3d().BrojCvorova() - 1);
        CLinijaSerije l;
        l.SetDuz(CDuz(CTacka(a.GetX(), y, 0), CTacka(b.GetX(), y, 0)), CVektor::zVektor, tol);
        const OCArray<CSegmentLinijeSerije>& segmenti = presek.GetSegmenteLS();
        CArray<double, double> podela;
        for (int j = 1; j < segmenti.GetSize(); ++j)
            podela.Add(segmenti[j].GetPocParam());
        l.NapraviPodeluSegmenata(podela, tol);
        if (i == 2 || i == 3) l.SetNagib(std::atan(DajNagib()), tol);
        // Counts are carried over from the section, because the flight's line is shorter in plan
        // and its spacing would give another number of bars. A segment left empty there stays
        // empty here.
        for (int j = 0; j < l.GetSegmenteLS().GetSize() && j < segmenti.GetSize(); ++j)
            l.SetBrojKomadaNaSegmentu(j, segmenti[j].ImaNulaKomada() ? 0 : segmenti[j].GetBrojKomada());
        l.SetParamPresekaLS(0.5);
        l.SetParamPresekaSipkePoc(pv);
        l.SetParamPresekaSipkeSred(pv);
        l.SetParamPresekaSipkeKraj(pv);
        auto osnova = std::make_unique<CKonstSerijaUosnovi>();
        osnova->SetLinijaSerije(l);
        osnova->SetParamPresekRepPoc(pv);
        osnova->SetParamPresekRepSred(pv);
        osnova->SetParamPresekRepKraj(pv);
        osnova->SetPunPrikaz(m_bPunPrikazSerijeUOsnovi);
        osnova->SetObrnutoKanonskoZ(gore);
        osnova->SetSpecifikacija(1);
        osnova->SetObostrano(0);
        osnova->SetStilKotiranja(m_strStilKoteSerijeUOsnovi);
        plan.DodajEntitet(indeks, 1, std::move(osnova));
        gornjaZona.Add(gore ? 1 : 0);
    }
    return true;
}

// Shapes all bars first, since only then is it known how many position numbers are needed, and
// makes the entities afterwards. With reserveOne the first number of the batch is left unused for
// another position. Without a document or the numbers it answers 0 and the plan is untouched.
int CWizardJednokrakoStepeniste::NapraviGlavneSipke(CPlanKreiranja& plan, CArray<int, int>& gornjaZona,
                                                    int reserveOne, const CToler& tol) const
{
    struct SGrupa
    {
        int i;
        CPoliLinija3d bar3d;
        double d = 0;
        int p1 = 0, p2 = 0, k1 = 0, k2 = 0;
    };
    std::vector<SGrupa> grupe;
    for (int i = 0; i < kBrojGrupa; ++i)
    {
        // A joined bar is built under 4 or 3; building it under 0 or 1 as well would enter it
        // twice.
        if ((i == 0 && m_bJedinstvenaSipkaDonjaZona) || (i == 1 && m_bJedinstvenaSipkaGornjaZona)) continue;
        SGrupa g{i, {}};
        CPoliLinija2d bar2d;
        CDuz2d podest, ploca;
        NapraviSipkuGrupe(i, 0, g.bar3d, bar2d, podest, ploca, g.d, g.p1, g.p2, g.k1, g.k2);
        if (g.bar3d.BrojSegmenata()) grupe.push_back(std::move(g));
    }

    double k = 1;
    CId idOplate;
    CArray<int, int> brojevi;
    bool ima = false;
    {
        CBaseManager mgr;
        CId id;
        if (!CDokument::exists(mgr, id)) return 0;
        TOtvoreno<const CDokument> dokument(mgr, id);
        if (!dokument) return 0;
        if (dokument->GetKolikoJeMetaraACADUnit() > 0) k = dokument->GetKolikoJeMetaraACADUnit();
        idOplate = dokument->GetTekucaOplata();
        // Only the groups that have a bar take a number.
        if (TOtvoreno<const COplata> oplata(mgr, idOplate); oplata)
            ima = oplata->GetPrvihNSlobodnihRednihBrojevaPozicije((int)grupe.size() + (reserveOne ? 1 : 0),
                                                                  brojevi);
    }
    if (!ima) return 0;

    AcGeMatrix3d ogledalo;
    if (!m_bSlevaNadesno) ogledalo(0, 0) = -1;
    const CTransform mx(ogledalo);
    int sledeci = reserveOne ? 1 : 0;
    for (SGrupa& g : grupe)
    {
        const int i = g.i;
        CTransform t3;
        // t3 takes the bar to its canonical place, t3Inv back, and t4 adds the mirror to the way
        // back. The position keeps t3Inv and the bar gets t4, so both directions share one
        // canonical shape.
        g.bar3d.GetTransformacijuUkanonskiPolozaj(t3, tol, nullptr);
        CTransform t3Inv(t3);
        t3Inv.InvertujTransformaciju();
        CTransform t4(t3Inv);
        t4.DodajTransform(mx);

        const CGabarit& gabarit = g.bar3d.GetGabarit();
        const double cx = (gabarit.GetMinTeme().GetX() + gabarit.GetMaxTeme().GetX()) / 2;
        const double c = m_dZastitniSloj;
        // The series line crosses the width at the middle of the bar's extent, between the axes of
        // the outermost bars: from 0.026 to 1.174 for 12 mm bars. Division by k is needed because
        // bar3d is already in drawing units.
        CDuz osa(CTacka(cx, (g.d / 2 + c) / k, 0), CTacka(cx, (m_dSirina - c - g.d / 2) / k, 0));
        osa.Transformisi(mx);
        CLinijaSerije linija;
        linija.SetDuz(osa, CVektor::zVektor, tol);
        linija.SetRazmakNaSegmentu(0, m_dRazmak[i] / k);
        linija.SetUgao(std::numbers::pi / 2, 0, tol, 1);
        // The seventh goes by group number, not by place in the list, so a skipped group leaves
        // its place free and the others do not move.
        const double par = (i + 1) / 7.0;
        linija.SetParamPresekaLS(par);
        linija.SetParamPresekaSipkePoc(0.5);
        linija.SetParamPresekaSipkeSred(0.5);
        linija.SetParamPresekaSipkeKraj(0.5);

        const int broj = brojevi[sledeci++];

        // The representative: across the bar's extent at the line's seventh.
        const CTacka& a = linija.GetPoli3d().GetCvor(0);
        const CTacka& b = linija.GetPoli3d().GetCvor(linija.GetPoli3d().BrojCvorova() - 1);
        const double y = a.GetY() + par * (b.GetY() - a.GetY());
        CDuz reprezent(CTacka(gabarit.GetMinTeme().GetX(), y, 0), CTacka(gabarit.GetMaxTeme().GetX(), y, 0));
        reprezent.Transformisi(mx);
        CGeometrijaSipke geometrijaReprezenta(CPoliLinija3d(
            CPoliLinija2d(CDuz2d(CTacka2d(reprezent.GetTeme1().GetX(), reprezent.GetTeme1().GetY()),
                                 CTacka2d(reprezent.GetTeme2().GetX(), reprezent.GetTeme2().GetY())),
                          tol),
            tol));
        geometrijaReprezenta.SetNormala(CVektor::zVektor, tol);
        auto serija = std::make_unique<CKonstSerijaUosnovi>();
        serija->SetPodatkeReprezenta(CPodaciReprezentaZaSeriju(geometrijaReprezenta, 0, 0, 0, 0));
        serija->SetLinijaSerije(linija);
        serija->SetPunPrikaz(m_bPunPrikazSerijeUOsnovi);
        serija->SetSpecifikacija(1);
        serija->SetObostrano(0);
        serija->SetStilKotiranja(m_strStilKoteSerijeUOsnovi);

        auto pozicija = std::make_unique<CPozicijaSipke>();
        CPoliLinija3d kanonska(g.bar3d);
        kanonska.Transformisi(t3);
        CGeometrijaSipke geometrija(kanonska);
        if (kanonska.DaLiJeLinija(tol)) geometrija.SetNormala(CVektor::zVektor, tol);
        pozicija->SetGeometrijuSipke(geometrija);
        pozicija->SetRedniBr(broj);
        pozicija->SetUzengija(0);
        pozicija->SetTipKuke(1, g.k1);
        pozicija->SetTipKuke(2, g.k2);
        pozicija->SetStrCelik(m_strCelik[i]);
        pozicija->SetStrOblArm(m_strOblikovanje[i]);
        pozicija->SetStvoriteljskuTr(t3Inv);
        pozicija->SetStrTipskiNaziv(CString());

        auto sipka = std::make_unique<CSipka>();
        sipka->SetTransform(t4);
        sipka->SetSpecifikacija(m_bPogledOdozgo ? 0 : 1);
        // With m_bPogledOdozgo the count is left to the series in plan, which carries the
        // specification flag; without it the bar takes over the series' number of bars.
        sipka->SetKolicina(m_bPogledOdozgo ? 0 : linija.GetSegmenteLS()[0].GetBrojKomada());
        sipka->SetTipPokazivaca(1, g.p1);
        sipka->SetTipPokazivaca(2, g.p2);

        const int indeks = plan.DodajPoziciju(idOplate, std::move(pozicija));
        plan.DodajEntitet(indeks, 0, std::move(sipka));
        plan.DodajEntitet(indeks, 1, std::move(serija));
        gornjaZona.Add(i % 2 == 1 ? 1 : 0);
    }
    return 1;
}

// ---- Page drawings ----

namespace
{
// The dimension markers of a page: lines reach 0.12 beyond their ends, heads are 0.06 long and
// 0.04 wide.
struct SKote
{
    OCArray<CDuz2d>& linije;
    OCArray<CTacka2d>& strelice;

    void Linija(const CTacka2d& a, const CTacka2d& b) { linije.Add(CDuz2d(a, b)); }
    void Linija(double x1, double y1, double x2, double y2) { Linija(CTacka2d(x1, y1), CTacka2d(x2, y2)); }
    void Strelica(const CTacka2d& vrh, const CTacka2d& a, const CTacka2d& b)
    {
        // A head is three consecutive points, tip first, so the length of the list must stay a
        // multiple of three.
        strelice.Add(vrh);
        strelice.Add(a);
        strelice.Add(b);
    }
    void Vodoravna(double xl, double xr, double y)
    {
        Linija(xl - 0.12, y, xr + 0.12, y);
        Strelica(CTacka2d(xl, y), CTacka2d(xl - 0.06, y - 0.02), CTacka2d(xl - 0.06, y + 0.02));
        Strelica(CTacka2d(xr, y), CTacka2d(xr + 0.06, y + 0.02), CTacka2d(xr + 0.06, y - 0.02));
    }
    void Uspravna(double x, double ya, double yb)
    {
        Linija(x, ya - 0.12, x, yb + 0.12);
        Strelica(CTacka2d(x, ya), CTacka2d(x - 0.02, ya - 0.06), CTacka2d(x + 0.02, ya - 0.06));
        Strelica(CTacka2d(x, yb), CTacka2d(x - 0.02, yb + 0.06), CTacka2d(x + 0.02, yb + 0.06));
    }
    // Along the slab between a and b, on side s of it.
    void Kosa(const CTacka2d& a, const CTacka2d& b, const CVektor2d& u, int s, double e, double l)
    {
        // w points up out of the slab, so s = 1 puts the marker above and s = -1 below. The
        // extension lines start 0.04 off the measured points and end at e, a little past the
        // dimension line at l, for example 0.3 and 0.27.
        const CVektor2d w(-u.GetY(), u.GetX());
        Linija(Pomeri(a, w, s * 0.04), Pomeri(a, w, s * e));
        Linija(Pomeri(b, w, s * 0.04), Pomeri(b, w, s * e));
        const CTacka2d a1 = Pomeri(a, w, s * l), b1 = Pomeri(b, w, s * l);
        Linija(Pomeri(a1, u, -0.12), Pomeri(b1, u, 0.12));
        Strelica(a1, Pomeri(Pomeri(a1, w, 0.02), u, -0.06), Pomeri(Pomeri(a1, w, -0.02), u, -0.06));
        Strelica(b1, Pomeri(Pomeri(b1, w, 0.02), u, 0.06), Pomeri(Pomeri(b1, w, -0.02), u, 0.06));
    }
    // Along a landing part at its height y0, on side s; e and l fractions of the height y.
    void Podest(const CDuz2d& deo, int s, double e, double l, double y)
    {
        // Landing parts of the lower groups run left to right, those of the upper groups right to
        // left; the arrowheads need the ends sorted.
        const double xl = std::min(deo.GetTeme1().GetX(), deo.GetTeme2().GetX());
        const double xr = std::max(deo.GetTeme1().GetX(), deo.GetTeme2().GetX());
        const double y0 = deo.GetTeme1().GetY();
        Linija(xl, y0 + s * 0.04 * y, xl, y0 + s * e * y);
        Linija(xr, y0 + s * 0.04 * y, xr, y0 + s * e * y);
        Vodoravna(xl, xr, y0 + s * l * y);
    }
};
} // namespace

// Draws one page's section in metres: the outline, the page's bars with diameters at the same
// index, and markers when both marker lists are given. All of it is built for a stair climbing
// right and mirrored at the end, so additions have to enter the local lists before that.
void CWizardJednokrakoStepeniste::NapraviCrtezStranice(int page, OCArray<CDuz2d>& outline,
                                                       OCArray<CPoliLinija2d>& bars,
                                                       CArray<double, double>& diameters,
                                                       OCArray<CDuz2d>* kote, OCArray<CTacka2d>* strelice,
                                                       int g, int h) const
{
    bars.RemoveAll();
    diameters.RemoveAll();
    DajKonturuPreseka(outline);
    const bool saKotama = kote && strelice;
    OCArray<CDuz2d> linije;
    OCArray<CTacka2d> glave;
    SKote m{linije, glave};
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    for (int i = 0; i < outline.GetSize(); ++i)
        for (int kraj = 0; kraj < 2; ++kraj)
        {
            const CTacka2d& t = outline[i].GetTeme(kraj);
            const bool prvi = i == 0 && kraj == 0;
            xMin = prvi ? t.GetX() : std::min(xMin, t.GetX());
            xMax = prvi ? t.GetX() : std::max(xMax, t.GetX());
            yMin = prvi ? t.GetY() : std::min(yMin, t.GetY());
            yMax = prvi ? t.GetY() : std::max(yMax, t.GetY());
        }
    const double y = yMax;

    CDuz2d donja;
    DajDonjuIvicuPloce(donja);
    const CVektor2d u = Jedinicni(CVektor2d(donja.GetTeme1(), donja.GetTeme2()));

    // The groups of the page in the order of their bars.
    std::vector<int> grupe;
    // The order is part of the result, since bars and diameters are filled by place in this list:
    // on page 2 index 1 is group 5. Page 1 gets no bars.
    if (page == 2) grupe = {3, 5, 4};
    if (page == 3) grupe = {0, 1, 2};
    if (page == 4 || page == 5) grupe = {0, 1, 2, 3, 5, 4};
    bars.SetSize((int)grupe.size());
    diameters.SetSize((int)grupe.size());
    CDuz2d podest[kBrojGrupa], ploca[kBrojGrupa];
    for (size_t j = 0; j < grupe.size(); ++j)
    {
        const int i = grupe[j];
        CPoliLinija3d bar3d;
        double precnik = 0;
        int p1 = 0, p2 = 0, k1 = 0, k2 = 0;
        NapraviSipkuGrupe(i, 1, bar3d, bars[(int)j], podest[i], ploca[i], precnik, p1, p2, k1, k2);
        diameters[(int)j] = precnik;
    }

    if (saKotama && page == 1)
    {
        const double yU = DajDonjuIvicuGornjegPodesta(), dg = m_dDebljinaGornjegPodesta;
        const double og = m_dOblogaGornjegPodesta, od = m_dOblogaDonjegPodesta, os = m_dOblogaStepenika;
        const double dd = m_dDebljinaDonjegPodesta, pd = m_dDuzinaDonjegPodesta,
                     hp = m_dOjacanjeDonjegPodesta;
        const double xG = DajPocetakGornjegPodesta(), x = DajUkupnuDuzinu();
        m.Linija(1.02 * xMax, yU, 1.3 * xMax, yU);
        m.Linija(1.02 * xMax, yU + dg, 1.3 * xMax, yU + dg);
        m.Uspravna(1.27 * xMax, yU, yU + dg);
        m.Linija(xG, 1.05 * y, xG, 1.3 * y);
        m.Linija(x, 1.05 * y, x, 1.3 * y);
        m.Vodoravna(xG, x, 1.24 * y);
        m.Linija(xMin, yMin - 0.05 * y, xMin, yMin - 0.3 * y);
        m.Linija(xMin + pd, yMin - 0.05 * y, xMin + pd, yMin - 0.3 * y);
        m.Vodoravna(xMin, xMin + pd, yMin - 0.24 * y);
        // The strengthening's vertical face.
        const double uspon = donja.GetTeme2().GetY() - donja.GetTeme1().GetY();
        // The same construction as in DajKonturuPreseka, so the marker meets the drawn face, at
        // 1.047 on the factory stair.
        const double xa =
            uspon != 0
                ? Pomeri(donja.GetTeme1(), CVektor2d(donja.GetTeme1(), donja.GetTeme2()), hp / uspon).GetX()
                : donja.GetTeme1().GetX();
        m.Linija(xa + 0.02 * xMax, 0, xa + 0.2 * xMax, 0);
        m.Linija(xa + 0.02 * xMax, hp, xa + 0.2 * xMax, hp);
        m.Uspravna(xa + 0.17 * xMax, 0, hp);
        m.Linija(xMin - 0.02 * xMax, 0, xMin - 0.2 * xMax, 0);
        m.Linija(xMin - 0.02 * xMax, dd, xMin - 0.2 * xMax, dd);
        m.Uspravna(xMin - 0.17 * xMax, 0, dd);
        m.Linija(pd, 0.23 * y + dd + od, pd, 1.4 * y);
        m.Linija(pd + m_dDuzina, 1.05 * y, pd + m_dDuzina, 1.4 * y);
        m.Vodoravna(pd, pd + m_dDuzina, 1.34 * y);
        m.Linija(xMin - 0.02 * xMax, dd + od, xMin - 0.3 * xMax, dd + od);
        m.Linija(0.95 * xG, dd + od + m_dVisina, xMin - 0.3 * xMax, dd + od + m_dVisina);
        m.Uspravna(xMin - 0.27 * xMax, dd + od, dd + od + m_dVisina);
        m.Uspravna(xMin - 0.12 * xMax, dd, dd + od);
        m.Linija(1.02 * xMax, yU + dg + og, 1.15 * xMax, yU + dg + og);
        m.Uspravna(1.12 * xMax, yU + dg, yU + dg + og);
        // The steps' markers read the first four inner corners.
        OCArray<CTacka2d> c;
        DajUglovePodizaja(c);
        // Index 3 is read below, so a stair with fewer than four steps gets no step markers.
        if (c.GetSize() >= 4)
        {
            m.Linija(c[0].GetX() - 0.02 * xMax, c[1].GetY() + os, c[0].GetX() - 0.15 * xMax,
                     c[1].GetY() + os);
            m.Linija(c[1].GetX() - 0.02 * xMax, c[2].GetY() + os, c[1].GetX() - 0.266 * xMax,
                     c[2].GetY() + os);
            m.Uspravna(c[1].GetX() - 0.23 * xMax, c[1].GetY() + os, c[2].GetY() + os);
            m.Linija(c[1].GetX() - 0.02 * xMax, c[2].GetY(), c[1].GetX() - 0.1 * xMax, c[2].GetY());
            m.Uspravna(c[1].GetX() - 0.08 * xMax, c[2].GetY(), c[2].GetY() + os);
            m.Linija(c[1].GetX(), c[2].GetY() + 0.08 * y, c[1].GetX(), c[2].GetY() + 0.38 * y);
            m.Linija(c[2].GetX(), c[3].GetY() + 0.08 * y, c[2].GetX(), c[3].GetY() + 0.22 * y);
            m.Vodoravna(c[1].GetX(), c[2].GetX(), c[2].GetY() + 0.32 * y);
            const CVektor2d t(u.GetY(), -u.GetX());
            const CTacka2d p = c[3], q = Pomeri(p, t, m_dDebljinaPloce);
            m.Linija(Pomeri(p, t, -0.12), Pomeri(q, t, 0.12));
            m.Strelica(p, Pomeri(Pomeri(p, u, 0.02), t, -0.06), Pomeri(Pomeri(p, u, -0.02), t, -0.06));
            m.Strelica(q, Pomeri(Pomeri(q, u, 0.02), t, 0.06), Pomeri(Pomeri(q, u, -0.02), t, 0.06));
        }
    }

    if (saKotama && (page == 2 || page == 3))
    {
        const int* vid = m_bVidljivost;
        // A row holds a group, then whether, on which side and how far out its landing marker
        // stands, then the same for the flight. Landing distances are fractions of y, flight
        // distances are metres. g ties groups 3 and 1, h ties 4 and 0: a tied pair drops its
        // flight markers, and the lower group's landing marker follows the upper group's
        // visibility.
        const struct
        {
            int grupa;
            bool podest;
            int sp;
            double ep, lp;
            bool kosa;
            int sk;
            double ek, lk;
        } markeri[] = {
            {3, vid[3] != 0, 1, 0.2, 0.17, !g && vid[3], 1, 0.3, 0.27},
            {4, vid[4] != 0, 1, 0.4, 0.37, !h && vid[4], -1, 0.5, 0.47},
            {5, vid[5] != 0, -1, 0.35, 0.32, vid[5] != 0, 1, 0.5, 0.47},
            {0, (h ? vid[4] : vid[0]) != 0, -1, 0.2, 0.17, !h && vid[0], -1, 0.3, 0.27},
            {2, vid[2] != 0, 1, 0.55, 0.52, vid[2] != 0, -1, 0.5, 0.47},
            {1, (g ? vid[3] : vid[1]) != 0, -1, 0.35, 0.32, !g && vid[1], 1, 0.7, 0.67},
        };
        for (const auto& mk : markeri)
        {
            if ((page == 2) != (mk.grupa >= 3)) continue;
            // A group without that part has nothing to measure.
            if (mk.podest && !Prazna(podest[mk.grupa])) m.Podest(podest[mk.grupa], mk.sp, mk.ep, mk.lp, y);
            if (mk.kosa && !Prazna(ploca[mk.grupa]))
                m.Kosa(ploca[mk.grupa].GetTeme2(), ploca[mk.grupa].GetTeme1(), u, mk.sk, mk.ek, mk.lk);
        }
    }

    if (saKotama && page == 4)
    {
        // The spacing of the flight's bottom transverse bars, measured in the unmirrored section
        // (the mirror of the page comes below).
        CWizardJednokrakoStepeniste desno(*this);
        // Series lines of a stair climbing left come out mirrored already, and the mirroring below
        // would turn the marker back.
        desno.m_bSlevaNadesno = 1;
        CLinijaSerije l[kBrojGrupa];
        desno.NapraviLinijeSerijaPoprecne(l);
        CArray<double, double> par;
        l[2].GetParametrePresekaZaCrtanje(par, 0, nullptr, 0);
        const CPoliLinija3d& poli = l[2].GetPoli3d();
        if (par.GetSize() >= 2 && poli.BrojCvorova() >= 2)
        {
            const double kk = MetaraPoJedinici();
            const CTacka2d a0(poli.GetCvor(0).GetX() * kk, poli.GetCvor(0).GetY() * kk);
            const CTacka2d b0(poli.GetCvor(1).GetX() * kk, poli.GetCvor(1).GetY() * kk);
            // The line can begin with a segment of exactly two bars at their own distance, so with
            // four or more bars the third and fourth are measured instead. The parameters refer to
            // the whole line, hence the full vector from a0 to b0.
            const int prvi = par.GetSize() < 4 ? 0 : 2;
            const CVektor2d ab(a0, b0);
            m.Kosa(Pomeri(a0, ab, par[prvi]), Pomeri(a0, ab, par[prvi + 1]), u, -1, 0.3, 0.27);
        }
    }

    if (!m_bSlevaNadesno)
    {
        for (int i = 0; i < outline.GetSize(); ++i)
            outline[i] = Ogledalo(outline[i]);
        for (int i = 0; i < linije.GetSize(); ++i)
            linije[i] = Ogledalo(linije[i]);
        for (int i = 0; i < glave.GetSize(); ++i)
            glave[i].SetX(-glave[i].GetX());
        CTransform2d ogledalo;
        ogledalo.SetKoef(0, 0, -1);
        for (int i = 0; i < bars.GetSize(); ++i)
            bars[i].Transformisi(ogledalo);
    }
    // The caller's lists are replaced, not extended, and a single list passed without the other is
    // left untouched.
    if (saKotama)
    {
        *kote = linije;
        *strelice = glave;
    }
}
