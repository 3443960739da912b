#include "command/Misc.h"
#include "coresvc/RegUtility.h"
#include "geometryzvx/dimensions/PravciTekstova.h"
#include "host/CoordSystems.h"

namespace
{
const wchar_t kSekcija[] = L"ParamPrikaza";
const wchar_t kOtklon90[] = L"CitljTxt_Otklon90";
const wchar_t kOtklon270[] = L"CitljTxt_Otklon270";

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
    registar.WriteDouble(kSekcija, kOtklon90, UOpsegu(t90) ? t90 : 0.0, 3, 1);
    registar.WriteDouble(kSekcija, kOtklon270, UOpsegu(t270) ? t270 : 0.0, 3, 1);
}

void CMisc::UnosPodatakaOtklonaCitljivihTekstovaUReg() {}
