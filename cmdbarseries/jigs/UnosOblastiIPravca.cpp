/*
 * The area is selected first, checked and highlighted, and then two points give the bar direction.
 * The steps run in a loop that repeats a question until its answer is accepted or cancelled. The
 * direction is written only at the very end, so a cancelled input leaves it as it was.
 */
#include "cmdbarseries/jigs/UnosOblastiIPravca.h"
#include "command/core/Ads.h"
#include "entitystore/ProveraVelikihKoordinata.h"
#include "geometryzvx/areas/Povrsina3d.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/Arx.h"

int SUnosOblastiIPravca::Unesi(CDuz& pravac, CPovrsina3d& oblast)
{
    const CToler& tol = CToler::gDefltTol;
    m_nKorak = 0;
    while (m_nKorak != 7)
    {
        int opcija = -1;
        switch (m_nKorak)
        {
        case 0:
        {
            if (!CAds::GetPovrsina3d(oblast, L"Oblast"))
            {
                // Without an area the finished step ends the loop, and the function returns 0.
                m_nKorak = 7;
                break;
            }
            if (!CProveraVelikihKoordinata::Provera(oblast.GetGabarit())) return 0;
            oblast.IspraviRavanOsnoveAkoJeXY(tol);
            // The base plane is corrected before the contour is taken, so the highlight shows the
            // area as the caller will get it.
            CPoliLinija3d kontura;
            oblast.GetKaoPoli3d(-1, kontura, tol);
            m_isticanje.AddPoliLiniju3d(kontura);
            m_nKorak = 1;
            break;
        }
        case 1:
            switch (CAds::GetPoint3d(L"Prva tacka pravca sipke", L"", opcija, m_prvaTacka, nullptr))
            {
            case RTNORM:
                m_nKorak = 2;
                break;
            case RTCAN:
                return 0;
            }
            break;
        case 2:
            switch (
                CAds::GetPoint3d(L"Krajnja tacka pravca sipke", L"", opcija, m_krajnjaTacka, &m_prvaTacka))
            {
            case RTNORM:
                // Two equal points have no direction, so the end point is asked for again.
                if (m_krajnjaTacka.IsNotEqual(m_prvaTacka, tol))
                {
                    pravac.SetTemena(m_prvaTacka, m_krajnjaTacka);
                    m_nKorak = 7;
                    return 1;
                }
                break;
            case RTCAN:
                return 0;
            }
            break;
        }
    }
    return 0;
}
