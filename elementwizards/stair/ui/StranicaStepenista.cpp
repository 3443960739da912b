/*
 * Fills and refreshes a wizard page, feeds its steel and diameter combos, and builds the page's
 * dialog template. The page and its preview work on one shared data object inside the default
 * sets, so a change made on one is seen by the other. The derived page supplies the field setup
 * and display that PopuniStranicu and OnConfigChanged call. The template class collects controls,
 * and Zavrsi completes and registers them.
 */
#include "elementwizards/stair/ui/StranicaStepenista.h"
#include "coresvc/Format.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/CelikItem.h"
#include "entitystore/Dokument.h"
#include "geometryzvx/primitives/Toler.h"

#include <algorithm>

const wchar_t* const CStranicaStepenista::kNaciniPrikaza[2] = {
    ZA_PREVOD(L"Prikaz tipskog stepenista sa kotama"), ZA_PREVOD(L"Prikaz zadatog stepenista")};

// The cast is unchecked, so skup must be a CConfigSetJednokrakoStepeniste. m_pPodaci has to stay
// declared before m_pregled, which is built from it.
CStranicaStepenista::CStranicaStepenista(int stranica, AConfigSet* skup, CWnd* parent)
    : CStranicaElementa(26017 + stranica, stranica, kBrojStranica, skup, gnNacinPrikazaStepenista,
                        kNaciniPrikaza, 0.01, parent),
      m_pPodaci(&static_cast<CConfigSetJednokrakoStepeniste*>(skup)->getW()), m_pregled(m_pPodaci)
{
    m_pregled.PostaviStranicu(stranica);
}

void CStranicaStepenista::PopuniStranicu()
{
    // Ranges and units come first because Prikazi writes values into those edits; PosleProvere
    // then finds the controls filled.
    PodesiPolja();
    Prikazi(false);
    PosleProvere();
}

void CStranicaStepenista::OnConfigChanged(CConfigCtrlGroup*)
{
    m_pPodaci->UskladiSaDokumentom();
    Prikazi(true);
    m_pregled.SetZoomAllGabarit(1);
}

int CStranicaStepenista::PromeniCelik(CComboBox& celici, CComboBox& precnici, double& zadnji, CString& celik,
                                      CString& oblikovanje) const
{
    const int c = celici.GetCurSel();
    // A change with no selection reaches nothing of the grade list.
    if (c < 0 || c >= m_propis.m_celikItemArr.GetSize()) return -1;
    const CCelikItem& grade = m_propis.m_celikItemArr[c];
    celik = grade.GetNaziv();
    precnici.ResetContent();
    int izabran = 0;
    // There is no break, so the last match wins: for diameters 8, 10, 10 and zadnji 10 index 2 is
    // chosen, while zadnji 12 falls back to index 0 and becomes 8.
    for (int i = 0; i < grade.m_oaiArr.GetSize(); ++i)
    {
        // The combo index is later used directly in m_oaiArr, so the items must keep the array's
        // order.
        precnici.AddString(grade.m_oaiArr[i].GetNaziv());
        if (CToler::Jednaki(grade.m_oaiArr[i].GetPrecnik(), zadnji, CToler::gDefltTol)) izabran = i;
    }
    // A grade without items still changes celik, but leaves the combo empty and zadnji and
    // oblikovanje as they were.
    if (grade.m_oaiArr.GetSize())
    {
        precnici.SetCurSel(izabran);
        zadnji = grade.m_oaiArr[izabran].GetPrecnik();
        oblikovanje = grade.m_oaiArr[izabran].GetNaziv();
    }
    return grade.GetKuka() ? 0 : 2;
}

bool CStranicaStepenista::PromeniPrecnik(const CComboBox& celici, const CComboBox& precnici, double& zadnji,
                                         CString& oblikovanje) const
{
    const int c = celici.GetCurSel(), o = precnici.GetCurSel();
    if (c < 0 || c >= m_propis.m_celikItemArr.GetSize()) return false;
    const CCelikItem& grade = m_propis.m_celikItemArr[c];
    if (o < 0 || o >= grade.m_oaiArr.GetSize()) return false;
    zadnji = grade.m_oaiArr[o].GetPrecnik();
    oblikovanje = grade.m_oaiArr[o].GetNaziv();
    return true;
}

void CSablonStraniceStepenista::DodajPregled(int x, int y, int w, int h, bool nacinPrikaza)
{
    CSablonDijaloga::DodajPregled(CStranicaStepenista::kPregled, x, y, w, h);
    if (nacinPrikaza) DodajKombo(CStranicaStepenista::kNacinPrikaza, x, y + h + 4, w);
}

void CSablonStraniceStepenista::DodajMerenje(int id, int x, int y)
{
    DodajDugme(id, L"$$! ", x, y, 14, 14);
}

void CSablonStraniceStepenista::Zavrsi(HINSTANCE module, int stranica, int y)
{
    const int x0 = m_sablon.rect.left + 5;
    DodajKombo(CStranicaStepenista::kSkupovi, x0, y + 1, 150);
    DodajDugme(CStranicaStepenista::kSnimi, ZA_PREVOD(L"Snimi"), x0 + 155, y, 50, 16);
    DodajDugme(CStranicaStepenista::kBrisi, ZA_PREVOD(L"Brisi"), x0 + 210, y, 50, 16);
    Dodaj({L"Button", L"DEF", CStranicaStepenista::kPodrazumevano, WS_CHILD | BS_DEFPUSHBUTTON, 0,
           RECT{0, 0, 10, 10}});
    // Three buttons 54 wide at a step of 58: with a right edge of 400 they start at 222, 280 and
    // 338, and the last ends at 392.
    const int x = m_sablon.rect.right - 3 * 58 - 4;
    if (stranica > 1) DodajDugme(CStranicaStepenista::kNazad, ZA_PREVOD(L"Nazad"), x, y, 54, 16);
    DodajDugme(CStranicaStepenista::kNapred,
               stranica == CStranicaStepenista::kBrojStranica ? ZA_PREVOD(L"Kraj") : ZA_PREVOD(L"Napred"),
               x + 58, y, 54, 16);
    DodajDugme(IDCANCEL, ZA_PREVOD(L"Cancel"), x + 116, y, 54, 16);
    // The group boxes join the items only here, behind every other control, so a page calls Zavrsi
    // after adding its last one.
    m_sablon.items.insert(m_sablon.items.end(), m_grupe.begin(), m_grupe.end());
    ui::RegisterDialogTemplates(module, &m_sablon, 1);
}
