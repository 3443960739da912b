#include "importcmds/ui/ImportJig.h"

#include "coresvc/Translator.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Vektor.h"
#include "host/AcGiWorldDraw.h"
#include "host/CoordSystems.h"
#include "host/ge/AcGeTol.h"

Adesk::Boolean CImportJigSample::subWorldDraw(AcGiWorldDraw* wd)
{
    wd->subEntityTraits().setColor(256);
    Adesk::Boolean rezultat = true;
    for (int i = 0; i < m_nizKontura.GetSize(); ++i)
        rezultat = m_nizKontura[i].worldDraw(wd, 0);
    return rezultat;
}

CImportJig::CImportJig(OCArray<CPoliLinija3d> const& konture, double faktorSkaliranja)
    : m_tacka(0, 0, 0), m_nizKontura(konture), m_dFaktorSkaliranja(faktorSkaliranja)
{
}

bool CImportJig::DoIt()
{
    const CString prompt = CString(L"\n") + gPyLang.Do(L"Referentna tacka") + L":";
    setDispPrompt(prompt);
    return drag() != kCancel;
}

AcEdJig::DragStatus CImportJig::sampler()
{
    setUserInputControls(static_cast<UserInputControls>(0));
    AcGePoint3d tacka;
    const DragStatus status = acquirePoint(tacka);
    if (tacka.isEqualTo(m_tacka, AcGeContext::gTol)) return status != kNormal ? status : kNoChange;
    m_tacka = tacka;
    return status;
}

Adesk::Boolean CImportJig::update()
{
    AcGeMatrix3d ucs;
    acdbUcsMatrix(ucs);
    const CTransform U(ucs);
    CTransform uUcs(U);
    uUcs.InvertujTransformaciju();
    CTacka tacka(m_tacka.x, m_tacka.y, m_tacka.z);
    tacka.Transformisi(uUcs);
    m_transformacija.SetJed();
    m_transformacija.Transliraj(CVektor(tacka.GetX(), tacka.GetY(), tacka.GetZ()));
    m_transformacija.DodajTransform(U);
    CTransform S;
    S.Skaliraj(CTacka(m_tacka.x, m_tacka.y, m_tacka.z), m_dFaktorSkaliranja);
    m_sample.m_nizKontura = m_nizKontura;
    for (int i = 0; i < m_sample.m_nizKontura.GetSize(); ++i)
    {
        m_sample.m_nizKontura[i].Transformisi(m_transformacija);
        m_sample.m_nizKontura[i].Transformisi(S);
    }
    return true;
}
