// The secondary places of a row: the bars not laid on primary points spread over the gaps
// between them, and every free place filled.
#include "cmdsections/engine/Pravac.h"
#include "geometryzvx/primitives/Gabarit.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor.h"

#include <vector>

namespace
{
// How many of the places each gap takes: one by one to the gap of the largest share per place
// already given plus one, the later gap on a tie. Gaps without any width share alike.
std::vector<int> RaspodelaPoRazmacima(const std::vector<double>& sirine, int mesta)
{
    double zbir = 0;
    for (double s : sirine)
        zbir += s;
    std::vector<double> udeli(sirine.size(), 1.0 / sirine.size());
    if (zbir > 0)
        for (size_t j = 0; j < sirine.size(); ++j)
            udeli[j] = sirine[j] / zbir;
    std::vector<int> dato(sirine.size(), 0);
    for (int k = 0; k < mesta; ++k)
    {
        size_t naj = 0;
        for (size_t j = 1; j < udeli.size(); ++j)
            if (udeli[j] / (dato[j] + 1) >= udeli[naj] / (dato[naj] + 1)) naj = j;
        ++dato[naj];
    }
    return dato;
}
} // namespace

void CPravac::NalazenjeIPopunjavanjeSekundarnihTacaka(const CGabarit& gabarit)
{
    const int A = m_nizPodatakaTacaka.GetSize();
    int S = 0;
    for (int k = 0; k < m_nizPreostalihKomada.GetSize(); ++k)
        S += m_nizPreostalihKomada[k];
    if (A == 0 || S == 0) return;
    auto tacka = [&](int j) { return m_nizPodatakaTacaka[j].DajTacku(); };
    std::vector<double> sirine(A == 1 ? 1 : A - 1, 1.0);
    if (A > 1)
        for (int j = 0; j + 1 < A; ++j)
            sirine[j] = tacka(j + 1).GetX() - tacka(j).GetX();
    const std::vector<int> dato = RaspodelaPoRazmacima(sirine, S);

    OCArray<CPodaciTackePravca> nova;
    bool ulevo = false;
    for (int j = 0; j < (int)dato.size(); ++j)
    {
        nova.Add(m_nizPodatakaTacaka[j]);
        CVektor v(0, 0, 0);
        if (A == 1)
        {
            const double d = tacka(0).GetX();
            const double minX = gabarit.GetMinTeme().GetX(), maxX = gabarit.GetMaxTeme().GetX();
            double g = (d > (minX + maxX) / 2 ? minX : maxX) - d;
            if (!CToler::Razliciti(g, 0, CToler::gDefltTol)) g = 10 * GetFiSipke(m_nizSipki[0]);
            v = CVektor(g / 2, 0, 0);
            ulevo = v.GetX() < 0;
        }
        else
            v = CVektor(tacka(j), tacka(j + 1));
        if (!m_bKos) v.SetY(0);
        v.SetZ(0);
        v = v / (dato[j] + 1);
        for (int l = 1; l <= dato[j]; ++l)
        {
            CTacka q = tacka(j) + v * l;
            q.SetZ(0);
            if (m_bKos)
            {
                double t = 0;
                m_drugaDuz.ParamTacke(q.To2d(), t, CToler::gDefltTol);
                const CTacka2d p = m_drugaDuz.Linear(t);
                q = CTacka(p.GetX(), p.GetY(), 0);
            }
            else
                q.SetY(m_dNivo);
            CPodaciTackePravca mesto;
            mesto.PostaviTacku(q);
            mesto.PostaviPomerenuTacku(q);
            mesto.PostaviTipTacke(4);
            nova.Add(mesto);
        }
    }
    if (A > 1)
    {
        const CPodaciTackePravca& poslednje = m_nizPodatakaTacaka[A - 1];
        CPodaciTackePravca mesto;
        mesto.PostaviTacku(poslednje.DajTacku());
        mesto.PostaviPomerenuTacku(poslednje.DajPomerenuTacku());
        mesto.m_nSipka = poslednje.m_nSipka;
        mesto.PostaviTipTacke(m_nizPrimarnihTacaka.GetSize() >= A ? m_nizPrimarnihTacaka[A - 1].m_nTip
                                                                  : poslednje.DajTipTacke());
        nova.Add(mesto);
    }
    if (ulevo)
        for (int i = 0, k = nova.GetSize() - 1; i < k; ++i, --k)
        {
            const CPodaciTackePravca t = nova[i];
            nova[i] = nova[k];
            nova[k] = t;
        }
    m_nizPodatakaTacaka = nova;
    PopuniSlobodnaMesta();
}
