// One series of closed stirrups per part in the beam's longitudinal section, denser next to
// the supports when asked; parts of equal section and stirrup bar share a position.
#include "elementwizards/beam/GeneratorSipkiGrede.h"
#include "elementwizards/beam/WizardKontGreda.h"
#include "entitystore/Serija.h"
#include "entitystore/VrednostCelika.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/series/LinijaSerije.h"

#include <cmath>
#include <memory>
#include <vector>

namespace
{
// What a stirrup position of this call was made for.
struct SUzengija
{
    double visina, sirina;
    CString celik, oblArm;
    // The angle of the beam's x axis seen in the position's own frame; every series using the
    // position takes it.
    double ugao;
};
} // namespace

// Works part by part: finds or makes the stirrup position, then lays a series line along the part.
// A part whose stirrup or line has no size is skipped and the others go on; false means that the
// generator could not start, had no number left or made no position.
bool CWizardKontGreda::NapraviSerijeUzengija(SSipkeGrede& izlaz, const CToler& tol) const
{
    CGeneratorSipkiGrede gen(izlaz);
    const int n = GetBrojPolja();
    if (!gen.Pocni(n + 2)) return false;
    const double s = gen.Faktor(), c = m_dZastitniSloj, rho = m_dDuzinaOjacanja,
                 f0 = m_dRazmakUzengijeOdOslonca;
    std::vector<SUzengija> uzengije;

    for (int deo : DajRedDelova())
    {
        const CDeoGrede& p = DajDeoPoRedu(deo);
        // Serves both as the generator's position index and as the index in uzengije, so each new
        // position must add exactly one entry there, in the same order.
        int poz = -1;
        for (size_t k = 0; k < uzengije.size() && poz < 0; ++k)
        {
            const SUzengija& u = uzengije[k];
            if (CToler::Jednaki(u.visina, p.m_dVisina, tol) && CToler::Jednaki(u.sirina, p.m_dSirina, tol) &&
                u.celik == p.m_strCelikUzengije && u.oblArm == p.m_strOblArmUzengije)
                poz = (int)k;
        }
        if (poz < 0)
        {
            if (!gen.ImaBrojeva()) return false;
            // The cover comes off on both sides: a width of 0.3 with a cover of 0.025 leaves 0.25,
            // then scaled to drawing units.
            const double v = (p.m_dSirina - 2 * c) * s, w = (p.m_dVisina - 2 * c) * s;
            if (v < 0 || w < 0) continue;
            // Five points for four sides: the last repeats the first to close the stirrup.
            const CTacka tacke[] = {CTacka(v, w, 0), CTacka(v, 0, 0), CTacka(0, 0, 0), CTacka(0, w, 0),
                                    CTacka(v, w, 0)};
            CPoliLinija3d oblik;
            bool ceo = true;
            for (int i = 1; i < 5 && ceo; ++i)
            {
                const CDuz duz(tacke[i - 1], tacke[i]);
                // A side of zero length passes the sign test above and is stopped here.
                ceo = !duz.IsEmpty(tol) && oblik.DodajSegment(duz, TPL_KRAJ, 0, tol);
            }
            if (!ceo) continue;
            CTransform nazad;
            poz = gen.NovaPozicija(oblik, p.m_strCelikUzengije, p.m_strOblArmUzengije, 1, true, nazad, tol);
            if (poz < 0) return false;
            // Turns the beam's x axis by the transform of the new position, to get the angle its
            // series need.
            CVektor x = CVektor::xVektor;
            x.Transformisi(nazad);
            double ugao = 0;
            x.GetAlfa(ugao);
            uzengije.push_back({p.m_dVisina, p.m_dSirina, p.m_strCelikUzengije, p.m_strOblArmUzengije, ugao});
        }

        // The series line from the first to the last stirrup.
        const double d = GetVrednostCelika(gen.Propis(), p.m_strCelikUzengije, p.m_strOblArmUzengije);
        double xs = 0, xe = 0;
        GraniceDela(deo, xs, xe);
        // A free cantilever end keeps the cover, an end at a support the distance f0. A span from
        // 0 to 6 with f0 = 0.05 and d = 0.008 gives R = 0.054 and Q = 5.946.
        const double R = deo == -1 ? xs + c + d / 2 : xs + f0 + d / 2;
        const double Q = deo == n ? xe - c - d / 2 : xe - f0 - d / 2;
        // Tested before the line's length divides anything.
        if (CToler::ManjiJednak((Q - R) * s, 0, tol)) continue;

        const bool gusto = p.m_bProguscenje != 0;
        // A cantilever has one support, so its single zone is twice as long as each of a span's
        // two.
        const double zona = (deo == -1 || deo == n ? 2 : 1) * rho * p.m_dDuzina;
        // The zone's end as a fraction of the line. Continuing the span above with rho = 0.15 and
        // a length of 6, the zone is 0.9 and the fraction 0.846 / 5.892, about 0.144; the far zone
        // then starts at about 0.856.
        const double udeo = (zona - f0 - d / 2) / (Q - R);
        CArray<double, double> podela;
        std::vector<double> razmaci;
        // The left cantilever starts at its free end and gets no dense zone there; the right one
        // likewise gets none at its end.
        if (gusto && deo != -1)
        {
            if (udeo > 0 && udeo < 1) podela.Add(udeo);
            razmaci.push_back(p.m_dRazmakProguscenja);
        }
        razmaci.push_back(p.m_dRazmakUzengija);
        if (gusto && deo != n)
        {
            if (udeo > 0 && udeo < 1) podela.Add(1 - udeo);
            razmaci.push_back(p.m_dRazmakProguscenja);
        }

        CLinijaSerije linija;
        // The line runs along the stirrups' bottom, with the beam's top at y = 0. For a height of
        // 0.5 and a cover of 0.025 it lies at -0.475, and the stirrup height of 0.45 set below
        // reaches up to -0.025.
        const double y = (c - p.m_dVisina) * s;
        linija.SetDuz(CDuz(CTacka(R * s, y, 0), CTacka(Q * s, y, 0)), CVektor::zVektor, tol);
        linija.NapraviPodeluSegmenata(podela, tol);
        const int segmenata = linija.GetSegmenteLS().GetSize();
        // The spacings go to the segments one by one when their counts agree, as with three of
        // each in a span with two dense zones; otherwise every segment takes the plain spacing.
        for (int k = 0; k < segmenata; ++k)
            linija.SetRazmakNaSegmentu(
                k, (segmenata == (int)razmaci.size() ? razmaci[(size_t)k] : p.m_dRazmakUzengija) * s);
        linija.SetUgao(M_PI / 2, 0, tol, 1);
        linija.SetDuzinaVisine((p.m_dVisina - 2 * c) * s, eKonstSerijaUPoduznomPreseku, tol);

        auto serija = std::make_unique<CKonstSerijaUpoduznomPreseku>();
        serija->SetLinijaSerije(linija);
        serija->SetSpecifikacija(1);
        serija->SetObostrano(0);
        serija->SetStilKotiranja(gen.StilSerije());
        serija->SetUgao(uzengije[(size_t)poz].ugao);
        serija->SetOkoYose(0);
        // The three lists grow together, so one index gives the series, its part and its position;
        // a skipped part leaves no gap.
        izlaz.instance.push_back(std::move(serija));
        izlaz.delovi.push_back(deo);
        izlaz.indeksiPozicija.push_back(poz);
    }
    return true;
}
