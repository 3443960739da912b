/*
 * Draws the preview entity from the geometries and flags that other code puts in its public
 * members. subWorldDraw asks Boja for the main colour. When the settings ask for it, it splits
 * each geometry into start, middle and end, giving the outer parts the colour of
 * BojaDodatihDelova. The guide line comes last, over the shape.
 */
#include "command/typical/TipskiLinEntSample.h"
#include "entitystore/ParametriPrikazaEntiteta.h"
#include "geometryzvx/bars/AnalizatorModifikovanePoliLinije3d.h"
#include "settings/EntityDrawSettings.h"
#include "host/AcGiWorldDraw.h"
#include "host/ColorIndex.h"

// m_nVrstaBoje is left as it is, so the kind of colour outlives an emptying.
void CTipskiLinEntSample::Isprazni()
{
    m_geometrije.RemoveAll();
    m_bNevazeci = 0;
    m_bImaVodilju = 0;
    m_vodilja = CDuz();
}

int CTipskiLinEntSample::Boja() const
{
    if (m_bNevazeci) return 1;
    // The order decides: the invalid flag beats everything, then a colour of zero or more set in
    // the bar display parameters, and only then the kind of the shape.
    if (g_parametriIzgledaSipke.GetBoja() >= 0) return g_parametriIzgledaSipke.GetBoja();
    const CEntityPropertyDataSet& sett = gEntDrawSett.getR();
    if (m_nVrstaBoje == evbOplata) return acedLookUpACI((DWORD)sett.m_BojaOplate);
    if (m_nVrstaBoje == evbMrezaUPreseku) return sett.m_Mreza.m_Boja.m_nBojaSimbolaUPreseku;
    const auto& boje = sett.m_Sipka.m_Boja;
    return m_nVrstaBoje == evbUzengija ? boje.m_nBojaUzengije : boje.m_nBojaSipke;
}

int CTipskiLinEntSample::BojaDodatihDelova() const
{
    return m_bNevazeci ? 1 : gEntDrawSett.getR().m_Sipka.m_nBojaDodatihDelova;
}

Adesk::Boolean CTipskiLinEntSample::subWorldDraw(AcGiWorldDraw* wd)
{
    int rezultat = 1;
    const int boja = Boja();
    const bool razdvoji = gEntDrawSett.getR().m_Sipka.m_bPrikazDodatihDelova != 0;
    for (int i = 0; i < m_geometrije.GetSize(); ++i)
    {
        CSavijenaGeometrijaSipke const& g = m_geometrije[i];
        if (!razdvoji)
        {
            wd->subEntityTraits().setColor(static_cast<Adesk::UInt16>(boja));
            rezultat = g.m_geometrija.worldDraw(wd, 0);
            continue;
        }
        const CAnalizatorModifikovanePoliLinije3d delovi(
            g.m_geometrija.GetPoliLinija3d(), &g.m_mapa,
            CAnalizatorModifikovanePoliLinije3d::pOdvojiPokazivace);
        // The table holds references into delovi, which therefore has to live until the loop below
        // ends.
        const struct
        {
            CPoliLinija3d const& poli;
            int boja;
        } redom[] = {{delovi.m_PoliPocetak, BojaDodatihDelova()},
                     {delovi.m_PoliSredina, boja},
                     {delovi.m_PoliKraj, BojaDodatihDelova()}};
        // A part without segments is skipped, so an end with no added part draws nothing.
        for (const auto& d : redom)
            if (d.poli.BrojSegmenata() > 0)
            {
                wd->subEntityTraits().setColor(static_cast<Adesk::UInt16>(d.boja));
                rezultat = d.poli.worldDraw(wd, 0);
            }
    }
    if (m_bImaVodilju)
    {
        wd->subEntityTraits().setColor(2);
        AcGePoint3d tacke[2] = {m_vodilja.GetTeme1().GetAcGePoint(), m_vodilja.GetTeme2().GetAcGePoint()};
        wd->geometry().polyline(2, tacke);
    }
    return rezultat != 0;
}
