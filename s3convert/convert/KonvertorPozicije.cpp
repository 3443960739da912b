/*
 * Converts a legacy bar position into a new constant or variable one, built in memory. The
 * polyline comes first, since nothing can be made without it, and ZajednickaPolja then fills the
 * fields both kinds share. A variable position also needs the area and line of a series, whose
 * kind and line length steer KonvertujFunkcijuSegmenta for each segment. Shortcomings such as an
 * unknown steel go into the report and the position is still returned, while null means that none
 * could be made.
 */
#include "s3convert/convert/KonvertorPozicije.h"

#include "s3convert/convert/KonvGreske.h"
#include "s3convert/convert/KonvertorGeometrije.h"
#include "s3convert/convert/KonvertorPropisa.h"
#include "s3convert/convert/KonvertorSerije.h"
#include "s3convert/DbSys/Serija.h"
#include "s3convert/DbSys/VarPozicijaSipke.h"
#include "entitystore/VarPozicijaSipke.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "geometryzvx/series/OblastSerije.h"
#include "host/Arx.h"
#include "s3convert/DbSys/PozicijaSipke.h"
#include "s3convert/DbSys/SegFunc.h"
#include "entitystore/Id.h"
#include "entitystore/PozicijaSipke.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/series/FunkcijaSegmenta.h"

#include <utility>

namespace
{
constexpr double kPi = 3.14159265358979323846;
}

namespace
{
// The fields every position takes.
void ZajednickaPolja(const ClPozicijaSipkeBase& stara, const CKonvertovanaGeometrija& geometrija,
                     const CKonvertorPropisa& propisi, CKonvGreske& izvestaj, APozicijaSipke& nova)
{
    nova.SetGeometrijuSipke(geometrija.GetGeometrija());
    nova.SetRedniBr(stara.GetRedniBroj());
    nova.SetUzengija(stara.GetUzengija());
    CTransform T;
    // The call gives the transform into the canonical position, but the position stores the way
    // back, hence the inversion.
    geometrija.GetGeometrija().GetTransformacijuUkanonskiPolozaj(T, CToler::gDefltTol);
    T.InvertujTransformaciju();
    nova.SetStvoriteljskuTr(T);
    // Hook 1 belongs to the start of the bar and hook 2 to its end. The first argument of
    // OdrediStranuSavijanja has to match: 1 with the start's hook values, 0 with the end's.
    nova.SetTipKuke(1,
                    geometrija.OdrediStranuSavijanja(1, stara.GetKukaPocetak(), stara.GetKukaPocetakParam()));
    nova.SetTipKuke(2, geometrija.OdrediStranuSavijanja(0, stara.GetKukaKraj(), stara.GetKukaKrajParam()));
    nova.SetDeltaKomada(stara.GetDeltaKomada());
    // A missing steel is only reported; the lookups below still run with the legacy value.
    if (!propisi.ImaCelik(stara.GetCelik())) izvestaj.Dodaj(CId(stara.objectId()), ekgNepotpuno);
    nova.SetStrCelik(propisi.DajCelik(stara.GetCelik()));
    nova.SetStrOblArm(propisi.DajOblArm(stara.GetCelik(), stara.GetPrecnik()));
    nova.SetVidljiv(stara.GetVidljiv());
}

std::unique_ptr<APozicijaSipke> PromenljivaPozicija(const ClVarPozicijaSipke& stara,
                                                    const CKonvertovanaGeometrija& geometrija,
                                                    const CKonvertorPropisa& propisi,
                                                    MapaTransformacija& transformacije, CKonvGreske& izvestaj)
{
    COblastSerije oblast;
    CLinijaSerije linija;
    bool imaOblast = false, imaLiniju = false;
    int tip = 0;
    // Checked before the new object is created, so a position without a usable series costs no
    // further work and is not reported for its steel here.
    if (!GeometrijaPrveSerije(stara, oblast, imaOblast, linija, imaLiniju, tip, transformacije, izvestaj))
        return nullptr;

    auto nova = std::make_unique<CVarPozicijaSipke>();
    ZajednickaPolja(stara, geometrija, propisi, izvestaj, *nova);
    if (imaOblast) nova->SetOblastSerije(oblast, 0);
    if (imaLiniju) nova->SetLinijaSerije(linija, 0);
    // Zero stands for no line and makes KonvertujFunkcijuSegmenta keep the length stored in the
    // legacy function.
    const double duzinaLinije = imaLiniju ? linija.GetPoli3d().Duzina() : 0.0;
    // Called once geometry, area and line are in place, and before the loop replaces the functions
    // one by one. A segment whose function cannot be made keeps what it had after this call.
    nova->InitFunSeg();
    CArray<int, int> bezSvoje;
    for (int i = 0; i < stara.GetSegFuncCount(); ++i)
    {
        ClSegFunc f;
        stara.GetSegFunc(i, f);
        CFunkcijaSegmenta funkcija;
        if (KonvertujFunkcijuSegmenta(f, tip, duzinaLinije, funkcija)) nova->SetFunSeg(i, funkcija);
        // Collected whether or not the function converted.
        if (f.GetTip() != 0) bezSvoje.Add(i);
    }
    nova->SetUgao(0);
    // Angle 0 is tried first, then a quarter turn. If both are refused, the angle goes back to 0
    // and the position is kept. Series of kind 2 skip the attempt and stay at 0.
    if (tip != 2)
    {
        int razlog = 0;
        if (!nova->SetFunSegNull(bezSvoje, razlog))
        {
            nova->SetUgao(kPi / 2);
            if (!nova->SetFunSegNull(bezSvoje, razlog)) nova->SetUgao(0);
        }
    }
    // The fit is judged only when there is both an area and a line.
    if (imaOblast && imaLiniju && !nova->DaLiOdgovaraFunkciji())
        izvestaj.Dodaj(CId(stara.objectId()), ekgNepotpuno);
    return nova;
}
} // namespace

