/*
 * Holds the reinforcement rules of nine numbered design standards: steel grades, diameters, mass
 * per length, bend radii and hook shapes. SetStandard chooses a standard and loads its steel
 * names; the query methods then branch on m_Standard, with a steel given as its index in that
 * list. Only the standard's number is filed, and reading it goes through SetStandard again to
 * rebuild the names. A new or moved standard therefore touches the table, the limits and each
 * switch together.
 */
#include "s3convert/DbSys/ClStandard.h"

#include "s3convert/Config/LegacyCheck.h"
#include "s3convert/DbSys/LegacyRecord.h"
#include "s3convert/DbSys/LegacyRegistration.h"

#include <algorithm>
#include <initializer_list>

namespace
{
// One standard: its name, the short steel names, and the full ones, which are empty where the
// short names serve as both.
struct SStandard
{
    const wchar_t* ime;
    std::initializer_list<const wchar_t*> celici;
    std::initializer_list<const wchar_t*> puniNazivi;
};

// The row index is the number that is filed and that the switches below use, so rows must not be
// reordered. Rows 0 to 2 share a name; row 0 has three steels, the other two have two.
const SStandard kStandardi[] = {
    {L"PBAB 87", {L"GA", L"RA1", L"RA2"}, {L"GA 240/360", L"RA 400/500 - 1", L"RA 400/500 - 2"}},
    {L"PBAB 87", {L"GA", L"RA"}, {L"GA 240/360", L"RA 400/500"}},
    {L"PBAB 87", {L"GA", L"RA"}, {L"GA 240/360", L"RA 400/500"}},
    {L"MSZ", {L"B 38.24", L"B 60.40", L"B 60.50"}, {}},
    {L"DIN 1045", {L"BSt 220/340", L"BSt 420/500", L"BSt 500/550", L"BSt 550"}, {}},
    {L"SNIP", {L"AI", L"AII", L"AIII"}, {}},
    {L"BULG", {L"AI", L"AII", L"AIII"}, {}},
    {L"SIA", {L"S235", L"S500"}, {}},
    {L"ACI", {L"Grade 40", L"Grade 50", L"Grade 60", L"Grade 75"}, {}},
};
constexpr int kBrojStandarda = (int)(sizeof kStandardi / sizeof kStandardi[0]);
} // namespace

ClStandard::ClStandard()
{
    // An application setting outside 0 to 8 is reported and standard 0 taken instead, so that
    // m_Standard is a valid row from the start; later methods index by it without a test.
    if (!SetStandard(gLegacyAppData.m_nStandard))
    {
        LegacyCheckFailed(L"DbSys\\Standard", __LINE__, L"Standard nije dobro registrovan.");
        SetStandard(0);
    }
}

// A number out of range returns 0 and changes nothing. Number 4 loads four steels, and as its row
// has no full names the short ones are copied to both lists.
int ClStandard::SetStandard(int number)
{
    if (number < 0 || number >= kBrojStandarda) return 0;
    const SStandard& s = kStandardi[number];
    m_Standard = number;
    m_Celici.assign(s.celici.begin(), s.celici.end());
    const auto& puni = s.puniNazivi.size() ? s.puniNazivi : s.celici;
    m_PuniNaziviCelika.assign(puni.begin(), puni.end());
    return 1;
}

CString ClStandard::GetName(int number)
{
    return number < 0 || number >= kBrojStandarda ? CString(L"Out of limits")
                                                  : CString(kStandardi[number].ime);
}

bool ClStandard::GetSteelName(int steel, CString& name) const
{
    if (steel < 0 || steel >= (int)m_Celici.size())
    {
        LegacyCheckFailed(L"DbSys\\Standard", __LINE__, L"Standard nije dobro registrovan.");
        // A caller that ignores the false result still gets a usable name, that of the first
        // steel.
        if (!m_Celici.empty()) name = m_Celici[0];
        return false;
    }
    name = m_Celici[(size_t)steel];
    return true;
}

Acad::ErrorStatus ClStandard::dwgOutFields(AcDbDwgFiler* filer) const
{
    filer->writeInt32(1);
    filer->writeInt32(m_Standard);
    return filer->filerStatus();
}

