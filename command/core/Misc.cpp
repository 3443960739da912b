#include "command/core/Misc.h"
#include "command/core/Ads.h"
#include "command/core/DodavanjeUModelSpace.h"
#include "coresvc/ZaPrevod.h"
#include "settings/EntityDrawSettings.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/SavijanjeSipke.h"
#include "coresvc/Translator.h"
#include "coresvc/RegUtility.h"
#include "geometryzvx/bars/ModifikatorPoliLinije3d.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/dimensions/PravciTekstova.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/AcDbArc.h"
#include "host/AcDbLine.h"
#include "host/AcGiTextStyle.h"
#include "host/AcGiWorldDraw.h"
#include "host/Arx.h"
#include "host/CoordSystems.h"
#include "host/EdInput.h"
#include "host/ge/AcGeMatrix3d.h"
#include "host/ge/AcGeVector3d.h"
#include "ui/CComboBox.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <utility>

namespace
{
struct SRazmera
{
    const wchar_t* tekst;
    double vrednost;
};
const SRazmera kRazmere[] = {{L"1", 1},   {L"10", 10},   {L"20", 20},   {L"25", 25},
                             {L"50", 50}, {L"100", 100}, {L"200", 200}, {L"500", 500}};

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
// Asks for one limit in whole degrees, the translated question given; true when one of 0 to
// 45 was entered, false when cancelled.
bool UnosOtklona(const wchar_t* pitanje, double& tangens)
{
    const int stepeni = static_cast<int>(std::floor(std::atan(tangens) * 180.0 / std::numbers::pi + 0.499));
    CString prompt;
    prompt.Format(L"$$%s [0 - 45](%d)", pitanje, stepeni);
    for (;;)
    {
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
        pomak.transformBy(ucsUSvet);
    }
    return p + pomak;
}

bool CMisc::TakeModifiedPoint(AcGePoint3d p, int ucs, AcGePoint3d& last)
{
    p = GMP(p, ucs);
    if (p.isEqualTo(last)) return false;
    last = p;
    return true;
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

void CMisc::UnosPodatakaOtklonaCitljivihTekstovaUReg()
{
    const bool gore = UnosOtklona(gPyLang.Do(L"Otklon granice obrtanja tekstova kod +Y ose"),
                                  CPravciTekstova::sd_TgOtklonaOko90);
    const bool dole = UnosOtklona(gPyLang.Do(L"Otklon granice obrtanja tekstova kod -Y ose"),
                                  CPravciTekstova::sd_TgOtklonaOko270);
    if (!gore && !dole) return;
    acedCommand(RTSTR, L"_regen", 0);
    SnimiPodatkeOtklonaCitljivihTekstovaUReg();
}

AcGePoint3d CMisc::GetMidPoint(AcDbArc const* arc)
{
    double pocetak = 0.0, kraj = 0.0;
    arc->getStartParam(pocetak);
    arc->getEndParam(kraj);
    AcGePoint3d sredina;
    arc->getPointAtParam((pocetak + kraj) / 2, sredina);
    return sredina;
}

AcGeCircArc3d CMisc::DbArcToGeArc(AcDbArc const* arc)
{
    AcGePoint3d pocetak, kraj;
    arc->getStartPoint(pocetak);
    arc->getEndPoint(kraj);
    return AcGeCircArc3d(pocetak, GetMidPoint(arc), kraj);
}

AcDbObjectId CMisc::DrawLine(AcGeLineSeg3d seg, int colour)
{
    AcDbObjectId id;
    auto* linija = new AcDbLine(seg.startPoint(), seg.endPoint());
    if (!DodajUModelSpace(linija, id)) return AcDbObjectId();
    if (colour) linija->setColorIndex(colour);
    linija->close();
    return id;
}

AcDbObjectId CMisc::DrawArc(AcGeCircArc3d arc, int colour)
{
    const AcGeVector3d r = arc.refVec().normal(), n = arc.normal().normal();
    const AcGeMatrix3d polozaj =
        AcGeMatrix3d::alignCoordSys(AcGePoint3d(), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0),
                                    AcGeVector3d(0, 0, 1), arc.center(), r, n.crossProduct(r), n);
    AcDbObjectId id;
    auto* luk = new AcDbArc(AcGePoint3d(), arc.radius(), arc.startAng(), arc.endAng());
    if (!DodajUModelSpace(luk, id)) return AcDbObjectId();
    luk->transformBy(polozaj);
    if (colour) luk->setColorIndex(colour);
    luk->close();
    return id;
}

void CMisc::DrawTextW(wchar_t const* text, AcGePoint3d const& position, AcCmColor const& colour,
                      double rotation, ES4StilTeksta style, AcDbMText::AttachmentPoint attachment)
{
    const epgFont& font = GetSettingsFont(style);
    CString sadrzaj = CString(L"{\\f") + font.m_strImeFonta + L"|b" + (font.m_bPodebljan ? L"1" : L"0") +
                      L"|i" + (font.m_bKurziv ? L"1" : L"0") + L"|c0|p0;" +
                      (font.m_bPodvucen ? L"\\L" : L"") + (text ? text : L"") + L"}";
    const AcDbObjectId stil = TextStyleId(style);
    AcGiTextStyle hostStil;
    TextStyleObject(style, hostStil, 1.0);

    AcDbObjectId id;
    auto* mtekst = new AcDbMText;
    if (!DodajUModelSpace(mtekst, id)) return;
    mtekst->setColor(colour, true);
    mtekst->setAttachment(attachment);
    mtekst->setRotation(rotation);
    mtekst->setContents(sadrzaj);
    mtekst->setTextHeight(hostStil.textSize());
    if (!stil.isNull()) mtekst->setTextStyle(stil);
    mtekst->setLocation(position);
    mtekst->close();
}

int CMisc::polyWorldDraw(CPoliLinija3d const& polyline, AcGiWorldDraw* wd, int marker)
{
    int odgovor = 0;
    CDuz duz;
    CLuk luk;
    for (int i = 0; i < polyline.BrojSegmenata(); ++i)
    {
        if (marker) wd->subEntityTraits().setSelectionMarker(marker + i);
        if (polyline.GetSegment(i, duz, luk, CToler::gDefltTol) == ASegment3d::SG_DUZ3D)
        {
            const AcGePoint3d tacke[2] = {duz.GetTeme1().GetAcGePoint(), duz.GetTeme2().GetAcGePoint()};
            odgovor = wd->geometry().polyline(2, tacke);
        }
        else
            odgovor =
                wd->geometry().circularArc(luk.GetTeme1().GetAcGePoint(), luk.SrednjaTacka().GetAcGePoint(),
                                           luk.GetTeme2().GetAcGePoint());
    }
    return odgovor;
}

void CMisc::PostaviPoljeZaRazmeru(CComboBox& box, double& scale)
{
    for (const SRazmera& r : kRazmere)
        box.AddString(r.tekst);
    if (scale < 0)
    {
        CBaseManager mgr;
        if (CDokument* dokument = CDokument::getR(mgr))
        {
            scale = dokument->GetRazmera();
            mgr.closeobj(dokument);
        }
    }
    for (int i = 0; i < (int)std::size(kRazmere); ++i)
        if (CToler::Jednaki(scale, kRazmere[i].vrednost, CToler::gDefltTol))
        {
            box.SetCurSel(i);
            scale = kRazmere[i].vrednost;
            return;
        }
    CString tekst;
    tekst.Format(L"%lg", scale);
    box.SetWindowText(tekst);
}

void CMisc::SetKontroleArmature(CPropis const& propis, CString steel, CString kind, int startKind,
                                int endKind, CComboBox& steelBox, CComboBox& kindBox, CComboBox& startBox,
                                CComboBox& endBox, double& diameter)
{
    steelBox.ResetContent();
    kindBox.ResetContent();
    const OCArray<CCelikItem>& celici = propis.m_celikItemArr;
    for (int i = 0; i < celici.GetSize(); ++i)
        steelBox.AddString(celici[i].GetNaziv());
    if (celici.GetSize())
    {
        const int c = std::max(propis.GetCelikIndex(steel), 0);
        const CCelikItem& celik = celici[c];
        steelBox.SetCurSel(c);
        const int kraj = celik.GetKuka() ? 0 : 2;
        if (startKind == -1) startKind = kraj;
        if (endKind == -1) endKind = kraj;
        for (int i = 0; i < celik.m_oaiArr.GetSize(); ++i)
            kindBox.AddString(celik.m_oaiArr[i].GetNaziv());
        if (celik.m_oaiArr.GetSize())
        {
            const int o = std::max(celik.GetOblArmIndex(kind), 0);
            kindBox.SetCurSel(o);
            diameter = celik.m_oaiArr[o].GetPrecnik();
        }
    }
    const std::pair<int, CComboBox*> krajevi[] = {{startKind, &startBox}, {endKind, &endBox}};
    for (auto [vrsta, box] : krajevi)
    {
        if (vrsta == -100) continue;
        box->ResetContent();
        for (const wchar_t* naziv : {ZA_PREVOD(L"Kuka"), ZA_PREVOD(L"Pokazivac"), ZA_PREVOD(L"Slobodan")})
            box->AddString(gPyLang.Do(naziv));
        box->SetCurSel(vrsta);
    }
}

void CMisc::GetOblArm(CPropis const& propis, CString steel, CString kind, COblikovanjeArmatureItem& item)
{
    ::GetOblArm(propis, steel, kind, item);
}

void CMisc::SaviProizvoljnuSipku(CGeometrijaSipke const& g, ETipPokazivaca pointerStart,
                                 ETipPokazivaca pointerEnd, ETipKuke hookStart, ETipKuke hookEnd,
                                 CPoliLinija3d& out, int stirrup, COblikovanjeArmatureItem const& item,
                                 bool flag, OCArray<int>* segments)
{
    ::SaviProizvoljnuSipku(g, pointerStart, pointerEnd, hookStart, hookEnd, out, stirrup, item, flag,
                           segments);
}
