/*
 * Drives the edit dialog through scripted steps and compares the shape it gives back with the one
 * it was given. Each test hands Uredi a shape, a mode flag and a step; the step works on the open
 * dialog's controls and closes it itself, through EndDialog or by sending OK. Results are checked
 * partly inside the step, on the live controls, and partly afterwards on the returned shape.
 */
#include "command/typical/DlgTipskaOplataEdit.h"

#include "DijalogTipskeFixture.h"
#include "TipskiPregledFixture.h"
#include "command/typical/TipskiPregled.h"
#include "testkit/DokumentFixture.h"

#include <gtest/gtest.h>

namespace DlgTipskaOplataEditTests
{
using namespace dijalog_tipske;
using tipski_pregled::Oblik;

// A horizontal edge over the first X projection and an oblique one.
CTipskiLinEnt Obris()
{
    // Segment 0 runs 100 along X and segment 1 rises 50 over 50, so it lies at 45 degrees. The
    // first X projection is the 100 of segment 0.
    CTipskiLinEnt t = Oblik({{CTacka2d(0, 0), CTacka2d(100, 0), CTacka2d(150, 50)}});
    t.SetIme(L"O");
    return t;
}

class DlgTipskaOplataEditTest : public DokumentFixture
{
protected:
    // The flag and the shape go into the preview before the dialog runs, so the caption and the
    // name field can already be checked when the step starts. Any result but IDOK returns the
    // input unchanged.
    static CTipskiLinEnt Uredi(CTipskiLinEnt const& ulaz, int mreza,
                               std::function<void(CDlgTipskaOplataEdit&)> korak)
    {
        CDlgTipskaOplataEdit dlg(nullptr);
        dlg.m_pregled.m_bMrezaUPreseku = mreza;
        dlg.m_pregled.SetTipskiLinEnt(ulaz);
        return Pokreni(dlg, korak) == IDOK ? dlg.m_pregled.GetTipskiLinEnt() : ulaz;
    }
};

// The caption of each mode (the mesh's is set after the translation) and the name to edit.
TEST_F(DlgTipskaOplataEditTest, NaslovObaNacina)
{
    for (int mreza : {0, 1})
        Uredi(Obris(), mreza,
              [&](CDlgTipskaOplataEdit& d)
              {
                  CString naslov;
                  d.GetWindowText(naslov);
                  EXPECT_EQ(
                      CString(mreza ? L"Tipska mreza u preseku - edit" : L"Tipska oplata - uredjivanje"),
                      naslov)
                      << mreza;
                  EXPECT_EQ(CString(L"O"), Tekst(d.m_edNaziv));
                  // The name is focused for typing, no longer than a name may be.
                  EXPECT_EQ(d.m_edNaziv.m_hWnd, ::GetFocus());
                  EXPECT_EQ((UINT)CTipskiLinEnt::kNajduzeIme, d.m_edNaziv.GetLimitText());
                  // Nothing is picked at opening, so there is no value to type yet; a pick enables
                  // the field.
                  EXPECT_FALSE(::IsWindowEnabled(d.m_edUnos.m_hWnd));
                  d.EndDialog(IDCANCEL);
              });
}

// Renaming and OK change only the name.
TEST_F(DlgTipskaOplataEditTest, PreimenovanjeMenjaSamoIme)
{
    // The entry as the preview holds it, its segment data refreshed.
    CTipskiLinEnt ulaz;
    OCArray<CPoliLinija2d> poli;
    // Comparing with this refreshed entry, not with a bare Obris(), keeps differences made by the
    // refresh from being blamed on the rename.
    CTipskiPregled::PostaviOblik(ulaz, poli, Obris());
    const CTipskiLinEnt t = Uredi(ulaz, 0,
                                  [](CDlgTipskaOplataEdit& d)
                                  {
                                      d.m_edNaziv.SetWindowText(L"Nova");
                                      Posalji(d, IDOK, BN_CLICKED);
                                  });
    EXPECT_EQ(CString(L"Nova"), t.GetIme());
    // Fatal on a mismatch, because the loop below indexes both arrays by the size of the first.
    ASSERT_EQ(ulaz.GetNizVrednostiProjX().GetSize(), t.GetNizVrednostiProjX().GetSize());
    for (int i = 0; i < ulaz.GetNizVrednostiProjX().GetSize(); ++i)
        EXPECT_EQ(ulaz.GetNizVrednostiProjX()[i].GetStringZaEdit(),
                  t.GetNizVrednostiProjX()[i].GetStringZaEdit());
    for (int j = 0; j < ulaz.DajBrojSegmenataPoliLinije(0); ++j)
        EXPECT_EQ(ulaz.GetSegmentTLE(0, j).GetTipSetovanogPodatka(),
                  t.GetSegmentTLE(0, j).GetTipSetovanogPodatka());
    EXPECT_EQ(ulaz.GetNizPozX().GetSize(), t.GetNizPozX().GetSize());
}

// Values on a length and an angle segment, and on a projection; no sign is read.
TEST_F(DlgTipskaOplataEditTest, Vrednosti)
{
    const double kStepen = 3.14159265358979323846 / 180;
    // A case sets either segment or labela and leaves the other at -1. For a projection, podatak
    // is -1 and is not compared; vrednost counts only when the text is accepted.
    struct Slucaj
    {
        int segment, labela;
        const wchar_t* tekst;
        bool prihvacen;
        int podatak;
        double vrednost;
    } slucajevi[] = {
        {0, -1, L"2.5", true, spsDuzina, 2.5},
        {0, -1, L"-2.5", false, spsNista, 0},
        {1, -1, L"30", true, spsUgao, 30 * kStepen},
        {1, -1, L"95", false, spsUgao, 45 * kStepen},
        {-1, 0, L"1.5*b", true, -1, 1.5},
        {-1, 0, L"-1.5*b", false, -1, 0},
    };
    for (const Slucaj& k : slucajevi)
    {
        const CTipskiLinEnt t = Uredi(
            Obris(), 0,
            [&](CDlgTipskaOplataEdit& d)
            {
                // A segment is picked within polyline 0, a projection label with no polyline,
                // hence -1.
                Izaberi(d, k.segment < 0 ? -1 : 0, k.segment, k.labela);
                ASSERT_TRUE(::IsWindowEnabled(d.m_edUnos.m_hWnd));
                Upisi(d, d.m_edUnos, k.tekst);
                EXPECT_EQ(!k.prihvacen, ::IsWindowEnabled(d.m_edUnos.m_hWnd) != 0) << Uzak(k.tekst);
                EXPECT_EQ(k.prihvacen ? CString() : CString(k.tekst), Tekst(d.m_edUnos)) << Uzak(k.tekst);
                // A value taken clears the pick in the preview; one refused keeps it.
                EXPECT_EQ(k.prihvacen || k.segment < 0 ? -1 : 0, d.m_pregled.m_nSelPoli) << Uzak(k.tekst);
                // The refused 95 leaves polyline 0, segment 1, label -1; the refused -1.5*b leaves
                // -1, -1, 0.
                EXPECT_EQ(k.prihvacen ? -1 : k.segment, d.m_pregled.m_nSelSegment) << Uzak(k.tekst);
                EXPECT_EQ(k.prihvacen ? -1 : k.labela, d.m_pregled.m_nSelLabela) << Uzak(k.tekst);
                // OK is sent after a refusal too, so the shape checked below comes from the
                // preview and not from the input.
                Posalji(d, IDOK, BN_CLICKED);
            });
        if (k.labela >= 0)
        {
            const CVrednostProjekcije& p = t.GetNizVrednostiProjX()[0];
            EXPECT_EQ(k.prihvacen ? 1 : -1, k.prihvacen ? p.GetIndexSlova() : -1) << Uzak(k.tekst);
            if (k.prihvacen)
            {
                EXPECT_DOUBLE_EQ(k.vrednost, p.GetKoef()) << Uzak(k.tekst);
            }
            // A projection case has segment -1, which must not reach GetSegmentTLE.
            continue;
        }
        const CSegmentTLE& s = t.GetSegmentTLE(0, k.segment);
        EXPECT_EQ(k.podatak, s.GetTipSetovanogPodatka()) << Uzak(k.tekst);
        if (k.prihvacen)
        {
            // Angles are typed in degrees and held in radians, 30 becoming about 0.5236, so the
            // comparison allows for rounding.
            EXPECT_NEAR(k.vrednost, s.GetSetedValue(), 1e-12) << Uzak(k.tekst);
        }
    }
}
} // namespace DlgTipskaOplataEditTests