Acad::ErrorStatus ClStandard::dwgInFields(AcDbDwgFiler* filer)
{
    int32_t verzija = 0;
    if (Acad::ErrorStatus es = filer->readInt32(&verzija)) return es;
    if (verzija != 1) return RefuseLegacyRecord(filer);
    int32_t broj = 0;
    if (Acad::ErrorStatus es = filer->readInt32(&broj)) return es;
    // A filed -1 stands for the application's current standard. Another number outside 0 to 8 is
    // ignored by SetStandard, so the object keeps the standard it had and the read still succeeds.
    SetStandard(broj == -1 ? gLegacyAppData.m_nStandard : broj);
    return Acad::eOk;
}

double ClStandard::GetGranicaRazvlacenja(int steel) const
{
    // One row per standard and one column per steel, in the order of kStandardi.
    static const std::vector<double> granice[] = {
        {24, 40, 40},       {24, 40, 40},     {24, 40, 40}, {21, 35, 42},     {22, 42, 50, 55},
        {22.5, 35.5, 35.5}, {22.5, 28, 37.5}, {23.5, 50},   {40, 50, 60, 75},
    };
    const std::vector<double>& g = granice[m_Standard];
    // Rows 1 and 2 have three values but their standards two steels, so the steel is also tested
    // against m_Celici: standard 1 with steel 2 gives 0, not 40. Standard 4 with steel 3 gives 55.
    return steel >= 0 && steel < (int)g.size() && steel < (int)m_Celici.size() ? g[(size_t)steel] : 0.0;
}

// The default is an index into the returned list, not a diameter: for standard 0 it is 3 for steel
// 0 and 2 for the others, and both mean 1.2. Shortening a list at its front moves the default.
// Either pointer may be null; an unknown steel returns 0 and leaves the outputs untouched.
int ClStandard::GetPrecnici(int steel, std::vector<double>& diameters, int* defaultIndex, int* plain) const
{
    if (steel < 0 || steel >= (int)m_Celici.size()) return 0;
    static const std::vector<double> kGlatka012 = {0.6, 0.8, 1.0, 1.2, 1.4, 1.6, 1.8,
                                                   2.0, 2.2, 2.5, 2.8, 3.2, 3.6, 4.0};
    static const std::vector<double> kRebrasta012 = {0.8, 1.0, 1.2, 1.4, 1.6, 1.8, 1.9,
                                                     2.0, 2.2, 2.5, 2.8, 3.2, 3.6, 4.0};
    static const std::vector<double> kMsz = {0.6, 0.8, 1.0, 1.2, 1.4, 1.6, 2.0, 2.5, 2.8, 3.2};
    static const std::vector<double> kDin = {0.6, 0.8, 1.0, 1.2, 1.4, 1.6, 2.0, 2.5, 2.8};
    static const std::vector<double> kSnip = {0.6, 0.8, 1.0, 1.2, 1.4, 1.6, 1.8, 2.0, 2.2, 2.5,
                                              2.8, 3.2, 3.6, 4.0, 4.5, 5.0, 5.5, 6.0, 7.0, 8.0};
    static const std::vector<double> kBulg0 = {0.65, 0.8, 1.0, 1.2};
    static const std::vector<double> kBulg = {1.0, 1.2, 1.4, 1.6, 1.8, 2.0, 2.2, 2.5, 2.8, 3.0, 3.2};
    static const std::vector<double> kSia = {0.6, 0.8, 1.0, 1.2, 1.4, 1.6, 1.8, 2.0, 2.2, 2.6, 3.0, 3.4, 4.0};
    const std::vector<double>* lista = nullptr;
    // Steel 0 counts as plain in each standard except 8, where the default branch clears the flag.
    int podrazumevani = 3, glatka = steel == 0 ? 1 : 0;
    switch (m_Standard)
    {
    case 0:
    case 1:
    case 2:
        lista = steel == 0 ? &kGlatka012 : &kRebrasta012;
        podrazumevani = steel == 0 ? 3 : 2;
        break;
    case 3:
        lista = &kMsz;
        break;
    case 4:
        lista = &kDin;
        break;
    case 5:
        lista = &kSnip;
        break;
    case 6:
        // Here index 1 of the first list is 0.8 and index 2 of the second is 1.4.
        lista = steel == 0 ? &kBulg0 : &kBulg;
        podrazumevani = steel == 0 ? 1 : 2;
        break;
    case 7:
        lista = &kSia;
        break;
    default:
        lista = &kDin;
        glatka = 0;
        break;
    }
    diameters = *lista;
    if (defaultIndex) *defaultIndex = podrazumevani;
    if (plain) *plain = glatka;
    return 1;
}

