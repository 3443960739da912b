/*
 * Offsets input points by the installed modifier and moves two text tilt limits between the static
 * fields of CPravciTekstova, the registry and the command line. The limits are held and stored as
 * tangents, while the user sees whole degrees. Loading and prompting change the static fields;
 * saving reads them.
 */
#include "command/Misc.h"
#include "command/Ads.h"
#include "coresvc/Translator.h"
#include "coresvc/RegUtility.h"
#include "geometryzvx/dimensions/PravciTekstova.h"
#include "host/Arx.h"
#include "host/CoordSystems.h"
#include "host/EdInput.h"
#include "host/ge/AcGeMatrix3d.h"
#include "host/ge/AcGeVector3d.h"

#include <cmath>
#include <numbers>

namespace
{
const wchar_t kSekcija[] = L"ParamPrikaza";
const wchar_t kOtklon90[] = L"CitljTxt_Otklon90";
const wchar_t kOtklon270[] = L"CitljTxt_Otklon270";

// The range is the tangent of 0 to 45 degrees. A NaN fails both comparisons and so counts as
// outside.
bool UOpsegu(double tangens)
{
    return tangens >= 0.0 && tangens <= 1.0;
}

void UcitajOtklon(CRegUtility& registar, const wchar_t* ime, double& tangens)
{
    double procitan = 0.0;
    registar.ReadDouble(kSekcija, ime, procitan, 0.0, 1);
    if (UOpsegu(procitan)) tangens = procitan;
}
// Asks for one limit in whole degrees, the translated question given; true when one of 0 to
// 45 was entered, false when cancelled.
bool UnosOtklona(const wchar_t* pitanje, double& tangens)
{
    // Adding 0.499 before floor rounds to the nearest degree: a tangent of 1.0 gives 45.499 and so
    // 45.
    const int stepeni = static_cast<int>(std::floor(std::atan(tangens) * 180.0 / std::numbers::pi + 0.499));
    CString prompt;
    prompt.Format(L"$$%s [0 - 45](%d)", pitanje, stepeni);
    for (;;)
    {
        // Each retry starts again from the current limit, not from the rejected number.
        int unos = stepeni;
        if (!CAds::GetInt(prompt, unos)) return false;
        if (unos >= 0 && unos <= 45)
        {
            tangens = std::tan(unos * std::numbers::pi / 180.0);
            return true;
        }
        acutPrintf(L"\n%s\n", gPyLang.Do(L"Greska u unosu."));
    }
}
} // namespace

CPointModifierBase* CMisc::pointModifier = nullptr;

AcGePoint3d CMisc::GMP(AcGePoint3d p, int ucs)
{
    if (!pointModifier) return p;
    AcGeVector3d pomak(pointModifier->dx(), pointModifier->dy(), 0.0);
    if (ucs)
    {
        AcGeMatrix3d ucsUSvet;
        acdbUcsMatrix(ucsUSvet);
        // A vector takes the turn of the UCS axes but not the UCS origin, so only the offset is
        // affected.
        pomak.transformBy(ucsUSvet);
    }
    return p + pomak;
}

void CMisc::UcitajPodatkeOtklonaCitljivihTekstovaIzReg()
{
    CRegUtility registar;
    UcitajOtklon(registar, kOtklon90, CPravciTekstova::sd_TgOtklonaOko90);
    UcitajOtklon(registar, kOtklon270, CPravciTekstova::sd_TgOtklonaOko270);
}

void CMisc::SnimiPodatkeOtklonaCitljivihTekstovaUReg()
{
    CRegUtility registar;
    const double t90 = CPravciTekstova::sd_TgOtklonaOko90;
    const double t270 = CPravciTekstova::sd_TgOtklonaOko270;
    // Only the written value falls back to 0; the limit in memory stays as it was.
    registar.WriteDouble(kSekcija, kOtklon90, UOpsegu(t90) ? t90 : 0.0, 3, 1);
    registar.WriteDouble(kSekcija, kOtklon270, UOpsegu(t270) ? t270 : 0.0, 3, 1);
}

void CMisc::UnosPodatakaOtklonaCitljivihTekstovaUReg()
{
    // Both questions are asked before either result is tested, so cancelling the first still
    // offers the second.
    const bool gore = UnosOtklona(gPyLang.Do(L"Otklon granice obrtanja tekstova kod +Y ose"),
                                  CPravciTekstova::sd_TgOtklonaOko90);
    const bool dole = UnosOtklona(gPyLang.Do(L"Otklon granice obrtanja tekstova kod -Y ose"),
                                  CPravciTekstova::sd_TgOtklonaOko270);
    if (!gore && !dole) return;
    acedCommand(RTSTR, L"_regen", 0);
    SnimiPodatkeOtklonaCitljivihTekstovaUReg();
}
