/*
 * Settles the readable direction first, then takes the angle and the across-text vector from it,
 * not from the direction given. The two static tangents are shared by all labels and read by
 * Tekst::CitljiviPravac.
 */
#include "geometryzvx/dimensions/PravciTekstova.h"
#include "geometryzvx/dimensions/Tekst.h"
#include "geometryzvx/primitives/Toler.h"

#include <numbers>

double CPravciTekstova::sd_TgOtklonaOko90 = 0.0;
double CPravciTekstova::sd_TgOtklonaOko270 = 0.0;

CPravciTekstova::CPravciTekstova(CVektor2d const& pravac, bool strana, int citljiv)
    : m_Pravac(pravac), m_bStrana(strana), m_CitljiviPravac(pravac), m_bDesnoRavnanje(false)
{
    if (citljiv) DajCitljiviPravacIRavnanje(pravac, strana, m_CitljiviPravac, m_bDesnoRavnanje);
    double alfa = 0.0;
    m_CitljiviPravac.GetAlfa(alfa, CToler::gDefltTol);
    m_dUgaoStepeni = alfa * 180.0 / std::numbers::pi;
    DajVertikalniOrt(m_CitljiviPravac, strana, m_VertOrt);
}

void CPravciTekstova::DajCitljiviPravacIRavnanje(CVektor2d const& pravac, bool, CVektor2d& citljiv,
                                                 bool& desno)
{
    citljiv = Tekst::CitljiviPravac(pravac);
    // Only a turned text differs from its input, so the comparison tells whether to align at the
    // other end.
    desno = citljiv != pravac;
}

void CPravciTekstova::DajVertikalniOrt(CVektor2d const& pravac, bool strana, CVektor2d& ort)
{
    // For the direction (1,0), true gives (0,1) and false gives (0,-1).
    ort = strana ? CVektor2d(-pravac.GetY(), pravac.GetX()) : CVektor2d(pravac.GetY(), -pravac.GetX());
    ort.Normalizuj(CToler::gDefltTol);
}