namespace
{
struct SRed
{
    double granica, masa;
};

// The first row whose bound is not below d; above the last bound the value after it.
double IzTabele(std::initializer_list<SRed> redovi, double iznad, double d)
{
    for (const SRed& r : redovi)
        if (d <= r.granica) return r.masa;
    return iznad;
}

double TabelaC(double d)
{
    return IzTabele({{0.5, 0.154},
                     {0.6, 0.222},
                     {0.8, 0.395},
                     {1.0, 0.617},
                     {1.2, 0.888},
                     {1.4, 1.208},
                     {1.6, 1.578},
                     {1.8, 1.998},
                     {2.0, 2.466},
                     {2.2, 2.984},
                     {2.5, 3.853},
                     {2.8, 4.834},
                     {3.2, 6.313}},
                    7.99, d);
}

// Serves steel 1 of standards 0 to 2, and steel 2 of standard 0 above 1.4. It differs from TabelaC
// throughout: 1.2 gives 0.92 here and 0.888 there.
double TabelaA(double d)
{
    return IzTabele({{0.6, 0.23},
                     {0.8, 0.409},
                     {1.0, 0.649},
                     {1.2, 0.92},
                     {1.4, 1.252},
                     {1.6, 1.621},
                     {1.8, 2.05},
                     {1.9, 2.288},
                     {2.0, 2.475},
                     {2.2, 3.058},
                     {2.5, 3.951},
                     {2.8, 4.956},
                     {3.2, 6.474},
                     {3.6, 8.2}},
                    10.117, d);
}
} // namespace

// The steel matters only in standards 0 to 2; the others have one table for all their grades and
// do not test the steel.
double ClStandard::GetPoduznaGustinaArmature(int steel, double d) const
{
    switch (m_Standard)
    {
    case 0:
    case 1:
    case 2:
        if (steel == 0) return TabelaC(d);
        if (steel == 1) return TabelaA(d);
        // Up to 1.4 this steel has its own rows, so 1.2 gives 0.911; above that it shares TabelaA,
        // where 1.6 gives 1.621.
        if (steel == 2 && m_Standard == 0)
            return d <= 1.4 ? IzTabele({{0.6, 0.228}, {0.8, 0.405}, {1.0, 0.633}, {1.2, 0.911}, {1.4, 1.242}},
                                       0, d)
                            : TabelaA(d);
        return 0.0;
    case 3:
    case 4:
    case 7:
    case 8:
        // A diameter above 4.0 has no row and gives 0.
        return IzTabele({{0.6, 0.222},
                         {0.8, 0.395},
                         {1.0, 0.617},
                         {1.2, 0.888},
                         {1.4, 1.21},
                         {1.6, 1.58},
                         {1.8, 2.0},
                         {2.0, 2.17},
                         {2.2, 2.96},
                         {2.6, 4.17},
                         {3.0, 5.55},
                         {3.4, 7.13},
                         {4.0, 9.87}},
                        0.0, d);
    case 5:
        // TabelaC gives 7.99 for everything above 3.2, so the larger sizes need their own rows:
        // 5.0 gives 15.413.
        return d <= 3.2 ? TabelaC(d)
                        : IzTabele({{3.6, 7.99},
                                    {4.0, 9.865},
                                    {4.5, 12.485},
                                    {5.0, 15.413},
                                    {5.5, 18.65},
                                    {6.0, 22.195},
                                    {7.0, 30.21},
                                    {8.0, 39.458}},
                                   39.45, d);
    case 6:
        return IzTabele({{0.3, 0.055},  {0.35, 0.075}, {0.4, 0.098}, {0.45, 0.125}, {0.5, 0.154},
                         {0.55, 0.188}, {0.6, 0.222},  {0.65, 0.26}, {0.7, 0.302},  {0.8, 0.395},
                         {0.9, 0.499},  {1.0, 0.617},  {1.2, 0.888}, {1.4, 1.208},  {1.6, 1.578},
                         {1.8, 1.998},  {2.0, 2.466},  {2.2, 2.984}, {2.4, 3.551},  {2.6, 4.168},
                         {2.8, 4.834},  {3.0, 5.549},  {3.2, 6.313}, {3.4, 7.31},   {3.6, 7.99},
                         {3.8, 8.9},    {4.0, 9.865},  {4.2, 10.88}, {4.3, 11.39},  {4.5, 12.49},
                         {4.8, 14.21}},
                        15.41, d);
    default:
        // SetStandard admits 0 to 8 and each has a case above, so this reports a standard added to
        // the table without one.
        LegacyCheckFailed(L"DbSys\\Standard", __LINE__, L"ClStandard::GetPoduznaGustinaArmature");
        return 0.0;
    }
}

