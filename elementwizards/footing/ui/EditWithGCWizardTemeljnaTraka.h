// The preview on every page of the strip footing wizard: the cross section on the left and the
// side view 0.45 m right of it, with the formwork's dimensions (mode 0), and the covers with the
// bars (mode 1), which also writes the bar shapes and polylines of the series into the data for
// the creation; the reinforcement (mode 2) stacks the transverse sets above the longitudinal bars
// and writes them back too; the display picture (mode 3) shows the element as it will be created
// and leaves the bars, with their developed lengths, ready for the creation.
#pragma once

#include "elementwizards/footing/WizardTemeljnaTraka.h"
#include "gfxcontext/EditWithCmndGC.h"
#include "settings/DrawPrimitives.h"
#include "settings/FormatKompleksneJedinice.h"

#include <vector>

class CDrawHelperTT;
class CSimbolKota;

class CEditWithGCWizardTemeljnaTraka : public CEditWithCmndGC
{
public:
    // The data are not owned and outlive the control.
    explicit CEditWithGCWizardTemeljnaTraka(CWizardTemeljnaTraka* wizard);
    ~CEditWithGCWizardTemeljnaTraka() override = default;

    void PreDraw() override;
    // By the mode: 0 the formwork, 1 the covers, 2 the reinforcement, 3 the display view; any
    // other mode draws nothing.
    void Draw() override;
    void DrawEx() override {}

    void NacrtajOplatu();
    void NacrtajZastitneSlojeve();
    void NacrtajArmaturu();
    void NacrtajPrikaz();

    double m_dMetaraPoJedinici = 1.0;
    double m_dRazmera = 1.0;
    int m_eJedinicaDuzine = 0;
    CFormatKompleksneJedinice m_formatDuzine;
    int m_nNacinPrikaza = 0;
    CWizardTemeljnaTraka* m_pWizard;
    pgLinija m_penOplata;
    pgLinija m_penOsa;
    pgLinija m_penUzengije;
    pgLinija m_penSipke;
    pgLinija m_penKote;

private:
    // Both outlines of each copy (heights from the bottom): the cross sections at x = 0, then the
    // side views from A + 0.45 m.
    void Obrisi(CDrawHelperTT& h, const std::vector<double>& kopije = {0.0}) const;
    // The text height: a part of the height of the zoom-all extents.
    double VisinaTeksta(double deo) const;
    void PripremiKotu(CSimbolKota& k) const;
    // The dimensions' text style of that height, and a length in metres in its format.
    pgTekst TekstKote(double visina) const;
    CString Mera(const wchar_t* format, double metara) const;
    // The bars of the covers' (mode 1) or the reinforcement picture (2), their shapes and
    // polylines written back into the data.
    void Armatura(CDrawHelperTT& h, int nacin);
    // The reinforcement picture's dimensions (H the height of one copy): each transverse set's end
    // distances and legs, the bottom bar's legs, the bottom series' spacing and count.
    void KoteArmature(double H);
};
