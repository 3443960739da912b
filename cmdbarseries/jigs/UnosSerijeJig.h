// The command-line input of a series: the series line (or for the variable series in plan and
// in longitudinal section its area), then the height or the second row, then the boundaries
// between the segments. Every step offers "Nazad" and keeps what was entered.
#pragma once

#include "cmdbarseries/jigs/UnosLinijeSerije.h"
#include "cmdbarseries/jigs/UnosOblastiSerijeJig.h"
#include "cmdbarseries/jigs/UnosSerijeSample.h"
#include "command/core/AcadGlobalGraphObj.h"
#include "classlib/CArray.h"
#include "classlib/CString.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "geometryzvx/series/OblastSerije.h"
#include "host/AcEdJig.h"

#include <numbers>

class CUnosSerijeJig : public AcEdJig
{
public:
    enum EState
    {
        esPocetak = 0,
        esLinijaSvez = 1,
        esLinijaNastavak = 2,
        esVisina = 3,
        esGranice = 4,
    };

    explicit CUnosSerijeJig(EtipSerije tip);
    CUnosSerijeJig(const CUnosSerijeJig&) = delete;
    CUnosSerijeJig& operator=(const CUnosSerijeJig&) = delete;

    // 1 when the input was completed, 0 when cancelled or refused.
    int Unos();

    DragStatus sampler() override;
    Adesk::Boolean update() override;
    AcDbEntity* entity() const override { return const_cast<CUnosSerijeSample*>(&m_sample); }

    CUnosSerijeSample m_sample;
    EtipSerije m_eTip;
    CLinijaSerije m_linija;
    EState m_eStanje = esPocetak;
    CArray<EState> m_istorija;
    AcGePoint3d m_baznaTacka;
    AcGePoint3d m_kursor;
    CAcadGlobalGraphObj m_grafika;
    SUnosLinijeSerije m_unosLinije;
    // KSO: the chosen bar and its placement, set before Unos.
    CGeometrijaSipke m_geomSipke;
    CArray<double, double> m_granice;
    // KSO: what the crossing test gave besides the angle and the crossing parameters.
    double m_dParamPreseka = 0.0;
    CTransform m_transformSipke;
    int m_nPresek1 = 0;
    int m_nPresek2 = 0;
    int m_bUnetaOblast = 0;
    int m_bNudiZamenu = 0;
    int m_bNudiRadijalno = 0;
    int m_bNudiParalelno = 0;
    // The bar angle on the first entry into the boundary step; kNijeSacuvan until then.
    double m_dSacuvanUgao;
    COblastSerije m_oblast;
    // The kept area input, replaced after each area input.
    CUnosOblastiSerijeJig m_unosOblasti;

    static constexpr double kNijeSacuvan = 5 * std::numbers::pi;

private:
    void PredjiNaKorak(EState korak);
    // The steps: 1 when Unos ends with success, 0 with failure, -1 when the input goes on.
    int KorakLinije();
    int KorakOblasti();
    int KorakVisine();
    int KorakGranica();
    bool PresekSaSipkom();
    void Zavrsi();
    void PrikaziLinijuIliOkvir();
    // The bar line of the series under the point and its parameter on the series line.
    bool NadjiBarLiniju(const CTacka& tacka, CDuz& duz, double& q) const;

    // The keywords of the boundary step as its sampler sets them.
    CString m_strKljucneReci;
};
