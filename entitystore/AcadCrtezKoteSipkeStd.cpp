#include "entitystore/AcadCrtezKoteSipkeStd.h"
#include "entitystore/TekstUCrtezu.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/AcGiWorldDraw.h"

#include <vector>

CAcadCrtezKoteSipkeStd::ETipDragModa CAcadCrtezKoteSipkeStd::s_eDefaultTipDragModa = etdmSve;

namespace
{
// The pointer's diameter and the room between a row and the underline, in text heights.
constexpr double kPrecnikPokazivaca = 0.4;
constexpr double kZazor = 0.2;

using TekstUCrtezu::Linija;
} // namespace

CAcadCrtezKoteSipkeStd::CAcadCrtezKoteSipkeStd()
{
    m_pKotnaLinija = &m_kotnaLinija;
    m_pTekstKote = &m_tekstKote;
}

void CAcadCrtezKoteSipkeStd::PostaviRedove(const OCArray<COznaceniTekst>& gore,
                                           const OCArray<COznaceniTekst>& dole)
{
    m_nizTekstovaGore.Copy(gore);
    m_nizTekstovaDole.Copy(dole);
}

CString CAcadCrtezKoteSipkeStd::Red(bool gore) const
{
    return (gore ? m_nizTekstovaGore : m_nizTekstovaDole).TekstualniOpis(m_tekstKote.m_eTipSimbola);
}

void CAcadCrtezKoteSipkeStd::Nacrtaj(AcGiWorldDraw* wd) const
{
    const double h = m_dVisina;
    if (!wd || !(h > 0)) return;
    const CToler& tol = CToler::gDefltTol;
    const ETipDragModa mod = s_eDefaultTipDragModa;
    CVektor d = mod == etdmBezPokazivaca ? CVektor::xVektor : m_vPravac;
    CVektor gore = CVektor::zVektor * d;
    if (d.IsNull(tol) || gore.IsNull(tol))
    {
        d = CVektor::xVektor;
        gore = CVektor::yVektor;
    }
    d = d.Normal(tol);
    gore = gore.Normal(tol);

    const CString prvi = Red(true), drugi = Red(false);
    const double faktor = m_tekstKote.m_FontKote.m_dFaktorSirine;
    double duzina = TekstUCrtezu::SirinaTeksta(prvi, h, faktor);
    if (!(duzina > 0)) duzina = TekstUCrtezu::SirinaTeksta(drugi, h, faktor);
    if (!(duzina > 0)) duzina = h;
    const CTacka T = m_tPocetak;
    const CTacka E = T + d * duzina;

    AcGiSubEntityTraits& osobine = wd->subEntityTraits();
    osobine.setColor((Adesk::UInt16)m_kotnaLinija.m_nBoja);
    Linija(wd, {T, E});
    if (m_bSamoPodvlaka) return;

    for (int i = 0; i < m_linije.GetSize(); ++i)
    {
        const CGeometrijaKotneLinije& l = m_linije[i];
        if (l.GetSize() == 0) continue;
        std::vector<CTacka> vodic;
        if (l.GetSize() == 1)
            vodic = {l[0], (T - l[0]).Duzina() <= (E - l[0]).Duzina() ? T : E};
        else
        {
            for (int j = 0; j < l.GetSize(); ++j)
                vodic.push_back(l[j]);
            vodic.push_back(T);
        }
        Linija(wd, vodic);
    }

    osobine.setColor((Adesk::UInt16)m_tekstKote.m_FontKote.m_nBoja);
    const CVektor normala = CVektor::zVektor;
    TekstUCrtezu::NapisiTekst(wd, T + gore * (kZazor * h), normala, d, h, prvi, faktor);
    TekstUCrtezu::NapisiTekst(wd, T - gore * ((1 + kZazor) * h), normala, d, h, drugi, faktor);

    if (!m_bPokazivac || mod != etdmSve) return;
    osobine.setColor((Adesk::UInt16)m_kotnaLinija.m_nBojaPokazivaca);
    const AcGiFillType ispuna = osobine.fillType();
    osobine.setFillType(kAcGiFillAlways);
    for (int i = 0; i < m_linije.GetSize(); ++i)
        if (m_linije[i].GetSize() > 0)
            wd->geometry().circle(m_linije[i][0].GetAcGePoint(), kPrecnikPokazivaca * h / 2,
                                  normala.GetAcGeVector());
    osobine.setFillType(ispuna);
}
