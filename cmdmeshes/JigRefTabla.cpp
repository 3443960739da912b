#include "cmdmeshes/JigRefTabla.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "geometryzvx/primitives/Prava2d.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/AcDb.h"
#include "host/Aced.h"
#include "host/ge/AcGeTol.h"

#include <cmath>

namespace
{
const CToler& Tol()
{
    return CToler::gDefltTol;
}

// "OSMODE" at 0 while it lives, then back to the value it had.
class CBezHvatanja
{
public:
    CBezHvatanja()
    {
        m_bProcitan = acedGetVar(L"OSMODE", &m_stara) == RTNORM && m_stara.restype == RTSHORT;
        if (!m_bProcitan) return;
        resbuf nula{};
        nula.restype = RTSHORT;
        nula.resval.rint = 0;
        acedSetVar(L"OSMODE", &nula);
    }
    ~CBezHvatanja()
    {
        if (m_bProcitan) acedSetVar(L"OSMODE", &m_stara);
    }
    CBezHvatanja(const CBezHvatanja&) = delete;
    CBezHvatanja& operator=(const CBezHvatanja&) = delete;

private:
    resbuf m_stara{};
    bool m_bProcitan = false;
};
} // namespace

CJigRefTabla::CJigRefTabla(const CTransform& ravanUProstor, double metaraPoJedinici)
    : m_dMetaraPoJedinici(metaraPoJedinici), m_sample(ravanUProstor, metaraPoJedinici)
{
}

CVektor2d CJigRefTabla::Duzine(CVektor2d v, double d)
{
    v.Normalizuj(Tol());
    return v * d;
}

CTacka2d CJigRefTabla::URavan(const AcGePoint3d& p) const
{
    CTacka t(p);
    t.Transformisi(m_transformacija);
    return t.To2d();
}

AcEdJig::DragStatus CJigRefTabla::Prevuci(const wchar_t* tekst)
{
    const CString nazad = gPyLang.Do(L"Nazad"), naslov = gPyLang.Do(tekst);
    CString prompt;
    prompt.Format(L"\n%s [%s] <%s>: ", naslov.GetString(), nazad.GetString(), nazad.GetString());
    setDispPrompt(prompt);
    return drag();
}

void CJigRefTabla::Unos()
{
    const double u = m_dMetaraPoJedinici;
    m_nKorakUnosa = ekNijePoceo;
    // A run starts with no last points, so that its first point always places the sheet.
    m_bImaTacku1 = m_bImaTacku3 = false;
    for (;;)
    {
        switch (m_nKorakUnosa)
        {
        case ekNijePoceo:
            m_nKorakUnosa = ekRefTacka;
            break;
        case ekRefTacka:
        {
            m_sample.m_vOrijentacija = Duzine(m_sample.m_vOrijentacija, m_sample.m_dB / u);
            m_sample.m_vUpravan = Duzine(m_sample.m_vUpravan, m_sample.m_dL / u);
            m_bImaTacku1 = false;
            const DragStatus s = Prevuci(ZA_PREVOD(L"Referentna tacka"));
            if (s == kCancel || m_nKorakUnosa == ekOtkazan)
                m_nKorakUnosa = ekOtkazan;
            else if (m_nKorakUnosa != ekNazad)
            {
                m_baznaTacka = m_sample.m_refTacka;
                m_nKorakUnosa = ekUgao;
            }
            break;
        }
        case ekUgao:
        {
            m_sample.m_refTacka = m_baznaTacka;
            m_sample.m_vOrijentacija = Duzine(m_vOrijentacijaPolazna, m_sample.m_dB / u);
            m_sample.m_vUpravan = Duzine(m_vUpravanPolazni, m_sample.m_dL / u);
            // The sheet as this step shows it is case 1 of the orientation step.
            m_nOrijentacija = 1;
            const DragStatus s = Prevuci(ZA_PREVOD(L"Tacka koja odredjuje ugao"));
            if (s == kCancel || m_nKorakUnosa == ekOtkazan)
                m_nKorakUnosa = ekOtkazan;
            else if (m_nKorakUnosa == ekUgao)
                m_nKorakUnosa = ekOrijentacija;
            break;
        }
        case ekOrijentacija:
        {
            m_vOrijentacijaOsnova = m_sample.m_vOrijentacija;
            m_vUpravanOsnova = m_sample.m_vUpravan;
            m_bImaTacku3 = false;
            DragStatus s;
            {
                CBezHvatanja bezHvatanja;
                s = Prevuci(ZA_PREVOD(L"Orijentacija"));
            }
            if (s == kCancel || m_nKorakUnosa == ekOtkazan)
                m_nKorakUnosa = ekOtkazan;
            else if (m_nKorakUnosa == ekOrijentacija)
                m_nKorakUnosa = ekPostavljen;
            break;
        }
        default:
            return;
        }
    }
}

