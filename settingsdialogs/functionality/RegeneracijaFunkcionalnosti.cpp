/*
 * Compares the settings from before and after an edit and answers yes or no, changing neither
 * side. For regeneration it checks the cheap exact fields first, then reduces six display groups
 * to a mode and two diameters so that one loop can treat them alike, and looks at the rotation
 * limits last. The BAMTEC question is separate and compares its three limits exactly.
 */
#include "settingsdialogs/functionality/RegeneracijaFunkcionalnosti.h"
#include "geometryzvx/primitives/Toler.h"
#include "settings/PodaciFunkcionalnosti.h"

namespace
{
struct SPrikaz
{
    int mod;
    double mm;
    double acu;
};

template <class G> SPrikaz PrikazIz(const G& g)
{
    return {g.m_nPrikazSaDeb, g.m_dDebljinaMM, g.m_dDebljinaACU};
}

struct SPrikazi
{
    // The array size and both loops in gfnTrebaRegenerisati use 6, so a new group must change all
    // three together with PrikaziIz.
    SPrikaz grupe[6];
};

SPrikazi PrikaziIz(const CPodaciFunkcionalnosti& f)
{
    return {{PrikazIz(f.m_Sipka), PrikazIz(f.m_PoprecniPresek), PrikazIz(f.m_SerijaUOsnovi),
             PrikazIz(f.m_Specifikator), PrikazIz(f.m_SerijaUPoduznomPreseku),
             PrikazIz(f.m_SerijaUPoprecnomPreseku)}};
}
} // namespace

bool gfnTrebaRegenerisati(const CPodaciFunkcionalnosti& pre, const CPodaciFunkcionalnosti& posle,
                          const SGraniceObrtanja& granicePre, const SGraniceObrtanja& granicePosle)
{
    if (pre.m_Sipka.m_dDuzinaSeg != posle.m_Sipka.m_dDuzinaSeg) return true;
    if (pre.m_Izvestaj.m_bOznaciNeazurne != posle.m_Izvestaj.m_bOznaciNeazurne) return true;
    const SPrikazi a = PrikaziIz(pre), b = PrikaziIz(posle);
    // This pass finishes first, so the next loop knows both sides have the same mode and can test
    // q.mod alone.
    for (int i = 0; i < 6; ++i)
        if (a.grupe[i].mod != b.grupe[i].mod) return true;
    // The diameter of the mode the group is left in; changes within the point tolerance do not count.
    const CToler& tol = CToler::gDefltTol;
    for (int i = 0; i < 6; ++i)
    {
        const SPrikaz &p = a.grupe[i], &q = b.grupe[i];
        // In mode 0 neither line applies, so a stored diameter can change there without a
        // regeneration.
        if ((q.mod == 1 || q.mod == 2) && CToler::Razliciti(p.mm, q.mm, tol)) return true;
        if (q.mod == 3 && CToler::Razliciti(p.acu, q.acu, tol)) return true;
    }
    return CToler::Razliciti(granicePre.m_dTg90, granicePosle.m_dTg90, tol) ||
           CToler::Razliciti(granicePre.m_dTg270, granicePosle.m_dTg270, tol);
}

bool gfnPromenjeneGraniceBamTec(const CPodaciFunkcionalnosti& pre, const CPodaciFunkcionalnosti& posle)
{
    const CPodaciFunk_BamTec &a = pre.m_BamTec, &b = posle.m_BamTec;
    return a.m_dNajvecaSirina != b.m_dNajvecaSirina || a.m_dNajvecaTezina != b.m_dNajvecaTezina ||
           a.m_dNajvecaTezinaPoMetru != b.m_dNajvecaTezinaPoMetru;
}
