// The placement of a mesh's reference sheet: its corner, then the direction of its side B,
// then the quadrant it lies in and which side runs along which direction, the sheet following
// the cursor. Every point is taken into the mesh's plane.
#pragma once

#include "cmdmeshes/RefTablaSample.h"
#include "host/AcEdJig.h"

class CJigRefTabla : public AcEdJig
{
public:
    // The steps, and the results left in m_nKorakUnosa.
    enum EKorak
    {
        ekNijePoceo = 0,
        ekRefTacka = 1,
        ekUgao = 2,
        ekOrijentacija = 3,
        ekOtkazan = 4,
        ekPostavljen = 5,
        ekNazad = 6,
    };

    // ravanUProstor: the plane's 2D coordinates to space; u: metres per drawing unit.
    CJigRefTabla(const CTransform& ravanUProstor, double metaraPoJedinici);
    ~CJigRefTabla() override = default;
    CJigRefTabla(const CJigRefTabla&) = delete;
    CJigRefTabla& operator=(const CJigRefTabla&) = delete;

    // Runs the three steps; the result in m_nKorakUnosa. After ekPostavljen the sample holds
    // the reference point and the two directions.
    void Unos();

    DragStatus sampler() override;
    Adesk::Boolean update() override;
    AcDbEntity* entity() const override { return const_cast<CRefTablaSample*>(&m_sample); }

    int m_nKorakUnosa = ekNijePoceo;
    double m_dMetaraPoJedinici;
    // The orientation case (0 to 7) last applied in the third step.
    int m_nOrijentacija = 0;
    CRefTablaSample m_sample;
    // Space to the plane's 2D coordinates.
    CTransform m_transformacija;
    // The sheet's directions when the third step starts.
    CVektor2d m_vOrijentacijaOsnova, m_vUpravanOsnova;
    // The reference point of the first step.
    CTacka2d m_baznaTacka;
    // The caller's starting directions (lengths B/u and L/u).
    CVektor2d m_vOrijentacijaPolazna, m_vUpravanPolazni;
    AcGePoint3d m_poslednjaTacka1, m_poslednjaTacka3;

private:
    // One drag with the prompt of the step.
    DragStatus Prevuci(const wchar_t* tekst);
    // v along its direction at length d (a null vector stays null).
    static CVektor2d Duzine(CVektor2d v, double d);
    CTacka2d URavan(const AcGePoint3d& p) const;
    DragStatus UzmiTacku(AcGePoint3d& poslednja, bool& ima, int nazad);
    void PrimeniOrijentaciju();

    // Whether the step's last point was sampled in this drag: the first sample of a drag
    // always moves the sheet.
    bool m_bImaTacku1 = false, m_bImaTacku3 = false;
};
