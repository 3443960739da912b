// The style pages whose previews this module draws itself: the mesh page with its model and the
// constructive-reinforcement page; and the specifier page with the sizes of its sample.
#pragma once

#include "settingsdialogs/dimensionstyle/ui/PregledStilaMreze.h"
#include "settingsdialogs/dimensionstyle/ui/StraneStilaKote.h"

#include <memory>

struct pgLinija;

namespace StraneStilaKote
{
// The page of the id: the mesh and constructive-reinforcement pages draw their own previews, the
// others through the page base.
CPageStilKote* NovaStrana(CString naziv, CPageDialog* dijalog, int id, CDokumentStilKote* stilovi,
                          APoznavalacTekuceKonfiguracije* tekuca);
} // namespace StraneStilaKote

class CPageStilKote_Mreza : public CPageStilKote
{
public:
    // The model is built here, once; a failed allocation leaves the page without one.
    CPageStilKote_Mreza(CString naziv, CPageDialog* dijalog, CDokumentStilKote* stilovi,
                        APoznavalacTekuceKonfiguracije* tekuca);
    ~CPageStilKote_Mreza() override;
    void DrawPreview(CCmndGfxContext* gc) const override;
    CPregledStilaMreze* Model() const { return m_pModel.get(); }

protected:
    std::unique_ptr<CPregledStilaMreze> m_pModel;
};

// The specifier page: its sample through the page base, and the sizes the sample is laid out by.
class CPageStilKote_Specifikator : public CPageStilKote
{
public:
    CPageStilKote_Specifikator(CString naziv, CPageDialog* dijalog, CDokumentStilKote* stilovi,
                               APoznavalacTekuceKonfiguracije* tekuca)
        : CPageStilKote(naziv, dijalog, StraneStilaKote::kSpecifikator, stilovi, tekuca)
    {
    }
    // The label block's height for an instance kind in the current style; -1 without it.
    double SpecifierBlockHeight(int vrsta) const;
    double SpecifierTickLength(int vrsta) const;
    void SpecifierPen(int boja, pgLinija& olovka) const;
};

class CPageStilKote_MontArm : public CPageStilKote
{
public:
    using CPageStilKote::CPageStilKote;
    void DrawPreview(CCmndGfxContext* gc) const override;
};
