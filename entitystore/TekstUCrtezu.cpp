#include "entitystore/TekstUCrtezu.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/dimensions/GeometrijaOznacenihTekstova.h"
#include "geometryzvx/dimensions/Tekst.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "settings/EntityPropertyGroups.h"

#include <cmath>

namespace TekstUCrtezu
{
namespace
{
// A font as the host boxes its text: a character cell kSirinaZnaka wide, the text height tall
// above the base line.
CGeometrijaFonta Font(double visina, double faktorSirine)
{
    CGeometrijaFonta g;
    g.m_dSirina = visina * faktorSirine * kSirinaZnaka;
    g.m_dAscent = visina;
    return g;
}

// Marks sit along x, across y, the above side up.
CGeometrijaOznacenihTekstova Raspored(const SStilReda& stil)
{
    return CGeometrijaOznacenihTekstova(Font(stil.visina, stil.faktorSirine),
                                        Font(stil.visinaOznacenog, stil.faktorSirine), CVektor2d(1, 0), true,
                                        stil.velicinaSimbola, 0);
}

bool ImaOznaku(const OCArray<COznaceniTekst>& komadi, const SStilReda& stil)
{
    if (stil.tip == STipSimbolaTekstaKote::etsBezSimbola) return false;
    for (int i = 0; i < komadi.GetSize(); ++i)
        if (komadi[i].m_bOznacen) return true;
    return false;
}

// A piece's width: a "%%" code (the diameter sign, the degree) writes one character.
double Sirina(const CString& tekst, double visina, double faktorSirine)
{
    int znakova = 0;
    for (int i = 0; i < tekst.GetLength(); ++i, ++znakova)
        if (tekst[i] == L'%' && i + 2 < tekst.GetLength() && tekst[i + 1] == L'%') i += 2;
    return znakova * visina * faktorSirine * kSirinaZnaka;
}

double Visina(const COznaceniTekst& komad, const SStilReda& stil)
{
    return komad.m_bOznacen ? stil.visinaOznacenog : stil.visina;
}
} // namespace

SStilReda StilReda(const epgTekstKote& tekst, double k)
{
    SStilReda s;
    s.visina = tekst.m_FontKote.m_dVisina * k;
    s.visinaOznacenog = tekst.m_FontPozicije.m_dVisina * k;
    s.faktorSirine = tekst.m_FontKote.m_dFaktorSirine;
    s.tip = tekst.m_eTipSimbola;
    s.velicinaSimbola = tekst.m_dRelVelicinaSimbola;
    s.razmakPosle = tekst.m_dRelRazmakSimbola;
    s.bojaTeksta = tekst.m_FontKote.m_nBoja;
    s.bojaPozicije = tekst.m_FontPozicije.m_nBoja;
    s.bojaSimbola = tekst.m_nBojaSimbola;
    return s;
}

double DuzinaReda(const OCArray<COznaceniTekst>& komadi, const SStilReda& stil)
{
    const bool oznake = ImaOznaku(komadi, stil);
    const double razmak = oznake ? Raspored(stil).RazmakHorz() : 0;
    double duzina = 0;
    for (int i = 0; i < komadi.GetSize(); ++i)
    {
        const COznaceniTekst& komad = komadi[i];
        duzina += Sirina(komad.m_sTekst, Visina(komad, stil), stil.faktorSirine);
        if (oznake && komad.m_bOznacen) duzina += razmak * (1 + stil.razmakPosle);
    }
    return duzina;
}

double OdmakReda(const OCArray<COznaceniTekst>& komadi, const SStilReda& stil)
{
    const CGeometrijaOznacenihTekstova raspored = Raspored(stil);
    return ImaOznaku(komadi, stil) ? raspored.RazmakVertOznacen() : raspored.RazmakVertNormal();
}

void NapisiRed(AcGiWorldDraw* wd, const OCArray<COznaceniTekst>& komadi, const CTacka& tacka0,
               const CVektor& normala, const CVektor& pravac0, const CVektor& gore0, bool iznad,
               const SStilReda& stil)
{
    // In a plan a row that would read upside down by the readable-text limits reads the other
    // way over the same stretch of its line, its upper side turned with it.
    CTacka tacka = tacka0;
    CVektor pravac = pravac0, gore = gore0;
    const CVektor2d u(pravac.GetX(), pravac.GetY());
    if (std::fabs(normala.GetZ()) > 1 - CToler::gDefltTol.GetVektorToler() && Tekst::CitljiviPravac(u) != u)
    {
        tacka = tacka0 + pravac0 * DuzinaReda(komadi, stil);
        pravac = -pravac0;
        gore = -gore0;
    }
    const bool oznake = ImaOznaku(komadi, stil);
    const CGeometrijaOznacenihTekstova raspored = Raspored(stil);
    const double odmak = OdmakReda(komadi, stil);
    AcGiSubEntityTraits& osobine = wd->subEntityTraits();
    const Adesk::UInt16 boja = osobine.color();
    auto uSvet = [&](const CTacka2d& p) { return tacka + pravac * p.GetX() + gore * p.GetY(); };

    double x = 0;
    for (int i = 0; i < komadi.GetSize(); ++i)
    {
        const COznaceniTekst& komad = komadi[i];
        const double h = Visina(komad, stil);
        // Above the line the pieces stand on one base line, below it they hang from one top.
        const double y = iznad ? odmak : -odmak - h;
        const bool oznacen = oznake && komad.m_bOznacen;
        if (oznacen) x += raspored.RazmakHorz();
        const double sirina = Sirina(komad.m_sTekst, h, stil.faktorSirine);
        osobine.setColor((Adesk::UInt16)(komad.m_bOznacen ? stil.bojaPozicije : stil.bojaTeksta));
        NapisiTekst(wd, uSvet(CTacka2d(x, y)), normala, pravac, h, komad.m_sTekst, stil.faktorSirine);
        CArray<CPoliLinija2d, CPoliLinija2d const&> obrisi;
        if (oznacen && raspored.PoliLinijaOznake(stil.tip, komad.m_sTekst.GetLength(), CTacka2d(x, y),
                                                 CTacka2d(x + sirina, y), obrisi))
        {
            osobine.setColor((Adesk::UInt16)stil.bojaSimbola);
            for (int k = 0; k < obrisi.GetSize(); ++k)
            {
                const CPoliLinija2d& o = obrisi[k];
                std::vector<CTacka> prave;
                for (int s = 0; s < o.BrojSegmenata(); ++s)
                {
                    CTacka2d sredina;
                    if (!o.GetTackaSaLukaOdSegmenta(s, sredina))
                    {
                        if (prave.empty()) prave.push_back(uSvet(o.GetCvor(s)));
                        prave.push_back(uSvet(o.GetCvor(s + 1)));
                        continue;
                    }
                    if (prave.size() > 1) Linija(wd, prave);
                    prave.clear();
                    wd->geometry().circularArc(uSvet(o.GetCvor(s)).GetAcGePoint(),
                                               uSvet(sredina).GetAcGePoint(),
                                               uSvet(o.GetCvor(s + 1)).GetAcGePoint());
                }
                if (prave.size() > 1) Linija(wd, prave);
            }
        }
        x += sirina;
        if (oznacen) x += raspored.RazmakHorz() * stil.razmakPosle;
    }
    osobine.setColor(boja);
}
} // namespace TekstUCrtezu