double ClStandard::GetRadijusSavijanja(int steel, double d, int stirrup) const
{
    // Standards 0 to 6 list the bend as a multiple of d across the bend; 7 and 8 the radius.
    double k = 0.0;
    switch (m_Standard)
    {
    case 0:
    case 1:
    case 2:
        // A straight bar of 1.2 gives 7.5 * 1.2 / 2 = 4.5, a stirrup of steel 1 gives 2.5 * 1.2 /
        // 2 = 1.5. A stirrup of an unlisted steel gets factor 0 and so radius 0.
        k = !stirrup ? 7.5 : steel == 0 ? 2 : steel == 1 || steel == 2 ? 2.5 : 0;
        break;
    case 3:
    case 4:
        k = !stirrup ? 7.5 : 2;
        break;
    case 5:
        k = !stirrup ? 5 : steel == 0 ? 2 : steel == 1 || steel == 2 ? 3 : 0;
        break;
    case 6:
        if (!stirrup)
            k = steel == 0 ? 5 : steel == 1 || steel == 2 ? 7.5 : 0;
        else
            k = steel == 0 ? 1.25 : steel == 1 || steel == 2 ? (d < 2.0 ? 3 : 4) : 0;
        break;
    case 7:
        // Standards 7 and 8 return at once, so the halving at the end does not apply: 1.2 gives 15
        // * 1.2 = 18 here.
        return (!stirrup ? 15 : 4) * d;
    case 8:
        if (!stirrup) return (d <= 2.54 ? 6 : d <= 3.58 ? 8 : 10) * d;
        return (d <= 1.588 ? 4 : 6) * d;
    default:
        return 0.0;
    }
    return k * d / 2;
}

