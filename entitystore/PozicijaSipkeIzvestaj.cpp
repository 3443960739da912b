// What the reports ask of a bar position: bending machine records and the parts of its comment.
#include "entitystore/DokumentSavijanja.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/VirtualInterface.h"
#include "coresvc/HostText.h"
#include "coresvc/OCArray.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"
#include "os/NonCharacter.h"

#include <cmath>
#include <cstdint>
#include <cwctype>
#include <map>
#include <string>
#include <numbers>
#include <vector>

namespace
{
constexpr double kStepeni = 180 / std::numbers::pi;

// Marks the writer fills in: project, drawing, manufacturer, layer.
constexpr const wchar_t* kOznakaProjekta = L"j!#$ZZ01ZZ$#!@";
constexpr const wchar_t* kOznakaCrteza = L"r!#$ZZ02ZZ$#!@";
constexpr const wchar_t* kOznakaProizvodjaca = L"v!#$ZZ03ZZ$#!@";
constexpr const wchar_t* kOznakaSloja = L"a!#$ZZ04ZZ$#!@";

// A field text without the field end and line ends.
CString BezGranicnika(const CString& tekst)
{
    return APozicijaSipke::OcistiTekstBVBS(tekst);
}

// What no text field of a record holds: the field end, a control character, a non-character.
bool IzostajeIzBVBS(wchar_t c)
{
    const uint32_t u = (uint32_t)c;
    return c == L'@' || u < 0x20 || (u >= 0x7F && u <= 0x9F) || (u >= 0xD800 && u <= 0xDFFF) ||
           os::IsNonCharacter(u) || u > 0x10FFFF;
}

int Celo(double x)
{
    return (int)std::lround(x);
}

CVektor PocetniPravac(const ASegment3d& s)
{
    return CVektor(s.GetTeme1(), s.Linear(1e-6));
}

CVektor KrajnjiPravac(const ASegment3d& s)
{
    return CVektor(s.Linear(1 - 1e-6), s.GetTeme2());
}

// The signed turn from a to b about n, degrees.
double Skretanje(const CVektor& a, const CVektor& b, const CVektor& n)
{
    return std::atan2(CVektor::SkalarniProizvod(a * b, n), CVektor::SkalarniProizvod(a, b)) * kStepeni;
}

struct SOblik
{
    CString noge; // "l..@[r..@]w..@" of every leg
    int duzina = 0;
    int komada = 0;
};

// One bend of the bent bar: its radius at the axis (mm) and its signed angle (degrees).
struct SSavijanje
{
    double r = 0;
    double ugao = 0;
};

// How far a leg reaches past the start of its bend: to the crossing of the two legs up to 90
// degrees, to the bend's tangent across the leg beyond.
double Produzetak(const SSavijanje& s)
{
    const double a = std::fabs(s.ugao) / kStepeni;
    return a <= std::numbers::pi / 2 + 1e-9 ? s.r * std::tan(a / 2) : s.r;
}

// The bar as the schedule measures it (bent, with its bend arcs and hooks), written as legs to the
// corners of their bends, each bend with its angle after the leg and its radius when it is not
// the mandrel's; the length is the bent bar's. False for a bar the record cannot describe.
bool Noge(const APozicijaSipke& pozicija, const CGeometrijaSipke& g, double mmPoJedinici, double rTrna,
          SOblik& oblik, const CToler& tol)
{
    if (g.GetTip() != tgsPoli || g.GetPoliLinija3d().BrojSegmenata() == 0) return false;
    // A bar type the standard lacks bends with its first item and is written all the same.
    CPoliLinija3d poli;
    pozicija.DajSavijenuPoliliniju(g, poli, nullptr, true, true, nullptr);
    if (poli.BrojSegmenata() == 0) return false;
    CTransform T;
    CVektor normala;
    if (!poli.Ravanska(T, tol, &normala)) return false;
    if (g.GetNormala().Duzina() > tol.GetVektorToler()) normala = g.GetNormala();
    const int n = poli.BrojSegmenata();
    std::vector<CDuz> duzi(n);
    std::vector<CLuk> lukovi(n);
    std::vector<bool> luk(n);
    for (int i = 0; i < n; ++i)
        luk[i] = poli.GetSegment(i, duzi[i], lukovi[i], tol) == ASegment3d::SG_LUK3D;
    auto segment = [&](int i) -> const ASegment3d&
    {
        if (luk[i]) return lukovi[i];
        return duzi[i];
    };

    double duzina = 0, noga = 0;
    auto savij = [&](const SSavijanje& s)
    {
        const double e = Produzetak(s);
        CString zapis;
        zapis.Format(L"l%d@", Celo(noga + e));
        if (std::fabs(s.r - rTrna) > 0.5)
        {
            CString r;
            r.Format(L"r%d@", Celo(s.r));
            zapis += r;
        }
        CString w;
        w.Format(L"w%d@", Celo(s.ugao));
        oblik.noge += zapis + w;
        noga = e;
    };
    for (int i = 0; i < n; ++i)
    {
        const double l = segment(i).Duzina() * mmPoJedinici;
        duzina += l;
        if (luk[i])
        {
            const CLuk& a = lukovi[i];
            const double smer = CVektor::SkalarniProizvod(
                                    PocetniPravac(a) * CVektor(a.GetTeme1(), a.Linear(0.5)), normala) < 0
                                    ? -1
                                    : 1;
            // A bend of more than a half turn is written as equal bends of at most a half turn.
            const double ugao = std::fabs(a.UgaonaDuzina()) * kStepeni;
            const int delova = std::max(1, (int)std::ceil(ugao / 180 - 1e-9));
            for (int k = 0; k < delova; ++k)
                savij({a.GetRadius() * mmPoJedinici, smer * ugao / delova});
        }
        else
            noga += l;
        // Two straight legs meeting at a corner the bending left sharp.
        if (i + 1 < n && !luk[i] && !luk[i + 1])
        {
            const double ugao = Skretanje(KrajnjiPravac(segment(i)), PocetniPravac(segment(i + 1)), normala);
            if (std::fabs(ugao) > 1e-6) savij({0, ugao});
        }
    }
    CString kraj;
    kraj.Format(L"l%d@w0@", Celo(noga));
    oblik.noge += kraj;
    oblik.duzina = Celo(duzina);
    return true;
}
} // namespace

