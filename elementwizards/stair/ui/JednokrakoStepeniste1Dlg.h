// Page 1 of the stair wizard: the stair's shape in longitudinal section (height, length, slab,
// width, the lower landing's strengthening, the steps and both landings) and its running
// direction. Every value goes through the data's validating setter; each length can be picked in
// the drawing.
#pragma once

#include "elementwizards/stair/ui/StranicaStepenista.h"
#include "uicontrols/EditIntegerWithRange.h"

#include <memory>

class CJednokrakoStepeniste1Dlg : public CStranicaStepenista
{
public:
    enum
    {
        IDD = 26018,
        kVisina = 26150,
        kDuzina = 26127,
        kDebljinaPloce = 26012,
        kSirina = 26154,
        kOjacanje = 26130,
        kOjacanjePoNagibu = 26133,
        kSlevaNadesno = 26157,
        kBrojStepenika = 26156,
        kVisinaStepenika = 26128,
        kSirinaStepenika = 26158,
        kOblogaStepenika = 26131,
        kDuzinaGornjeg = 26129,
        kDebljinaGornjeg = 26024,
        kOblogaGornjeg = 26027,
        kDuzinaDonjeg = 26160,
        kDebljinaDonjeg = 26016,
        kOblogaDonjeg = 26019,
    };
    // The length edits in the order of their pick codes 2 to 16.
    static constexpr int kBrojPolja = 15;

    explicit CJednokrakoStepeniste1Dlg(AConfigSet* skup, CWnd* parent = nullptr);
    ~CJednokrakoStepeniste1Dlg() override;

    static void RegistrujResurse(HINSTANCE module);
    // Whether a pick of that code may end on its first point (a length of 0).
    static bool NulaDozvoljena(int kod);
    // The pick button of a code, 0 for none.
    static int DugmeMerenja(int kod);

    void OnEditNKillFocus(int id) override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void Pocni() override;
    int KodMerenja(int id) const override;
    bool PrimeniMerenje(int kod, double metri) override;
    void PodesiPolja() override;
    void Prikazi(bool osvezi) override;
    void OnNapred() override;

private:
    std::unique_ptr<CEditDoubleWithRange> m_edPolja[kBrojPolja];
    CEditIntegerWithRange m_edBrojStepenika{this};
};
