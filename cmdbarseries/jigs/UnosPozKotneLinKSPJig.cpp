#include "cmdbarseries/jigs/UnosPozKotneLinKSPJig.h"
#include "coresvc/Translator.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Serija.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "host/AcGiWorldDraw.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"

AcEdJig::DragStatus UzmiTackuKotneLinije(AcEdJig& jig, CTacka& kursor)
{
    jig.setUserInputControls((AcEdJig::UserInputControls)0);
    AcGePoint3d p;
    const AcEdJig::DragStatus status = jig.acquirePoint(p);
    if (status != AcEdJig::kNormal) return status;
    if (p.isEqualTo(kursor.GetAcGePoint())) return AcEdJig::kNoChange;
    kursor = CTacka(p);
    return status;
}

int OrtoRezim()
{
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    return db && db->orthomode() ? 1 : 0;
}

Adesk::Boolean CUnosKotneLinijeSample::subWorldDraw(AcGiWorldDraw* wd)
{
    wd->subEntityTraits().setColor(0);
    for (int i = 0; i < m_nizPoli.GetSize(); ++i)
        m_nizPoli[i].worldDraw(wd, 0);
    CBaseManager mgr;
    S4Entity* e = mgr.getentR(m_idSerije);
    if (!e) return true;
    CrtajSeriju(e, wd);
    mgr.closeent(e);
    return true;
}

void CUnosKotneLinKSPSample::CrtajSeriju(S4Entity* e, AcGiWorldDraw* wd)
{
    const CTransform jedinicna;
    if (dynamic_cast<CKonstSerijaUpoduznomPreseku*>(e))
        static_cast<ASerija*>(e)->IspisivanjeMedjukota(m_linija, m_linija, jedinicna, wd,
                                                       eKonstSerijaUPoduznomPreseku, nullptr, nullptr);
    else if (dynamic_cast<CKonstSerijaUpoprecnomPreseku*>(e))
        static_cast<ASerija*>(e)->IspisivanjeMedjukota(m_linija, m_linija, jedinicna, wd,
                                                       eKonstSerijaUPoprecnomPreseku, nullptr, nullptr);
    else if (dynamic_cast<CPromSerijaUpoprecnomPreseku*>(e))
        static_cast<ASerija*>(e)->IspisivanjeMedjukota(m_linija, m_linija, jedinicna, wd,
                                                       ePromSerijaUPoprecnomPreseku, nullptr, nullptr);
}

CUnosPozKotneLinKSPJig::CUnosPozKotneLinKSPJig(CId const& serija, CLinijaSerije const& linija)
    : TUnosPozKotneLinJig(serija)
{
    m_sample.m_linija = linija;
}

Adesk::Boolean CUnosPozKotneLinKSPJig::update()
{
    m_sample.m_linija.SetRefTackuKotneLinije(m_kursor, OrtoRezim(), CToler::gDefltTol);
    OCArray<CPoliLinija3d> oznake;
    m_sample.m_nizPoli.RemoveAll();
    m_sample.m_linija.GetGeometrijuZaKotnuLinijuKSP(m_sample.m_nizPoli, 1, 0, 0, 0.0, 0.0, oznake, 0,
                                                    CToler::gDefltTol, 0);
    return true;
}

bool UnesiPolozajKotneLinije(AcEdJig& jig)
{
    CString prompt = L"\n";
    prompt += gPyLang.Do(L"Polozaj linije serije:");
    jig.setDispPrompt(prompt);
    return jig.drag() != AcEdJig::kCancel;
}
