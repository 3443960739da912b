// Pages 2 and 3 of the stair wizard: the main bars as six groups, three starting in the upper
// landing (page 2, with the cover of all main bars and the two single bars through both landings)
// and three in the lower landing (page 3, where a single bar takes over its group). Per group the
// landing and flight lengths and the spacing (each can be picked in the drawing, a length of 0
// accepted), the steel grade, the diameter, both ends, the visibility and the steel area.
#pragma once

#include "elementwizards/stair/ui/StranicaStepenista.h"

#include <memory>

// A group of a landing page: its controls and pick codes. Which single bar takes it over: 0
// none, 1 the lower zone's, 2 the upper zone's; on page 2 it disables only the flight length,
// on page 3 all but the landing length.
struct SGrupaPodesta
{
    int grupa;
    const wchar_t* naslov;
    const wchar_t* simbolPodesta;
    const wchar_t* simbolStepenista;
    int podest, merenjePodesta, kodPodesta;
    int stepeniste, merenjeStepenista, kodStepenista;
    int razmak, merenjeRazmaka, kodRazmaka;
    int celik, precnik, kraj1, kraj2;
    int jedinstvena;
    int kutijaJedinstvene;
    int vidljivost;
    int povrsina;
};

class CArmaturaPodestaDlg : public CStranicaStepenista
{
public:
    static constexpr int kGrupa = 3;
    // Page 2's cover of all main bars.
    enum
    {
        kZastitniSloj = 26171,
    };

    void OnEditNKillFocus(int id) override;

    // The diameter last chosen in each group's combo, by the group's row.
    double m_dZadnjiPrecnik[kGrupa] = {};

protected:
    // The groups in the page's rows and in the order their steel is checked on opening.
    CArmaturaPodestaDlg(int stranica, const SGrupaPodesta (&grupe)[kGrupa], const int (&redosled)[kGrupa],
                        AConfigSet* skup, CWnd* parent);
    ~CArmaturaPodestaDlg() override;
    // The page's template: its caption and groups, the cover edit on page 2.
    static void Registruj(HINSTANCE module, int idd, const wchar_t* naslov, int stranica,
                          const SGrupaPodesta (&grupe)[kGrupa]);

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    int KodMerenja(int id) const override;
    bool PrimeniMerenje(int kod, double metri) override;
    void PodesiPolja() override;
    void Prikazi(bool osvezi) override;
    void PosleProvere() override;

private:
    void PrikaziVrednosti(bool osvezi);
    void OmoguciJedinstvene();
    // The row of the group whose control has the id, -1 for none.
    int RedKontrole(int id) const;
    CEditDoubleWithRange& Edit(int red, int kolona) { return *m_edPolja[red * 3 + kolona]; }
    double Vrednost(int red, int kolona) const;
    int Postavi(int red, int kolona, double x);

    const SGrupaPodesta (&m_grupe)[kGrupa];
    const int (&m_redosled)[kGrupa];
    std::unique_ptr<CEditDoubleWithRange> m_edPolja[kGrupa * 3];
    std::unique_ptr<CEditDoubleWithRange> m_edZastitniSloj;
    CComboBox m_cbCelik[kGrupa], m_cbPrecnik[kGrupa], m_cbKraj1[kGrupa], m_cbKraj2[kGrupa];
};

class CJednokrakoStepeniste2Dlg : public CArmaturaPodestaDlg
{
public:
    enum
    {
        IDD = 26019,
    };
    explicit CJednokrakoStepeniste2Dlg(AConfigSet* skup, CWnd* parent = nullptr);
    static void RegistrujResurse(HINSTANCE module);
    static const SGrupaPodesta kGrupe[kGrupa];
};

class CJednokrakoStepeniste3Dlg : public CArmaturaPodestaDlg
{
public:
    enum
    {
        IDD = 26020,
    };
    explicit CJednokrakoStepeniste3Dlg(AConfigSet* skup, CWnd* parent = nullptr);
    static void RegistrujResurse(HINSTANCE module);
    static const SGrupaPodesta kGrupe[kGrupa];
};
