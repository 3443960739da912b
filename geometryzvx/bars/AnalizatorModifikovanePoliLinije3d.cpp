#include "geometryzvx/bars/AnalizatorModifikovanePoliLinije3d.h"
#include "coresvc/Assert.h"
#include "coresvc/OCArray.h"
#include "geometryzvx/bars/ModifikatorPoliLinije3d.h"

CAnalizatorModifikovanePoliLinije3d::CAnalizatorModifikovanePoliLinije3d(CPoliLinija3d const& p,
                                                                         OCArray<int> const* mapa,
                                                                         EPravilo pravilo)
{
    if (!mapa || mapa->GetSize() == 0 || pravilo != pOdvojiPokazivace)
    {
        m_PoliSredina = p;
        m_iSredina = 0;
        return;
    }
    const int n = p.BrojSegmenata();
    if (n == 0) return;
    S4_ASSERT(mapa->GetSize() >= n || !"segment map shorter than the polyline");
    int b = -1, c = -1;
    for (int i = 0; i < n; i++)
        if ((*mapa)[i] != AModifikatorPoliLinije3d::dsPokazivac)
        {
            if (b < 0) b = i;
            c = i;
        }
    p.RastaviNa3Dela(b, c, &m_PoliPocetak, &m_PoliSredina, &m_PoliKraj);
    const int np = m_PoliPocetak.BrojSegmenata(), ns = m_PoliSredina.BrojSegmenata();
    m_iPocetak = np > 0 ? 0 : -1;
    m_iSredina = ns > 0 ? np : -1;
    m_iKraj = m_PoliKraj.BrojSegmenata() > 0 ? np + ns : -1;
}
