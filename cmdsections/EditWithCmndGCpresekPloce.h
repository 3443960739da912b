// The slab section preview: the cut reinforcement as laid out in the slab's thickness with the
// formwork outline about it. Colours (dialog colours of the entity drawing settings): the outline
// the normal line colour, the selected record the selected line colour (drawn last), the others
// the secondary line colour. Bars cut across are filled discs of at least 2 pixels, meshes dashed
// lines as wide as their wires, bars along lines as wide as their diameter; without the formwork
// the outline and the bars along are dotted.
#pragma once

#include "cmdsections/CmdSectionsApi.h"
#include "cmdsections/engine/RasporedPresekaPloce.h"
#include "gfxcontext/EditWithCmndGC.h"

class IDijalogPresekPloce;
struct pgLinija;

class CMDSECTIONS_API CEditWithCmndGCpresekPloce : public CEditWithCmndGC
{
public:
    CEditWithCmndGCpresekPloce();
    ~CEditWithCmndGCpresekPloce() override;

    CRasporedPresekaPloce& Raspored() { return m_Raspored; }
    CRasporedPresekaPloce const& Raspored() const { return m_Raspored; }

    void PreDraw() override;
    // Nothing while the owner is null.
    void Draw() override;

    // The dialog; the turn-side flag is the layout's.
    IDijalogPresekPloce* m_pDijalog = nullptr;

private:
    void NacrtajZapis(CPodaciVagjenjePresekaPloce const& z, COLORREF boja, pgLinija const& pero,
                      bool parcijalni, double metaraPoJedinici);

    CRasporedPresekaPloce m_Raspored;
};