std::unique_ptr<APozicijaSipke> KonvertujPozicijuSipke(const ClPozicijaSipkeBase& stara,
                                                       const CKonvertorPropisa& propisi,
                                                       MapaTransformacija& transformacije,
                                                       CKonvGreske& izvestaj)
{
    const CKonvertovanaGeometrija geometrija(stara.GetGeometry());
    if (!geometrija.Uspela()) return nullptr;
    // The variable type is settled before the Konstantna test, so null from that test concerns
    // only positions of other types that are not constant.
    if (const auto* var = ClVarPozicijaSipke::cast(&stara))
        return PromenljivaPozicija(*var, geometrija, propisi, transformacije, izvestaj);
    if (!stara.Konstantna()) return nullptr;
    auto nova = std::make_unique<CPozicijaSipke>();
    ZajednickaPolja(stara, geometrija, propisi, izvestaj, *nova);
    return nova;
}

std::unique_ptr<APozicijaSipke> KonvertujPozicijuSipke(const ClPozicijaSipkeBase& stara,
                                                       const CKonvertorPropisa& propisi,
                                                       CKonvGreske& izvestaj)
{
    // This map is lost on return, so a caller that needs the series placement has to use the
    // overload that takes one.
    MapaTransformacija transformacije;
    return KonvertujPozicijuSipke(stara, propisi, transformacije, izvestaj);
}

bool KonvertujFunkcijuSegmenta(const ClSegFunc& stara, int tipSerije, double duzinaLinije,
                               CFunkcijaSegmenta& nova)
{
    double pocetak = 0, kraj = 0, gornji = 0, donji = 0, duzina = 0;
    if (stara.IsConstant())
    {
        int rotira = 0;
        double ugao = 0;
        // One length and one rise come back. Copying them to both ends lets the constant case
        // share the steps below with the varying one.
        stara.GetParamsConstant(kraj, ugao, gornji, duzina, rotira);
        pocetak = kraj;
        donji = gornji;
    }
    else
    {
        double alfa = 0, beta = 0;
        stara.GetParams(pocetak, alfa, kraj, beta, gornji, donji, duzina);
    }
    gornji = -gornji;
    donji = -donji;
    // Only start and end change places, the rises do not. With 100 and 250, arc heights 10 and 20,
    // a chord of 400, a line of 500 and kind 1, Init gets 250, 100, -10, -20 and 500.
    if (tipSerije == 1) std::swap(pocetak, kraj);
    if (duzinaLinije != 0) duzina = duzinaLinije;
    return nova.Init(pocetak, kraj, gornji, donji, duzina, CToler::gDefltTol) != 0;
}
