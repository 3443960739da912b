#include "entitystore/PoprecniPresek.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/PozicijaSipke.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "settings/EntityDrawSettings.h"
#include "host/AcGiWorldDraw.h"

ACRX_DXF_DEFINE_MEMBERS(CPoprecniPresek, AInstanca, 0, L"S4POPRECNIPRESEK", L"Stavrix7")

bool CPoprecniPresek::KlasaStilaKotiranja(EKlasaStilaKotiranja* klasa) const
{
    if (klasa) *klasa = EKlasaStilaKotiranja::PoprecniPresek;
    return true;
}

bool CPoprecniPresek::BrisiPresek(int i)
{
    if (i < 0 || i >= BrojPreseka()) return false;
    m_preseci.RemoveAt(i);
    return true;
}

void CPoprecniPresek::SetTipKotiranja(ETipKotiranjaPoprecnogPreseka tip)
{
    if (tip >= tkppZvezdasto && tip <= tkppBezKote) m_nTipKotiranja = tip;
}

Acad::ErrorStatus CPoprecniPresek::transformBy(const AcGeMatrix3d& xform)
{
    CTransform t(xform);
    for (int i = 0; i < BrojPreseka(); ++i)
        m_preseci[i].Transformisi(t);
    for (int i = 0; i < BrojKota(); ++i)
        m_kote[i].Transformisi(t);
    m_normala.Transformisi(t);
    m_normala.Normalizuj(CToler::gDefltTol);
    return Acad::eOk;
}

Adesk::Boolean CPoprecniPresek::Nacrtaj(AcGiWorldDraw* wd)
{
    // The radius: half the bar diameter (metres) of the position's shaping item, in drawing
    // units of the document.
    double precnik = 0, metaraPoJedinici = 0.01;
    auto* pozicija = dynamic_cast<const APozicijaSipke*>(GetParent().GetObjectId().object());
    CBaseManager manager(database(), etlLevel1);
    const CDokument* dokument = database() ? CDokument::getR(manager) : nullptr;
    if (dokument) metaraPoJedinici = dokument->GetKolikoJeMetaraACADUnit();
    if (pozicija && !pozicija->isErased())
    {
        COblikovanjeArmatureItem oblikovanje;
        if (!pozicija->GetPosebnoOblikovanje(oblikovanje))
            oblikovanje = (dokument ? dokument->GetPropis() : CPropis::Ugradjeni()).GetOblArm(*pozicija);
        precnik = oblikovanje.GetPrecnik();
    }
    manager.closeobj(dokument);
    const double r = precnik > 0 ? precnik / 2 / metaraPoJedinici : 0;

    int boja = GetSopstvenaBoja() >= 0 ? GetSopstvenaBoja()
                                       : gEntDrawSett.getR().m_PoprecniPresek.m_BojaSipke.m_nBoja;
    wd->subEntityTraits().setColor((Adesk::UInt16)boja);
    const CVektor e1 = m_normala.GetProizvoljnuNormalu(CToler::gDefltTol) * r;
    const CVektor e2 = CVektor::CrossProductNorm(m_normala, e1) * r;
    for (int i = 0; i < BrojPreseka(); ++i)
    {
        const CTacka& c = m_preseci[i];
        wd->subEntityTraits().setSelectionMarker(i + 1);
        if (r <= 0 || e1.IsNull(CToler::gDefltTol))
        {
            AcGePoint3d tacka[2] = {c.GetAcGePoint(), c.GetAcGePoint()};
            wd->geometry().polyline(2, tacka);
            continue;
        }
        wd->geometry().circularArc((c + e1).GetAcGePoint(), (c + e2).GetAcGePoint(), (c - e1).GetAcGePoint());
        wd->geometry().circularArc((c - e1).GetAcGePoint(), (c - e2).GetAcGePoint(), (c + e1).GetAcGePoint());
    }
    return true;
}
