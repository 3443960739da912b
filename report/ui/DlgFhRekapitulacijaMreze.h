// The page of a mesh recapitulation (kind 0) or of the mesh recapitulation by formworks
// (kind 1): the common table page with the sum text and the switches of the table.
#pragma once

#include "report/ui/DlgFhBaseIzvestaj.h"

class CDlgFhRekapitulacijaMreze : public CDlgFhBaseIzvestaj
{
public:
    enum
    {
        kTekstZbira = 25025,
        kRazdvojeno = 25050,
        kUlazi = 25056,
        kNovaStrana = 25057,
        kGrupaOplata = 25075,
    };
    explicit CDlgFhRekapitulacijaMreze(int kind);

    // The page template.
    static void RegistrujResurse(HINSTANCE module);

    void DoDataExchange(CDataExchange* dx) override;
    int OnInitPageDialog() override;
    int GetSelectedMark(int& mark) const override;
    void BindControlsToSources(bool show, CPage* page) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnEditNKillFocus(int id) override;
    void OnColumnSelected(int index) override;
    void OnColumnShown(int index) override;

    void ShowSumText(int index);

    const bool m_bPoOplatama;
    CEditN m_edTekstZbira;

private:
    int& Ulazi() const;
    void PrikaziPrekidace();
};
