// Method 3: the best single bar over the groups, cut as often as the groups allow, repeated.
#include "report/cutting/NabrajanjePopuna.h"
#include "report/cutting/ProracunPlanaSecenja.h"
#include "geometryzvx/primitives/Toler.h"

#include <algorithm>

namespace
{
// Steps of the walk for one bar, per level.
constexpr long long kKorakaPoNivou = 10000;
} // namespace

int CProracunPlanaSecenja::Postupak3(int granica, const CToler& tol)
{
    if (!VrsteStajuUGrupe()) return 0;
    OCArray<CSkupPodatPozSlicneDuzine> grupe;
    NapraviGrupe(grupe, CToler::gDefltTol);
    int ukupno = 0;
    for (std::vector<SNivoPopune> nivoi; !(nivoi = NivoiGrupa(grupe)).empty();)
    {
        // While a long group has pieces, every bar takes one of them.
        const bool dugacak =
            std::any_of(nivoi.begin(), nivoi.end(), [](const SNivoPopune& n) { return n.dugacak != 0; });
        const long long koraka = kKorakaPoNivou * (long long)nivoi.size();
        CNabrajanjePopuna nabrajanje(std::move(nivoi), m_dDuzinaSipke, tol);
        CDeloviPopune najbolja, prva;
        bool ima = false;
        double ostatak = 0;
        int komada = 0;
        nabrajanje.Nabroji(koraka,
                           [&](int)
                           {
                               if (prva.empty()) prva = nabrajanje.Delovi();
                               if (dugacak && !nabrajanje.Dugackih()) return true;
                               const double o = nabrajanje.Ostatak();
                               const int k = nabrajanje.Komada();
                               if (ima && !CToler::Manji(o, ostatak, tol) &&
                                   !(CToler::Jednaki(o, ostatak, tol) && k < komada))
                                   return true;
                               ima = true;
                               najbolja = nabrajanje.Delovi();
                               ostatak = o;
                               komada = k;
                               return !CToler::Jednaki(o, 0, tol);
                           });
        // The greedy filling comes first and holds the longest group: it stands in should the
        // tolerance have refused every filling.
        if (!ima) najbolja = prva;
        const CPopunjenaDuzina popuna = PopunaGrupa(grupe, najbolja);
        const int r = BrojPonavljanjaGrupa(popuna, grupe);
        if (r < 1)
        {
            // A filling of no pieces: the groups would never empty.
            m_aPopune.RemoveAll();
            m_aBrojSipki.RemoveAll();
            return 0;
        }
        m_aPopune.Add(popuna);
        m_aBrojSipki.Add(r);
        ukupno += r;
        if (granica > 0 && ukupno >= granica) return ukupno;
    }
    PretvoriGrupeUKomade(grupe);
    return ukupno;
}
