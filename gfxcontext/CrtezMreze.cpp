#include "gfxcontext/CrtezMreze.h"
#include "gfxcontext/CmndGfxContext.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "settings/EntityDrawSettings.h"

namespace
{
// A polyline of the area's plane, lifted into its place.
void NacrtajURavni(CCmndGfxContext* gc, CPoliLinija2d const& poli, CTransform const& ravan)
{
    CPoliLinija3d poli3d(poli, CToler::gDefltTol);
    poli3d.Transformisi(ravan);
    gc->Polyline3d(poli3d, CGfxContext::Plain);
}

void NacrtajDuz(CCmndGfxContext* gc, CTacka2d const& a, CTacka2d const& b, CTransform const& ravan)
{
    NacrtajURavni(gc, CPoliLinija2d(CDuz2d(a, b), CToler::gDefltTol), ravan);
}
} // namespace

CCrtezMreze::CCrtezMreze()
{
    PostaviOlovku(0, 0);
}

CCrtezMreze& CCrtezMreze::operator=(CCrtezMreze& other)
{
    if (this != &other)
    {
        m_povrsina = other.m_povrsina;
        m_povrsinaPO = other.m_povrsinaPO;
        m_bPoplocana = other.m_bPoplocana;
        m_table.Copy(other.m_table);
    }
    m_nDijagonala = other.m_nDijagonala;
    m_bDijagonalaOblasti = other.m_bDijagonalaOblasti;
    m_bCrtajTable = other.m_bCrtajTable;
    m_bSamoKontura = other.m_bSamoKontura;
    m_nIndeksGlavneTable = other.m_nIndeksGlavneTable;
    m_dSirina = other.m_dSirina;
    m_dVisina = other.m_dVisina;
    m_eTip = other.m_eTip;
    m_olovka = other.m_olovka;
    m_olovkaDijagonale = other.m_olovkaDijagonale;
    return *this;
}

void CCrtezMreze::PostaviOlovku(int bojaOkvira, int bojaDijagonale)
{
    acadColor_to_pgLinija(bojaOkvira, m_olovka);
    acadColor_to_pgLinija(bojaDijagonale, m_olovkaDijagonale);
}

void CCrtezMreze::_NacrtajObris(CCmndGfxContext* gc, CPovrsina3d const& povrsina) const
{
    gc->SelectPen(m_olovka);
    for (int i = -1; i < povrsina.GetPovrsina2d().BrojRupa(); ++i)
    {
        CPoliLinija3d poli;
        povrsina.GetKaoPoli3d(i, poli, CToler::gDefltTol);
        gc->Polyline3d(poli, CGfxContext::Plain);
    }
}

void CCrtezMreze::Crtaj(CCmndGfxContext* gc) const
{
    if (!gc) return;
    auto dijagonalaOblasti = [&]()
    {
        CTacka2d a, b;
        m_povrsinaPO.GetPovrsina2d().GetDijagonalu(m_nDijagonala == 0, a, b, CToler::gDefltTol);
        gc->SelectPen(m_olovkaDijagonale);
        NacrtajDuz(gc, a, b, m_povrsinaPO.GetTransform());
    };
    const double w = m_dSirina, h = m_dVisina;
    switch (m_eTip)
    {
    case 0:
    case 1:
    {
        if (w == 0 && h == 0) return;
        gc->SelectPen(m_olovka);
        gc->Line(0, 0, w, 0);
        gc->Line(w, 0, w, h);
        gc->Line(w, h, 0, h);
        gc->Line(0, h, 0, 0);
        gc->SelectPen(m_olovkaDijagonale);
        const int dijagonala = m_eTip == 0 ? 0 : m_nDijagonala;
        if (dijagonala == 0)
            gc->Line(0, 0, w, h);
        else if (dijagonala == 1)
            gc->Line(0, h, w, 0);
        return;
    }
    case 3:
        _NacrtajObris(gc, m_povrsina);
        return;
    case 5:
        _NacrtajObris(gc, m_povrsina);
        dijagonalaOblasti();
        return;
    case 4:
        break;
    default:
        return;
    }

    _NacrtajObris(gc, m_povrsinaPO);
    CTransform const& ravan = m_povrsinaPO.GetTransform();
    if (m_bCrtajTable && m_bPoplocana && !m_bSamoKontura)
    {
        for (int i = 0; i < m_table.GetSize(); ++i)
        {
            CCrtezTableData const& tabla = m_table[i];
            gc->SelectPen(m_olovka);
            NacrtajURavni(gc, *tabla.m_povrsina.DajPovrsinu2d().GetKontura(), ravan);
            if (!m_bDijagonalaOblasti && tabla.m_bDijagonala)
            {
                gc->SelectPen(m_olovkaDijagonale);
                NacrtajDuz(gc, tabla.m_dijagonala1, tabla.m_dijagonala2, ravan);
            }
        }
        pgLinija savijanje = m_olovkaDijagonale;
        savijanje.m_nTip = 2;
        savijanje.m_crBoja = (COLORREF)gEntDrawSett.getR().m_Dijalog.m_PomocnaLinija;
        gc->SelectPen(savijanje);
        for (int i = 0; i < m_table.GetSize(); ++i)
        {
            auto const& linije = m_table[i].m_povrsina.DajNizDuzijSavijanja2d();
            for (int k = 0; k < linije.GetSize(); ++k)
                NacrtajURavni(gc, CPoliLinija2d(linije[k], CToler::gDefltTol), ravan);
        }
    }
    if (m_bDijagonalaOblasti) dijagonalaOblasti();
}
