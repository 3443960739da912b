#include "elementwizards/framework/ui/ArmBetJig.h"
#include "coresvc/Translator.h"
#include "host/AcGiWorldDraw.h"

Adesk::Boolean CArmBetSampler::subWorldDraw(AcGiWorldDraw* wd)
{
    const double w = m_velicina.GetX();
    const double h = m_velicina.GetY();
    const AcGeVector3d pomak(m_polozaj.x, m_polozaj.y, m_polozaj.z);
    const AcGePoint3d temena[5] = {
        AcGePoint3d(0, 0, 0) + pomak,  AcGePoint3d(w, 0, 0) + pomak, AcGePoint3d(w, -h, 0) + pomak,
        AcGePoint3d(0, -h, 0) + pomak, AcGePoint3d(0, 0, 0) + pomak,
    };
    for (int i = 0; i < 4; ++i)
        wd->geometry().polyline(2, temena + i, nullptr, -1);
    return true;
}

CArmBetJig::CArmBetJig(const CTacka2d& velicina)
{
    m_rect.m_velicina = velicina;
}

int CArmBetJig::AcquirePoint()
{
    const CString prompt = CString(L"\n") + gPyLang.Do(L"Polozaj okvira") + L" :";
    setDispPrompt(prompt);
    return drag() == kNormal ? 1 : 0;
}

AcEdJig::DragStatus CArmBetJig::sampler()
{
    setUserInputControls(kNullResponseAccepted);
    AcGePoint3d tacka(0, 0, 0);
    const DragStatus status = acquirePoint(tacka);
    if (status == kCancel) return status;
    if (tacka.isEqualTo(m_tacka)) return status != kNormal ? status : kNoChange;
    m_tacka = tacka;
    return status;
}

Adesk::Boolean CArmBetJig::update()
{
    m_rect.m_polozaj = m_tacka;
    return true;
}
