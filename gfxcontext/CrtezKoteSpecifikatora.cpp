#include "gfxcontext/CrtezKoteSpecifikatora.h"
#include "gfxcontext/CmndGfxContext.h"
#include "geometryzvx/dimensions/Tekst.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor2d.h"
#include "settings/DrawPrimitives.h"
#include "settings/EntityPropertyGroups.h"

#include <algorithm>

struct CCrtezKoteSpecifikatora::SPostavka
{
    CTacka2d A;
    CVektor2d d;
    CVektor2d r;   // upwards across the readable text
    bool s = true; // the rows on the side of r
    pgTekstSaImenomFonta normalni, oznaceni;
    double M = 0; // the longest row
};

bool CCrtezKoteSpecifikatora::_Postavi(CCmndGfxContext* gc, bool ogledaj, SPostavka& p) const
{
    if (m_nizRedova.GetSize() == 0 || !gc || !m_pTekstKote) return false;
    epgTekstKote const& tekst = *m_pTekstKote;
    p.A = gc->To2d(m_tTekst);
    p.d = CVektor2d(gc->To2d(CTacka(0, 0, 0) + m_vPravac));
    if (p.d.IsNull(CToler::gDefltTol))
        p.d = CVektor2d(1, 0);
    else
        p.d.Normalizuj(CToler::gDefltTol);
    CTacka2d B = gc->To2d(m_tPokazivac);
    if (ogledaj) B = p.A + (p.A - B);
    // Turned by exactly +90 degrees, so a point on the text line gives a dot product of 0.
    const CVektor2d citljiv = Tekst::CitljiviPravac(p.d);
    p.r = CVektor2d(-citljiv.GetY(), citljiv.GetX());
    p.s = CVektor2d::SkalarniProizvod(B - p.A, p.r) >= 0;
    epgFont_to_pgFont(tekst.m_FontKote, p.normalni, m_dRazmera);
    epgFont_to_pgFont(tekst.m_FontPozicije, p.oznaceni, m_dRazmera);
    const auto ravnanje = p.s ? CNizOznacenihTekstova::eIspod : CNizOznacenihTekstova::eIznad;
    p.M = 0;
    for (int i = 0; i < m_nizRedova.GetSize(); ++i)
        p.M = std::max(p.M,
                       m_nizRedova[i].Duzina(gc, p.d, ravnanje, p.normalni, p.oznaceni,
                                             tekst.m_dRelVelicinaSimbola, tekst.m_dRelRazmakSimbola, 0, 1.0));
    return true;
}

double CCrtezKoteSpecifikatora::Duzina(CCmndGfxContext* gc) const
{
    SPostavka p;
    return _Postavi(gc, false, p) ? p.M : 0.0;
}

void CCrtezKoteSpecifikatora::Crtaj(CCmndGfxContext* gc) const
{
    SPostavka p;
    if (!_Postavi(gc, !m_bStranaTacke, p)) return;
    epgTekstKote const& tekst = *m_pTekstKote;
    const int n = m_nizRedova.GetSize();
    const double sigma = p.s ? 1.0 : -1.0;
    const auto ravnanje = p.s ? CNizOznacenihTekstova::eIspod : CNizOznacenihTekstova::eIznad;
    pgLinija olovka;
    acadColor_to_pgLinija(tekst.m_nBojaSimbola, olovka);
    // Row 0 is always the one furthest along r.
    CTacka2d sidro = p.A - p.d * (p.M / 2) + p.r * (m_dVisina / 2 * sigma);
    for (int k = 0; k < n; ++k)
    {
        m_nizRedova[p.s ? k : n - 1 - k].Crtaj(gc, sidro, p.d, p.M, ravnanje, p.normalni, p.oznaceni, olovka,
                                               tekst.m_eTipSimbola, tekst.m_dRelVelicinaSimbola,
                                               tekst.m_dRelRazmakSimbola, 0, 1.0);
        sidro -= p.r * (m_dVisina / n * sigma);
    }
}
