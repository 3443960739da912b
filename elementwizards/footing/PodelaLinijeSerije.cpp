#include "elementwizards/footing/PodelaLinijeSerije.h"

#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"

#include <cmath>

namespace
{
struct SKrajevi
{
    // The parameters of the segment's first and last bar along the line.
    double t0, t1;
    // The bars the segment counts.
    int brojSipki;
};

// False for a segment without bars or without a counted one.
bool Krajevi(const CLinijaSerije& linija, int i, SKrajevi& k)
{
    const OCArray<CSegmentLinijeSerije>& segmenti = linija.GetSegmenteLS();
    const CSegmentLinijeSerije& s = segmenti[i];
    const int n = s.GetBrojKomada();
    k.brojSipki = n - s.GetBrojIskljucenihSipkiIzBroja();
    if (s.ImaNulaKomada() || n < 2 || k.brojSipki < 1) return false;
    const double kraj = i + 1 < segmenti.GetSize() ? segmenti[i + 1].GetPocParam() : 1.0;
    int prva = 0, poslednja = 1;
    if (n != 2)
    {
        prva = s.GetPripadaPocSipka() ? 0 : 1;
        poslednja = s.GetPripadaKrajSipka() ? n - 1 : n - 2;
    }
    k.t0 = s.GetParametarNaKomJeSipka(prva, kraj);
    k.t1 = s.GetParametarNaKomJeSipka(poslednja, kraj);
    return true;
}

// A straight series line from p0 to p1 with the source's height and one segment of that length.
bool NovaLinija(const CLinijaSerije& izvor, const CTacka& p0, const CTacka& p1, CLinijaSerije& l)
{
    const CToler& tol = CToler::gDefltTol;
    if (!l.SetDuz(CDuz(p0, p1), CVektor::zVektor, tol)) return false;
    l.SetDuzinaVisine(izvor.GetDuzinaVisine(), eKonstSerijaUPoduznomPreseku, tol);
    return true;
}
} // namespace

void SplitSeriesLineAlongAxis(const CLinijaSerije& izvor, bool poY, OCArray<CLinijaSerije>& linije)
{
    linije.RemoveAll();
    const CPoliLinija3d& poli = izvor.GetPoli3d();
    if (poli.BrojCvorova() < 2) return;
    const CTacka A = poli.GetCvor(0);
    const double L = poli.Duzina();
    const CToler& tol = CToler::gDefltTol;
    for (int i = 0; i < izvor.GetSegmenteLS().GetSize(); ++i)
    {
        SKrajevi k;
        if (!Krajevi(izvor, i, k)) continue;
        const CTacka p0 =
            poY ? CTacka(A.GetX(), A.GetY() + k.t0 * L, 0) : CTacka(A.GetX() + k.t0 * L, A.GetY(), 0);
        const CTacka p1 =
            poY ? CTacka(A.GetX(), A.GetY() + k.t1 * L, 0) : CTacka(A.GetX() + k.t1 * L, A.GetY(), 0);
        CLinijaSerije l;
        if (!NovaLinija(izvor, p0, p1, l)) continue;
        l.SetBrojKomadaNaSegmentu(0, k.brojSipki);
        l.SetDuzinaSegmenta(0, CTacka::OdstojanjeTacaka(p0, p1), 0, 0, tol);
        linije.Add(l);
    }
}

void SplitSeriesLineBySegments(const CLinijaSerije& izvor, const OCArray<CString>& nazivi,
                               OCArray<CLinijaSerije>& linije, std::vector<int>* prvi)
{
    linije.RemoveAll();
    if (prvi) prvi->clear();
    const CPoliLinija3d& poli = izvor.GetPoli3d();
    if (poli.BrojCvorova() < 2) return;
    const CTacka A = poli.GetCvor(0);
    const double L = poli.Duzina();
    CVektor u(A, poli.GetCvor(poli.BrojCvorova() - 1));
    if (u.Duzina() <= CToler::gDefltTol.GetTackaToler()) return;
    u = u * (1.0 / u.Duzina());
    const CToler& tol = CToler::gDefltTol;
    const OCArray<CSegmentLinijeSerije>& segmenti = izvor.GetSegmenteLS();
    auto imaNaziv = [&](int j) { return j >= 0 && j < nazivi.GetSize(); };
    int poslednji = -1;
    for (int j = 0; j < segmenti.GetSize(); ++j)
    {
        SKrajevi k;
        if (!Krajevi(izvor, j, k)) continue;
        const CTacka p0 = A + u * (k.t0 * L), p1 = A + u * (k.t1 * L);
        const double razmak = segmenti[j].GetRazmak();
        // A run joins the segment that last gave bars: a barless one between draws nothing.
        const int prethodni = poslednji;
        poslednji = j;
        if (prethodni >= 0 && linije.GetSize() > 0 && imaNaziv(j) && imaNaziv(prethodni) &&
            nazivi[j] == nazivi[prethodni])
        {
            CLinijaSerije& l = linije[linije.GetSize() - 1];
            const int e = l.GetSegmenteLS().GetSize() - 1;
            const CSegmentLinijeSerije kopija = l.GetSegmenteLS()[e];
            const CPoliLinija3d& p = l.GetPoli3d();
            const double L2 = p.Duzina();
            const double f = CTacka::OdstojanjeTacaka(p0, p.GetCvor(p.BrojCvorova() - 1));
            const double h = CTacka::OdstojanjeTacaka(p0, p1);
            l.SetDuzinaSerije(h + f + L2, 0, tol, 0);
            l.SetRazmakNaSegmentu(e, kopija.GetRazmak());
            if (CToler::Jednaki(razmak, kopija.GetRazmak(), tol)) continue;
            // A segment too short for two spacings cannot be split: its spacing is halved and the
            // split tried again, three times in all.
            for (int pokusaj = 0; pokusaj < 3; ++pokusaj)
            {
                int novi = -1;
                if (l.DodajSegment(e, novi, 0, tol))
                {
                    // The gap to the line's end is one spacing of this segment: it joins the
                    // segment.
                    const int delilac = k.brojSipki - 1;
                    const bool saRazmakom = delilac > 0 && CToler::Jednaki(h / delilac, f, tol);
                    l.SetDuzinaSegmenta(novi, saRazmakom ? h + f : h, 0, 0, tol);
                    l.SetRazmakNaSegmentu(novi, razmak);
                    break;
                }
                l.SetRazmakNaSegmentu(e, l.GetSegmenteLS()[e].GetRazmak() / 2);
            }
            continue;
        }
        CLinijaSerije l;
        if (!NovaLinija(izvor, p0, p1, l)) continue;
        l.SetDuzinaSegmenta(0, CTacka::OdstojanjeTacaka(p0, p1), 0, 0, tol);
        l.SetRazmakNaSegmentu(0, razmak);
        linije.Add(l);
        if (prvi) prvi->push_back(j);
    }
}