void APozicijaSipke::DajIzlazZaBVBS(const OCArray<CGeometrijaSipke>& geometrije, int kolicina,
                                    const CString& oplata, CString& zapis, const CToler& tol) const
{
    zapis.Empty();
    const int n = geometrije.GetSize();
    const int komada = CVirtualInterface::SBrojKomadaZaSpecifikaciju(this).Ukupno();
    if (n == 0 || komada <= 0) return;
    const SDokumentSavijanja dokument = SDokumentSavijanja::Procitaj(*this);
    const COblikovanjeArmatureItem item = dokument.Oblikovanje(*this);
    const double mmPoJedinici = dokument.metaraPoJedinici * 1000;

    // The mandrel and the bar as the header gives them; bends of that radius need no radius.
    const double trn = GetUzengija() ? item.GetR3() : item.GetR2();
    const int s = Celo(trn * 1000), d = Celo(item.GetPrecnik() * 1000);
    const double rTrna = (s + d) / 2.0;

    // Equal shapes together, in the order they first come.
    std::vector<SOblik> oblici;
    std::map<std::wstring, size_t> indeksi;
    for (int i = 0; i < n; ++i)
    {
        SOblik oblik;
        if (!Noge(*this, geometrije[i], mmPoJedinici, rTrna, oblik, tol)) return;
        // The pieces spread over the bars, none lost to rounding.
        oblik.komada = (int)((long long)komada * (i + 1) / n - (long long)komada * i / n);
        const auto [mesto, novi] = indeksi.emplace(std::wstring(oblik.noge), oblici.size());
        if (novi)
            oblici.push_back(oblik);
        else
            oblici[mesto->second].komada += oblik.komada;
    }

    // The bars of one position that differ are told apart by their ordinal after the mark.
    int razlicitih = 0;
    for (const SOblik& o : oblici)
        razlicitih += o.komada > 0;
    int redni = 0;
    for (const SOblik& o : oblici)
    {
        if (o.komada <= 0) continue;
        CString oznaka;
        oznaka.Format(L"%s-%d", (const wchar_t*)BezGranicnika(oplata), GetRedniBroj());
        if (razlicitih > 1)
        {
            CString deo;
            deo.Format(L"-%d", ++redni);
            oznaka += deo;
        }
        CString telo;
        telo.Format(L"BF2D@H%s%si@p%s@l%d@n%lld@e%.3f@d%d@g%s@s%d@%s%sG%sC", kOznakaProjekta, kOznakaCrteza,
                    (const wchar_t*)oznaka, o.duzina, (long long)o.komada * kolicina,
                    item.GetMasa() * o.duzina / 1000, d, (const wchar_t*)BezGranicnika(GetStrCelik()), s,
                    kOznakaProizvodjaca, kOznakaSloja, (const wchar_t*)o.noge);
        CString kraj;
        kraj.Format(L"%d@\r\n", KontrolniZbirBVBS(telo));
        zapis += telo + kraj;
    }
}

