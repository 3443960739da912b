#include "cmdbarseries/jigs/UnosPozKotneLinOblastiJig.h"
#include "cmdbarseries/jigs/UnosPozKotneLinKSPJig.h"
#include "entitystore/Serija.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/AcGiWorldDraw.h"

void CUnosKotneLinOblastiSample::CrtajSeriju(S4Entity* e, AcGiWorldDraw* wd)
{
    if (auto* serija = dynamic_cast<CPromSerijaUpoduznomPreseku*>(e))
        serija->PrevjuKotneLinije(wd, m_oblast.GetRefTackuKotneLinije(CToler::gDefltTol));
}

CUnosPozKotneLinOblastiJig::CUnosPozKotneLinOblastiJig(CId const& serija, COblastSerije const& oblast)
    : TUnosPozKotneLinJig(serija)
{
    m_sample.m_oblast = oblast;
}

Adesk::Boolean CUnosPozKotneLinOblastiJig::update()
{
    CToler const& tol = CToler::gDefltTol;
    m_sample.m_oblast.SetRefTackuKotneLinije(m_kursor, OrtoRezim(), tol);
    CPoliLinija3d kotna;
    CTacka pocetak;
    m_sample.m_oblast.GetKotnaLinija(kotna, tol, &pocetak);
    m_sample.m_nizPoli.RemoveAll();
    m_sample.m_nizPoli.Add(kotna);
    if (kotna.BrojCvorova() > 0 && pocetak.IsNotEqual(kotna.GetCvor(0), tol))
    {
        CPoliLinija3d veza;
        veza.DodajSegment(CDuz(pocetak, kotna.GetCvor(0)), TPL_KRAJ, 0, tol);
        m_sample.m_nizPoli.Add(veza);
    }
    return true;
}