// Fills the caller's hook and returns the same reference. R comes from factors of its own and not
// from GetRadijusSavijanja: for standard 0, steel 0 and d 1.2 it is 3.6, while the bend radius
// there is 4.5. Angles are in radians.
SPodaciKuke& ClStandard::GetPodaciKuke(SPodaciKuke& hook, int steel, double d, int stirrup) const
{
    constexpr double k180 = 3.141592653589793, k135 = 3 * k180 / 4, k100 = 1.7453292519943295;
    // Clears what an earlier call left. A steel that no branch below matches keeps these defaults,
    // with only the diameter set.
    hook = SPodaciKuke();
    hook.m_d = d;
    auto postavi = [&](double ugao, double R, double L)
    {
        hook.m_Ugao = ugao;
        hook.m_R = R;
        hook.m_L = L;
    };
    // The stirrup hook of the plain grades of standards 0 to 5.
    auto glatkaUzengija = [&] { postavi(k135, 2 * d, d <= 1.0 ? 8 : 8 * d); };
    const int s = m_Standard;
    // Standard 0 has two such steels, standards 1 and 2 only one, so steel 2 gets no hook shape in
    // the latter.
    const bool rebrasta012 = (s == 0 && (steel == 1 || steel == 2)) || ((s == 1 || s == 2) && steel == 1);
    if (s <= 2 && steel == 0)
    {
        // The length formulas meet at 1.0, where 7 * d + 4 and 11 * d are both 11. For 1.2 the
        // result is R 3.6 and L 13.2.
        if (!stirrup)
            postavi(k180, d < 2.0 ? 3 * d : 4 * d, d <= 1.0 ? 7 * d + 4 : d <= 2.0 ? 11 * d : 13 * d);
        else
            glatkaUzengija();
    }
    else if (rebrasta012)
    {
        // Both length rules are continuous: 3 * d + 8 equals 11 * d at 1.0, and for stirrups d + 8
        // equals 11 * d at 0.8.
        if (!stirrup)
            postavi(k100, 5 * d, d <= 1.0 ? 3 * d + 8 : 11 * d);
        else
            postavi(k100, 2.5 * d, d <= 0.8 ? d + 8 : 11 * d);
    }
    else if (s == 3 && steel == 0)
    {
        // The conditional picks one of two calls, so R and L change together: 1.4 gives 3.5 and
        // 12.6, 1.6 gives 5.6 and 17.6.
        if (!stirrup)
            d <= 1.4 ? postavi(k180, 2.5 * d, 9 * d) : postavi(k180, 3.5 * d, 11 * d);
        else
            glatkaUzengija();
    }
    else if (s == 3 && (steel == 1 || steel == 2))
    {
        if (!stirrup)
            postavi(k100, d <= 14 ? 2.5 * d : 3.5 * d, d <= 1.4 ? 11.5 * d : 12.5 * d);
        else
            postavi(k100, 2 * d, d < 20 ? 13 * d : 14.5 * d);
    }
    else if (s == 4 && steel == 0)
    {
        // 2.0 itself belongs to the larger sizes and gives R 7 and L 26.
        if (!stirrup)
            d < 2.0 ? postavi(k180, 2 * d, 10 * d) : postavi(k180, 3.5 * d, 13 * d);
        else
            glatkaUzengija();
    }
    else if (s == 4 && steel >= 1 && steel <= 3)
    {
        if (!stirrup)
            d < 2.0 ? postavi(k100, 2 * d, 8 * d) : postavi(k100, 3.5 * d, 9.5 * d);
        else
            postavi(k100, 2 * d, d < 20 ? 13 * d : 14.5 * d);
    }
    else if (s == 5 && steel == 0)
    {
        if (!stirrup)
            postavi(k180, 1.25 * d, 4 * d + 4);
        else
            glatkaUzengija();
    }
    else if (s == 5 && (steel == 1 || steel == 2))
    {
        // The radius and the length switch at different diameters: 1.8 gives R 5.4 and L 19.8, 2.0
        // gives 8 and 22.
        if (!stirrup)
            postavi(k100, d <= 1.8 ? 3 * d : 4 * d, d <= 1.0 ? 3 * d + 8 : 11 * d);
        else
            postavi(k100, 3 * d, d <= 0.8 ? d + 8 : 11 * d);
    }
    else if (s == 6 && steel == 0)
    {
        // The length does not fall below 7.5, which takes effect under a diameter of 1.0: 0.8
        // gives 7.5 and 1.2 gives 9.
        if (!stirrup)
            postavi(k180, d < 2.0 ? 2 * d : 3 * d, std::max(7.5 * d, 7.5));
        else
            postavi(k135, 1.25 * d, 10 * d);
    }
    else if (s == 6 && (steel == 1 || steel == 2))
    {
        // Main bars and stirrups share this radius: 1.6 gives 4.8, 2.0 gives 8.
        const double R = d < 2.0 ? 3 * d : 4 * d;
        if (!stirrup)
            postavi(k100, R, 6 * d);
        else
            postavi(k100, R, std::max(10 * d, 0.6 * R + 5.8 * d));
    }
    else if (s == 7 && steel == 0)
    {
        if (!stirrup)
            postavi(k180, d <= 2.0 ? 6 * d : d <= 3.0 ? 8 * d : 10 * d, 13 * d);
        else
            postavi(k135, 4 * d, 13 * d);
    }
    else if (s == 7 && steel == 1)
    {
        if (!stirrup)
            postavi(k100, d < 2.0 ? 6 * d : d <= 3.0 ? 8 * d : 10 * d, 10 * d);
        else
            postavi(k100, 4 * d, 10 * d);
    }
    else if (s == 8)
    {
        // The steel is not tested, so all grades get the same hook. The radius limits and
        // multiples repeat those of GetRadijusSavijanja for standard 8 and must be changed in both
        // places: 2.54 gives 15.24 in each.
        if (!stirrup)
            postavi(k100, d <= 2.54 ? 6 * d : d <= 3.58 ? 8 * d : 10 * d, 12 * d);
        else
            d <= 1.588 ? postavi(k100, 4 * d, 6 * d) : postavi(k100, 6 * d, 12 * d);
    }
    return hook;
}
