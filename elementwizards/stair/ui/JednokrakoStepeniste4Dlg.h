// Page 4 of the stair wizard: the transverse bars across the stair's width, their cover, spacing
// (which can be picked in the drawing), steel grade, diameter and end kind.
#pragma once

#include "elementwizards/stair/ui/StranicaStepenista.h"

class CJednokrakoStepeniste4Dlg : public CStranicaStepenista
{
public:
    enum
    {
        IDD = 26021,
        kZastitniSloj = 26218,
        kRazmak = 26219,
        kMeriRazmak = 26220,
        kPrecnik = 26221,
        kCelik = 26222,
        kKraj = 26223,
    };
    enum
    {
        erMeriRazmak = 3,
    };

    explicit CJednokrakoStepeniste4Dlg(AConfigSet* skup, CWnd* parent = nullptr);

    static void RegistrujResurse(HINSTANCE module);

    void OnEditNKillFocus(int id) override;

    // The diameter last chosen in the diameter combo.
    double m_dZadnjiPrecnik = 0;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    int KodMerenja(int id) const override { return id == kMeriRazmak ? erMeriRazmak : 0; }
    bool PrimeniMerenje(int kod, double metri) override;
    void PodesiPolja() override;
    void Prikazi(bool osvezi) override;
    void PosleProvere() override;

private:
    void PrikaziVrednosti(bool osvezi);

    CEditDoubleWithRange m_edZastitniSloj{this, 11000}, m_edRazmak{this, 11000};
    CComboBox m_cbCelik, m_cbPrecnik, m_cbKraj, m_cbBez;
};
