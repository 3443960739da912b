/*
 * A step machine asks for points until it has a line, an arc or a circle, and stores the result in
 * m_linija. Each accepted answer or keyword moves m_nKorak, and the loop then asks the question of
 * the new step. A resumed input relies on the points kept from the previous run, so the record
 * must outlive a single call. Straight lines and circles take their normal from the current user
 * coordinate system.
 */
#include "cmdbarseries/jigs/UnosLinijeSerije.h"
#include "command/core/Ads.h"
#include "command/core/ArcJig.h"
#include "command/core/CircleJig.h"
#include "coresvc/Translator.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor.h"
#include "host/Arx.h"
#include "host/CoordSystems.h"
#include "host/ge/AcGeMatrix3d.h"

namespace
{
int Greska()
{
    acutPrintf(L"\n%s\n", gPyLang.Do(L"Greska"));
    return 0;
}
} // namespace

CVektor gfnZosaUcs()
{
    AcGeMatrix3d ucs;
    acdbUcsMatrix(ucs);
    AcGePoint3d ishodiste;
    AcGeVector3d x, y, z;
    ucs.getCoordSystem(ishodiste, x, y, z);
    return CVektor(z);
}

int SUnosLinijeSerije::Unesi(bool svez)
{
    const CToler& tol = CToler::gDefltTol;
    if (svez)
        m_nKorak = 0;
    else
    {
        // The kind of the kept line picks the last step that built it, so the earlier points are
        // not asked for again.
        switch (m_linija.GetTipGeomLinije())
        {
        case CLinijaSerije::eDuz:
            m_nKorak = 1;
            break;
        case CLinijaSerije::eLuk:
            m_nKorak = 2;
            break;
        default:
            m_nKorak = 4;
            break;
        }
    }
    const CVektor normala = gfnZosaUcs();
    for (;;)
    {
        int opcija = -1;
        switch (m_nKorak)
        {
        case 0:
            switch (CAds::GetPoint3d(L"Prva tacka", L"Krug", opcija, m_prvaTacka, nullptr))
            {
            case RTNORM:
                m_nKorak = 1;
                break;
            case RTKWORD:
                m_nKorak = 3;
                break;
            case RTCAN:
                return 0;
            }
            break;
        case 1:
            switch (CAds::GetPoint3d(L"Krajnja tacka", L"Luk/Nazad", opcija, m_krajnjaTacka, &m_prvaTacka))
            {
            case RTNORM:
                // The break leaves only the inner switch, so an end point equal to the first point
                // asks for the end point again.
                if (m_krajnjaTacka.IsEqual(m_prvaTacka, tol)) break;
                if (!m_linija.SetDuz(CDuz(m_prvaTacka, m_krajnjaTacka), normala, tol)) return Greska();
                return 1;
            case RTKWORD:
                // The index follows the order of the keyword list: 0 is Luk and goes to the arc, 1
                // is Nazad and goes back to the first point.
                m_nKorak = opcija == 0 ? 2 : 0;
                break;
            case RTCAN:
                return 0;
            }
            break;
        case 2:
        {
            CArcJig jig(m_prvaTacka.GetAcGePoint());
            if (jig.Do() != 0) return 0;
            int greska = 0;
            const CLuk luk(jig.GetArc(), greska);
            if (greska) return 0;
            m_luk = luk;
            if (!m_linija.SetLuk(m_luk, tol)) return Greska();
            return 1;
        }
        case 3:
            switch (CAds::GetPoint3d(L"Centar", L"", opcija, m_centarKruga, nullptr))
            {
            case RTNORM:
                m_nKorak = 4;
                break;
            case RTCAN:
                return 0;
            }
            break;
        default:
        {
            CCircleJig jig(m_centarKruga.GetAcGePoint());
            if (jig.Do(1, nullptr) != 0) return 0;
            m_tackaNaKrugu = CTacka(jig.Get_tr());
            // A point this close to the centre gives no usable radius; the loop runs the circle
            // input again with the same centre.
            if (CTacka::OdstojanjeTacaka(m_centarKruga, m_tackaNaKrugu) <= 2 * tol.GetTackaToler()) break;
            m_linija.SetKrug(m_centarKruga, m_tackaNaKrugu, normala, tol);
            return 1;
        }
        }
    }
}