CString APozicijaSipke::OcistiTekstBVBS(const CString& tekst)
{
    CString latinica;
    for (int i = 0; i < tekst.GetLength(); ++i)
    {
        if (IzostajeIzBVBS(tekst[i])) continue;
        // A letter that code page 1252 lacks (the Serbian ones) takes the Central European
        // table's transliteration, in place of the default character.
        const wchar_t znak[2] = {tekst[i], 0};
        CString z = Latinizator(znak, 1252);
        if (z == L"?" && znak[0] != L'?') z = Latinizator(znak, 1250);
        for (int k = 0; k < z.GetLength(); ++k)
            if (!IzostajeIzBVBS(z[k])) latinica += (uint32_t)z[k] > 0xFF ? L'?' : z[k];
    }
    return latinica;
}

int APozicijaSipke::KontrolniZbirBVBS(const CString& tekst)
{
    long long zbir = 0;
    for (int i = 0; i < tekst.GetLength(); ++i)
        zbir += (unsigned)tekst[i];
    return 96 - (int)(zbir % 32);
}

bool APozicijaSipke::ObnoviKontrolniZbirBVBS(CString& zapis)
{
    int kraj = zapis.GetLength();
    while (kraj > 0 && (zapis[kraj - 1] == L'\r' || zapis[kraj - 1] == L'\n'))
        --kraj;
    // "@C", two digits, "@" at the end.
    const int c = kraj - 4;
    if (c < 1 || zapis[c - 1] != L'@' || zapis[c] != L'C' || zapis[kraj - 1] != L'@' ||
        !iswdigit(zapis[c + 1]) || !iswdigit(zapis[c + 2]))
        return false;
    const CString telo = zapis.Left(c + 1);
    CString zbir;
    zbir.Format(L"%d@", KontrolniZbirBVBS(telo));
    zapis = telo + zbir + zapis.Mid(kraj);
    return true;
}

void APozicijaSipke::RazdvojiKomentarPozicijeNaNapomeneCetezaINapomeneReda(const CString& komentar,
                                                                           CString& napomeneCrteza,
                                                                           CString& napomeneReda)
{
    const int crta = komentar.Find(L'|');
    if (crta < 0)
    {
        napomeneCrteza = napomeneReda = komentar;
        return;
    }
    napomeneCrteza = komentar.Left(crta);
    napomeneReda = komentar.Mid(crta + 1);
    napomeneReda.Trim();
}
