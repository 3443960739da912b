#include "command/core/PostavljanjePresecneGeomJig.h"
#include "settings/EntityDrawSettings.h"
#include "coresvc/Translator.h"
#include "geometryzvx/primitives/Vektor.h"
#include "host/AcGiWorldDraw.h"
#include "host/CoordSystems.h"
#include "host/ge/AcGeMatrix3d.h"

namespace
{
// Draws every polyline of the set; the answer of the last one, or the given one for an empty set.
int Nacrtaj(OCArray<CPoliLinija3d> const& skup, AcGiWorldDraw* wd, int odgovor)
{
    for (int i = 0; i < skup.GetSize(); ++i)
        odgovor = skup[i].worldDraw(wd, 0);
    return odgovor;
}

// The copies of the source polylines moved by the placement and then by the scaling.
void Postavi(OCArray<CPoliLinija3d> const& izvor, CTransform const& polozaj, CTransform const& razmera,
             OCArray<CPoliLinija3d>& postavljen)
{
    postavljen = izvor;
    for (int i = 0; i < postavljen.GetSize(); ++i)
    {
        postavljen[i].Transformisi(polozaj);
        postavljen[i].Transformisi(razmera);
    }
}
} // namespace

Adesk::Boolean CPostavljanjePresecneGeomSample::subWorldDraw(AcGiWorldDraw* wd)
{
    wd->subEntityTraits().setColor((Adesk::UInt16)gEntDrawSett.getR().m_Sipka.m_Boja.m_nBojaUzengije);
    int odgovor = Nacrtaj(m_prviSkup, wd, 0);
    wd->subEntityTraits().setColor(256);
    odgovor = Nacrtaj(m_drugiSkup, wd, odgovor);
    return odgovor != 0;
}

CPostavljanjePresecneGeomJig::CPostavljanjePresecneGeomJig(OCArray<CPoliLinija3d> const& first,
                                                           OCArray<CPoliLinija3d> const& second, double scale)
    : m_prviIzvor(first), m_drugiIzvor(second), m_dRazmera(scale)
{
}

int CPostavljanjePresecneGeomJig::DoIt()
{
    m_nStanje = 0;
    setDispPrompt(CString(L"\n") + gPyLang.Do(L"Referentna tacka") + L":");
    if (drag() == kCancel) return 0;
    if (!m_bTraziUgao) return 1;
    m_nStanje = 1;
    setDispPrompt(CString(L"\n") + gPyLang.Do(L"Ugao") + L":");
    return drag() == kCancel ? 0 : 1;
}

AcEdJig::DragStatus CPostavljanjePresecneGeomJig::sampler()
{
    setUserInputControls(static_cast<UserInputControls>(0));
    if (m_nStanje == 0)
    {
        AcGePoint3d p = m_referentna;
        const DragStatus status = acquirePoint(p);
        if (!p.isEqualTo(m_referentna))
        {
            m_referentna = p;
            return status;
        }
        return status != kNormal ? status : kNoChange;
    }
    double ugao = m_dUgao;
    const DragStatus status = acquireAngle(ugao, m_referentna);
    if (ugao != m_dUgao)
    {
        m_dUgao = ugao;
        return status;
    }
    return status != kNormal ? status : kNoChange;
}

Adesk::Boolean CPostavljanjePresecneGeomJig::update()
{
    AcGeMatrix3d ucs;
    acdbUcsMatrix(ucs);
    const CTransform T(ucs);
    CTransform Tinv(T);
    Tinv.InvertujTransformaciju();

    m_transform.SetJed();
    CTacka rU(m_referentna);
    rU.Transformisi(Tinv);
    m_transform.Transliraj(rU.ToVektor());
    m_transform.Rotiraj(rU, CVektor::zVektor, m_dUgao);
    m_transform.DodajTransform(T);

    CTransform S;
    S.Skaliraj(CTacka(m_referentna), m_dRazmera);
    Postavi(m_prviIzvor, m_transform, S, m_sample.m_prviSkup);
    Postavi(m_drugiIzvor, m_transform, S, m_sample.m_drugiSkup);
    return true;
}