AcEdJig::DragStatus CJigRefTabla::UzmiTacku(AcGePoint3d& poslednja, bool& ima, int nazad)
{
    setUserInputControls(kNullResponseAccepted);
    AcGePoint3d p = poslednja;
    const DragStatus s = acquirePoint(p);
    if (s == kCancel) return s;
    if (s == kNull || s == kKW1)
    {
        m_nKorakUnosa = nazad;
        return nazad == ekNazad ? s : kNoChange;
    }
    if (ima && p.isEqualTo(poslednja, AcGeContext::gTol)) return s == kNormal ? kNoChange : s;
    poslednja = p;
    ima = true;
    return s;
}

AcEdJig::DragStatus CJigRefTabla::sampler()
{
    setKeywordList(gPyLang.Do(L"Nazad"));
    switch (m_nKorakUnosa)
    {
    case ekRefTacka:
        return UzmiTacku(m_poslednjaTacka1, m_bImaTacku1, ekNazad);
    case ekUgao:
    {
        setUserInputControls(static_cast<UserInputControls>(kGovernedByOrthoMode | kNullResponseAccepted));
        AcGePoint3d p;
        const DragStatus s = acquirePoint(p);
        if (s == kCancel) return s;
        if (s == kNull || s == kKW1)
        {
            m_nKorakUnosa = ekRefTacka;
            return kNoChange;
        }
        const CTacka2d P = URavan(p);
        if (P.IsEqual(m_sample.m_refTacka, Tol())) return kNoChange;
        const CVektor2d v = Duzine(CVektor2d(m_sample.m_refTacka, P), m_sample.m_dB / m_dMetaraPoJedinici);
        const double a = CVektor2d::PunUgao(v, m_sample.m_vOrijentacija);
        if (!(std::abs(a) > Tol().GetVektorToler())) return kNoChange;
        m_sample.m_vOrijentacija = v;
        double alfa = 0;
        m_sample.m_vUpravan.GetAlfa(alfa, Tol());
        m_sample.m_vUpravan.SetPolar(m_sample.m_vUpravan.Duzina(), alfa + a);
        return s;
    }
    case ekOrijentacija:
        return UzmiTacku(m_poslednjaTacka3, m_bImaTacku3, ekUgao);
    default:
        return kNormal;
    }
}

Adesk::Boolean CJigRefTabla::update()
{
    switch (m_nKorakUnosa)
    {
    case ekRefTacka:
        m_sample.m_refTacka = URavan(m_poslednjaTacka1);
        break;
    case ekUgao:
        m_nOrijentacija = 1;
        break;
    case ekOrijentacija:
        PrimeniOrijentaciju();
        break;
    default:
        break;
    }
    return true;
}

void CJigRefTabla::PrimeniOrijentaciju()
{
    const CToler& tol = Tol();
    const CTacka2d P = URavan(m_poslednjaTacka3), T = m_baznaTacka;
    const CVektor2d o = m_vOrijentacijaOsnova, t = m_vUpravanOsnova;
    int greska1 = 0, greska2 = 0;
    const CPrava2d pravaO(T, o, greska1, tol), pravaT(T, t, greska2, tol);
    if (greska1 || greska2) return;
    const CTacka2d u = pravaO.ProjekcijaTacke(P, tol), w = pravaT.ProjekcijaTacke(P, tol);
    const CVektor2d uT = u - T, wT = w - T;
    const bool C = uT.IsNull(tol) || uT.Istosmeran(o, tol);
    const bool D = wT.IsNull(tol) || wT.Istosmeran(t, tol);
    const bool f = CTacka2d::OdstojanjeTacaka(T, u) < CTacka2d::OdstojanjeTacaka(T, w);
    const bool g = m_sample.m_dL >= m_sample.m_dB;
    const bool isti = f == g;
    int E;
    if (C && D)
        E = isti ? 1 : 0;
    else if (C)
        E = isti ? 6 : 7;
    else if (D)
        E = isti ? 2 : 3;
    else
        E = isti ? 5 : 4;
    if (E == m_nOrijentacija) return;

    const double uB = m_sample.m_dB / m_dMetaraPoJedinici, uL = m_sample.m_dL / m_dMetaraPoJedinici;
    const double c = m_sample.m_nPravacNagiba == 1 ? 1.0 : std::cos(m_sample.m_dUgaoNagiba);
    CVektor2d orijentacija, upravan;
    bool pomeri = false;
    switch (E)
    {
    case 1:
        orijentacija = o, upravan = t;
        break;
    case 0:
        orijentacija = -Duzine(t, uB), upravan = Duzine(o, uL), pomeri = true;
        break;
    case 2:
        orijentacija = o, upravan = t, pomeri = true;
        break;
    case 3:
        orijentacija = Duzine(t, uB), upravan = -Duzine(o, uL);
        break;
    case 5:
        orijentacija = -o, upravan = -t;
        break;
    case 4:
        orijentacija = Duzine(t, uB), upravan = -Duzine(o, uL), pomeri = true;
        break;
    case 6:
        orijentacija = -o, upravan = -t, pomeri = true;
        break;
    default:
        orijentacija = -Duzine(t, uB), upravan = Duzine(o, uL);
        break;
    }
    m_sample.m_vOrijentacija = orijentacija;
    m_sample.m_vUpravan = upravan;
    m_sample.m_refTacka = pomeri ? T - orijentacija * c : T;
    m_nOrijentacija = E;
}
