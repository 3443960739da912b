#include "report/SpecGeom/KarikiranaSipka.h"
#include "report/SpecGeom/SkicaOkvir.h"

void ClKarikiranaSipka::SetFromPosition(CId pozicija)
{
    m_idPozicije = pozicija;
    m_Geometrija.reset();
    m_bUcitana = true;
    m_bRasporedjena = false;
}

void ClKarikiranaSipka::SetGeometry(const CGeometrijaSipke& geometrija, int obelezavanjeUglova)
{
    m_idPozicije = CId();
    m_bRasporedjena = false;
    if (geometrija.GetTip() == tgsPoli && geometrija.GetPoliLinija3d().BrojSegmenata() == 0)
    {
        m_Geometrija.reset();
        m_bUcitana = false;
        return;
    }
    m_Geometrija = geometrija;
    m_nObelezavanjeUglova = obelezavanjeUglova;
    m_bUcitana = true;
}

void ClKarikiranaSipka::SetSampleShape()
{
    m_idPozicije = CId();
    m_Geometrija.reset();
    m_bUcitana = true;
    m_bRasporedjena = false;
}

int ClKarikiranaSipka::Layout(CDC*, double sirina, double, AcGiTextStyle*, int, int, int, int, int, int, int)
{
    m_dSirina = sirina;
    m_bRasporedjena = m_bUcitana;
    return m_bRasporedjena ? 1 : 0;
}

double ClKarikiranaSipka::GetHeight() const
{
    return m_bUcitana && m_bRasporedjena ? m_dSirina * skica::kOdnosVisine : 0;
}

double ClKarikiranaSipka::GetWidth() const
{
    return m_bUcitana && m_bRasporedjena ? m_dSirina : 0;
}

void ClKarikiranaSipka::DrawInRect(CDC* pDC, const CRect& rect, COLORREF bojaSipke, COLORREF, COLORREF,
                                   int debljinaSipke, int) const
{
    if (m_bUcitana && m_bRasporedjena) skica::OkvirIDijagonala(pDC, rect, bojaSipke, debljinaSipke);
}

void ClKarikiranaSipka::DrawToModelSpace(AcGiTextStyle&, AcGeLineSeg3d segment, AcDbObjectId slojSipke,
                                         AcDbObjectId, int bojaSipke, int, unsigned short) const
{
    if (m_bUcitana && m_bRasporedjena) skica::LinijaUModelu(segment, slojSipke, bojaSipke);
}
