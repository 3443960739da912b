// Input of a line given by two points, with a rubber band from the first point.
#pragma once

#include "gfxcontext/BaznaKomandaVanDomenaEvaluatora.h"
#include "geometryzvx/primitives/Tacka.h"

class CPen;

class GFXCONTEXT_API CKomandaZaUnosDuzi : public CBaznaKomandaVanDomenaEvaluatora
{
public:
    explicit CKomandaZaUnosDuzi(CCmnd* parent);
    // An option with a default answer holds the first point: only the second is asked.
    CKomandaZaUnosDuzi(CCmndOption const& option, CCmnd* parent);
    CKomandaZaUnosDuzi(CKomandaZaUnosDuzi const& other) = default;

    CCmnd* Clone() override { return new CKomandaZaUnosDuzi(*this); }
    int Process(CCmndResult const& result, CCmndGfxContext* gc) override;
    void DragModeDraw(CPoint const& point, CCmndGfxContext* gc, CDC* dc) override;

    CTacka const& GetTacka1() const { return m_Tacka1; }
    CTacka const& GetTacka2() const { return m_Tacka2; }
    void SetTacka1(CTacka const& point) { m_Tacka1 = point; }
    void SetPosebnaOlovka(int on) { m_bPosebnaOlovka = on; }
    void SetOdRefTacke(int on) { m_bOdRefTacke = on; }

protected:
    ~CKomandaZaUnosDuzi() override = default;
    // Selects the drag pen (seed: that of the patterned pen) into dc; returns the first point
    // on the display.
    CPoint SelectDragPen(CCmndGfxContext* gc, CDC* dc, int seed, CPen*& old) const;
    void ReleaseDragPen(CCmndGfxContext* gc, CDC* dc, CPen* old) const;

    CTacka m_Tacka1;
    CTacka m_Tacka2;
    CString m_Prompt1;
    CString m_Prompt2;
    int m_bPosebnaOlovka = 1;
    int m_bOdRefTacke = 1;
    int m_bOrtoKorekcija = 1;

private:
    void Init();
};
